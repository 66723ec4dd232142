/*
 * Fires or throws projectiles out of a pool that is filled on the first activation and reused from
 * then on. SetUp comes first and fixes the number of slots; each activation then goes through
 * BeginSilently, which stores the owner, aim and team and fills the pool if that is still to be
 * done. After that the two abilities differ in how they pick a slot: one looks for an idle
 * projectile, the other takes the slots in turn. Both read the aim from PowerHit, so nothing may
 * be launched before the shared first steps have run.
 */
#include "weapons/kit/pooled_abilities.h"

#include <algorithm>
#include <string>

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/shooting.h"

namespace game {

// ---------------- ProjectilePoolAbility ----------------

void ProjectilePoolAbility::SetUp(const PoolDef& def) {
    arme = def.arme;
    rb = def.rb;
    SpawnPoint = def.spawn;
    shot = def.shot;
    // Empties every slot, and a negative size counts as 0. FirstTime is not reset here, so this
    // has to run before the first activation, or the new slots would stay empty.
    bullets.assign(static_cast<std::size_t>(std::max(def.size, 0)), {});
    SpeedBullet = def.speed;
}

void ProjectilePoolAbility::Begin(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb,
                                  float volume, bool poolUnderWeapon) {
    kit::PlayOnce(source.get(), shot, volume);
    BeginSilently(timeAb, playdirPl, numAbility, TeamAb, poolUnderWeapon);
}

void ProjectilePoolAbility::BeginSilently(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb,
                                          bool poolUnderWeapon) {
    playDir = playdirPl;
    time = timeAb;
    // The aim is taken once, at activation; without an owner it is zero.
    PowerHit = playdirPl ? playdirPl->dirPower : eng::Vec2{};
    SetEnabled(true);
    TotalTime = static_cast<float>(time);
    numAb = numAbility;
    TeamAbi = TeamAb;
    if (!FirstTime) CreatePool(poolUnderWeapon);
}

// An early return leaves FirstTime false, so the next activation tries again. One projectile made
// is enough to set it, and slots still empty then are not filled later.
void ProjectilePoolAbility::CreatePool(bool underWeapon) {
    if (bullets.empty()) {
        missing_.Missing(*this, "the projectile pool has no slot");
        return;
    }
    if (!ListPrefabEffect) {
        missing_.Missing(*this, "no effect list to make projectiles from");
        return;
    }
    // Asked before numAb is used as an index into PartEclat.
    if (!ListPrefabEffect->HasAbility(numAb, name())) return;
    const std::string& templ = ListPrefabEffect->PartEclat[static_cast<std::size_t>(numAb)];
    eng::GameObject* parent = underWeapon ? (arme ? arme : gameObject()) : nullptr;
    bool made = false;
    for (auto& slot : bullets) {
        // Null while the scene is being torn down: the pool is tried again at the next use.
        eng::GameObject* obj = world().Instantiate(templ, parent);
        if (!obj) continue;
        made = true;
        slot = obj->GetComponent<eng::Rigidbody2D>();
        if (!slot) eng::Log::Warning(name() + ": projectile '" + templ + "' has no rigid body");
        if (auto* e = obj->GetComponent<EFFECT_CLASS>())
            e->Init(rb, playDir.get(), TeamAbi);
        else
            eng::Log::Warning(name() + ": projectile '" + templ + "' has no effect to bind");
        if (!effect) effect = obj->GetComponent<EFFECT_CLASS>();
        obj->SetActive(false);
    }
    FirstTime = made;
}

eng::Transform& ProjectilePoolAbility::Muzzle() {
    if (SpawnPoint) return *SpawnPoint;
    missing_.Missing(*this, "no spawn point; projectiles start at the ability's object");
    return transform();
}

// ---------------- InstanteProjectil ----------------

void InstanteProjectil::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    // Must come before FirstIdle, since on the first use it is what fills the slots.
    Begin(timeAb, playdirPl, numAbility, TeamAb, volume, parentWeap);
    // An exhausted pool fires nothing.
    if (eng::Rigidbody2D* bullet = FirstIdle()) Fire(*bullet);
    if (Recoil && rb) kit::Recoil(*rb, PowerHit, recoilForce);
}

eng::Rigidbody2D* InstanteProjectil::FirstIdle() const {
    const int slot = kit::FirstIdleSlot(bullets);
    return slot >= 0 ? bullets[static_cast<std::size_t>(slot)].get() : nullptr;
}

void InstanteProjectil::Fire(eng::Rigidbody2D& bullet) {
    eng::Transform& muzzle = Muzzle();
    kit::Launch launch{
        .at = muzzle.position(),
        .rotation = DirArme ? muzzle.rotation() + defaultRot : kit::AimRotation(PowerHit, defaultRot),
        .offset = defaultpos};
    // With DirArme the aim plays no part in the launch: SpeedBullet 50 with ratios 0 and 1 gives
    // an impulse of (0, 50) in the projectile's own frame.
    if (DirArme)
        launch.localImpulse = {SpeedBullet * xRatioRel, SpeedBullet * yRatioRel};
    else
        launch.impulse = kit::ShotImpulse(PowerHit, SpeedBullet);
    kit::LaunchProjectile(bullet, launch);
}

// ---------------- InstantReUsed ----------------

void InstantReUsed::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    Begin(timeAb, playdirPl, numAbility, TeamAb, vol, true);
    const int n = static_cast<int>(bullets.size());
    // Leaves before the remainders below, which would divide by zero. With 4 slots, a numObj of 6
    // becomes 2 and -1 becomes 3.
    if (n == 0) return;
    // A slot number authored out of range is taken round the pool rather than read past it.
    numObj = ((numObj % n) + n) % n;
    eng::Log::Info("numObj = " + std::to_string(numObj));
    if (eng::Rigidbody2D* bullet = bullets[static_cast<std::size_t>(numObj)].get()) {
        eng::GameObject& obj = *bullet->gameObject();
        // Switching off and on again makes a projectile that is still flying go through its
        // OnEnable afresh, and placing it in between means its components start from the new
        // position.
        obj.SetActive(false);
        PlaceByVariant(obj);
        obj.SetActive(true);
        bullet->AddForce(kit::ThrowImpulse(PowerHit, SpeedBullet), eng::ForceMode::Impulse);
    }
    // Moves on even when the slot was empty, so an empty slot costs one throw and does not block
    // the ones after it.
    numObj = (numObj + 1) % n;
}

void InstantReUsed::PlaceByVariant(eng::GameObject& obj) {
    eng::Transform& muzzle = Muzzle();
    const eng::Vec2 at = muzzle.position();
    kit::Place(obj, at, 0);
    // With the muzzle at (10, 0) and a rotation of 180, case 0 gives (8, 0) and case 1 gives (12,
    // 0), as its own negative x then points to the right.
    switch (num) {
        case 0:
            kit::Place(obj, at + eng::Vec2{-kPlacementOffset, 0}, 0);
            break;
        case 1:
            kit::Place(obj, at, muzzle.rotation());
            kit::MoveInOwnFrame(obj, {-kPlacementOffset, 0});
            kit::Turn(obj, 180);
            break;
        case 2:
            kit::Place(obj, at, transform().rotation());
            kit::MoveInOwnFrame(obj, {-kPlacementOffset, 0});
            // Keeps the position just reached and clears only the rotation, which was needed for
            // the direction of the move.
            kit::Place(obj, obj.transform().position(), 0);
            break;
        default:
            break;
    }
}

void ProjectilePoolAbility::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(arme, rb, SpawnPoint, bullets);
}

}  // namespace game
