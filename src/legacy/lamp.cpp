/*
 * Runs weapons that hold one of three powers at a time, drawn ahead so that the indicator can show
 * what comes next. The shared tick reads the stick, keeps the last aim in Power and, on a flick at
 * ready, calls the weapon's own Fire; Running follows on every tick. Fire switches on the object
 * of the current power and then draws the next one. The iron hand's Running times its puffs, its
 * turn lock and its flight from the value of Cooldown.
 */
#include "legacy/lamp.h"

#include "fighter/player_direction.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

eng::Color PowerTrio::PowerColour(int power, float alpha) {
    switch (power) {
        case kFire:
            return colours::kRed.WithAlpha(alpha);
        case kFlight:
            return colours::kGreen.WithAlpha(alpha);
        default:
            return colours::kMagenta.WithAlpha(alpha);
    }
}

eng::Vec2 PowerTrio::AgainstAim(const PlayerDirection* hub) {
    return hub ? -hub->direction : eng::Vec2{};
}

// Objects built along their own y axis come with -90, which lays them along the weapon's x axis;
// the laser bolt is built along x and takes 0.
void PowerTrio::AtWeapon(eng::GameObject& obj, float turn) {
    kit::Place(obj, transform().position(), transform().rotation());
    if (turn != 0) kit::Turn(obj, turn);
}

void PowerTrio::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    StatePower = eng::Random::Range(0, 3);
    if (Indic) Indic->color = PowerColour(StatePower, 1);
}

void PowerTrio::FixedUpdate() {
    direction = CountPushRead(Cooldown, rb, direction, maniment);
    // A stick at rest leaves Power as it was, so a shot still has an aim when the stick is let go.
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0) {
        FlickRelease(direction);
        if (Indic) Indic->color = PowerColour(StatePower, kReadyAlpha);
    }
    if (directionChosen) {
        // Set before Fire, because a flight replaces the 140 with 100 in there.
        Cooldown = kCooldown;
        Fire();
        directionChosen = false;
        // Painted after the ready colour, so the used look wins on the firing tick.
        if (Indic) Indic->color = kUsed;
    }
    Running();
}

void Lamp::Rearm(eng::Rigidbody2D& shot, float turn) {
    eng::GameObject& o = *shot.gameObject();
    o.SetActive(false);
    o.transform().SetLocalPosition({});
    o.transform().SetRotation(transform().rotation());
    if (turn != 0) kit::Turn(o, turn);
    o.SetActive(true);
    // The body is given the same pose as the object, so the impulse added by Fire starts from the
    // lamp.
    shot.SetPosition(transform().position());
    shot.SetRotation(o.transform().rotation());
}

void Lamp::Fire() {
    switch (StatePower) {
        case kFire:
            if (red) {
                Rearm(*red, -90);
                red->AddForce(Power * speed1, eng::ForceMode::Impulse);
            }
            flametrow = true;
            Play(PowerAbilityFire, vol);
            if (rb) rb->AddForce(Power * kKick, eng::ForceMode::Impulse);
            break;
        case kFlight:
            FlightDir = AgainstAim(DirIronHand);
            if (green) {
                AtWeapon(*green, -90);
                green->SetActive(true);
            }
            Flight = true;
            Cooldown = kFlightCooldown;
            Play(PowerAbilityFly, vol);
            break;
        default:
            if (violet) {
                Rearm(*violet, 0);
                violet->AddForce(Power * speed2 / kLaserDivisor, eng::ForceMode::Impulse);
            }
            Play(PowerAbilityLaser, vol);
            break;
    }
    const auto out = [](const eng::Component* c) { return c && c->gameObject()->activeSelf(); };
    // Must follow the switch: the object just fired then counts as out. A shot that is not set
    // counts as put away.
    StatePower = AvoidPowersOut(StatePower, out(red), green && green->activeSelf(), out(violet));
}

void IronHand::Fire() {
    switch (StatePower) {
        case kFire:
            if (Flamme) {
                AtWeapon(*Flamme, -90);
                Flamme->SetActive(true);
            }
            flametrow = true;
            Play(PowerAbilityFire);
            if (rb) rb->SetConstraints(eng::FreezeRotation);
            break;
        case kFlight:
            FlightDir = AgainstAim(DirIronHand);
            if (Propulsion) {
                AtWeapon(*Propulsion, -90);
                Propulsion->SetActive(true);
            }
            Flight = true;
            Cooldown = kFlightCooldown;
            Play(PowerAbilityFly);
            break;
        default:
            if (Laser) {
                AtWeapon(*Laser->gameObject(), 0);
                Laser->gameObject()->SetActive(true);
                Laser->AddForce(Power * kLaserImpulse, eng::ForceMode::Impulse);
            }
            Play(PowerAbilityLaser);
            break;
    }
    StatePower = eng::Random::Range(0, 3);
}

void IronHand::Running() {
    // Firing at 140 gives puffs at 135, 120 and so on down to 45. The one at 30 is launched and
    // hidden in the same tick, which also ends the breath.
    if (Cooldown >= kLastPuff && Cooldown % kPuffEvery == 0) {
        if (flametrow && FlammeEffect) {
            eng::GameObject& puff = *FlammeEffect->gameObject();
            puff.SetActive(false);
            AtWeapon(puff, -90);
            puff.SetActive(true);
            FlammeEffect->SetVelocity({});
            FlammeEffect->AddRelativeForce({0, kPuffImpulse}, eng::ForceMode::Impulse);
        }
        if (Cooldown == kLastPuff) {
            flametrow = false;
            Show(FlammeEffect ? FlammeEffect->gameObject() : nullptr, false);
        }
    }
    if (flametrow && Cooldown == kUnlockAt && rb) FreezeRotation(*rb, false);
    // A Power.y of -1 gives -1 * -1.5 * 270 = 405 upwards. Power still follows the stick, so the
    // lift can be steered in flight.
    if (Flight && Cooldown > kFlightEndsAt && Corps) Corps->AddForce({0, Power.y * kLiftFactor * kLift});
    if (Cooldown == kFlightEndsAt) {
        Show(Propulsion, false);
        Flight = false;
    }
}

}  // namespace game::legacy
