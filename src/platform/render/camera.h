// Orthographic cameras and the screen they show.
//
// Screen coordinates are pixels of the drawing target with the origin at the bottom left and
// y up (touches and the mouse use the same). A camera shows the rectangle of world space
// centred on its object's position, orthographicSize world units from the centre to the top
// edge, and as wide as the screen's aspect asks. Cameras are components; the RenderSystem
// clears with the background colour of the lowest-depth camera and draws every camera in
// depth order.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/object.h"
#include "platform/render/mesh_builder.h"

namespace eng {

struct Rect2 {
    Vec2 min, max;
    bool Overlaps(const Rect2& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    // The smallest rectangle around the four mapped corners.
    static Rect2 Around(const Affine2& m, Vec2 min, Vec2 max);
    void Encapsulate(Vec2 p);
};

// The size of the drawing target, kept by the RenderSystem (1280x720 before it runs).
class Screen {
  public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    // Fullscreen state; the window installs the switch, elsewhere it only records the wish.
    static bool fullScreen();
    static void SetFullScreen(bool on);
    static void SetFullScreenHandler(std::function<void(bool)> handler);
};

class Camera : public Behaviour<Camera> {
  public:
    Camera() { AddRole(kRoleCamera); }

    float orthographicSize = 5;
    Color backgroundColor = Color::Rgb8(49, 77, 121);
    float depth = -1;
    // Layers this camera draws (bit i for layer i).
    std::uint32_t cullingMask = 0xffffffffu;

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Screen pixels (z ignored) to world; the result's z is the camera's.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // Viewport: 0..1 across the screen from the bottom left.
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // The rectangle of world space this camera shows.
    Rect2 WorldView() const;
    // World to device pixels (top-left origin), for drawing.
    Affine2 WorldToDevice() const;
    float PixelsPerUnit() const;

    // The camera game code means by "the main camera": the first active camera tagged
    // "MainCamera", else the one named "Main Camera", else any active camera; null when none.
    static Camera* main();
};

}  // namespace eng
