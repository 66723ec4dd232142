/*
 * Fires one of three effects on a flick and draws the next at once. StatePower holds the drawn
 * power, Cooldown gates the flick and also times how long Follow keeps the effects on the guitar,
 * and CountLaserBlock times the turn lock.
 */
#include "legacy/guitarre.h"

#include "legacy/baguette.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

int Guitarre::NextPower(int fired) {
    switch (fired) {
        case kNote:
            // The upper bound is left out of the range, so this gives the laser or the up-blow.
            return eng::Random::Range(0, 2);
        case kUpBlow: {
            const int draw = eng::Random::Range(0, 3);
            // Draws 0 and 1 both become the laser, so it comes up two times in three and the note
            // once.
            return draw == 1 ? kLaser : draw;
        }
        default:
            return eng::Random::Range(0, 3);
    }
}

void Guitarre::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    StatePower = eng::Random::Range(0, 3);
    if (symboleUlt) symboleUlt->color = Baguette::SpellColour(StatePower);
    DetachAll(ob);
}

void Guitarre::Follow() {
    const eng::Transform& t = transform();
    if (UpSouffle) kit::Place(*UpSouffle, t.position(), UpSouffle->transform().rotation());
    if (Laser) {
        // The laser takes the guitar's rotation with a quarter turn back, while the up-blow keeps
        // its own.
        kit::Place(*Laser, t.position(), t.rotation());
        kit::Turn(*Laser, -90);
    }
}

void Guitarre::FixedUpdate() {
    CountUp(timeFirsAtt);
    CountDown(Cooldown);
    if (rb) rb->AddForce(direction * maniment * Step());
    direction = ReadStick(direction).Normalized();
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0) {
        FlickRelease(direction);
        if (symboleUlt) symboleUlt->color = Baguette::SpellColour(StatePower);
    }
    if (Cooldown >= kFollowFrom) Follow();
    if (directionChosen) {
        Cooldown = kCooldown;
        directionChosen = false;
        const int fired = StatePower;
        switch (fired) {
            case kNote:
                Play(PowerAbilitySTAGNE);
                if (RandomAttackNote) {
                    kit::Place(*RandomAttackNote, transform().position(),
                               RandomAttackNote->transform().rotation());
                    RandomAttackNote->SetActive(true);
                }
                break;
            case kUpBlow:
                Play(PowerAbilityMONTE);
                if (UpSouffle) {
                    kit::Place(*UpSouffle, transform().position(), UpSouffle->transform().rotation());
                    UpSouffle->SetActive(true);
                }
                break;
            default:
                Play(PowerAbilityATTACK);
                // Placed before it is shown, so the laser does not appear for a moment at its last
                // spot.
                Follow();
                Show(Laser, true);
                if (rb) FreezeRotation(*rb, true);
                CountLaserBlock = kLaserLock;
                break;
        }
        StatePower = NextPower(fired);
        // White hides the new draw until Cooldown reaches 0 and the indicator gets its colour
        // above.
        if (symboleUlt) symboleUlt->color = colours::kWhite;
    }
    if (CountLaserBlock >= 1) {
        CountLaserBlock -= 1;
        if (CountLaserBlock == 1 && rb) FreezeRotation(*rb, false);
    }
}

}  // namespace game::legacy
