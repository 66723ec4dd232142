// Base of everything drawn in the world: sprites, lines, world texts, particle systems.
//
// A renderer is a component; the RenderSystem finds the enabled renderers of active objects
// every frame, works out which cameras see them (their bounds against each camera's view),
// calls OnBecameVisible / OnBecameInvisible on every component of the object when that
// changes (headless too), and draws the visible ones sorted by sorting layer, then order.
// Frames that draw nothing work out only renderers whose object has a component with
// visibility callbacks; a renderer whose state was not followed takes it, without callbacks,
// at the next frame that works it out.
// Fields may be set at any time from game code on the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"

namespace eng {

// Sorting layers by name, drawn in their order: "Background", "Default", "Foreground".
// An unknown name is added after the others when first used.
class SortingLayers {
  public:
    static int Order(std::string_view name);
    static void Add(std::string name);
};

// What a renderer needs while it draws.
struct RenderContext {
    RenderDevice& device;
    MeshBuilder& mesh;
    const Camera& camera;
    Affine2 worldToDevice;
    float pixelsPerUnit;
};

class Renderer : public Component {
  public:
    Renderer() { AddRole(kRoleRenderer); }

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Seen by at least one camera at the last frame's drawing.
    bool isVisible() const { return visible_; }
    // World-space box around what this renderer draws.
    virtual Rect2 bounds() const = 0;
    // Appends geometry to ctx.mesh (or flushes and draws directly, e.g. text).
    virtual void Draw(RenderContext& ctx) = 0;
    // A rectangle of device pixels that Draw leaves opaque whatever lay under them (see
    // RenderDevice::OpaqueCover), so that the renderers under it may leave them out; false when
    // there is none.
    virtual bool OpaqueCover(const RenderContext& /*ctx*/, PixelRect& /*cover*/) const { return false; }
    // Advances animation (particles) once per frame before visibility and drawing. Called only
    // on renderers that carry kRoleAnimatedRenderer (an override sets it in its constructor).
    virtual void Advance(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}

    // The object's pose as a map from local to world space.
    Affine2 LocalToWorld() const;

  private:
    friend class RenderSystem;
    bool visible_ = false;
    // Whether visible_ is the state at the last frame: always for a watched renderer (one whose
    // object has a component with visibility callbacks), which is followed at every frame, but
    // for the time after it became watched; for the others, when they were followed at the
    // frame before (a drawn one).
    bool visibilityKnown_ = true;
    bool watched_ = false;
    std::uint64_t followed_ = 0;  // the render system's last visibility pass that worked it out
    std::uint64_t gathered_ = 0;  // the render system's last gathering that listed this renderer
};

}  // namespace eng
