// The interface system: once per frame, in LateFrame (before the RenderSystem draws):
//  1. lays out every canvas (rectangles of RectTransforms, grids),
//  2. turns touches (and the mouse) into pointer events for interface objects,
//  3. advances tweens;
// and, as an overlay of the RenderSystem, draws the canvases over the world in sortingOrder,
// each in hierarchy order, with scroll views clipping their content and an open drop-down's
// list on top of everything. Owned by the World; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/render_system.h"
#include "platform/ui/pointer.h"
#include "platform/ui/tween.h"

namespace eng {

class Canvas;
class Dropdown;
class RectTransform;

class UiSystem : public WorldSystem, public RenderOverlay {
  public:
    UiSystem() = default;
    ~UiSystem() override;

    // The world's UiSystem, added when missing.
    static UiSystem& Of(World& world);

    void LateFrame(World& world) override;
    void BeforeSceneUnload(World& world) override;
    void DrawOverlay(World& world, RenderDevice& device, MeshBuilder& mesh) override;

    // Lays out all canvases now (LateFrame does it; tests call it after building a layout).
    void Layout(World& world);
    // The topmost interface object under a screen point, or null.
    GameObject* Raycast(Vec2 screen) const;

    // The drop-down whose list is open (one at a time).
    void SetOpenDropdown(Dropdown* d);
    Dropdown* openDropdown() const;

    // ---- Tweens ----
    struct TweenData {
        Ref<GameObject> target;
        enum Kind { Scale, Move, MoveLocal, MoveLocalX, MoveLocalY } kind = Scale;
        Vec3 from, to;
        bool started = false;
        float duration = 0, elapsed = 0, delay = 0;
        Ease ease = Ease::Linear;
        bool unscaled = false;
        std::function<void()> onComplete;
    };
    std::uint64_t AddTween(TweenData t);
    TweenData* FindTween(std::uint64_t id);
    void CancelTween(std::uint64_t id);
    void CancelTweensOf(GameObject* obj);
    int tweenCount() const { return static_cast<int>(tweens_.size()); }
    void AdvanceTweens(float deltaTime, float unscaledDeltaTime);

  private:
    struct Hit {
        Ref<GameObject> object;
        const RectTransform* rect;
        bool clipped;
        Rect2 clip;  // device pixels
    };
    struct Press {
        Ref<GameObject> pressObject;  // handler of down/up/click
        Ref<GameObject> dragObject;   // handler of drags (may be the same)
        Vec2 pressPosition, lastPosition;
        bool dragging = false;
        bool eligibleForClick = true;
    };
    void LayoutNode(GameObject& obj, const Affine2& parentToDevice, Rect2 parentRect, float scale,
                    bool clipped, Rect2 clip);
    void DrawNode(GameObject& obj, RenderDevice& device, MeshBuilder& mesh);
    void HandlePointers();
    GameObject* HandlerOf(GameObject* hit, bool forDrag) const;

    std::vector<Hit> hits_;  // in drawing order: the last one is on top
    std::unordered_map<int, Press> presses_;
    Ref<Dropdown> openDropdown_;
    std::vector<std::pair<std::uint64_t, TweenData>> tweens_;
    std::uint64_t nextTween_ = 1;
    bool overlayRegistered_ = false;
    RenderSystem* renderSystem_ = nullptr;
};

}  // namespace eng
