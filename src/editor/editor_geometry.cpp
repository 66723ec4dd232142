/*
 * Turns touch positions and tile coordinates into the numbers the editor's gestures act on,
 * keeping no state between calls. CursorOnCanvas and ScreenOfCursor undo each other, so they must
 * share the same ratio and the same integer half of the screen, or a point sent to the canvas and
 * back would drift. Snapping goes through RoundHalfEven before the grid is applied.
 */
#include "editor/editor_geometry.h"

#include <algorithm>
#include <cmath>

namespace game::editor_geometry {

float RoundHalfEven(float v) {
    const float lower = std::floor(v);
    const float rest = v - lower;
    if (rest < 0.5f) return lower;
    if (rest > 0.5f) return lower + 1;
    // The test is against 0 because fmod keeps the sign: -2.5 has lower -3, fmod gives -1, and the
    // result is -2.
    return std::fmod(lower, 2.0f) == 0 ? lower : lower + 1;
}

float Snap(float v) {
    // The two roundings can't be merged: 6.5 becomes 6, then 2.4 steps, then 5, whereas 6.5 / 2.5
    // = 2.6 would round straight to 7.5.
    const float n = RoundHalfEven(v);
    // n / 2.5 never falls on a half for a whole n, so the second rounding has no tie.
    return kGrid * std::round(n / kGrid);
}

eng::Vec2 Snap(eng::Vec2 v) {
    return {Snap(v.x), Snap(v.y)};
}

namespace {
float Ratio(int screenWidth, float canvasWidth) {
    // A canvas width of zero or less counts as one canvas unit per pixel.
    return canvasWidth > 0 ? static_cast<float>(screenWidth) / canvasWidth : 1.0f;
}
}  // namespace

eng::Vec2 CursorOnCanvas(eng::Vec2 screen, int screenWidth, int screenHeight, float canvasWidth) {
    const float k = Ratio(screenWidth, canvasWidth);
    return {(screen.x - static_cast<float>(screenWidth / 2)) / k,
            (screen.y - static_cast<float>(screenHeight / 2)) / k};
}

eng::Vec2 ScreenOfCursor(eng::Vec2 canvas, int screenWidth, int screenHeight, float canvasWidth) {
    const float k = Ratio(screenWidth, canvasWidth);
    return {canvas.x * k + static_cast<float>(screenWidth / 2),
            canvas.y * k + static_cast<float>(screenHeight / 2)};
}

eng::Vec2 EdgeScroll(eng::Vec2 screen, int screenWidth, int screenHeight, Margins x, Margins y, float dt) {
    const float p = screen.x / static_cast<float>(std::max(screenWidth, 1)) * 100;
    const float q = screen.y / static_cast<float>(std::max(screenHeight, 1)) * 100;
    eng::Vec2 move;
    if (p < x.low) move.x -= (x.low - p) * dt;
    if (p > x.high) move.x += (p - x.high) * dt;
    if (q < y.low) move.y -= (y.low - q) * dt;
    if (q > y.high) move.y += (q - y.high) * dt;
    return move;
}

float SignedAngle(eng::Vec2 a, eng::Vec2 b) {
    if (a.SqrLength() == 0 || b.SqrLength() == 0) return 0;
    return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * eng::kRad2Deg;
}

float ClampZoom(float size) {
    return std::clamp(size, kMinZoom, kMaxZoom);
}

int MapNumberOf(std::string_view name) {
    if (name.size() != 2) return -1;
    const char a = name[0], b = name[1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return 10 * (a - '0') + (b - '0');
}

}  // namespace game::editor_geometry
