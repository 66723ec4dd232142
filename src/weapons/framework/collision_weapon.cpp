/*
 * Turns the contacts of a weapon part into damage, knockback, sound and a particle burst.
 * ChangeExplosMask prepares the burst for the owner's team, so teamEffect must be set before it
 * runs. On a contact, the team filter comes first, then the part's squared speed gives a contact
 * strength, from which the knockback, clash stun and burst size follow. Two counters, lowered in
 * FixedUpdate, gate damage and knockback separately.
 */
#include "weapons/framework/collision_weapon.h"

#include <algorithm>

#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/impact_burst.h"
#include "weapons/framework/team_mask.h"
#include "weapons/framework/weapon_assets.h"

namespace game {

namespace {
// A gate is open only below zero, so a value of 5 opens on the sixth tick after the hit and 10 on
// the eleventh.
constexpr int kDamageGate = 5;
constexpr float kKnockGate = 10;
constexpr float kMaxStrength = 200;
constexpr float kClashBonus = 30;
constexpr float kMaxClash = 80;
constexpr float kHitVolume = 0.7f;

// The burst's tint by team: cyan, yellow, green, magenta.
const eng::Color kBurstTint[layers::kTeamCount] = {{0, 1, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}};
}  // namespace

void CollisionWeapon::Awake() {
    Membre = GetComponent<eng::Rigidbody2D>();
    // A part without a body of its own takes its speed from the nearest body above it.
    if (!Membre) Membre = GetComponentInParent<eng::Rigidbody2D>();
    if (auto* cam = world().Find("Main Camera")) source = cam->GetComponent<eng::AudioSource>();
    Manager = world().Find("GameManager");
    if (Manager) gManag = Manager->GetComponent<GameManager>();
    if (!gManag) gManag = GameManager::instance.get();
}

void CollisionWeapon::OnEnable() {
    // Both gates start open, whatever the fields held before, so a part can hit on its first
    // contact after being enabled.
    TimeReCollision = -1;
    TimeCollision = -1;
}

void CollisionWeapon::FixedUpdate() {
    TimeReCollision -= 1.0f;
    TimeCollision -= 1;
}

eng::GameObject* CollisionWeapon::ImpactObject() const {
    return impact ? impact->gameObject() : nullptr;
}

// Three ranges of squared speed: 10 gives 46, below 49, so the slow rule makes it 30; 100 gives
// 91; 300 gives 191, above 160, so the fast rule makes it 170. The slow rule also brings a part at
// rest to 0 instead of 41.
float CollisionWeapon::ContactStrength(float s) {
    float intense = 0.5f * s + 41;
    if (intense > 160) intense = 0.3f * s + 80;
    if (intense < 49) intense = 3 * s;
    return intense;
}

// For a contact strength of 100 the results are 80 for a weapon (130 capped), 75 for a weak point,
// 40 for a limb (43.3 capped) and about 83.3 for a head.
float CollisionWeapon::KnockStrength(std::string_view tag, float contactStrength) {
    const float i = std::min(contactStrength, kMaxStrength);
    if (tag == tags::kWeapon) return std::min(i + kClashBonus, kMaxClash);
    if (tag == tags::kWeakPoint) return (i + 125) / 3;
    if (tag == tags::kLimb) return std::min((i + 30) / 3, 40.0f);
    if (tag == tags::kHead) return (i + 150) / 3;
    return 0;
}

float CollisionWeapon::ClashStun(float contactStrength) {
    return std::min(contactStrength, kMaxStrength) * 0.5f;
}

std::uint32_t CollisionWeapon::MaskEffect(std::uint32_t maskCopie, int pl1, int pl2, int pl3, int pl4) {
    const std::uint32_t mask = TeamMaskRewrite(maskCopie, {pl1, pl2, pl3, pl4}, teamEffect);
    // A team out of range keeps the tint the burst already has.
    if (ls && teamEffect >= 0 && teamEffect < layers::kTeamCount) {
        const eng::Color tint = kBurstTint[teamEffect];
        ls->startColor = ls->startColor2 = tint;
    }
    return mask;
}

void CollisionWeapon::ChangeExplosMask(PlayerDirection* playdirPl) {
    if (hineriteExplPlayer) {
        collision = playdirPl ? GiveImpactBurst(*playdirPl) : nullptr;
    } else {
        collision = ColPartPrefab.empty() ? nullptr : world().Instantiate(ColPartPrefab);
    }
    if (!collision) return;
    // The burst stays inactive until FireBurst places it at a contact.
    collision->SetActive(false);
    ls = collision->GetComponent<eng::ParticleSystem>();
    // The effector is looked for on the first child only; without it the burst still shows, but
    // there is no mask or layer to bind.
    impact = collision->transform().childCount() > 0
                 ? collision->transform().GetChild(0)->gameObject()->GetComponent<eng::PointEffector2D>()
                 : nullptr;
    if (!impact) return;
    std::uint32_t mask = MaskAsAuthored::Of(*impact);
    // Each pass rewrites one layer family and hands its result to the next, so all three end up in
    // the final mask.
    mask = MaskEffect(mask, layers::kBody[0], layers::kBody[1], layers::kBody[2], layers::kBody[3]);
    mask = MaskEffect(mask, layers::kWeapon[0], layers::kWeapon[1], layers::kWeapon[2], layers::kWeapon[3]);
    mask =
        MaskEffect(mask, layers::kAbility[0], layers::kAbility[1], layers::kAbility[2], layers::kAbility[3]);
    impact->colliderMask = mask;
    const int weaponLayer = layers::WeaponLayer(teamEffect);
    if (weaponLayer >= 0) impact->gameObject()->SetLayer(weaponLayer);
}

void CollisionWeapon::calculeParticul(float Intense) {
    if (!ls) return;
    // An intensity of 60 gives sizes from 0.5 to 1, a lifetime of 1.2 and speeds from 24 to 60.
    ls->startSize = {Intense / 120, Intense / 60};
    ls->startLifetime = Intense / 50;
    ls->startSpeed = {Intense / 2.5f, Intense};
}

bool CollisionWeapon::PassesTeamFilter(int layer) const {
    return (layer == layers::kBody[0] && BlueContact) || (layer == layers::kBody[1] && RedContact) ||
           (layer == layers::kBody[2] && GreenContact) || (layer == layers::kBody[3] && PurpleContact);
}

void CollisionWeapon::FireBurst(float intense, eng::Vec2 point, bool restart) {
    // Without restart, a burst that is still active is left to finish.
    if (!collision || (!restart && collision->activeSelf())) return;
    calculeParticul(intense);
    // Switching the object off and on again restarts the burst, and moving it in between makes it
    // start at the new point.
    collision->SetActive(false);
    collision->transform().SetPosition({point.x, point.y, 0});
    collision->SetActive(true);
}

void CollisionWeapon::PlayClip(bool clash, float volume) {
    if (!source || !Arme_Data) return;
    if (auto clip = PickClip(clash ? Arme_Data->soundClash : Arme_Data->soundHit))
        source->PlayOneShot(clip, volume);
}

void CollisionWeapon::OnCollisionEnter2D(const eng::Collision2D& coll) {
    eng::GameObject* other = coll.gameObject;
    if (!other) return;
    // The filter knows body layers only, so with it on, weapons and the ground are ignored too: no
    // clash, and no gate closed by them.
    if (AttackOnlyEnnemy && !PassesTeamFilter(other->layer())) return;

    // Without contact points the part's own position stands in, which makes d zero, so the pushes
    // on body parts vanish.
    const eng::Vec2 point =
        coll.contacts.empty() ? eng::Vec2(transform().position()) : coll.contacts[0].point;
    const float s = Membre ? Membre->velocity().SqrLength() : 0;
    const float intense = ContactStrength(s);
    const std::string& tag = other->tag();

    // Damage depends on the tag and the multipliers, not on speed, and has its own gate, so it can
    // land while knockback is still blocked.
    if (TimeCollision < 0 && IsBodyTag(tag)) {
        if (CharHP* hp = FindCharHP(*other)) {
            AuJoueurHp = hp;
            Hurt(*hp, DAMAGE * TagDamageFactor(tag) * DamageMultiplier(gManag.get()));
        }
    }
    if (TimeReCollision >= 0) return;

    const eng::Vec2 own = transform().position();
    const eng::Vec2 d = point - own;
    const float knock = KnockStrength(tag, intense);
    eng::Rigidbody2D* otherBody = coll.rigidbody;
    if (tag == tags::kWeapon) {
        // The stun is half the contact strength, capped at 100: a strength of 120 stuns for 60.
        if (PlayerBout2) PlayerBout2->stunBras = ClashStun(intense);
        FireBurst(knock, point, false);
        rbAutreCollider = otherBody;
        // The direction is normalized here, so a clash pushes equally hard at any distance. The
        // body pushes below use d as it is and grow with the distance from the part's origin to
        // the contact.
        if (otherBody) otherBody->AddForce(d.Normalized() * (knock * chocpowerWeapon));
        PlayClip(true, 1);
    } else if (tag == tags::kWeakPoint) {
        PlayClip(false, kHitVolume);
        FireBurst(knock, point, true);
        if (otherBody) otherBody->AddForce(d * (knock * chocpowerSmallMember));
    } else if (tag == tags::kLimb) {
        PlayClip(false, kHitVolume);
        FireBurst(knock, point, false);
        if (otherBody) otherBody->AddForce(d * (knock * chocpowerMember));
        CharHP* hp = ParentCharHP(*other);
        CorpsDeAutreStick = hp ? TorsoOf(*hp) : nullptr;
        // The torso gets half as much again as the limb: with knock 40, factor 1 and d of length
        // 0.5, the limb gets 20 and the torso 30.
        if (CorpsDeAutreStick) CorpsDeAutreStick->AddForce(d * (knock * chocpowerMember * 1.5f));
    } else if (tag == tags::kHead) {
        PlayClip(false, kHitVolume);
        FireBurst(knock, point, false);
        if (otherBody) otherBody->AddForce(d * (knock * chocpowerTete));
    }
    // Any contact that gets this far closes both gates, even one with an untagged object. A
    // contact stopped by the knockback gate above does not renew them.
    TimeReCollision = kKnockGate;
    TimeCollision = kDamageGate;
}

void CollisionWeapon::RemapReferences(const eng::CloneMap& m) {
    m.All(collision, impact, rbAutreCollider, Membre, ls);
}

}  // namespace game
