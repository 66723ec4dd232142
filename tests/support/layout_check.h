// What a player sees of the interface, checked on a laid-out world: every control and text shown
// lies whole on the screen, a control's label fits inside it, two things of one interface layer
// do not overlap, and no text is hidden under a picture drawn after it on its layer. What lies
// under a screen-wide cover (the dimmed back of a dialog, a full panel), or wholly under a control
// drawn over it, is not seen and not checked. Texts are measured as drawn, with the game's font.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/style.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/virtual_joystick.h"
#include "platform/ui/widgets.h"

namespace test_support {

class LayoutCheck {
  public:
    // The faults of what is shown now, one line each ("" when none).
    static std::vector<std::string> Faults(eng::World& world) {
        LayoutCheck check(world);
        return check.faults_;
    }

  private:
    struct Item {
        std::string path;
        eng::Rect2 box;  // device pixels
        int canvas;      // the interface layer
        int order;       // drawing order over all layers
        const eng::GameObject* object;
        const eng::GameObject* control;  // a label's control; the object itself for a control
        bool text;
        std::string content;
    };
    struct Picture {
        eng::Rect2 box;
        int canvas, order;
        const eng::GameObject* object;
    };

    explicit LayoutCheck(eng::World& world)
        : screen_{{0, 0},
                  {static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())}},
          font_(eng::SdlRenderDevice::CreateOffscreen(16, 16)) {
        std::vector<eng::Canvas*> canvases;
        for (eng::Canvas* c : eng::Canvas::Live()) {
            eng::GameObject* o = c->gameObject();
            if (!o || &o->world() != &world || o->isDestroyed() || !c->enabled() || !o->activeInHierarchy())
                continue;
            if (o->transform().parent() &&
                o->transform().parent()->gameObject()->GetComponentInParent<eng::Canvas>())
                continue;
            canvases.push_back(c);
        }
        std::stable_sort(canvases.begin(), canvases.end(),
                         [](eng::Canvas* a, eng::Canvas* b) { return a->sortingOrder < b->sortingOrder; });
        for (std::size_t i = 0; i < canvases.size(); ++i)
            for (auto* child : canvases[i]->transform().children())
                Walk(*child->gameObject(), static_cast<int>(i), canvases[i]->gameObject()->name(), nullptr);
        Check();
    }

    static bool Degenerate(const eng::RectTransform& rt) {
        const eng::Affine2& m = rt.localToDevice();
        return std::fabs(m.a * m.d - m.b * m.c) < 1e-6f;
    }
    static eng::Rect2 Box(const eng::RectTransform& rt) {
        return eng::Rect2::Around(rt.localToDevice(), rt.rect().min, rt.rect().max);
    }
    static bool IsControl(const eng::GameObject& o) {
        return o.GetComponent<eng::Button>() || o.GetComponent<eng::Dropdown>() ||
               o.GetComponent<eng::Slider>() || o.GetComponent<eng::VirtualJoystick>();
    }
    static bool Under(const eng::GameObject* o, const eng::GameObject* ancestor) {
        for (const eng::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
            if (t->gameObject() == ancestor) return true;
        return false;
    }

    // The box of a text's letters, placed as the text draws them.
    eng::Rect2 Letters(const eng::Text& t, const eng::RectTransform& rt) {
        const eng::Affine2& m = rt.localToDevice();
        const float px = t.fontSize * m.UniformScale();
        eng::TextStyle ts;
        ts.pixelSize = static_cast<int>(std::lround(px));
        ts.bold = t.bold;
        if (t.outline)
            ts.outline =
                std::max(1, static_cast<int>(std::lround(px * eng::style::kTextOutlinePer100 / 100)));
        std::vector<std::string> lines;
        std::stringstream ss(t.text);
        for (std::string line; std::getline(ss, line);) lines.push_back(line);
        const eng::Rect2 r = rt.rect();
        const eng::Vec2 af = eng::AnchorFraction(t.alignment);
        const float lineH = t.fontSize * 1.2f;
        const float top = r.max.y - af.y * (r.size().y - lineH * static_cast<float>(lines.size()));
        eng::Rect2 box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            const eng::Vec2 at =
                m.Apply({r.min.x + af.x * r.size().x, top - lineH * (static_cast<float>(i) + 0.5f)});
            // The width as set; the height of the capitals (the line's box adds room for accents
            // and descenders, where two lines of text may meet without touching).
            const eng::Vec2 size = font_->MeasureText(lines[i], ts);
            box.Encapsulate({at.x - af.x * size.x, at.y - 0.4f * px});
            box.Encapsulate({at.x + (1 - af.x) * size.x, at.y + 0.4f * px});
        }
        return box;
    }

