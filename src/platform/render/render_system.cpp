/*
 * Runs the end of each frame: advances animated renderers, tells components when they come into or
 * leave view, then draws each camera's renderers and the overlays. LateFrame sets the order:
 * Gather refreshes the lists, UpdateVisibility works out bounds and runs callbacks, and Draw
 * sorts, culls and sends the result to the device. Draw relies on the bounds stored in items_, so
 * they must be filled in before it. The lists hold raw pointers into the scene and are rebuilt
 * when the world's version counters move.
 */
#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace eng {

RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device)
    : device_(device ? std::move(device) : std::make_unique<NullRenderDevice>()) {
    Screen::SetSize(device_->width(), device_->height());
}

RenderSystem::~RenderSystem() = default;

// The pointer is kept but not owned: remove an overlay before destroying it. Overlays draw in the
// order added, and adding one twice has no effect.
void RenderSystem::AddOverlay(RenderOverlay* overlay) {
    if (std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end())
        overlays_.push_back(overlay);
}

void RenderSystem::RemoveOverlay(RenderOverlay* overlay) {
    overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), overlay), overlays_.end());
}

void RenderSystem::RequestScreenshot(std::filesystem::path file, double atTime) {
    // There is one slot, so a new request replaces one still pending.
    shot_ = Shot{std::move(file), atTime};
}

void RenderSystem::BeforeSceneUnload(World&) {
    // Objects of the old scene go without callbacks; forget what they showed.
    visibleLastFrame_.clear();
    holders_.clear();
    items_.clear();
    drawList_.clear();
    gatheredCameras_.clear();
    cameras_.clear();
    // animated_ and watchedItems_ still hold old positions, but this flag makes the next Gather
    // refill them before they are used.
    gathered_ = false;
}

// Caches in two stages: makeupVersion guards the list of objects with renderers or cameras,
// sceneVersion the narrower list of active ones. Rebuilding the first forces the second.
void RenderSystem::Gather(World& world) {
    Screen::SetSize(device_->width(), device_->height());
    if (!gathered_ || holdersVersion_ != world.makeupVersion()) {
        holders_.clear();
        world.ForEachObject([&](GameObject& o) {
            Holder h{&o, false, {}};
            for (auto& c : o.components()) {
                if (c->HasRole(Component::kRoleRenderer) || c->HasRole(Component::kRoleCamera))
                    h.parts.push_back(c.get());
                h.watched = h.watched || c->hasVisibilityCallbacks();
            }
            for (Component* c : h.parts) {
                if (!c->HasRole(Component::kRoleRenderer)) continue;
                auto* r = static_cast<Renderer*>(c);
                // Watched from now on, a renderer listed before has a state nobody followed.
                if (h.watched && !r->watched_ && r->gathered_ != 0) r->visibilityKnown_ = false;
                r->watched_ = h.watched;
            }
            if (!h.parts.empty()) holders_.push_back(std::move(h));
        });
        holdersVersion_ = world.makeupVersion();
        gathered_ = false;
    }
    if (!gathered_ || gatheredVersion_ != world.sceneVersion()) {
        items_.clear();
        animated_.clear();
        watchedItems_.clear();
        gatheredCameras_.clear();
        std::size_t seq = 0;
        // The number is stamped on each renderer listed, so UpdateVisibility can tell those still
        // listed from those that dropped out.
        const std::uint64_t gathering = ++gathering_;
        for (const Holder& h : holders_) {
            if (h.object->isDestroyed() || !h.object->activeInHierarchy()) continue;
            for (Component* c : h.parts) {
                if (c->HasRole(Component::kRoleRenderer)) {
                    auto* r = static_cast<Renderer*>(c);
                    r->gathered_ = gathering;
                    // Positions are kept, not pointers, because items_ may reallocate while it
                    // grows.
                    if (r->HasRole(Component::kRoleAnimatedRenderer)) animated_.push_back(items_.size());
                    if (h.watched) watchedItems_.push_back(items_.size());
                    items_.push_back({r, h.watched, 0, 0, seq++, {}});
                } else {
                    gatheredCameras_.push_back(static_cast<Camera*>(c));
                }
            }
        }
        gatheredVersion_ = world.sceneVersion();
        gathered_ = true;
    }
    cameras_.clear();
    for (Camera* c : gatheredCameras_)
        if (c->enabled()) cameras_.push_back(c);
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
}

