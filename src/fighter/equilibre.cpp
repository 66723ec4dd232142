#include "fighter/equilibre.h"

#include <cmath>

#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace game {

namespace {
constexpr float kGain = -5000;
}

float Equilibre::RightingSpeed(float tiltDegrees) {
    // The sine of half the tilt is the z of the rotation's unit quaternion. The tilt is taken in
    // (-180, 180] first: a body's angle grows without bound as it turns over, and the raw angle
    // of a body that turned once would be "righted" the long way round.
    float tilt = eng::math::WrapSigned(tiltDegrees);
    return kGain * std::sin(tilt * 0.5f * eng::kDeg2Rad);
}

void Equilibre::Start() {
    rb2D = GetComponent<eng::Rigidbody2D>();
}

void Equilibre::FixedUpdate() {
    if (!rb2D) return;
    if (stun < 1)
        rb2D->MoveRotation(rb2D->rotation() + revSpeed * eng::Time::fixedDeltaTime());
    else
        stun = (stun - 1) / 1.1f;
    revSpeed = RightingSpeed(rb2D->rotation());
}

}  // namespace game