    void Walk(eng::GameObject& o, int canvas, const std::string& parentPath, const eng::GameObject* control) {
        if (!o.activeSelf()) return;
        const std::string path = parentPath + "/" + o.name();
        auto* rt = o.GetComponent<eng::RectTransform>();
        if (rt && rt->laidOut() && !Degenerate(*rt)) {
            const int order = order_++;
            if (IsControl(o)) {
                control = &o;
                items_.push_back({path, Box(*rt), canvas, order, &o, &o, false, ""});
            }
            if (auto* t = o.GetComponent<eng::Text>();
                t && t->enabled() && !t->text.empty() && t->color.a > 0.05f)
                items_.push_back({path, Letters(*t, *rt), canvas, order, &o, control, true, t->text});
            if (auto* img = o.GetComponent<eng::Image>();
                img && img->enabled() && img->color.a >= 0.5f && !(img->filled && img->fillAmount <= 0))
                pictures_.push_back({Box(*rt), canvas, order, &o});
        } else if (rt && Degenerate(*rt)) {
            return;  // scaled away to nothing: not on screen
        }
        for (auto* child : o.transform().children()) Walk(*child->gameObject(), canvas, path, control);
    }

    static bool Inside(const eng::Rect2& inner, const eng::Rect2& outer, float slack = 1) {
        return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
               inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
    }
    static bool Overlap(const eng::Rect2& a, const eng::Rect2& b, float slack = 1) {
        return a.min.x < b.max.x - slack && b.min.x < a.max.x - slack && a.min.y < b.max.y - slack &&
               b.min.y < a.max.y - slack;
    }

    void Check() {
        // Under the topmost screen-wide cover nothing is seen.
        int seenFrom = 0;
        const float screenArea = screen_.size().x * screen_.size().y;
        for (const Picture& p : pictures_) {
            const eng::Vec2 s = p.box.size();
            if (s.x * s.y >= 0.9f * screenArea) seenFrom = std::max(seenFrom, p.order);
        }
        // A control drawn over the whole of a text keeps it out of sight on purpose (a card over
        // the place it fills until it shows).
        auto coveredByControl = [&](const Item& i) {
            for (const Item& c : items_)
                if (!c.text && c.canvas == i.canvas && c.order > i.order && !Under(i.object, c.object) &&
                    Inside(i.box, c.box, 0))
                    return true;
            return false;
        };
        std::vector<const Item*> seen;
        for (const Item& i : items_)
            if (i.order >= seenFrom && !coveredByControl(i)) seen.push_back(&i);
        for (const Item* i : seen) {
            if (!Inside(i->box, screen_)) faults_.push_back(i->path + " leaves the screen");
            const bool label = i->text && i->control;
            if (label) {
                auto* crt = i->control->GetComponent<eng::RectTransform>();
                if (!Inside(i->box, Box(*crt))) faults_.push_back(i->path + " does not fit its control");
            }
            if (i->text)
                for (const Picture& p : pictures_)
                    if (p.canvas == i->canvas && p.order > i->order && !Under(i->object, p.object) &&
                        Overlap(i->box, p.box))
                        faults_.push_back(i->path + " is hidden under " + p.object->name());
        }
        // Controls and free texts of one layer keep apart (a text's drop shadow is its own copy).
        for (std::size_t a = 0; a < seen.size(); ++a)
            for (std::size_t b = a + 1; b < seen.size(); ++b) {
                const Item &x = *seen[a], &y = *seen[b];
                if (x.canvas != y.canvas || (x.text && x.control) || (y.text && y.control)) continue;
                if (Under(x.object, y.object) || Under(y.object, x.object)) continue;
                if (x.text && y.text && x.content == y.content) continue;
                if (Overlap(x.box, y.box)) faults_.push_back(x.path + " overlaps " + y.path);
            }
    }

    eng::Rect2 screen_;
    std::unique_ptr<eng::SdlRenderDevice> font_;
    std::vector<Item> items_;
    std::vector<Picture> pictures_;
    std::vector<std::string> faults_;
    int order_ = 0;
};

}  // namespace test_support
