/*
 * Sizes and places a weapon's gauge bar for a given fill.
 */
#include "weapons/framework/cooldown_gauge.h"

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace game {

void DrawGauge(eng::Transform& gauge, const GaugeShape& shape, float f) {
    f = eng::math::Clamp01(f);
    eng::Vec3 scale = gauge.localScale();
    scale.y = f * shape.height;
    gauge.SetLocalScale(scale);
    // With top 1 and travel 0.5, a half fill centres the bar at 0.75.
    gauge.SetLocalPosition({0, shape.top - shape.travel * f, shape.depth});
}

}  // namespace game
