#include "fighter/jambe.h"

#include <algorithm>
#include <cmath>

#include "fighter/player_direction.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace game {

namespace {
// Aim beyond which the ankle bends toward the move, and beyond which the legs stride.
constexpr float kBendAim = 0.1f;
constexpr float kStrideAim = 0.4f;
constexpr float kStrideAngle = 45;
constexpr int kSettleTicks = 3;
// The leg rules count a hinge's angle as the turn of the connected body relative to the hinge's
// own body: a leg swinging with direction -1 raises its hip angle, and the ankle limits below
// are written that way. The engine's hinge reports (and limits) the opposite turn, the own
// body's relative to the connected one, so angles read and limits written change sign here.
constexpr float kAngleSign = -1;
}  // namespace

void Jambe::Start() {
    if (jambe2) autrejambe = jambe2->GetComponent<Jambe>();
    hip_ = GetComponent<eng::HingeJoint2D>();
    if (pied) ankle_ = pied->GetComponent<eng::HingeJoint2D>();
}

float Jambe::HipAngle() const {
    return hip_ ? kAngleSign * hip_->jointAngle() : 0.0f;
}

void Jambe::SetFootLimits(float lower, float upper) {
    if (!ankle_) return;
    const float a = kAngleSign * lower, b = kAngleSign * upper;
    const eng::JointAngleLimits2D wanted{std::min(a, b), std::max(a, b)};
    const auto now = ankle_->limits();
    if (now.min != wanted.min || now.max != wanted.max) ankle_->SetLimits(wanted);
}

void Jambe::FixedUpdate() {
    anglejambe = HipAngle();

    if (rb) rb->MoveRotation(rb->rotation() + revSpeed * direction * eng::Time::fixedDeltaTime());

    const float dx = BrasMove ? BrasMove->direction.x : 0.0f;
    const float wx = WeaponMoove.x;
    if (dx > kBendAim || wx > kBendAim)
        SetFootLimits(0, 90);
    else if (dx < -kBendAim || wx < -kBendAim)
        SetFootLimits(-90, 0);
    if (dx == 0 && wx == 0) {
        if (state == 1)
            SetFootLimits(-40, 0);
        else if (state == 2)
            SetFootLimits(0, 40);
    }

    if (state == 2)
        direction = 1;
    else if (state == 1)
        direction = -1;
    else
        return;
    time += 1;
    if (time >= kSettleTicks && autrejambe && autrejambe->state == state) {
        const float now = HipAngle();
        const bool swap = state == 1 ? now > anglejambe : now < anglejambe;
        const int mine = swap ? 3 - state : state;
        state = mine;
        autrejambe->state = 3 - mine;
    }

    if (std::fabs(dx) > kStrideAim || std::fabs(wx) > kStrideAim) {
        const float now = HipAngle();
        const float other = autrejambe ? autrejambe->anglejambe : 0.0f;
        if (state == 1 && now > kStrideAngle && other < -kStrideAngle) {
            state = 2;
            time = 0;
        } else if (state == 2 && now < -kStrideAngle && other > kStrideAngle) {
            state = 1;
            time = 0;
        }
    }
}

}  // namespace game
