/*
 * Builds the whip as a handle with a chain of hinged bodies, and separately a still picture of it.
 * Both use the same drawing helpers, so they match in shape and colour. The chain is made from the
 * handle outwards, each segment joined to the body made just before it, while thickness, mass and
 * colour are blended from root to tip by the segment's index. The segments are collected in the
 * controller as they are made, and the controller is bound once the chain is complete.
 */
#include "weapons/melee/whip/whip_template.h"

#include <string>

#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/shapes.h"
#include "weapons/melee/whip/whip.h"

namespace game {

namespace {
// The look: a dark wooden handle, a wrap in the whip's colour, brown leather darkening to the tip.
constexpr eng::Color kWood = eng::Color::Rgb8(92, 60, 40);
constexpr eng::Color kLeather = eng::Color::Rgb8(156, 104, 58);
constexpr eng::Color kLeatherDark = eng::Color::Rgb8(112, 70, 38);
constexpr eng::Color kTip = eng::Color::Rgb8(236, 226, 204);
constexpr float kOutline = 0.03f;

// The handle from a little below the grip (the object's origin) to where the lash starts.
constexpr float kHandleBottom = -0.15f;
constexpr float kHandleTop = 0.7f;
constexpr float kHandleWidth = 0.17f;
constexpr float kHandleMass = 0.3f;
// The lash tapers from the handle out, in thickness and in mass.
constexpr float kThickRoot = 0.13f, kThickTip = 0.06f;
constexpr float kMassRoot = 0.09f, kMassTip = 0.04f;
constexpr float kTipRadius = 0.13f;
// How far each segment may turn against the one before it.
constexpr float kBend = 40;

float Along(int k, float root, float tip) {
    // The first segment gets the root value and the last one exactly the tip value. With five
    // segments, the middle one (k = 2) has f = 0.5 and a thickness of 0.095. The division needs at
    // least two segments.
    const float f = static_cast<float>(k) / static_cast<float>(whip::kSegments - 1);
    return root + (tip - root) * f;
}

eng::Color LeatherOf(int k) {
    // The cast makes this a float division; in whole numbers each segment before the last would
    // come out as 0 and keep the lightest leather.
    return eng::Color::Lerp(kLeather, kLeatherDark, static_cast<float>(k) / (whip::kSegments - 1));
}

// The handle's picture; returns the wrap, which shows the whip's colour.
eng::SpriteRenderer* DrawHandle(eng::World& w, eng::GameObject& parent) {
    kit::AddSegment(w, parent,
                    {.name = "Handle",
                     .from = {0, kHandleBottom},
                     .to = {0, kHandleTop},
                     .thickness = kHandleWidth,
                     .color = kWood,
                     .order = 2,
                     .outline = kOutline});
    // The accent is only a starting colour. On a real whip PickColour replaces it, while DrawWhip
    // drops the returned pointer and so its picture keeps the accent.
    return AddSpritePart(w, parent,
                         {"Wrap",
                          eng::Sprite::RoundedBox({kHandleWidth + 0.05f, 0.34f}, 0.05f).WithOutline(kOutline),
                          eng::style::kAccent,
                          {0, 0.12f, 0},
                          3});
}

// One segment's picture, in its own frame: from its joint up along its length.
void DrawSegment(eng::World& w, eng::GameObject& parent, int k) {
    // The leather ends one segment length up, which is exactly where the next segment has its
    // joint, so the lash looks unbroken when straight.
    kit::AddSegment(w, parent,
                    {.name = "Leather",
                     .from = {},
                     .to = {0, whip::kSegmentLength},
                     .thickness = Along(k, kThickRoot, kThickTip),
                     .color = LeatherOf(k),
                     .order = 1,
                     .outline = kOutline});
    if (k == whip::kSegments - 1)
        AddSpritePart(w, parent,
                      {"Tip",
                       eng::Sprite::Circle(kTipRadius * 2).WithOutline(kOutline),
                       kTip,
                       {0, whip::kSegmentLength, 0},
                       2});
}
}  // namespace

const WeaponData& WhipWeaponData() {
    // The data stays empty because the whip has no ability to time or cool down.
    static const WeaponData data{};
    return data;
}

const ColorSheme& WhipColours() {
    // The position in this list is the index PickColour draws, so the number of entries must agree
    // with whipCont::kColours.
    static const ColorSheme colours{
        {eng::style::kAccent, eng::Color::Rgb8(255, 128, 32), eng::Color::Rgb8(236, 236, 244)}};
    return colours;
}

void DrawWhip(eng::World& w, eng::GameObject& parent) {
    DrawHandle(w, parent);
    // The lash curls over to one side.
    eng::Vec2 at{0, kHandleTop};
    float angle = 0;
    for (int k = 0; k < whip::kSegments; ++k) {
        auto* piece = AddPoint(w, parent, "LashPicture", {at.x, at.y, 0});
        piece->transform().SetLocalRotation(angle);
        DrawSegment(w, *piece, k);
        // The position moves on along the current angle before the angle changes, so each piece
        // starts where the last one ended. The pieces stand at 0, -12, -24 degrees and so on.
        at += eng::Vec2{0, whip::kSegmentLength}.Rotated(angle);
        angle -= 12;
    }
}

eng::GameObject* BuildWhip(eng::World& w) {
    // The box matches the drawn handle: 0.7 + 0.15 = 0.85 high and centred at 0.275, a little
    // above the grip.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kWhipTemplate,
                                                .mass = kHandleMass,
                                                .angularDrag = 0.5f,
                                                .boxSize = {kHandleWidth, kHandleTop - kHandleBottom},
                                                .boxOffset = {0, (kHandleTop + kHandleBottom) / 2}});
    auto* cont = root.object->AddComponent<whipCont>();
    eng::SpriteRenderer* wrap = DrawHandle(w, *root.object);

    // The lash: each segment's origin at its joint with the one before it, hanging straight up.
    eng::Rigidbody2D* previous = root.body;
    // The next joint's place, measured in the previous body's own frame. For the first segment
    // that is the handle's top at 0.7, and after it the length of one segment.
    float previousLength = kHandleTop;
    for (int k = 0; k < whip::kSegments; ++k) {
        auto* seg = AddPoint(w, *root.object, "Lash " + std::to_string(k + 1),
                             {0, kHandleTop + whip::kSegmentLength * static_cast<float>(k), 0});
        seg->SetTag("arme");
        auto* body = seg->AddComponent<eng::Rigidbody2D>();
        body->SetMass(Along(k, kMassRoot, kMassTip));
        body->SetDrag(0.3f);
        body->SetAngularDrag(0.5f);
        auto* box = seg->AddComponent<eng::BoxCollider2D>();
        box->SetSize({Along(k, kThickRoot, kThickTip), whip::kSegmentLength});
        // The segment's origin is its joint and not its middle, so the box is moved up by half its
        // length.
        box->SetOffset({0, whip::kSegmentLength / 2});
        if (k == whip::kSegments - 1) {
            auto* tip = seg->AddComponent<eng::CircleCollider2D>();
            tip->SetRadius(kTipRadius);
            tip->SetOffset({0, whip::kSegmentLength});
            // A bullet body gets continuous collision detection. The end of the lash is small and
            // swings fastest, and could otherwise pass through a target between two steps.
            body->SetBullet(true);
        }
        auto* joint = seg->AddComponent<eng::HingeJoint2D>();
        joint->SetAnchor({});
        // Automatic anchoring must be off, or the engine would work out the connected anchor
        // itself in place of the one set next.
        joint->autoConfigureConnectedAnchor = false;
        joint->SetConnectedAnchor({0, previousLength});
        joint->SetConnectedBody(previous);
        joint->SetUseLimits(true);
        // The limit applies to each joint, so bends add up along the lash: three joints can turn
        // it by up to 120 degrees.
        joint->SetLimits({-kBend, kBend});
        DrawSegment(w, *seg, k);
        // The inner segments get no contact part, so when kFirstStriking is above 0, colWeap is
        // shorter than rbs and the two do not share indices.
        if (k >= whip::kFirstStriking)
            cont->colWeap.push_back(AddContact(*seg, {.damage = whip::kDamage,
                                                      .chocpowerWeapon = 2,
                                                      .chocpowerTete = 3,
                                                      .chocpowerMember = 4,
                                                      .chocpowerSmallMember = 4}));
        // Segments are stored from the handle outwards. The body then becomes the next joint's
        // partner, so this has to follow the joint set-up above.
        cont->rbs.push_back(body);
        previous = body;
        previousLength = whip::kSegmentLength;
    }

    cont->colSch = &WhipColours();
    cont->RbBase = root.body;
    cont->maniement = whip::kManiement;
    // No ability and no contact are passed: the whip has several contact parts, which the
    // controller returns from colWeap through ContactParts.
    BindController(*cont, root, {.data = &WhipWeaponData(), .indicator = wrap});
    return root.object;
}

void RegisterWhipTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kWhipTemplate), BuildWhip);
}

}  // namespace game
