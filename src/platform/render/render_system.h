// The render system: once per frame, in LateFrame, after the game's LateUpdate.
//
//  1. advances renderers that animate (particles) by the frame's time;
//  2. works out visibility of the enabled renderers of active objects against every active
//     camera (bounds against the camera's view and culling mask) and calls OnBecameVisible /
//     OnBecameInvisible on the components of objects whose state changed. Only renderers drawn
//     this frame and those whose object has a component with visibility callbacks are worked
//     out: a headless run with no such component skips this step, and isVisible() of the other
//     renderers is up to date only after a drawn frame;
//  3. when the device rasterises: clears with the lowest-depth camera's background, draws each
//     camera's visible renderers sorted by sorting layer then order (ties keep creation order),
//     then the overlays (the interface), presents, and saves a requested screenshot. A batch run
//     that only saves pictures draws only the frames it saves (SetDrawOnlyScreenshots).
//
// Owns the drawing device. Add it to the World after the systems whose LateFrame must come
// before drawing (UI events and tweens). Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/render_device.h"

namespace eng {

class Camera;
class Renderer;
struct RenderContext;

// Something drawn over the world in screen space (the interface), in increasing order.
class RenderOverlay {
  public:
    virtual ~RenderOverlay() = default;
    virtual void DrawOverlay(World& world, RenderDevice& device, MeshBuilder& mesh) = 0;
};

class RenderSystem : public WorldSystem {
  public:
    explicit RenderSystem(std::unique_ptr<RenderDevice> device);
    ~RenderSystem() override;

    RenderDevice& device() { return *device_; }
    void ReplaceDevice(std::unique_ptr<RenderDevice> device) { device_ = std::move(device); }

    void LateFrame(World& world) override;
    void BeforeSceneUnload(World& world) override;

    // Draws the current state and presents, without advancing anything (benchmarks, tests).
    void Render(World& world);

    // Saves the frame drawn at the first LateFrame whose game time reaches atTime.
    void RequestScreenshot(std::filesystem::path file, double atTime);
    // Saves the next frame drawn.
    void RequestScreenshotNow(std::filesystem::path file) { RequestScreenshot(std::move(file), -1); }
    bool screenshotPending() const { return shot_.has_value(); }
    // When on, a frame is drawn only when it is saved: the others advance and work out
    // visibility as usual, but no pixel is drawn. Nothing drawn depends on earlier frames, so
    // the picture is the one every frame drawn would give.
    void SetDrawOnlyScreenshots(bool on) { drawOnlyScreenshots_ = on; }
    // Files saved so far.
    const std::vector<std::filesystem::path>& screenshotsTaken() const { return taken_; }

    void AddOverlay(RenderOverlay* overlay);
    void RemoveOverlay(RenderOverlay* overlay);

    // Renderers drawn at the last frame (all cameras together).
    int drawnCount() const { return drawn_; }

  private:
    struct Item {
        Renderer* renderer;
        bool watched;  // a component of its object has visibility callbacks
        int layer;
        int order;
        std::size_t seq;
        Rect2 bounds;
    };
    // The objects that carry renderers or cameras, in object order, with those components.
    struct Holder {
        GameObject* object;
        bool watched;
        std::vector<Component*> parts;
    };
    // Lists the renderers and cameras of active objects in object order: the objects that carry
    // them again after objects or components came or went, the active ones after the scene
    // changed. Renderers and cameras switched off stay listed and are passed over where used.
    // Sorts the enabled cameras by depth.
    void Gather(World& world);
    // True when callbacks ran. With drawing, every renderer's bounds are worked out; without,
    // only those of watched renderers.
    bool UpdateVisibility(bool drawing);
    void Draw(World& world);
    // The large opaque rectangles the shown renderers leave, and the device's hidden rectangles
    // for one renderer: the covers of the renderers drawn after it (from firstLater on).
    void FindCovers(const RenderContext& ctx);
    void HideUnder(const RenderContext& ctx, const Item& item, std::size_t firstLater);

    std::unique_ptr<RenderDevice> device_;
    MeshBuilder mesh_;
    std::vector<Holder> holders_;
    std::uint64_t holdersVersion_ = 0;
    std::vector<Item> items_;  // object order: visibility callbacks come in this order
    std::vector<std::size_t> animated_, watchedItems_;  // positions in items_
    std::vector<Item*> drawList_;                       // the items sorted for drawing
    std::vector<const Item*> shown_;                    // those a camera shows, in order
    struct Cover {
        std::size_t item;  // in shown_
        PixelRect rect;
    };
    std::vector<Cover> covers_;
    std::vector<PixelRect> hiddenAll_, hidden_, next_;
    std::uint64_t gathering_ = 0;  // counts gatherings; renderers keep the last that listed them
    std::uint64_t visibilityPass_ =
        0;  // counts visibility passes; renderers keep the last that followed them
    std::uint64_t gatheredVersion_ = 0;
    bool gathered_ = false;
    std::vector<Camera*> gatheredCameras_;  // object order
    std::vector<Camera*> cameras_;          // by depth
    std::vector<Ref<Renderer>> visibleLastFrame_, nowVisible_;
    std::vector<Rect2> views_;
    std::vector<RenderOverlay*> overlays_;
    struct Shot {
        std::filesystem::path file;
        double at;
    };
    std::optional<Shot> shot_;
    bool drawOnlyScreenshots_ = false;
    std::vector<std::filesystem::path> taken_;
    int drawn_ = 0;
};

}  // namespace eng
