// A cooldown gauge: a bar on a weapon that empties when the weapon fires and grows back as the
// cooldown runs. Its height is the fill fraction times its full height while its centre slides
// from `top` down by `travel` times the fraction, at a fixed depth in its frame.
#pragma once

namespace eng {
class Transform;
}

namespace game {

struct GaugeShape {
    float height = 1;
    float top = 0;
    float travel = 0;
    float depth = 0;
};

// Draws the gauge for a fill fraction f, clamped to 0..1.
void DrawGauge(eng::Transform& gauge, const GaugeShape& shape, float f);

}  // namespace game
