/*
 * Three firearms run on one shared tick, Firearm::FixedUpdate, and differ only in the hooks it
 * calls. It advances the counters, reads the stick into direction, keeps the last real aim in
 * Power, and calls BigShot when a flick has been chosen. AfterShot follows on every tick and
 * handles the small shots, the recoil or the crosshair. Projectiles are never created here: they
 * are objects of the scene, detached in Start, then moved to the weapon and switched on again.
 */
#include "legacy/firearms.h"

#include "legacy/arc.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/shooting.h"

namespace game::legacy {

namespace {
// SuperBullet, Corps and c may be unset; their impulse is then simply dropped.
void Impulse(eng::Rigidbody2D* body, eng::Vec2 impulse) {
    if (body) body->AddForce(impulse, eng::ForceMode::Impulse);
}
}  // namespace

void Firearm::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    DetachAll(ob);
}

void Firearm::AtMuzzle(eng::GameObject& shot) {
    // Off first, so that a projectile still in flight is taken back and starts afresh from the
    // weapon.
    shot.SetActive(false);
    kit::Place(shot, transform().position(), transform().rotation());
    shot.SetActive(true);
}

eng::GameObject* Firearm::NextSmallShot() {
    // Reset before the search, so that with no projectile idle the next try still waits the full
    // interval.
    CoolDownShoot = 0;
    eng::GameObject* shot = FirstIdle(arrow);
    if (shot) AtMuzzle(*shot);
    return shot;
}

void Firearm::FixedUpdate() {
    CountUp(CoolDownShoot);
    CountDown(Cooldown);
    CountUp(timeFirsAtt);
    AfterCounters();
    direction = ReadStick(direction).Normalized();
    if (rb) rb->AddForce(direction * maniment * Step());
    // A centred stick leaves the last aim in Power, so a shot set off by letting go still has a
    // direction.
    if (Aimed()) Power = direction;
    BeforeReady();
    if (Cooldown <= 0) {
        if (gunsprite) gunsprite->color = ReadyColour();
        FlickRelease(direction);
    } else if (gunsprite) {
        gunsprite->color = CoolingColour();
    }
    if (directionChosen) {
        directionChosen = false;
        BigShot();
    }
    // Runs on the firing tick too, when Cooldown still has its full value; the bazooka's recoil
    // starts from there.
    AfterShot();
}

// ---------------- Bazouka ----------------

void Bazouka::Start() {
    Firearm::Start();
    for (const auto& a : arrow) {
        if (!a) continue;
        const eng::Vec3 s = a->transform().localScale();
        a->transform().SetLocalScale({s.x * kRocketScale, s.y * kRocketScale, s.z});
    }
    if (mainHing) mainHing->SetUseLimits(false);
}

void Bazouka::BigShot() {
    Cooldown = kCooldown;
    Play(PowerAbilityBigShot);
    if (SuperBullet) {
        AtMuzzle(*SuperBullet->gameObject());
        BulletSpeed.y = -SpeedBull;
        Impulse(SuperBullet, Power * SpeedBull / 5);
        // Undoes the weapon's rotation that AtMuzzle has just given, on the body as well as the
        // transform.
        SuperBullet->SetRotation(0);
        SuperBullet->transform().SetRotation(0);
    }
    if (rb) {
        kit::MoveBy(rb, Power * speed * Step());
        // The rotation stays locked until AfterShot sees Cooldown at 170, 50 ticks later.
        FreezeRotation(*rb, true);
    }
    if (SuperShootParticle) Restart(*SuperShootParticle, transform().position(), transform().rotation());
    // Power has length 1, so a y below -0.7 means an aim more than about 44 degrees under the
    // horizontal. PowerRecul is only a mark that tells AfterShot which kick to give; its value is
    // not a strength.
    PowerRecul = Power.y < kSteepDown ? kRocketJump : kRecoil;
}

