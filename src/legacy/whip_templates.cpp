// The object templates of the whip and the grapple hook, and how a scene joins each to its
// carrier.
#include <string>

#include "legacy/fouet.h"
#include "legacy/grappin.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

// Moves a named part of the weapon onto a limb of the carrier, at a local pose.
void OntoLimb(eng::GameObject& weapon, std::string_view part, eng::GameObject* limb, Vec2 at,
              float rotation) {
    eng::GameObject* o = PartNamed(weapon, part);
    if (!o || !limb) return;
    o->transform().SetParent(&limb->transform(), false);
    o->transform().SetLocalPosition(eng::Vec3(at));
    o->transform().SetLocalRotation(rotation);
}

// ---------------- fouet ----------------
// The tip is light and damped and falls gently, so that the cubic pull of a far target point
// throws it out fast without ever running away, and at rest it hangs a few units below the hand.
constexpr float kTipMass = 0.5f, kTipDrag = 4, kTipGravity = 0.3f;

eng::GameObject* BuildFouet(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyFouet", kTipMass, 2);
    auto* rb = root->GetComponent<eng::Rigidbody2D>();
    rb->SetDrag(kTipDrag);
    rb->SetGravityScale(kTipGravity);
    rb->SetBullet(true);
    Circle(root, 0.28f);
    Contact(root, 0.06f, {2, 3, 4, 4});
    Picture(w, root, "Tip",
            Sprite::Polygon({{-0.3f, 0}, {0, 0.22f}, {0.3f, 0}, {0, -0.22f}}).WithOutline(kOutline), kLeather,
            {}, 3);
    Picture(w, root, "Cracker", Sprite::Circle(0.2f), kGold, {}, 4);
    Picture(w, root, "Handle", Sprite::Capsule({0.16f, 0.8f}).WithOutline(kOutline), kWoodDark, {}, 2);

    auto* s = root->AddComponent<fouet>();
    s->rb = rb;
    s->speed = 600;
    s->filDuYoyo = Line(w, root, "Whip", 0.09f, kLeather, true, 1);
    s->filDuYoyo->endWidth = 0.04f;
    s->filDuYoyo->SetPositions({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    s->YOYO = Node(w, root, "YOYO");
    s->TrailYOYO = Trail(w, s->YOYO, "Trail", colours::kWhite, 0.3f);
    s->ImageIsReady = Indicator(w, root, {}, 0.16f, colours::kDeepBlue);

    // The crack's knock-back bubble around the tip, aimed at enemy bodies.
    auto* bubble = Node(w, root, "KnockBack");
    s->KnockBackTaille = Circle(bubble, 1, {}, true);
    s->KnockBack = bubble->AddComponent<eng::PointEffector2D>();
    s->KnockBack->colliderMask = EnemyBodiesOfTeam0();
    BindableEffect(bubble);
    return root;
}

void WireFouet(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<fouet>();
    WireCommon(*s, m);
    s->IsBlue = m.isBlue();
    eng::GameObject* hand = m.carrier.Part(bp::kHand1);
    s->Bras = &hand->transform();
    OntoLimb(weapon, "Handle", hand, {0, -0.3f}, 0);
    weapon.transform().SetPosition(hand->transform().position() + eng::Vec3(0.6f, -2, 0));
}

// ---------------- grappin ----------------

eng::GameObject* BuildGrappin(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyGrappin", grappin::kMass, grappin::kAngularDrag);
    Circle(root, 0.25f);
    Contact(root, 0.04f, {1, 1, 2, 2});
    const Sprite hook =
        Sprite::Polygon(
            {{-0.3f, -0.2f}, {0, 0.35f}, {0.3f, -0.2f}, {0.15f, -0.05f}, {0, 0.1f}, {-0.15f, -0.05f}})
            .WithOutline(kOutline);
    root->AddComponent<eng::SpriteRenderer>()->sprite = hook;
    root->GetComponent<eng::SpriteRenderer>()->color = kSteel;
    root->GetComponent<eng::SpriteRenderer>()->sortingOrder = 4;

    auto* s = root->AddComponent<grappin>();
    s->speed = -15;
    s->shoot = 3.5f;
    s->PowerAbility = Sound("whoosh");
    s->GrabShoot = root;
    s->filDuGrappin = Line(w, root, "Rope", 0.06f, Color::Rgb8(214, 196, 150), true, 0);

    // The launcher and the hook resting on it, held in the hand.
    auto* launcher = Node(w, root, "Launcher");
    Picture(w, launcher, "Body", Sprite::RoundedBox({0.32f, 0.9f}, 0.1f).WithOutline(kOutline), kIron,
            {0, -0.25f}, 2);
    Picture(w, launcher, "Barrel", Sprite::RoundedBox({0.2f, 0.35f}, 0.05f).WithOutline(kOutline), kSteelDark,
            {0, -0.85f}, 3);
    auto* onGun = Node(w, root, "GrabStatic");
    Circle(onGun, 0.22f);
    auto* shown = onGun->AddComponent<eng::SpriteRenderer>();
    shown->sprite = hook;
    shown->color = kSteel;
    shown->sortingOrder = 4;
    s->GrabStatic = onGun;
    return root;
}

void WireGrappin(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<grappin>();
    WireCommon(*s, m);
    eng::GameObject* hand = m.carrier.Part(bp::kHand1);
    s->bras = hand->GetComponent<eng::Rigidbody2D>();
    OntoLimb(weapon, "Launcher", hand, {}, 0);
    OntoLimb(weapon, "GrabStatic", hand, {0, -1.2f}, 180);
    weapon.transform().SetPosition(hand->transform().position() + eng::Vec3(0, -1.2f, 0));
}

}  // namespace

const ScriptDef kFouetScript{"legacy-whip", "LegacyFouet", BuildFouet, WireFouet, 7};
const ScriptDef kGrappinScript{"legacy-grapple", "LegacyGrappin", BuildGrappin, WireGrappin, 7};

}  // namespace game::legacy
