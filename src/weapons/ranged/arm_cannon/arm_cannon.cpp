#include "weapons/ranged/arm_cannon/arm_cannon.h"

#include <string>

#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/power_draw.h"
#include "weapons/kit/timers.h"

namespace game {

// ---------------- ArmCannonCont ----------------

void ArmCannonCont::InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl,
                               int NumTeam, int equipedPart) {
    gameObject()->SetActive(false);
    PartEquipped = equipedPart;
    WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
    ShowAbilityColour();
}

void ArmCannonCont::Start() {
    RepeatingShooter::Start();
    DrawAbility();
}

void ArmCannonCont::ShowAbilityColour() {
    if (!sp || !colSch) return;
    if (const eng::Color* c = colSch->At(AbilityActive, name())) sp->color = *c;
}

void ArmCannonCont::DrawAbility() {
    AbilityActive = kit::DrawFree(kSpecials);
    eng::Log::Info("colorAbility = " + std::to_string(AbilityActive));
    ShowAbilityColour();
}

void ArmCannonCont::UpdateIndicator() {
    if (TimeAbilityActive == 0) DrawAbility();
}

ABILITY_CLASS* ArmCannonCont::AbilityFor(int numAbility) {
    if (numAbility < 0 || numAbility >= kSpecials) return nullptr;
    return Abilities[static_cast<std::size_t>(numAbility)];
}

void ArmCannonCont::AimForce() {
    kit::PushAlongAim(Rb, direction, maniement);
}

void ArmCannonCont::RemapReferences(const eng::CloneMap& m) {
    RepeatingShooter::RemapReferences(m);
    m.All(Abilities, Rb);
}

// ---------------- ArmCannonGreen ----------------

void ArmCannonGreen::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    Begin(timeAb, playdirPl, numAbility, TeamAb, kVolume, true);
    if (!effectShot && ListPrefabEffect && ListPrefabEffect->HasAbility(1, name())) {
        if (eng::GameObject* flash = world().Instantiate(ListPrefabEffect->PartEclat[1])) {
            if (auto* e = flash->GetComponent<EFFECT_CLASS>()) e->Init(rb, playDir.get(), TeamAbi);
            effectShot = flash;
        }
    }
    eng::Transform& muzzle = Muzzle();
    if (eng::GameObject* flash = effectShot.get()) {
        kit::Place(*flash, muzzle.position(), muzzle.rotation());
        flash->SetActive(true);
    }
    eng::Rigidbody2D* bullet = bullets.empty() ? nullptr : bullets[0].get();
    if (bullet) {
        // Not stopped first: a ball still flying keeps its velocity.
        eng::GameObject& obj = *bullet->gameObject();
        kit::Place(obj, muzzle.position(),
                   DirArme ? muzzle.rotation() + defaultRot : kit::AimRotation(PowerHit, defaultRot));
        if (defaultpos != eng::Vec2{}) kit::MoveInOwnFrame(obj, defaultpos);
        obj.SetActive(true);
        if (DirArme)
            bullet->AddRelativeForce({xRatioRel * SpeedBullet, yRatioRel * SpeedBullet},
                                     eng::ForceMode::Impulse);
        else
            bullet->AddForce(kit::ShotImpulse(PowerHit, SpeedBullet), eng::ForceMode::Impulse);
    }
    if (Recoil && rb) kit::Recoil(*rb, PowerHit, recoilForce);
}

void ArmCannonGreen::RemapReferences(const eng::CloneMap& m) {
    ProjectilePoolAbility::RemapReferences(m);
    m.All(effectShot);
}

// ---------------- ArmCannonRedLaser ----------------

eng::Transform& ArmCannonRedLaser::Muzzle() {
    return SpawnPoint ? *SpawnPoint : transform();
}

void ArmCannonRedLaser::MakeEffects() {
    if (FirstTime || !ListPrefabEffect || !ListPrefabEffect->HasAbility(1, name())) return;
    eng::GameObject* parent = arme ? arme : gameObject();
    const auto make = [&](std::size_t k) -> eng::GameObject* {
        eng::GameObject* obj = world().Instantiate(ListPrefabEffect->PartEclat[k], parent);
        if (!obj) return nullptr;
        if (auto* e = obj->GetComponent<EFFECT_CLASS>()) e->Init(rb, playDir.get(), TeamAbi);
        return obj;
    };
    eng::GameObject* laser = make(0);
    eng::GameObject* glow = make(1);
    if (!laser || !glow) return;
    Laser = laser->GetComponent<eng::Rigidbody2D>();
    laser->SetActive(false);
    LaserPrep = glow;
    if (glow->transform().childCount() > 0) {
        eng::GameObject* flash = glow->transform().GetChild(0)->gameObject();
        kit::Detach(flash);
        flash->SetActive(false);
        LaserEffect = flash;
    }
    FirstTime = true;
}

