/*
 * Moves an effect object each physics tick in one of three ways chosen by Type, with num as the
 * running speed in all of them. OnEnable resets num and, for the swing and the orbit, reads the
 * direction from the object's rotation, so the object must be placed before it is switched on.
 * FixedUpdate then steps num, and the trigger handler turns the shot's final num into a stun.
 */
#include "weapons/kit/move_obj.h"

#include <cmath>

#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/layers.h"
#include "weapons/framework/effect.h"

namespace game {

namespace {
constexpr int kOscillate = 0, kOrbit = 1, kStunShot = 2;
}

void moveObj::Awake() {
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
    // A child would go inactive together with the shot, so the burst is taken out before the first
    // hit.
    if (Type == kStunShot) kit::Detach(expl.get());
}

void moveObj::OnEnable() {
    const bool turnedOver = transform().rotation() > 180;
    switch (Type) {
        case kOscillate:
            num = MAXNUM * 0.5f;
            mode = player2 ? !turnedOver : turnedOver;
            break;
        case kOrbit:
            num = MAXNUM;
            // acc still has the sign of the previous activation, so fabs drops it before the new
            // side is chosen.
            acc = turnedOver ? -std::fabs(acc) : std::fabs(acc);
            num = turnedOver ? -std::fabs(num) : std::fabs(num);
            break;
        case kStunShot:
            num = 0;
            break;
        default:
            break;
    }
}

void moveObj::FixedUpdate() {
    const float dt = eng::Time::fixedDeltaTime();
    switch (Type) {
        case kOscillate:
            if (mode) {
                num += acc;
                // The turn comes one step past the limit: with MAXNUM 10 and acc 3, num runs 5, 8,
                // 11 and then back to 8.
                if (num > MAXNUM) mode = false;
            } else {
                num -= acc;
                if (num < -MAXNUM) mode = true;
            }
            kit::MoveInOwnFrame(*gameObject(), {0, num * dt});
            break;
        case kOrbit:
            Orbit();
            break;
        case kStunShot:
            kit::MoveInOwnFrame(*gameObject(), {0, num * dt});
            num -= acc;
            break;
        default:
            break;
    }
}

void moveObj::Orbit() {
    if (!rbCentre) {
        PlayerDirection* owner = eff ? eff->playDir.get() : nullptr;
        rbCentre = owner ? owner->AvanceCorps : nullptr;
    }
    if (rbCentre && rb)
        rb->SetVelocity(rbCentre->velocity());
    else
        missing_.Missing(*this, "no owner to orbit");
    kit::Turn(*gameObject(), MAXNUM);
    kit::MoveInOwnFrame(*gameObject(), {num * eng::Time::fixedDeltaTime(), 0});
    // The limit acts from the second tick on; the first one moves at MAXNUM as set.
    num = eng::math::Clamp(num + acc, -kOrbitLimit, kOrbitLimit);
}

void moveObj::OnTriggerEnter2D(eng::Collider2D& c) {
    if (Type != kStunShot) return;
    eng::GameObject& part = *c.gameObject();
    if (!layers::IsBodyLayer(part.layer())) return;
    // With num at -33 the stun is 3 s; below 16.5 in size it stays at 1.5, above 55 at 5.
    if (CharHP* hp = kit::FighterOfPart(part))
        hp->stunAct(eng::math::Clamp(std::fabs(num / kStunDivisor), kStunMin, kStunMax));
    else
        missing_.Missing(*this, "touched a body part of no fighter");
    if (expl) {
        kit::Place(*expl, transform().position(), expl->transform().rotation());
        expl->SetActive(true);
    }
    gameObject()->SetActive(false);
}

void moveObj::RemapReferences(const eng::CloneMap& m) {
    m.All(expl, rbCentre, rb, eff);
}

}  // namespace game
