/*
 * Runs a cannon that turns a released flick into one of three powers and shoots smaller bolts
 * while the stick is held. On each tick FixedUpdate moves the counters, reads the stick, lets Fire
 * start a power and then lets Phases play its later stages from the value of Cooldown. Fire and
 * Phases share RedAbility and PowerRed, the line kept for the laser. Phases tests for exact
 * Cooldown values, so the counter has to pass through each of them, one step per tick.
 */
#include "legacy/arm_cannon.h"

#include <algorithm>

#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "legacy/arc.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/shooting.h"

namespace game::legacy {

eng::Color ArmCannon::AbilityColour(int ability) {
    switch (ability) {
        case kGrenade:
            return colours::kGreen;
        case kRedLaser:
            return colours::kRed;
        default:
            return colours::kYellow;
    }
}

void ArmCannon::setAttack(bool state) {
    // The shortest list sets the bound, so lists of unequal length are not read past their end:
    // with sizes 2, 1 and 2, index 0 alone is switched.
    const std::size_t n =
        std::min({PiedScriptDesactive.size(), CorpsScriptDesactive.size(), JambeScriptDesactive.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (PiedScriptDesactive[i]) PiedScriptDesactive[i]->SetEnabled(state);
        if (CorpsScriptDesactive[i]) CorpsScriptDesactive[i]->SetEnabled(state);
        if (JambeScriptDesactive[i]) JambeScriptDesactive[i]->SetEnabled(state);
    }
}

void ArmCannon::Start() {
    // The upper bound is left out of the draw, so this gives 1, 2 or 3, the values of PowerKind.
    Ability = eng::Random::Range(1, 4);
    if (gunsprite) gunsprite->color = AbilityColour(Ability);
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    DetachAll(ob);
}

void ArmCannon::ShootAlong(eng::GameObject& shot, eng::Vec2 line, eng::Vec2 impulse) {
    kit::Place(shot, transform().position(), kit::AngleOf(line) + 90);
    shot.SetActive(true);
    if (auto* body = shot.GetComponent<eng::Rigidbody2D>()) body->AddForce(impulse, eng::ForceMode::Impulse);
}

void ArmCannon::Fire() {
    Cooldown = kCooldown;
    directionChosen = false;
    switch (Ability) {
        case kGrenade:
            if (SuperBullet) {
                kit::Place(*SuperBullet, transform().position(), transform().rotation());
                if (PlasmaLaunch) Restart(*PlasmaLaunch, transform().position(), transform().rotation());
                SuperBullet->SetActive(true);
                BulletSpeed.y = Speed;
                if (auto* body = SuperBullet->GetComponent<eng::Rigidbody2D>())
                    body->AddForce(Power * speed * kShotFactor, eng::ForceMode::Impulse);
            }
            Play(PowerPlasmaGrenad, 0.4f);
            break;
        case kRedLaser:
            RedAbility = true;
            // Power goes on following the stick during the charge, so the line is copied here for
            // the push-back and the laser to use.
            PowerRed = Power;
            if (PlasmaRedLaunch) Restart(*PlasmaRedLaunch, transform().position(), transform().rotation());
            Play(PowerLaserPrepS);
            break;
        default:
            if (SuperBullet2) ShootAlong(*SuperBullet2, PowerRed, Power * speed * kShotFactor);
            Play(PowerMonteS, 0.4f);
            break;
    }
    // Drawn now but shown only once Cooldown is back at zero; until then the sprite is black.
    Ability = eng::Random::Range(1, 4);
}

void ArmCannon::Phases() {
    if (Cooldown == kGrenadeEndsAt) {
        Show(SuperBullet, false);
        RedAbility = false;
    }
    if (Cooldown == kRedEndsAt) RedAbility = false;
    // Fire sets 190 and Phases runs in the same tick, so this holds for the values 190 down to
    // 150. Dividing by 1.5 each tick leaves the body parts about 44% of their speed after two
    // ticks.
    if (Cooldown >= kChargeFrom && RedAbility) {
        if (rb) rb->AddForce(PowerRed * speed * kPushBack);
        for (auto* part : {corps, corps2, tete})
            if (part) part->SetVelocity(part->velocity() / kSlow);
        if (Cooldown == kFreezeAt && rb) FreezeRotation(*rb, true);
        if (Cooldown == kLaserAt) {
            // The negative factor sends the shot against the kept line. At -37.5 it is fifty times
            // the -0.75 of the other two powers.
            if (SuperBullet1) ShootAlong(*SuperBullet1, PowerRed, PowerRed * speed * kLaserFactor);
            if (rb) FreezeRotation(*rb, false);
            if (PlasmaRedLaunchExpl)
                Restart(*PlasmaRedLaunchExpl, transform().position(), transform().rotation());
            Play(PowerLaserS, 0.7f);
        }
    }
}

void ArmCannon::FixedUpdate() {
    CountUp(CoolDownShoot);
    CountDown(Cooldown);
    CountUp(timeFirsAtt);
    direction = ReadStick(direction).Normalized();
    if (!RedAbility && Cooldown <= kAimBelow && rb) rb->AddForce(direction * maniment * Step());
    // Keeps the last direction that was not zero, because the stick may be back at rest when the
    // flick fires.
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0) {
        if (gunsprite) gunsprite->color = AbilityColour(Ability);
        FlickRelease(direction);
    } else if (gunsprite) {
        gunsprite->color = colours::kBlack;
    }
    if (directionChosen) Fire();
    Phases();
    if (timeFirsAtt > kFirstAttackDelay && direction != eng::Vec2{} && CoolDownShoot >= kShotEvery &&
        !RedAbility) {
        // Reset before a bolt is looked for, so when none is idle the shot is lost and the full
        // wait starts again.
        CoolDownShoot = 0;
        if (eng::GameObject* bolt = FirstIdle(arrow)) {
            Restart(*bolt, transform().position(), transform().rotation());
            Play(PowerShotsS);
            BulletSpeed.y = Speed;
            if (auto* body = bolt->GetComponent<eng::Rigidbody2D>())
                body->AddForce(-(Power * Speed), eng::ForceMode::Impulse);
            kit::MoveBy(rb, Power * speed * 0.5f * Step());
        }
    }
}

}  // namespace game::legacy
