/*
 * Drives the crossbow from two counters, one for the draw of ordinary bolts and one for the
 * recharge of the heavy ones. Each fixed step ages the counters, reads the stick, then settles the
 * flick shot, the crosshair and the ordinary shot in that order. LateUpdate draws the string from
 * the same draw counter. Power keeps the last aim for when the stick is back at the centre.
 */
#include "legacy/arbalet.h"

#include "legacy/arc.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

// The result is not capped: a counter of 30 over a shot time of 40 gives 0.75, and 50 over 40
// gives 1.25.
float arbalet::DrawFill(int coolDownShoot, int shotTime) {
    if (shotTime <= 0) return 1;
    return static_cast<float>(coolDownShoot) / static_cast<float>(shotTime);
}

eng::Color arbalet::HeavyColour(int which) {
    return which == kBlasting ? colours::kMagenta : colours::kRed;
}

eng::Color arbalet::Tint(float a) const {
    return PlayerOneOrTwo ? eng::Color{a, a, 0, 1} : eng::Color{0, a, a, 1};
}

bool arbalet::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"init", &arbalet::init}}) || LegacyScript::CallMethod(method);
}

void arbalet::Start() {
    CommonStart();
    if (BulletUlt) kit::Detach(BulletUlt->gameObject());
    rb = GetComponent<eng::Rigidbody2D>();
    Invoke("init", 0.1f);
    DetachAll(remove);
    power = eng::Random::Range(0, 2);
    if (gunsprite) gunsprite->color = HeavyColour(power);
}

void arbalet::init() {
    FillPool(world(), SuperBullet);
}

void arbalet::FixedUpdate() {
    CountDown(CooldownUlt);
    // direction is still the previous step's here. Centring the stick pauses the draw and does not
    // reset it.
    if (timeFirsAtt >= 1 && direction != eng::Vec2{}) CountUp(CoolDownShoot);
    CountUp(timeFirsAtt);
    if (CooldownUlt == -1) {
        // There is one object for the blasting bolt, so firing it again in flight would pull it
        // back to the weapon.
        if (BulletUlt && BulletUlt->gameObject()->activeSelf()) power = kPiercing;
        if (gunsprite) gunsprite->color = HeavyColour(power);
    }
    direction = ReadStick(direction).Normalized();
    const bool aimed = direction != eng::Vec2{};
    if (aimed) {
        if (rb) rb->AddForce(direction * maniment * Step());
        Power = direction;
    }
    if (CooldownUlt < 0) FlickRelease(direction);

    if (directionChosen) {
        directionChosen = false;
        CooldownUlt = kCooldown;
        if (gunsprite) gunsprite->color = colours::kBlack;
        // A missing bolt still costs the recharge. The old flight's velocity is cleared before the
        // impulse, which goes against the aim: with Power (0, -1) and Speed 20 it is (0, 10).
        if (eng::Rigidbody2D* heavy = power == kBlasting ? BulletUlt : BulletUlt2) {
            heavy->gameObject()->SetActive(false);
            kit::Place(*heavy->gameObject(), transform().position(), transform().rotation());
            heavy->gameObject()->SetActive(true);
            heavy->SetVelocity({});
            heavy->AddForce(Power * Speed * kHeavyImpulse, eng::ForceMode::Impulse);
        }
        Play(power == kBlasting ? bomb : mult);
        power = eng::Random::Range(0, 2);
    }

    if (viseur) {
        if (aimed) {
            if (viseurPoint) viseurPoint->SetRotation(kit::AngleOf(Power) - angleRot);
            const float a = DrawFill(CoolDownShoot, SHOT_TIME);
            viseur->color = Tint(a).WithAlpha(a * 0.5f);
        } else {
            viseur->color = eng::Color{viseur->color.r, viseur->color.g, viseur->color.b, 0};
        }
    }

    if (timeFirsAtt > kFirstAttackDelay && aimed && CoolDownShoot >= SHOT_TIME) {
        // Reset before the pool is searched, so a full draw is spent even when no bolt is idle.
        CoolDownShoot = 0;
        if (eng::GameObject* bolt = FirstIdle(SuperBullet)) {
            Play(shot);
            PlaceShot(*bolt, transform());
            BulletSpeed.y = Speed;
            if (auto* body = bolt->GetComponent<eng::Rigidbody2D>())
                body->AddForce(-Power * Speed, eng::ForceMode::Impulse);
        }
    }
}

void arbalet::LateUpdate() {
    const float c = DrawFill(CoolDownShoot, SHOT_TIME);
    if (ArcFil && AttachFil.size() >= 4 && AttachFil[0] && AttachFil[1] && AttachFil[2] && AttachFil[3]) {
        auto deep = [](eng::Vec3 p) { return eng::Vec3{p.x, p.y, kRopeDepth}; };
        // Entry 2 is the middle of the string at rest and entry 3 at full draw; a fill of 0.25
        // puts it a quarter of the way.
        const eng::Vec3 back =
            AttachFil[2]->position() + (AttachFil[3]->position() - AttachFil[2]->position()) * c;
        ArcFil->SetPosition(0, deep(AttachFil[0]->position()));
        ArcFil->SetPosition(1, deep(back));
        ArcFil->SetPosition(2, deep(AttachFil[1]->position()));
        ArcFil->SetColors(Tint(c), Tint(c));
    }
    if (viseurPoint) viseurPoint->SetPosition(transform().position());
}

}  // namespace game::legacy
