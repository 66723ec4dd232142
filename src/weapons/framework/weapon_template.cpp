/*
 * Assembles weapon and effect templates from definition structs. BuildWeaponRoot or
 * BuildEffectRoot comes first, the other helpers hang parts and components on the result, and
 * BindController finally hands a weapon's pieces to its controller. The pointers passed along
 * refer to the template's own objects; WeaponController::RemapReferences lists the ones a copy has
 * to redirect.
 */
#include "weapons/framework/weapon_template.h"

#include <string>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_colour.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_controller.h"

namespace game {

// The hinge gets only its anchor here; WeaponController::InitWeapon connects it to a limb later.
// The collider and hinge pointers stay null when the definition leaves them out, so callers must
// check them before use.
WeaponRoot BuildWeaponRoot(eng::World& w, const WeaponRootDef& def) {
    WeaponRoot r;
    r.object = w.CreateObject(std::string(def.name));
    r.object->SetLayer(def.layer);
    r.object->SetTag(std::string(def.tag));
    r.body = r.object->AddComponent<eng::Rigidbody2D>();
    r.body->SetMass(def.mass);
    r.body->SetDrag(def.drag);
    r.body->SetAngularDrag(def.angularDrag);
    r.body->SetGravityScale(def.gravityScale);
    // Both sides must be positive: a box of 0.5 by 0 gets no collider.
    if (def.boxSize.x > 0 && def.boxSize.y > 0) {
        r.collider = r.object->AddComponent<eng::BoxCollider2D>();
        r.collider->SetSize(def.boxSize);
        r.collider->SetOffset(def.boxOffset);
        r.collider->SetTrigger(def.trigger);
    }
    if (def.hinge) {
        r.hinge = r.object->AddComponent<eng::HingeJoint2D>();
        r.hinge->SetAnchor(def.gripAnchor);
    }
    return r;
}

eng::SpriteRenderer* AddSpritePart(eng::World& w, eng::GameObject& parent, const SpritePart& part) {
    auto* o = w.CreateObject(std::string(part.name), &parent);
    // The layer is copied once from the parent, so the parent's layer has to be set before parts
    // are added.
    o->SetLayer(parent.layer());
    o->transform().SetLocalPosition(part.at);
    o->transform().SetLocalRotation(part.rotation);
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->sprite = part.sprite;
    sr->color = part.color;
    sr->sortingOrder = part.order;
    return sr;
}

void AddSpriteParts(eng::World& w, eng::GameObject& parent, std::initializer_list<SpritePart> parts) {
    for (const SpritePart& p : parts) AddSpritePart(w, parent, p);
}

eng::GameObject* AddPoint(eng::World& w, eng::GameObject& parent, std::string_view name, eng::Vec3 at) {
    auto* o = w.CreateObject(std::string(name), &parent);
    o->SetLayer(parent.layer());
    o->transform().SetLocalPosition(at);
    return o;
}

// The sounds are kept by pointer, so a custom set must outlive every weapon using it, while the
// burst's name is copied into a string.
CollisionWeapon* AddContact(eng::GameObject& part, const ContactDef& def) {
    auto* col = part.AddComponent<CollisionWeapon>();
    col->DAMAGE = def.damage;
    col->chocpowerWeapon = def.chocpowerWeapon;
    col->chocpowerTete = def.chocpowerTete;
    col->chocpowerMember = def.chocpowerMember;
    col->chocpowerSmallMember = def.chocpowerSmallMember;
    col->Arme_Data = def.sounds ? def.sounds : &DefaultArmeObject();
    col->ColPartPrefab = std::string(def.burst);
    col->hineriteExplPlayer = def.sharedBurst;
    col->AttackOnlyEnnemy = def.AttackOnlyEnnemy;
    col->BlueContact = def.BlueContact;
    col->RedContact = def.RedContact;
    col->GreenContact = def.GreenContact;
    col->PurpleContact = def.PurpleContact;
    return col;
}

// Overwrites all five fields, so a family's own changes to them belong after this call. Null
// entries are tolerated: without data activePower does nothing, without an indicator no colour is
// set, and without a contact ContactParts is empty.
void BindController(WeaponController& controller, const WeaponRoot& root, const ControllerDef& def) {
    controller.hj = root.hinge;
    controller.weapData = def.data;
    controller.DashAttack = def.ability;
    controller.sp = def.indicator;
    controller.colWeap = def.contact;
}

EffectRoot BuildEffectRoot(eng::World& w, const EffectRootDef& def) {
    EffectRoot r;
    r.object = w.CreateObject(std::string(def.name));
    r.object->SetLayer(def.layer);
    r.effect = r.object->AddComponent<Effect>();
    r.effect->GameObjlayer = {r.object};
    // Parts added later, as BuildBlast and AddSparks do, join an object that is already switched
    // off.
    if (def.startsInactive) r.object->SetActive(false);
    return r;
}

// Two lists share a name here: the tint's colTeam is the set of colours it reads, the effect's
// colTeam is its list of colourers. The opaque team colours are only a starting choice, which a
// caller may replace through the returned pointer, as AddTeamRing does.
SpriteColTeam* TintByTeam(Effect& effect, eng::SpriteRenderer& sprite) {
    auto* tint = sprite.gameObject()->AddComponent<SpriteColTeam>();
    tint->colTeam = &TeamColors();
    tint->sp = &sprite;
    effect.colTeam.push_back(tint);
    return tint;
}

ParticleColTeam* TintByTeam(Effect& effect, eng::ParticleSystem& particles) {
    auto* tint = particles.gameObject()->AddComponent<ParticleColTeam>();
    tint->colTeam = &TeamColors();
    tint->ps = &particles;
    effect.colTeam.push_back(tint);
    return tint;
}

}  // namespace game