void ArmCannonRedLaser::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
    playDir = playdirPl;
    time = timeMax = timeAb;
    TotalTime = static_cast<float>(time);
    PowerHit = playdirPl ? playdirPl->dirPower : eng::Vec2{};
    SetEnabled(true);
    numAb = numAbility;
    TeamAbi = TeamAb;
    kit::PlayOnce(source.get(), prep);
    MakeEffects();
    eng::Transform& muzzle = Muzzle();
    if (eng::GameObject* glow = LaserPrep.get()) {
        kit::Place(*glow, muzzle.position(), glow->transform().rotation());
        glow->SetActive(true);
    }
    eng::GameObject* flash = LaserEffect.get();
    if (flash) {
        kit::Place(*flash, muzzle.position(), flash->transform().rotation());
        flash->SetActive(false);
    }
    eng::Log::Info(std::string("is efffect active = ") + (flash && flash->activeSelf() ? "true" : "false"));
}

void ArmCannonRedLaser::Act() {
    const bool ends = time <= 1;
    time -= 1;
    if (ends) Finish();
    if (time >= timeMax - kBraceTicks) Brace();
    if (time == timeMax - kFireTick) Fire();
}

void ArmCannonRedLaser::Brace() {
    if (rb) {
        rb->MoveRotation(kit::AimRotation(PowerHit, 90));
        rb->AddForce(PowerHit * recoilForce);
    }
    if (PlayerDirection* owner = playDir.get())
        for (eng::Rigidbody2D* body : {owner->AvanceCorps, owner->rb2, owner->tete})
            if (body) body->SetVelocity(body->velocity() / kBrake);
    if (eng::GameObject* glow = LaserPrep.get()) {
        const eng::Transform& muzzle = Muzzle();
        kit::Place(*glow, muzzle.position(), glow->transform().rotation());
    }
}

void ArmCannonRedLaser::Fire() {
    if (eng::Rigidbody2D* laser = Laser.get())
        kit::LaunchProjectile(*laser, {.at = transform().position(),
                                       .rotation = kit::AimRotation(PowerHit, 90),
                                       .impulse = kit::ShotImpulse(PowerHit, SpeedBullet)});
    if (rb) rb->AddForce(PowerHit * (recoilForce * kKick), eng::ForceMode::Impulse);
    if (eng::GameObject* flash = LaserEffect.get()) {
        const eng::Transform& muzzle = Muzzle();
        kit::Place(*flash, muzzle.position(), muzzle.rotation());
        flash->SetActive(true);
    }
    kit::PlayOnce(source.get(), shot, kShotVolume);
}

void ArmCannonRedLaser::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(arme, rb, SpawnPoint, Laser, LaserPrep, LaserEffect);
}

// ---------------- plasma ----------------

void plasma::Awake() {
    if (!rb) rb = GetComponent<eng::Rigidbody2D>();
    kit::Detach(explosion.get());
}

void plasma::Start() {
    if (!source) source = kit::SoundEffectSource(world());
    started_ = true;
}

void plasma::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    if (Connect || !other || !layers::IsBodyLayer(other->layer()) || !collision.rigidbody) return;
    if (rb) rb->SetDrag(kStuckDrag);
    Connect = true;
    if (Joint) {
        Joint->SetConnectedBody(collision.rigidbody);
        Joint->SetEnabled(true);
    }
    if (dit) dit->SetEnabled(true);
}

void plasma::OnDisable() {
    if (!started_) return;
    kit::PlayOnce(source.get(), SoundEnd, kEndVolume);
    Connect = false;
    if (Joint) {
        Joint->SetEnabled(false);
        Joint->SetConnectedBody(nullptr);
    }
    if (dit) dit->SetEnabled(false);
    if (eng::GameObject* boom = explosion.get()) {
        boom->SetActive(false);
        kit::Place(*boom, transform().position(), 0);
        boom->SetActive(true);
    }
    if (rb) rb->SetDrag(0);
}

void plasma::RemapReferences(const eng::CloneMap& m) {
    m.All(Joint, explosion, rb, dit);
}

}  // namespace game
