#include "arena/hazards/wind_effect.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics.h"

namespace game {

void windEffect::OnEnable() {
    windPower = 0;
    if (ae) ae->forceMagnitude = 0;
}

void windEffect::FixedUpdate() {
    windPower += 1;
    if (ae) ae->forceMagnitude = -windPower / kPowerPerForce;
}

void GustCycle::Start() {
    count = 0;
    if (wind) wind->SetActive(false);
}

void GustCycle::FixedUpdate() {
    const bool blowing = wind && wind->activeSelf();
    ++count;
    if (wind && count >= (blowing ? gustTicks : lullTicks)) {
        count = 0;
        wind->SetActive(!blowing);
    }
    if (!wind || !wind->activeSelf()) return;
    // Blades and streaks speed up with the gust, as its force does.
    const float k = static_cast<float>(count) / static_cast<float>(std::max(1, gustTicks));
    if (blades) {
        eng::Transform& t = blades->transform();
        t.SetLocalRotation(t.localRotation() + 6 + 24 * k);
    }
    // The wind pushes against its axis: streaks fly from +length/2 towards -length/2.
    const float step = 0.15f + 0.6f * k;
    for (auto& s : streaks) {
        if (!s) continue;
        eng::Vec3 p = s->transform().localPosition();
        p.x -= step;
        if (p.x < -length * 0.5f) p.x += length;
        s->transform().SetLocalPosition(p);
    }
}

}  // namespace game
