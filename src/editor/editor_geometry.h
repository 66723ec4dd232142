// The arithmetic of the map editor's gestures, apart from any scene: the grid snap, the cursor's
// place on the interface canvas, the edge scroll, the angle a finger sweeps round a point, and
// the view's zoom range.
#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace game::editor_geometry {

// The grid of placed blocks, in world units.
inline constexpr float kGrid = 2.5f;
// The view's half height (camera size) range, for the zoom buttons and the wheel alike.
inline constexpr float kMinZoom = 10;
inline constexpr float kMaxZoom = 40;

// A number rounded to the nearest integer, halves to the even one (6.5 gives 6, 7.5 gives 8).
float RoundHalfEven(float v);
// A coordinate on the grid: rounded to an integer first, then to the nearest multiple of 2.5
// (1.6 gives 2.5, 6.5 gives 5, 7.5 stays 7.5).
float Snap(float v);
eng::Vec2 Snap(eng::Vec2 v);

// A screen point (pixels from the bottom left) as the cursor's coordinates on the canvas: from
// the screen's middle (halves rounded down) in canvas units, both axes by the width's ratio.
eng::Vec2 CursorOnCanvas(eng::Vec2 screen, int screenWidth, int screenHeight, float canvasWidth);
// Back from canvas coordinates to the screen point.
eng::Vec2 ScreenOfCursor(eng::Vec2 canvas, int screenWidth, int screenHeight, float canvasWidth);

// How far the view moves in one frame of dt seconds for a finger at that screen point, with
// margins in percent of the screen (low, high) on each axis: by the distance past the margin
// times dt, along the world axes.
struct Margins {
    float low, high;
};
eng::Vec2 EdgeScroll(eng::Vec2 screen, int screenWidth, int screenHeight, Margins x, Margins y, float dt);

// The signed angle in degrees from a to b, counter-clockwise positive; 0 when either is zero.
float SignedAngle(eng::Vec2 a, eng::Vec2 b);

float ClampZoom(float size);

// The number of a map name of two digits ("07" is 7), or -1 for any other name.
int MapNumberOf(std::string_view name);

}  // namespace game::editor_geometry