bool RenderSystem::UpdateVisibility(bool drawing) {
    std::vector<Rect2>& views = views_;
    views.clear();
    for (auto* cam : cameras_) views.push_back(cam->WorldView());
    std::vector<Ref<Renderer>>& nowVisible = nowVisible_;
    nowVisible.clear();
    std::vector<std::pair<Ref<Renderer>, bool>> changes;
    // Not drawn, only the watched renderers are followed (see renderer.h).
    const std::uint64_t pass = ++visibilityPass_;
    const std::size_t count = drawing ? items_.size() : watchedItems_.size();
    for (std::size_t k = 0; k < count; ++k) {
        Item& it = items_[drawing ? k : watchedItems_[k]];
        Renderer* r = it.renderer;
        if (!r->enabled()) continue;
        it.bounds = r->bounds();
        bool seen = false;
        // The mask keeps the shift inside 32 bits: layer 33 shares bit 1.
        std::uint32_t bit = 1u << (r->gameObject()->layer() & 31);
        for (std::size_t i = 0; i < cameras_.size() && !seen; ++i)
            seen = (cameras_[i]->cullingMask & bit) && views[i].Overlaps(it.bounds);
        if (seen) nowVisible.emplace_back(r);
        // An unwatched renderer's old state counts only if the previous pass followed it too. Last
        // followed in pass 7 and met again in pass 10, 8 is not 10, so its state is set without
        // reporting a change.
        if (!it.watched) r->visibilityKnown_ = r->followed_ + 1 == pass;
        r->followed_ = pass;
        if (!r->visibilityKnown_) {
            // Not followed until now: no change to tell of.
            r->visible_ = seen;
            r->visibilityKnown_ = true;
        } else if (seen != r->visible_) {
            // Changes are only collected here, since callbacks could alter the scene while items_
            // is being walked.
            changes.emplace_back(r, seen);
        }
    }
    // Renderers that were seen and are now switched off become invisible; on an inactive
    // object the callbacks cannot run, so the state is only reset.
    for (auto& r : visibleLastFrame_) {
        Renderer* p = r.get();
        if (!p || !p->visible_) continue;
        if (p->gathered_ == gathering_ && p->enabled()) continue;  // still listed
        if (p->gameObject()->activeInHierarchy() && !p->gameObject()->isDestroyed())
            changes.emplace_back(r, false);
        else
            p->visible_ = false;
    }
    // This must precede the early return, or the next pass would start from an outdated list.
    visibleLastFrame_.swap(nowVisible);
    if (changes.empty()) return false;
    for (auto& [ref, seen] : changes) {
        Renderer* r = ref.get();
        // An earlier callback may have destroyed this renderer.
        if (!r) continue;
        r->visible_ = seen;
        GameObject* o = r->gameObject();
        // Callbacks may add or remove components: walk a snapshot through handles.
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components()) comps.emplace_back(c.get());
        // The object's components are told once per renderer that changed: two renderers coming
        // into view together give two rounds of calls.
        for (auto& c : comps) {
            if (!c) continue;
            if (seen)
                c->OnBecameVisible();
            else
                c->OnBecameInvisible();
        }
    }
    return true;
}

void RenderSystem::Draw(World& world) {
    drawn_ = 0;
    if (!device_->rasterises()) return;
    drawList_.clear();
    for (auto& it : items_) {
        if (!it.renderer->enabled()) continue;
        // Resolving the name once per item leaves the sort comparing plain integers; seq then
        // settles ties, so std::sort gives a fixed order.
        it.layer = SortingLayers::Order(it.renderer->sortingLayerName);
        it.order = it.renderer->sortingOrder;
        drawList_.push_back(&it);
    }
    std::sort(drawList_.begin(), drawList_.end(), [](const Item* a, const Item* b) {
        if (a->layer != b->layer) return a->layer < b->layer;
        if (a->order != b->order) return a->order < b->order;
        return a->seq < b->seq;
    });
    bool cleared = false;
    for (auto* cam : cameras_) {
        Rect2 view = cam->WorldView();
        RenderContext ctx{*device_, mesh_, *cam, cam->WorldToDevice(), cam->PixelsPerUnit()};
        shown_.clear();
        for (const Item* it : drawList_) {
            std::uint32_t bit = 1u << (it->renderer->gameObject()->layer() & 31);
            if ((cam->cullingMask & bit) && view.Overlaps(it->bounds)) shown_.push_back(it);
        }
        FindCovers(ctx);
        // What the covers hide need not be drawn, from the background up.
        if (!cleared) {
            // The clear may leave out what this camera's covers hide. Only the first camera
            // clears; later ones draw over its picture.
            hidden_ = hiddenAll_;
            device_->SetHidden(hidden_);
            device_->Clear(cam->backgroundColor);
            cleared = true;
        }
        // nextCover skips covers at or before the current item, so a renderer never hides itself.
        // With covers from items 2 and 5, item 2 is drawn with only the cover of item 5 in play.
        std::size_t nextCover = 0;
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            while (nextCover < covers_.size() && covers_[nextCover].item <= i) ++nextCover;
            HideUnder(ctx, *shown_[i], nextCover);
            shown_[i]->renderer->Draw(ctx);
            ++drawn_;
        }
        // Queued triangles must go out before the hidden rectangles are dropped, and the next
        // camera must start with none in force.
        mesh_.Flush(*device_);
        if (!hidden_.empty()) {
            hidden_.clear();
            device_->SetHidden(hidden_);
        }
    }
    if (!cleared) device_->Clear(Color::Black());
    for (auto* o : overlays_) {
        o->DrawOverlay(world, *device_, mesh_);
        mesh_.Flush(*device_);
    }
}