void Bazouka::AfterShot() {
    // Five kicks, at Cooldown 220 to 216, each of 20 against the aim.
    if (PowerRecul == kRecoil && Cooldown > kRecoilAbove) Impulse(Corps, Power * kRecoilImpulse);
    // At most ten pushes, at Cooldown 220 to 211, each weaker as the chest gains speed: 15 * 8 =
    // 120 from rest, 40 at an upward speed of 10, none from 15 on.
    if (PowerRecul == kRocketJump && Cooldown > kJumpAbove && Corps && Corps->velocity().y < kJumpSpeed)
        Impulse(Corps, {0, (kJumpSpeed - Corps->velocity().y) * kJumpGain});
    if (Cooldown == kUnfreezeAt && rb) rb->SetConstraints(eng::FreezeNone);
    if (ReloadTime > 0) ReloadTime -= 1;
    if (timeFirsAtt > kFirstAttackDelay && Aimed() && CoolDownShoot >= kRocketEvery) {
        if (eng::GameObject* rocket = NextSmallShot()) {
            Play(PowerAbility);
            BulletSpeed.y = -SpeedBull;
            Impulse(rocket->GetComponent<eng::Rigidbody2D>(), Power * SpeedBull);
            if (auto* hit = rocket->GetComponent<CollisionWeapon>()) hit->DAMAGE = kRocketDamage;
            if (rb) rb->AddRelativeForce({0, kKick}, eng::ForceMode::Impulse);
            if (++ShootNumber >= kMagazine) {
                ShootNumber = 0;
                ReloadTime = kReload;
            }
        }
    }
}

// ---------------- Gun ----------------

void Gun::AfterCounters() {
    // Undoes the lock that BigShot puts on the rotation, which therefore holds only until the next
    // tick.
    if (rb) rb->SetConstraints(eng::FreezeNone);
}

void Gun::BigShot() {
    Cooldown = kCooldown;
    Play(PowerAbilityBigShot);
    // Turns a bullet's own up axis against the stick: with the stick to the right, 0 + 90 points
    // it left. The side bullets are pushed along that axis and the middle one by the negative
    // kFanImpulse, so all three leave the same way.
    const float angle = kit::AngleOf(Power) + 90;
    if (SuperBullet) {
        kit::Place(*SuperBullet->gameObject(), transform().position(), angle);
        SuperBullet->gameObject()->SetActive(true);
        BulletSpeed.y = Speed;
        Impulse(SuperBullet, Power * Speed * kFanImpulse);
    }
    if (rb) {
        FreezeRotation(*rb, true);
        kit::MoveBy(rb, Power * speed * Step());
    }
    const eng::Vec2 from = SuperBullet ? SuperBullet->position() : eng::Vec2(transform().position());
    for (auto [side, turn] : {std::pair{SuperBullet1, kFanTurn}, std::pair{SuperBullet2, -kFanTurn}}) {
        if (!side) continue;
        kit::Place(*side->gameObject(), from, angle + turn);
        side->gameObject()->SetActive(true);
        side->AddRelativeForce(BulletSpeed * 1.7f, eng::ForceMode::Impulse);
    }
}

void Gun::AfterShot() {
    if (ReloadTime > 0) ReloadTime -= 1;
    if (timeFirsAtt > kFirstAttackDelay && Aimed() && ReloadTime < 1 && CoolDownShoot >= kShotEvery) {
        if (eng::GameObject* bullet = NextSmallShot()) {
            Play(PowerAbility);
            // The fourth bullet empties the magazine, as 4 > 3. The reload then counts down
            // whether or not the stick is held.
            if (++ShootNumber > kMagazine - 1) {
                ReloadTime = kReload;
                ShootNumber = 0;
                if (Fumer) Restart(*Fumer, transform().position(), 0);
            }
            BulletSpeed.y = Speed;
            Impulse(bullet->GetComponent<eng::Rigidbody2D>(), -(Power * Speed));
            kit::MoveBy(rb, Power * speed * kShotKick * Step());
        }
    }
}

// ---------------- Sniper ----------------

void Sniper::Start() {
    Firearm::Start();
    if (main) main->SetUseLimits(false);
}

void Sniper::BeforeReady() {
    // An exact test is enough, as the counter passes 1 once after each shot.
    if (Cooldown == 1) Play(rel);
}

void Sniper::BigShot() {
    Cooldown = kCooldown;
    Play(PowerAbilityBigShot);
    if (SuperBullet) {
        eng::GameObject& shot = *SuperBullet->gameObject();
        kit::Place(shot, transform().position(), transform().rotation());
        kit::Turn(shot, 180);
        shot.SetActive(false);
        shot.SetActive(true);
        BulletSpeed.y = SpeedUltime;
        Impulse(SuperBullet, Power * Speed / kShotDivisor);
    }
    // This factor and kShotDivisor are both negative, so the chest and the shot go against the
    // stick, while the sniper itself is moved along it.
    Impulse(c, Power * kKick);
    kit::MoveBy(rb, Power * speed * Step());
}

void Sniper::AfterShot() {
    if (!viseur) return;
    // On a firing tick BigShot has already raised Cooldown, so the crosshair goes out at once.
    const bool shown = Cooldown <= 0 && Aimed();
    Show(viseur->gameObject(), shown);
    if (shown) viseur->SetRotation(kit::AngleOf(Power) - angleRot);
}

}  // namespace game::legacy
