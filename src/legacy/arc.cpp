/*
 * Runs the bow and holds the pool helpers that the crossbow uses too. Each fixed step works
 * through the multishot's timeline by the value of CooldownUlt, reads the stick, pushes the bow
 * and the arms, then checks for a flick and for a due arrow. The flick changes the handling
 * through multishot, reduce and knockback, and the step at kBackAt sets all three anew. LateUpdate
 * places the string from the same draw counter.
 */
#include "legacy/arc.h"

#include <algorithm>

#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/shooting.h"

namespace game::legacy {

void FillPool(eng::World& world, std::vector<eng::Ref<eng::GameObject>>& pool) {
    if (pool.empty() || !pool[0]) return;
    eng::GameObject* original = pool[0].get();
    kit::Detach(original);
    // The vector's length fixes the number of shots. A copy that fails leaves its entry as it was.
    for (std::size_t i = 1; i < pool.size(); ++i) {
        eng::GameObject* copy = world.Instantiate(original);
        if (!copy) continue;
        copy->transform().SetLocalScale(original->transform().localScale());
        pool[i] = copy;
    }
}

eng::GameObject* FirstIdle(const std::vector<eng::Ref<eng::GameObject>>& pool) {
    // The active flag is the only mark of use: a shot is back in the pool once it is switched off.
    for (const auto& o : pool)
        if (o && !o->activeSelf()) return o.get();
    return nullptr;
}

void PlaceShot(eng::GameObject& shot, const eng::Transform& weapon) {
    shot.SetActive(false);
    kit::Place(shot, weapon.position(), weapon.rotation());
    kit::MoveInOwnFrame(shot, {0, 0.5f});
    shot.SetActive(true);
}

bool Arc::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"init", &Arc::init}}) || LegacyScript::CallMethod(method);
}

void Arc::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    if (BrasCorrection) {
        BrasCorrection->SetUseLimits(true);
        BrasCorrection->SetLimits({-1, 1});
    }
    Invoke("init", 0.1f);
}

void Arc::init() {
    FillPool(world(), SuperBullet);
}

void Arc::Balance(bool on) {
    if (!dir) return;
    for (auto* b : dir->corps)
        if (b) b->SetEnabled(on);
}

void Arc::setAttack(bool state) {
    if (!dir) return;
    for (auto* foot : dir->pieds)
        if (foot) foot->SetEnabled(state);
    // Stops at the shorter list: with three corps and two jambes the third corps keeps its state,
    // whereas Balance goes through them all.
    const std::size_t n = std::min(dir->corps.size(), dir->jambes.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (dir->corps[i]) dir->corps[i]->SetEnabled(state);
        if (dir->jambes[i]) dir->jambes[i]->SetEnabled(state);
    }
}

void Arc::Lift(eng::Vec2 offset) {
    eng::Rigidbody2D* parts[] = {rb, dir ? dir->tete : nullptr, dir ? dir->RelativeCorpsPoint : nullptr,
                                 dir ? dir->corpsR : nullptr};
    for (auto* part : parts) kit::MoveBy(part, offset);
}

void Arc::Shoot() {
    CoolDownShoot = 0;
    PlayPower();
    eng::GameObject* arrow = FirstIdle(SuperBullet);
    if (!arrow) return;
    PlaceShot(*arrow, transform());
    BulletSpeed.y = Speed;
    if (auto* body = arrow->GetComponent<eng::Rigidbody2D>())
        body->AddForce(-Power * Speed, eng::ForceMode::Impulse);
    // Power (0.6, -0.8) gives a lift along (-0.36, 0.8), before scaling by dash and the step.
    if (multishot && Power.y < 0) Lift(eng::Vec2{-0.6f * Power.x, -Power.y} * dash * Step());
}

