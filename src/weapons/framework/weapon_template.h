// The pieces weapon templates are assembled from, so that a family's template says only how its
// weapon differs: a root (body, collider, grip hinge, layer, tag "arme"), drawn parts, contact
// parts, abilities and effect objects, each from a definition struct with defaults.
//
// Templates are authored for team 0 (weapon layer 9, ability layer 18, masks and contact flags
// in team-0 form); binding the weapon to its owner moves them to the owner's team.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/impact_burst.h"

namespace eng {
class World;
class Rigidbody2D;
class BoxCollider2D;
class HingeJoint2D;
class ParticleSystem;
}  // namespace eng

namespace game {

class ABILITY_CLASS;
class CollisionWeapon;
class Effect;
class SpriteColTeam;
class ParticleColTeam;
class WeaponAbility;
class WeaponController;
struct ArmeObject;
struct ParticleConteneur;
struct WeaponData;

// ---- The weapon's root ----

struct WeaponRootDef {
    std::string_view name;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    // The collider: a box in the root's frame; none when the size is zero.
    eng::Vec2 boxSize{};
    eng::Vec2 boxOffset{};
    bool trigger = false;
    // The hinge that holds the weapon to the limb, at the grip (the object's origin by default).
    bool hinge = true;
    eng::Vec2 gripAnchor{};
    int layer = layers::kWeapon[0];
    std::string_view tag = "arme";
};

struct WeaponRoot {
    eng::GameObject* object = nullptr;
    eng::Rigidbody2D* body = nullptr;
    eng::BoxCollider2D* collider = nullptr;
    eng::HingeJoint2D* hinge = nullptr;
};

WeaponRoot BuildWeaponRoot(eng::World& w, const WeaponRootDef& def);

// ---- Drawn parts ----

// One piece of a weapon's or an effect's picture: a child object with a sprite.
struct SpritePart {
    std::string_view name;
    eng::Sprite sprite;
    eng::Color color = eng::Color::White();
    eng::Vec3 at{};
    int order = 0;
    float rotation = 0;
};

// The part as a child of parent, on parent's layer.
eng::SpriteRenderer* AddSpritePart(eng::World& w, eng::GameObject& parent, const SpritePart& part);
void AddSpriteParts(eng::World& w, eng::GameObject& parent, std::initializer_list<SpritePart> parts);

// An empty child at a local position (a muzzle, a spawn point, a frame for a gauge).
eng::GameObject* AddPoint(eng::World& w, eng::GameObject& parent, std::string_view name, eng::Vec3 at);

// ---- Contact damage ----

struct ContactDef {
    float damage = 0;
    // Knockback factors against a weapon, a head, a limb and a weak point.
    float chocpowerWeapon = 1, chocpowerTete = 1, chocpowerMember = 1, chocpowerSmallMember = 1;
    // Hit and clash sounds; null: the shared ones.
    const ArmeObject* sounds = nullptr;
    // The impact burst's template, and whether the part shares its owner's burst.
    std::string_view burst = kImpactBurstTemplate;
    bool sharedBurst = true;
    // Team filter in team-0 form (no flag: any team's bodies).
    bool AttackOnlyEnnemy = false;
    bool BlueContact = false, RedContact = false, GreenContact = false, PurpleContact = false;
};

CollisionWeapon* AddContact(eng::GameObject& part, const ContactDef& def);

// ---- Abilities and the controller ----

// An ability component on the root, off until fired, making its effect objects from effects.
template <class Ability>
Ability* AddAbility(eng::GameObject& root, const ParticleConteneur* effects = nullptr) {
    auto* a = root.AddComponent<Ability>();
    a->SetEnabled(false);
    a->ListPrefabEffect = effects;
    return a;
}

struct ControllerDef {
    const WeaponData* data = nullptr;
    ABILITY_CLASS* ability = nullptr;
    // The indicator sprite that shows the ready colour.
    eng::SpriteRenderer* indicator = nullptr;
    CollisionWeapon* contact = nullptr;
};

// Gives a controller its hinge, data, ability, indicator and contact part.
void BindController(WeaponController& controller, const WeaponRoot& root, const ControllerDef& def);

// ---- Effect objects ----

struct EffectRootDef {
    std::string_view name;
    // Team-0 layer; moved to the owner's layer of the same family at binding.
    int layer = layers::kAbility[0];
    // Effect objects made on first use are shown only while their ability runs.
    bool startsInactive = true;
};

struct EffectRoot {
    eng::GameObject* object = nullptr;
    Effect* effect = nullptr;
};

// The root of an effect template: its Effect lists the root among the objects to move to the
// owner's layer.
EffectRoot BuildEffectRoot(eng::World& w, const EffectRootDef& def);

// A team colourer for a sprite or a particle system of the effect, listed in it.
SpriteColTeam* TintByTeam(Effect& effect, eng::SpriteRenderer& sprite);
ParticleColTeam* TintByTeam(Effect& effect, eng::ParticleSystem& particles);

}  // namespace game
