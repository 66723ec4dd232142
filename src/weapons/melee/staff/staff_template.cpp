#include "weapons/melee/staff/staff_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/melee/staff/staff.h"

namespace game {

namespace {
// The look: a dark wooden pole with brass caps and a band in the ready colour.
constexpr eng::Color kWood = eng::Color::Rgb8(120, 78, 44);
constexpr eng::Color kBrass = eng::Color::Rgb8(220, 178, 80);
constexpr float kOutline = 0.035f;
constexpr float kThickness = 0.2f;

// The run always lasts 80 ticks; its duration only shifts the counter.
constexpr int kRunTicks = 80;
constexpr int kCooldownTicks = 130;
constexpr float kSpeed = 25;
constexpr float kManiement = 60;
// Per second; negative: the wielder is moved away from the surface the staff rests on.
constexpr float kPushForce = -80;

// The staff along its length: up the parent's y axis (the picture), or along its x axis (the
// weapon itself, whose x scale is its length as it grows).
eng::SpriteRenderer* DrawParts(eng::World& w, eng::GameObject& parent, bool upright) {
    // A size or a place given along and across the staff.
    const auto v = [upright](float along, float across) {
        return upright ? eng::Vec2{across, along} : eng::Vec2{along, across};
    };
    const float length = staff::kFront - staff::kBack;
    const eng::Sprite cap =
        eng::Sprite::RoundedBox(v(0.26f, kThickness + 0.08f), 0.06f).WithOutline(kOutline);
    AddSpriteParts(w, parent,
                   {{"Pole", eng::Sprite::Capsule(v(length, kThickness)).WithOutline(kOutline), kWood,
                     v((staff::kFront + staff::kBack) * 0.5f, 0), 1},
                    {"Cap A", cap, kBrass, v(staff::kFront - 0.13f, 0), 2},
                    {"Cap B", cap, kBrass, v(staff::kBack + 0.13f, 0), 2}});
    return AddSpritePart(
        w, parent,
        {"Band", eng::Sprite::RoundedBox(v(0.34f, kThickness + 0.06f), 0.05f).WithOutline(kOutline),
         eng::style::kAccent, v(staff::kSecondGrip * 0.5f, 0), 3});
}
}  // namespace

const WeaponData& StaffWeaponData() {
    static const WeaponData data{{kRunTicks}, {kCooldownTicks}, {eng::style::kAccent}};
    return data;
}

void DrawStaff(eng::World& w, eng::GameObject& parent) {
    DrawParts(w, parent, true);
}

eng::GameObject* BuildStaff(eng::World& w) {
    const float length = staff::kFront - staff::kBack;
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kStaffTemplate,
                                                .mass = 1.1f,
                                                .angularDrag = 1,
                                                .boxSize = {length, kThickness},
                                                .boxOffset = {(staff::kFront + staff::kBack) * 0.5f, 0}});
    auto* band = DrawParts(w, *root.object, false);
    auto* second = root.object->AddComponent<eng::HingeJoint2D>();
    second->SetAnchor({staff::kSecondGrip, 0});

    auto* col = AddContact(*root.object, {.damage = staff::kDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 4,
                                          .chocpowerSmallMember = 4});

    auto* cont = root.object->AddComponent<StaffCont>();
    cont->hj2 = second;
    cont->rb = root.body;
    cont->speed = kSpeed;
    cont->maniement = kManiement;
    auto* growAb = AddAbility<StaffAbility>(*root.object);
    growAb->staff = cont;
    growAb->rbStaff = root.body;
    growAb->PowerAbility = eng::SoundBank::Get("attack");
    growAb->Contact = {eng::SoundBank::Get("hit"), eng::SoundBank::Get("clash")};
    growAb->pushForce = kPushForce;
    BindController(*cont, root,
                   {.data = &StaffWeaponData(), .ability = growAb, .indicator = band, .contact = col});
    return root.object;
}

void RegisterStaffTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kStaffTemplate), BuildStaff);
}

}  // namespace game