void Arc::FixedUpdate() {
    CountDown(CooldownUlt);
    if ((timeFirsAtt >= 1 && direction != eng::Vec2{}) || multishot) CountUp(CoolDownShoot);
    CountUp(timeFirsAtt);

    auto still = [&] {
        if (!dir) return;
        for (auto* part : {dir->RelativeCorpsPoint, dir->tete, dir->corpsR})
            if (part) part->SetVelocity({});
    };
    // CooldownUlt is 220 at the flick and falls from there: the body is stilled down to 211,
    // lifted once at 210 if the aim is down, and the balance returns at 150.
    if (CooldownUlt >= kBalanceOffFrom) {
        Balance(false);
        if (CooldownUlt >= kHeldFrom) still();
        if (CooldownUlt == kLiftAt && Power.y < 0) Lift(-Power * dash * Step());
    }
    if (CooldownUlt == kBackAt) {
        Balance(true);
        multishot = false;
        reduce = 1;
        knockback = kAfterPull;
        setAttack(true);
    }
    if (CooldownUlt < 0 && gunsprite)
        gunsprite->color = PlayerOneOrTwo ? colours::kDeepOrange : eng::Color{0, 0.5f, 1, 1};

    direction = ReadStick(direction).Normalized();
    const bool aimed = direction != eng::Vec2{};
    if (rb) {
        if (!multishot && aimed) rb->AddForce(direction * maniment * Step());
        // During the multishot a held stick adds neither force; a centred one drives the bow along
        // the last aim and pushes the body the other way.
        if (multishot && !aimed) {
            rb->AddForce(Power * maniment * 10 * Step());
            if (dir && dir->RelativeCorpsPoint) dir->RelativeCorpsPoint->AddForce(Power * dash * -2);
        }
    }
    if (aimed) Power = direction;

    // A reduce of 0.3 speeds up the draw: a count of 10 reads as about 33, past kDrawFrom, where
    // the normal draw needs 31.
    const float drawn = static_cast<float>(CoolDownShoot) / reduce;
    if (drawn > kDrawFrom && drawn <= kDrawTo && (direction.SqrLength() > kArmSqrLength || multishot)) {
        // Power has already been saved, so the arrow keeps the full aim while the arms get a
        // flattened one. The flick check below and the next stick reading are given the changed
        // value.
        direction.x /= 5;
        const eng::Vec2 up{0, 0.2f}, higher{0, 0.4f};
        if (AvantBras) AvantBras->AddForce((up - direction) * 100 * knockback);
        if (Bras) Bras->AddForce((direction + higher) * 100 / 3 * knockback);
        if (AvantBras2) AvantBras2->AddForce((direction + higher) * 25 * knockback);
    }
    if (CooldownUlt < 0) FlickRelease(direction);

    if (directionChosen) {
        directionChosen = false;
        CooldownUlt = kCooldown;
        if (gunsprite) gunsprite->color = colours::kWhite;
        if (dir) dir->ColTime = 0;
        still();
        Balance(false);
        multishot = true;
        reduce = kMultishotReduce;
        knockback = kMultishotPull;
        setAttack(false);
    }
    if (timeFirsAtt > kFirstAttackDelay && (direction != eng::Vec2{} || multishot) &&
        static_cast<float>(CoolDownShoot) / reduce >= kShotAt)
        Shoot();
}

void Arc::LateUpdate() {
    if (!ArcFil || !AttachFil1 || !AttachFil2) return;
    auto deep = [](eng::Vec3 p) { return eng::Vec3{p.x, p.y, kRopeDepth}; };
    ArcFil->SetPosition(2, deep(AttachFil2->position()));
    ArcFil->SetPosition(0, deep(AttachFil1->position()));
    // Until the draw passes 35 the middle lies on the first end, which makes the string a straight
    // line; after that it follows Bras.
    const bool straight = static_cast<float>(CoolDownShoot) / reduce <= kStraightUpTo;
    ArcFil->SetPosition(1, deep(straight || !Bras ? AttachFil1->position() : eng::Vec3(Bras->position())));
}

}  // namespace game::legacy
