// Interactive widgets: button, slider, drop-down, scroll view with scroll bar.
//
// A button acts through delayed calls of methods by name (Component::Invoke), as the game's
// menus bind buttons to methods of their components; it can also call functions. Sliders,
// drop-downs and scroll bars report value changes to listeners; SetValueWithoutNotify
// changes a value from code without telling them. All react to pointer events from the
// UiSystem and draw themselves in the game's style (style.h) unless said otherwise.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"

namespace eng {

class Button : public Behaviour<Button>, public PointerHandler {
  public:
    bool interactable = true;
    // A method of a component called by name, delay seconds after the click.
    struct Call {
        Ref<Component> target;
        std::string method;
        float delay = 0;
    };
    std::vector<Call> onClick;
    std::vector<std::function<void()>> listeners;
    Color pressedTint{0.78f, 0.78f, 0.82f, 1};
    Color disabledTint{0.55f, 0.55f, 0.6f, 0.8f};

    void AddCall(Component* target, std::string method, float delay = 0) {
        onClick.push_back({Ref<Component>(target), std::move(method), delay});
    }
    // What a click does (also for code that presses the button).
    void Click();
    bool pressed() const { return pressed_; }

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;

  protected:
    void LateUpdate() override;

  private:
    bool pressed_ = false;
};

class Slider : public Behaviour<Slider, Graphic>, public PointerHandler {
  public:
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Color fillColor{1, 0.77f, 0.16f, 1};
    Color trackColor{0.08f, 0.09f, 0.13f, 1};
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;

    void DrawGraphic(UiDrawContext& ctx) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    bool WantsDrag() const override { return true; }

  private:
    float Clamped(float v) const;
    void SetFromScreen(Vec2 screen);
    float value_ = 0;
};

class Dropdown : public Behaviour<Dropdown, Graphic>, public PointerHandler {
  public:
    std::vector<std::string> options;
    float fontSize = 26;
    bool interactable = true;
    // The most items the open list shows at once (0: as many as the screen has room for); a
    // longer list scrolls, by a drag along it or by the mouse wheel.
    int maxVisibleItems = 0;
    // A pick from the list tells the listeners even when it leaves the value as it was, for a
    // list whose items are actions ("load this map") rather than a setting.
    bool notifyUnchangedPick = false;
    std::vector<std::function<void(int)>> onValueChanged;

    int value() const { return value_; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void ClearOptions() { options.clear(); }
    void AddOptions(const std::vector<std::string>& more) {
        options.insert(options.end(), more.begin(), more.end());
    }
    const std::string& captionText() const;

    // Opens the list scrolled so that the chosen item shows.
    void Show();
    void Hide();
    bool isExpanded() const;

    void DrawGraphic(UiDrawContext& ctx) override;
    void OnPointerClick(const PointerEventData&) override;

    // For the UiSystem, while the list is open. A pointer going down outside the list closes it;
    // one going down on an item picks that item when it comes up without having dragged, or
    // scrolls the list as it drags.
    void DrawList(RenderDevice& device, MeshBuilder& mesh);
    void ListPointerDown(int pointer, Vec2 screen);
    // True when the pointer is the one pressing the list (its moves and release are the list's).
    bool ListPointerMove(int pointer, Vec2 screen);
    bool ListPointerUp(int pointer, Vec2 screen, bool canceled);
    // Scrolls by wheel notches (positive: towards the first item).
    void ListScroll(float notches);
    // The item under a screen point among those shown, -1 when none.
    int ItemAt(Vec2 screen) const;
    // The first item shown and how many are shown.
    int firstVisibleItem() const { return first_; }
    int visibleItemCount() const;

  protected:
    void OnDisable() override { Hide(); }

  private:
    struct ListPlace {
        Rect2 box;    // the drop-down's own box, device pixels
        bool up;      // the list opens above the box
        int visible;  // items shown
    };
    ListPlace Place() const;
    Rect2 ItemRect(int i) const;  // device pixels; empty for an item scrolled out of view
    void ScrollTo(int first);
    int value_ = 0;
    int first_ = 0;
    int pointer_ = -1;  // the pointer pressing the list, -1 when none
    Vec2 pressAt_;
    int firstAtPress_ = 0;
    bool dragged_ = false;
};

class Scrollbar;

// A vertical scroll view: its rectangle is the viewport, which clips `content`; dragging moves
// the content. Position 1 shows the top of the content, 0 its bottom.
class ScrollRect : public Behaviour<ScrollRect, Graphic>, public PointerHandler {
  public:
    ScrollRect() {
        AddRole(kRoleScrollRect);
        color = Color::Clear();
        Live().push_back(this);
    }
    ScrollRect(const ScrollRect& o)
        : Behaviour<ScrollRect, Graphic>(o),
          PointerHandler(o),
          content(o.content),
          verticalScrollbar(o.verticalScrollbar) {
        Live().push_back(this);
    }
    ~ScrollRect() override;
    // Every scroll view that exists, in creation order.
    static std::vector<ScrollRect*>& Live();
    Ref<RectTransform> content;
    Ref<Scrollbar> verticalScrollbar;

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);

    void DrawGraphic(UiDrawContext& ctx) override;
    void OnDrag(const PointerEventData& e) override;
    bool WantsDrag() const override { return true; }
    // Keeps the content inside its range and the scroll bar in step (the UiSystem calls it
    // after layout).
    void Sync();

  private:
    float Range() const;
};

class Scrollbar : public Behaviour<Scrollbar, Graphic>, public PointerHandler {
  public:
    Color handleColor{0.55f, 0.6f, 0.75f, 1};
    // Handle length as a fraction of the bar.
    float size = 0.2f;
    std::vector<std::function<void(float)>> onValueChanged;

    // 0 at the bottom, 1 at the top.
    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v) { value_ = math::Clamp01(v); }

    void DrawGraphic(UiDrawContext& ctx) override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    bool WantsDrag() const override { return true; }

  private:
    void SetFromScreen(Vec2 screen);
    float value_ = 1;
};

}  // namespace eng
