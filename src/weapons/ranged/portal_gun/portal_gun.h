// The portal gun: a one-hand gun that fires two portal shots in turn. Each shot ends by itself
// (on a hit or after its flight) and opens its portal where it ended. While both portals are
// open, a fighter whose body touches one is carried whole to the other (and hurt by the portal's
// edge); an object marked `teleportable` (a thrown weapon in flight) is carried alone. A lone
// portal shows its closed look and does nothing.
//
// PortalGunCont, the controller: the shared life with no aim force, always ability 0.
//
// PortalGunShot, the ability: on its first use it binds the two portals (and the shots) to the
// owner, puts the portals away and detaches portals and shots from the gun; each use fires the
// next shot (1, 0, 1, 0, ...) from the muzzle against the ability aim.
//
// Portal, on each portal, each tick: the closed look shows exactly while the partner is away;
// the edge hurts (0.06) only while the partner is open; the refusal counter goes down; the
// portal closes once it has lived `timeToDesactive` ticks with no fighter waiting to be given
// back (one still waiting keeps it open until it is). A fighter carried through has every
// collider off and every body's rotation frozen until 9 ticks later; both portals refuse
// contacts for 50 ticks (15 on the far side after a lone object), and a fighter falling faster
// than 15 arrives stopped. Each trip gives back only what it took (kit::FighterHold); a portal
// put away while a fighter still waits gives it back at once.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"
#include "weapons/kit/teleports.h"

namespace eng {
class AudioSource;
class CloneMap;
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace eng

namespace game {

class ColisionAera;
class Effect;
class GameManager;

class PortalGunCont : public eng::Behaviour<PortalGunCont, WeaponController> {};

class PortalGunShot : public eng::Behaviour<PortalGunShot, WeaponAbility> {
  public:
    // The body the portals are bound to.
    eng::Rigidbody2D* rb = nullptr;
    int numAb = 0;
    int TeamAbi = 0;
    // The shot fired last (0 or 1).
    int portalNum = 0;
    float SpeedBullet = 0;
    eng::Transform* SpawnPoint = nullptr;
    eng::ClipPtr shot;
    std::vector<eng::Rigidbody2D*> bullets;
    std::vector<Effect*> Portals;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;

  private:
    void BindOnFirstUse();
};

class Portal : public eng::Behaviour<Portal> {
  public:
    static constexpr float kEdgeDamage = 0.06f;
    static constexpr int kFighterRefusal = 50, kObjectRefusal = 15;
    static constexpr int kUndoTicks = 10;
    // Faster falls than this arrive stopped.
    static constexpr float kStopFall = -15;

    eng::GameObject* AutrePortal = nullptr;
    eng::Ref<eng::GameObject> ParentStick;
    eng::Vec3 DistanceToTeleport{};
    int TimeRecup = 0;
    int time = 0;
    int timeToDesactive = 0;
    int TimeUndoRotation = 0;
    int ContraitePortail = 0;
    eng::GameObject* PortalFermer = nullptr;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr PowerAbility1;
    eng::Ref<GameManager> gManag;
    ColisionAera* DegatZone = nullptr;
    std::vector<eng::Ref<eng::Collider2D>> ColidMem;

    // The partner's Portal, when it is open.
    Portal* OpenPartner() const;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

  private:
    void CarryObject(eng::Rigidbody2D& body, Portal& partner);
    void CarryFighter(eng::GameObject& fighter, Portal& partner);
    kit::FighterHold hold_;
};

}  // namespace game
