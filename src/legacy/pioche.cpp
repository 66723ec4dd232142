/*
 * Cycles a weapon through draw, wait, flick and use. Announce stores the draw in StatePower and
 * shows its logo; Fire later reads the same field to pick the object and to hide that logo, so
 * nothing may change StatePower in between. FixedUpdate keeps the order: it reads the stick, draws
 * anew at zero cooldown, and lets FlickRelease take a flick before it tests directionChosen.
 */
#include "legacy/pioche.h"

#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

eng::GameObject* Pioche::LogoOf(int power) const {
    switch (power) {
        case kRock:
            return RockLogo;
        case kPiston:
            return PistonLogo;
        default:
            return TntLogo;
    }
}

void Pioche::Announce() {
    StatePower = eng::Random::Range(0, 3);
    Show(Logo, true);
    Show(LogoOf(StatePower), true);
}

void Pioche::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    Announce();
    DetachAll(ob);
}

void Pioche::FixedUpdate() {
    direction = CountPushRead(Cooldown, rb, direction, maniment);
    // Power keeps the last non-zero direction, so Fire still has a heading once the stick is back
    // at its centre.
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0) {
        if (Cooldown == 0) Announce();
        FlickRelease(direction);
        if (symboleUlt) symboleUlt->SetEnabled(false);
    }
    if (directionChosen) Fire();
}

void Pioche::Fire() {
    PlayPower();
    Cooldown = kCooldown;
    directionChosen = false;
    Show(Logo, false);
    const eng::Vec2 at = transform().position();
    const float turn = transform().rotation();
    switch (StatePower) {
        case kTnt:
            if (Tnt) Launch(*Tnt, at, 0, Power * kThrow);
            break;
        case kRock:
            if (Rock) {
                Rock->SetActive(false);
                // Placed with the pickaxe's turn first, so that the sideways move follows its x
                // axis: at 90 degrees, (-2, 0) becomes (0, -2). The second Place keeps that spot
                // but sets the rock's rotation to 0.
                kit::Place(*Rock, at, turn);
                kit::MoveInOwnFrame(*Rock, {kBeside, 0});
                kit::Place(*Rock, Rock->transform().position(), 0);
                Rock->SetActive(true);
            }
            break;
        default:
            if (Piston) {
                Piston->SetActive(false);
                kit::Place(*Piston, at, turn);
                kit::MoveInOwnFrame(*Piston, {kBeside, 0});
                kit::Turn(*Piston, 180);
                if (PistonMovible) PistonMovible->transform().SetLocalPosition(kPistonRest);
                Piston->SetActive(true);
            }
            break;
    }
    Show(LogoOf(StatePower), false);
    if (symboleUlt) symboleUlt->SetEnabled(true);
}

}  // namespace game::legacy
