/*
 * Builds the spear as two welded bodies and supplies its timings and colours. BuildSpear makes the
 * head end as the root, adds the turned shaft with its own body, collider and hinge, then creates
 * the controller and ability and hands them those parts. DrawSpear reuses the drawing helpers to
 * give the same picture without physics. Places are measured from the grip at the root's origin,
 * and those on the shaft are negated because its frame is turned half round.
 */
#include "weapons/melee/spear/spear_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/melee/spear/spear.h"

namespace game {

namespace {
// The look: a leaf-shaped head in the colour of the thrust that is ready, a bronze collar, an
// ash shaft with a dark butt cap.
constexpr eng::Color kWeakReady = eng::Color::Rgb8(170, 215, 240);
constexpr eng::Color kStrongReady = eng::Color::Rgb8(255, 96, 48);
constexpr eng::Color kBronze = eng::Color::Rgb8(196, 134, 60);
constexpr eng::Color kAsh = eng::Color::Rgb8(168, 124, 78);
constexpr eng::Color kCap = eng::Color::Rgb8(60, 52, 48);
constexpr float kOutline = 0.03f;

// Where head and shaft meet: the head's box, the collar and the pole are all placed from it, so
// they move together.
constexpr float kHeadBase = 1.35f;
constexpr float kHeadHalfWidth = 0.17f;
constexpr float kShaftWidth = 0.13f;

// Longer than SpearAttack's restore tick of 70, so Act itself puts the anchor back, with six ticks
// to spare.
constexpr int kThrustTicks = 76;
constexpr int kCooldownTicks = 90;

constexpr float kSpearMass = 0.35f;
constexpr float kShaftMass = 0.55f;
constexpr float kAimForce = 4000;
constexpr float kThrustForce = 60;

// The shaft's frame is turned half round from the spear's, so that sliding its anchor up (away
// from the head) pushes the spear out of the hand.
constexpr float kShaftTurn = 180;

// The head end, in the spear's frame; the head, returned, is the indicator.
eng::SpriteRenderer* DrawHead(eng::World& w, eng::GameObject& parent) {
    // With a base of 1.35 the outline starts at 1.3, is widest (0.34) at 1.65, narrows to 0.272 at
    // 1.95 and ends at the 2.1 tip.
    const float h = kHeadHalfWidth, b = kHeadBase;
    auto* head = AddSpritePart(w, parent,
                               {"Head",
                                eng::Sprite::Polygon({{0, b - 0.05f},
                                                      {h, b + 0.3f},
                                                      {h * 0.8f, b + 0.6f},
                                                      {0, spear::kTipHeight},
                                                      {-h * 0.8f, b + 0.6f},
                                                      {-h, b + 0.3f}})
                                    .WithOutline(kOutline),
                                kWeakReady,
                                {},
                                3});
    AddSpritePart(w, parent,
                  {"Collar", eng::Sprite::RoundedBox({0.22f, 0.16f}, 0.05f).WithOutline(kOutline), kBronze,
                   eng::Vec3{0, b - 0.04f, 0}, 4});
    return head;
}

// The shaft, in its own (turned) frame: from the collar down to the butt.
void DrawShaft(eng::World& w, eng::GameObject& shaft) {
    // 1.35 - (-3.5) gives a length of 4.85. The centre, 1.075 in the turned frame, is -1.075 in
    // the spear's, so the pole runs from 1.35 down to -3.5.
    const float length = kHeadBase - spear::kButt;
    AddSpriteParts(w, shaft,
                   {{"Pole",
                     eng::Sprite::RoundedBox({kShaftWidth, length}, 0.05f).WithOutline(kOutline),
                     kAsh,
                     {0, -(kHeadBase + spear::kButt) * 0.5f, 0},
                     1},
                    {"Butt",
                     eng::Sprite::RoundedBox({0.17f, 0.2f}, 0.06f).WithOutline(kOutline),
                     kCap,
                     {0, -spear::kButt - 0.05f, 0},
                     2}});
}
}  // namespace

const WeaponData& SpearWeaponData() {
    // BuildSpear passes on this object's address, so it is static and outlives the call. The
    // colour order is fixed by UpdateIndicator: weak at 0, strong at 1.
    static const WeaponData data{{kThrustTicks}, {kCooldownTicks}, {kWeakReady, kStrongReady}};
    return data;
}

void DrawSpear(eng::World& w, eng::GameObject& parent) {
    DrawHead(w, parent);
    auto* shaft = AddPoint(w, parent, "Shaft", {});
    shaft->transform().SetLocalRotation(kShaftTurn);
    DrawShaft(w, *shaft);
}

eng::GameObject* BuildSpear(eng::World& w) {
    // 2.1 - 1.35 gives a box 0.75 long centred at 1.725, covering the head alone; the shaft has
    // its own collider.
    const float headLength = spear::kTipHeight - kHeadBase;
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kSpearTemplate,
                                                .mass = kSpearMass,
                                                .angularDrag = 3,
                                                .boxSize = {kHeadHalfWidth * 2, headLength},
                                                .boxOffset = {0, kHeadBase + headLength * 0.5f},
                                                .hinge = false});
    auto* head = DrawHead(w, *root.object);
    auto* headContact = AddContact(*root.object, {.damage = spear::kHeadDamage,
                                                  .chocpowerWeapon = 2,
                                                  .chocpowerTete = 3,
                                                  .chocpowerMember = 5,
                                                  .chocpowerSmallMember = 4});

    // The shaft: its own body, welded to the spear, with the hinge the hand holds.
    auto* shaft = AddPoint(w, *root.object, "Manche", {});
    shaft->transform().SetLocalRotation(kShaftTurn);
    shaft->SetTag("arme");
    auto* shaftBody = shaft->AddComponent<eng::Rigidbody2D>();
    shaftBody->SetMass(kShaftMass);
    shaftBody->SetAngularDrag(3);
    auto* pole = shaft->AddComponent<eng::BoxCollider2D>();
    const float length = kHeadBase - spear::kButt;
    pole->SetSize({kShaftWidth, length});
    pole->SetOffset({0, -(kHeadBase + spear::kButt) * 0.5f});
    // The hand's hinge sits on the shaft, which is why the root is built without one. Its anchor
    // is what SpearAttack slides.
    auto* grip = shaft->AddComponent<eng::HingeJoint2D>();
    DrawShaft(w, *shaft);
    auto* shaftContact = AddContact(*shaft, {.damage = spear::kShaftDamage,
                                             .chocpowerWeapon = 1,
                                             .chocpowerTete = 1.5f,
                                             .chocpowerMember = 2,
                                             .chocpowerSmallMember = 2});

    // Binding moves the shaft out from under the root, so this joint, not parenting, holds the two
    // bodies together. Their origins coincide here, so the connected anchor needs no offset.
    auto* weld = root.object->AddComponent<eng::FixedJoint2D>();
    weld->autoConfigureConnectedAnchor = false;
    weld->SetConnectedBody(shaftBody);

    auto* cont = root.object->AddComponent<SpearCont>();
    auto* thrust = AddAbility<SpearAttack>(*root.object);
    thrust->spear = cont;
    thrust->rbSpear = root.body;
    thrust->attack = eng::SoundBank::Get("attack");
    thrust->speedDash = kThrustForce;
    BindController(
        *cont, root,
        {.data = &SpearWeaponData(), .ability = thrust, .indicator = head, .contact = headContact});
    // Without hj the ability's anchor calls do nothing, and OnBound would leave the shaft under
    // the root.
    cont->hj = grip;
    cont->SpearAtt = thrust;
    // The same body as the ability's rbSpear: aim and thrust both push the head end, and the weld
    // takes the shaft along.
    cont->Rb = root.body;
    cont->rbManche = shaftBody;
    cont->colWeapManche = shaftContact;
    cont->maniement = kAimForce;
    return root.object;
}

void RegisterSpearTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kSpearTemplate), BuildSpear);
}

}  // namespace game
