// Contact damage of a weapon part (blade, head, glove, projectile, or a weapon part of an effect).
// When the part touches a fighter it deals damage by the touched body part's tag, pushes the
// touched body away harder the faster the part moves, plays a hit or clash sound, fires the
// impact burst at the contact point, and then blocks itself for a few ticks: damage for 5,
// knockback for 10.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fighter/weapon_parts.h"
#include "platform/core/object.h"

namespace eng {
class CloneMap;
class Rigidbody2D;
class PointEffector2D;
class ParticleSystem;
class AudioSource;
}  // namespace eng

namespace game {

class PlayerDirection;
class CharHP;
class GameManager;
struct ArmeObject;

class CollisionWeapon : public eng::Behaviour<CollisionWeapon>, public ContactDamagePart {
  public:
    // Team filter on the touched object's body layer; authored for team 0, rewritten per owner.
    bool AttackOnlyEnnemy = false;
    bool BlueContact = false, RedContact = false, GreenContact = false, PurpleContact = false;
    // Template of a private impact burst (when not sharing the owner's).
    std::string ColPartPrefab;
    eng::Ref<eng::GameObject> collision;
    eng::Ref<eng::PointEffector2D> impact;
    int teamEffect = 0;
    eng::Ref<eng::Rigidbody2D> rbAutreCollider;
    eng::Rigidbody2D* Membre = nullptr;
    // Knockback factors against a weapon, a head, a limb and a weak point.
    float chocpowerWeapon = 1, chocpowerTete = 1, chocpowerMember = 1, chocpowerSmallMember = 1;
    // Knockback gate, in ticks.
    float TimeReCollision = 30;
    eng::Ref<PlayerDirection> PlayerBout2;
    eng::Ref<eng::Rigidbody2D> CorpsDeAutreStick;
    // The health last damaged (not kept alive by this reference).
    eng::Ref<CharHP> AuJoueurHp;
    float DAMAGE = 0;
    // Damage gate, in ticks.
    int TimeCollision = 0;
    eng::Ref<eng::AudioSource> source;
    const ArmeObject* Arme_Data = nullptr;
    eng::Ref<GameManager> gManag;
    eng::Ref<eng::GameObject> Manager;
    eng::Ref<eng::ParticleSystem> ls;
    // Use the owner's shared impact burst rather than a private copy.
    bool hineriteExplPlayer = true;

    // Binds the part to its owner: the impact burst, its effector mask for teamEffect (from the
    // mask as authored, so binding again changes nothing) and its layer.
    void ChangeExplosMask(PlayerDirection* playdirPl) override;
    void SetTeamEffect(int team) override { teamEffect = team; }
    eng::GameObject* ImpactObject() const override;

    // The team mask rewrite for the layer family pl1..pl4, which also tints the burst by team.
    std::uint32_t MaskEffect(std::uint32_t maskCopie, int pl1, int pl2, int pl3, int pl4);
    // Sets the burst's particles for a hit of strength Intense.
    void calculeParticul(float Intense);

    // The strength of a contact from the part's squared speed.
    static float ContactStrength(float squaredSpeed);
    // The knockback strength against a part with this tag, from the contact strength (0 for an
    // untagged part).
    static float KnockStrength(std::string_view tag, float contactStrength);
    // The arm stun a clash of this contact strength gives the weapon's owner.
    static float ClashStun(float contactStrength);

    void OnCollisionEnter2D(const eng::Collision2D& coll) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    bool PassesTeamFilter(int layer) const;
    void FireBurst(float intense, eng::Vec2 point, bool restart);
    void PlayClip(bool clash, float volume);
};

}  // namespace game