void RenderSystem::FindCovers(const RenderContext& ctx) {
    covers_.clear();
    hiddenAll_.clear();
    // Only large covers are worth the clipping they cost.
    constexpr int kLeastCover = 4096;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        PixelRect r;
        // The test is on area: 64 by 64 pixels just qualifies, 100 by 40 does not. Covers are
        // stored in drawing order, which nextCover in Draw depends on.
        if (shown_[i]->renderer->OpaqueCover(ctx, r) && r.w * r.h >= kLeastCover) {
            covers_.push_back({i, r});
            hiddenAll_.push_back(r);
        }
    }
}

void RenderSystem::HideUnder(const RenderContext& ctx, const Item& item, std::size_t firstLater) {
    // The covers of later renderers that reach this one's box.
    next_.clear();
    if (firstLater < covers_.size()) {
        const Affine2& m = ctx.worldToDevice;
        Rect2 box = Rect2::Around(m, item.bounds.min, item.bounds.max);
        for (std::size_t k = firstLater; k < covers_.size(); ++k) {
            const PixelRect& c = covers_[k].rect;
            if (box.min.x < static_cast<float>(c.x + c.w) && box.max.x > static_cast<float>(c.x) &&
                box.min.y < static_cast<float>(c.y + c.h) && box.max.y > static_cast<float>(c.y))
                next_.push_back(c);
        }
    }
    auto same = [](const std::vector<PixelRect>& a, const std::vector<PixelRect>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].w != b[i].w || a[i].h != b[i].h) return false;
        return true;
    };
    // An unchanged set avoids a flush, so triangles of consecutive renderers can stay queued
    // together.
    if (same(next_, hidden_)) return;
    // What was built so far is drawn under the old hidden rectangles.
    mesh_.Flush(*device_);
    hidden_.swap(next_);
    device_->SetHidden(hidden_);
}

void RenderSystem::Render(World& world) {
    Gather(world);
    // UpdateVisibility does not run here, so the bounds are worked out directly and no callbacks
    // are called.
    for (auto& it : items_)
        if (it.renderer->enabled()) it.bounds = it.renderer->bounds();
    Draw(world);
    device_->Present();
}

void RenderSystem::LateFrame(World& world) {
    Gather(world);
    float dt = static_cast<float>(world.clock.deltaTime);
    float udt = static_cast<float>(world.clock.unscaledDeltaTime);
    // Advancing comes before the bounds are taken, so visibility and drawing see this frame's
    // particles.
    for (std::size_t k : animated_)
        if (items_[k].renderer->enabled()) items_[k].renderer->Advance(dt, udt);
    // The small tolerance absorbs rounding in the clock. The -1 of RequestScreenshotNow is due at
    // once.
    const bool shotDue = shot_ && world.clock.unscaledTime + 1e-9 >= shot_->at;
    const bool drawing = device_->rasterises() && (!drawOnlyScreenshots_ || shotDue);
    // UpdateVisibility stands first so that it runs even when nothing is drawn; with the operands
    // swapped, && would skip its callbacks.
    if (UpdateVisibility(drawing) && drawing) {
        // Callbacks may have switched renderers off or removed them: gather again.
        Gather(world);
        // Gather may have rebuilt items_ with empty bounds.
        for (auto& it : items_)
            if (it.renderer->enabled()) it.bounds = it.renderer->bounds();
    }
    if (drawing)
        Draw(world);
    else
        drawn_ = 0;
    if (shotDue) {
        if (device_->rasterises()) {
            if (device_->SavePng(shot_->file)) {
                Log::Info("Screenshot saved: " + shot_->file.string());
                taken_.push_back(shot_->file);
            }
        } else {
            Log::Warning("Screenshot skipped: nothing is drawn in this run");
        }
        // The request is dropped even when saving failed or was skipped, so it is not tried again.
        shot_.reset();
    }
    if (drawing) device_->Present();
}

}  // namespace eng
