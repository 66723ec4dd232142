// The object templates of the jet hammer and the pickaxe, and how a scene joins each to its carrier.
#include <string>

#include "arena/hazards/block_pieces.h"
#include "legacy/hammer.h"
#include "legacy/pioche.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/style.h"
#include "state/layers.h"
#include "weapons/kit/switches.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

// ---------------- Hammer ----------------
// The handle lies along its x axis; its striking box is thin because the handle is scaled down
// across (its pictures are scaled back up).
constexpr float kHandleThin = 0.3f;
// Distance from the grip to the head along the handle. It sets both the head's position and the
// shaft's length, so the two stay in step when it changes.
constexpr float kHeadAt = 2.3f;

eng::GameObject* BuildHammer(eng::World& w) {
    auto* root = w.CreateObject("LegacyHammer");
    root->SetLayer(layers::kWeapon[0]);

    auto* handle = Node(w, root, "Manche");
    // Hammer::OnCollisionEnter2D() tells a weapon from other parts by this tag, so both the handle
    // and the head carry it.
    handle->SetTag("arme");
    handle->transform().SetLocalScale({1, kHandleThin, 1});
    auto* handleBody = Body(handle, 0.6f, 1, 0, 1);
    // The size has to be kHandleRest, because the script returns the box to that value after a
    // strike. Shifted by half its length, it runs from the grip at 0 to 2.13; its height of 1
    // becomes 0.3 under the handle's scale.
    Box(handle, Hammer::kHandleRest, {Hammer::kHandleRest.x * 0.5f, 0});
    Grip(handle, {0, 0});
    Contact(handle, 0.06f, {2, 3, 4, 4});
    auto* look = Node(w, handle, "Look");
    look->transform().SetLocalScale({1, 1 / kHandleThin, 1});
    // A length of 2.5 centred on 1.05 runs from -0.2, just behind the grip, to 2.3, the middle of
    // the head.
    Picture(w, look, "Shaft", Sprite::Capsule({kHeadAt + 0.2f, 0.2f}).WithOutline(kOutline), kWoodDark,
            {kHeadAt * 0.5f - 0.1f, 0}, 1);
    auto* gaugeFrame = Node(w, look, "GaugeFrame", {0.15f, 0}, 90);
    gaugeFrame->transform().SetLocalScale({0.55f, 0.55f, 1});

    // A sibling of the handle and not its child, so the handle's thin scale does not flatten it.
    // The fixed joint below is what holds the two bodies together, which is why the handle's body
    // is made first.
    auto* head = Node(w, root, "Tete", {kHeadAt, 0});
    head->SetTag("arme");
    auto* headBody = Body(head, 1.2f, 1, 0, 1);
    Box(head, {0.9f, 1.4f});
    head->AddComponent<eng::FixedJoint2D>()->SetConnectedBody(handleBody);
    Contact(head, 0.13f, {3, 5, 6, 6});
    Picture(w, head, "Block", Sprite::RoundedBox({0.9f, 1.4f}, 0.15f).WithOutline(kOutline), kIron, {}, 3);
    Picture(w, head, "Band", Sprite::RoundedBox({0.96f, 0.3f}, 0.08f).WithOutline(kOutline), kGold, {}, 4);
    // The same triangle is used twice, the lower one turned by 180 degrees so that the pair
    // mirrors across the head.
    for (float s : {-1.0f, 1.0f})
        Picture(w, head, "Nozzle", Sprite::Triangle({0.5f, 0.35f}).WithOutline(kOutline), kSteelDark,
                {0, s * 0.85f}, 2, s > 0 ? 0 : 180);

    // The script sits on the handle, one level below the root, and WireHammer() depends on that
    // when it searches the children.
    auto* s = handle->AddComponent<Hammer>();
    s->rbSword = headBody;
    s->manche = handleBody;
    // The steady part of the pull in Hammer::Aim(). The part that grows with the angle, 20 per
    // degree, equals it at 45 degrees off the aim.
    s->maniment = 900;
    s->speed2 = 8000;
    s->PowerAbility = Sound("jet");
    s->SwordCharge = Line(w, gaugeFrame, "SwordCharge", 0.2f, Color{0.3f, 0.9f, 1, 1}, false, 5);
    auto* gaz = Node(w, head, "Gaz");
    Flames(w, gaz, "Jet", kFireCore, kFire, 0.45f, 220);
    // Dark until Fire() shows it; FixedUpdate() hides it again when the gauge runs dry.
    gaz->SetActive(false);
    s->Gaz = gaz;
    return root;
}

void WireHammer(eng::GameObject& weapon, const Mount& m) {
    // The search includes inactive objects, so a weapon that is still switched off can be wired.
    // The result is used unchecked: the weapon must come from BuildHammer().
    auto* s = weapon.GetComponentInChildren<Hammer>(true);
    WireCommon(*s, m);
    // Hammer::Start() looks up the Jambe components on these two objects, so they have to be set
    // before it runs.
    s->Jambe1 = m.carrier.Part(bp::kLeg1);
    s->Jambe2 = m.carrier.Part(bp::kLeg2);
    // The chest takes the launch and its velocity drives the jet; the pelvis is there to have its
    // rotation frozen along with it during a strike.
    s->corps = m.carrier.Body(bp::kChest);
    s->corps_sec = m.carrier.Body(bp::kPelvis);
    s->playDir = m.carrier.pd;
    s->bras = m.carrier.Body(bp::kArm1);
    s->main = m.carrier.Body(bp::kHand1);
    // The grip is looked up on the script's own object because BuildHammer() puts it on the
    // handle, while the object handed over to be held is the whole weapon.
    HoldIn(weapon, *GripOf(*s->gameObject()), *m.carrier.Body(bp::kHand1));
}

// ---------------- Pioche ----------------
constexpr float kPickHead = -2.0f;

// An icon of the logo bubble, shown while its power is the next one.
eng::GameObject* LogoIcon(eng::World& w, eng::GameObject* logo, const char* name) {
    auto* icon = Node(w, logo, name);
    icon->SetActive(false);
    return icon;
}

eng::GameObject* BuildTnt(eng::World& w, eng::GameObject* parent) {
    const ShotDef charge{
        .size = {0.6f, 0.9f}, .round = false, .mass = 0.6f, .gravity = 1, .damage = 0.02f, .lifeTicks = 75};
    auto* tnt = Shot(w, parent, "Tnt", charge);
    // Three sticks 0.2 wide, centred 0.2 apart, fill -0.3 to 0.3, the 0.6 width given to the
    // charge.
    for (float x : {-0.2f, 0.0f, 0.2f})
        Picture(w, tnt, "Stick", Sprite::RoundedBox({0.2f, 0.9f}, 0.06f).WithOutline(0.03f),
                Color::Rgb8(214, 40, 40), {x, 0}, 14);
    Picture(w, tnt, "Tape", Sprite::Box({0.66f, 0.18f}), Color::Rgb8(40, 30, 30), {0, 0.15f}, 15);
    Flames(w, tnt, "Fuse", kFireCore, kFire, 0.05f, 60)->transform().SetLocalPosition({0.1f, 0.55f, 0});
    const BlastDef boom{.radius = 3.2f, .damage = 0.2f, .push = 2500, .lifeTicks = 16, .sparks = 70};
    // The blast is no part of the ShotDef: it is a separate object made under the charge, and this
    // component receives both it and the sound.
    auto* end = tnt->AddComponent<activeWhenDesactivate>();
    end->ObjectActivable = Blast(w, tnt, "TntBlast", boom);
    end->RotAdapt = false;
    end->sound = true;
    end->SoundEnd = Sound("explosion");
    return tnt;
}

eng::GameObject* BuildRock(eng::World& w, eng::GameObject* parent) {
    // The shape flag is left at its default here, while the TNT switches round off for its upright
    // box. The stone's corners stay within 0.9 of the centre on both axes, matching the size of
    // 1.8.
    const ShotDef boulder{.size = {1.8f, 1.8f},
                          .mass = 6,
                          .gravity = 1,
                          .damage = 0.1f,
                          .knock = {2, 3, 4, 4},
                          .lifeTicks = 250};
    auto* rock = Shot(w, parent, "Rock", boulder);
    Picture(w, rock, "Stone",
            Sprite::Polygon({{-0.9f, -0.3f},
                             {-0.5f, -0.85f},
                             {0.4f, -0.9f},
                             {0.9f, -0.2f},
                             {0.7f, 0.6f},
                             {0, 0.9f},
                             {-0.7f, 0.6f}})
                .WithOutline(0.07f),
            Color::Rgb8(128, 120, 114), {}, 14);
    Picture(w, rock, "Facet", Sprite::Polygon({{-0.5f, 0.1f}, {0.1f, -0.4f}, {0.5f, 0.3f}, {0, 0.6f}}),
            Color::Rgb8(160, 152, 146), {}, 15);
    // Order 13 puts the glow behind the stone at 14, so only a rim of it shows, tinted to tell
    // whose rock it is by look.
    TintByLook(Picture(w, rock, "Glow", Sprite::Circle(2.1f), Color{1, 1, 1, 0.35f}, {}, 13));
    BindableEffect(rock);
    return rock;
}

eng::GameObject* BuildPiston(eng::World& w, eng::GameObject* parent) {
    const pieces::BlockLook look{eng::style::kGround, eng::style::kGroundTop,
                                 eng::Color::Rgb8(112, 108, 128)};
    auto* piston = pieces::Piston(w, parent, look, {}, 0);
    // The same 250 that the rock gets as lifeTicks. The piston is no Shot(), so it needs its own
    // component for this and is switched off by hand below.
    piston->AddComponent<DestroyInTime>()->timeToDesactive = 250;
    piston->SetActive(false);
    return piston;
}

eng::GameObject* BuildPioche(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyPioche", 0.9f, 1);
    // The grip is at the origin and the head hangs 2 below it. This box covers the shaft from 0.1
    // down to -2.1, and the next one lays the head across its lower end.
    Box(root, {0.16f, 2.2f}, {0, kPickHead * 0.5f});
    Box(root, {2.2f, 0.35f}, {0, kPickHead});
    Grip(root, {0, 0});
    Picture(w, root, "Shaft", Sprite::Capsule({0.17f, 2.4f}).WithOutline(kOutline), kWood,
            {0, kPickHead * 0.5f}, 1);
    // The points are offsets from kPickHead, so the drawing moves with the head's box. Its tips
    // reach 1.15 to either side, 0.05 beyond that box.
    Picture(w, root, "Pick",
            Sprite::Polygon({{-1.15f, kPickHead - 0.25f},
                             {-0.3f, kPickHead + 0.18f},
                             {0.3f, kPickHead + 0.18f},
                             {1.15f, kPickHead - 0.25f},
                             {0.3f, kPickHead - 0.12f},
                             {-0.3f, kPickHead - 0.12f}})
                .WithOutline(kOutline),
            kSteel, {}, 3);
    Contact(root, 0.09f, {2, 3, 4, 4});

    auto* s = root->AddComponent<Pioche>();
    s->maniment = 1500;
    s->PowerAbility = Sound("crunch");
    s->symboleUlt = Picture(w, root, "Cooling", Sprite::Circle(0.32f).WithOutline(0.04f), colours::kGrey,
                            {0, kPickHead}, 6);
    s->symboleUlt->SetEnabled(false);
    auto* logo = Node(w, root, "Logo", {0, 0.95f});
    Picture(w, logo, "Bubble", Sprite::Circle(0.9f).WithOutline(0.05f), Color{1, 1, 1, 0.85f}, {}, 20);
    // An icon is visible only while both it and this bubble are active, so the bubble and the
    // choice of icon can be switched separately.
    logo->SetActive(false);
    s->Logo = logo;
    s->TntLogo = LogoIcon(w, logo, "TntLogo");
    Picture(w, s->TntLogo, "Stick", Sprite::RoundedBox({0.22f, 0.5f}, 0.05f), Color::Rgb8(214, 40, 40), {},
            21);
    s->RockLogo = LogoIcon(w, logo, "RockLogo");
    Picture(w, s->RockLogo, "Stone", Sprite::Circle(0.5f), Color::Rgb8(128, 120, 114), {}, 21);
    s->PistonLogo = LogoIcon(w, logo, "PistonLogo");
    Picture(w, s->PistonLogo, "Head", Sprite::RoundedBox({0.24f, 0.5f}, 0.05f), Color::Rgb8(255, 170, 40),
            {0.1f, 0}, 21);
    Picture(w, s->PistonLogo, "Rod", Sprite::Box({0.3f, 0.1f}), kSteelDark, {-0.1f, 0}, 21);

    s->Tnt = BuildTnt(w, root);
    s->Rock = BuildRock(w, root);
    s->Piston = BuildPiston(w, root);
    // Find() goes by name and its result is used unchecked, so the piston must keep a direct child
    // called Head.
    s->PistonMovible = s->Piston->transform().Find("Head")->gameObject();
    s->ob = {s->Tnt, s->Rock, s->Piston};
    return root;
}

void WirePioche(eng::GameObject& weapon, const Mount& m) {
    // Here the script is on the root itself, so no search through the children is needed.
    WireCommon(*weapon.GetComponent<Pioche>(), m);
    HoldInFirstHand(weapon, m);
}

}  // namespace

// Builder and wiring form a pair: WireHammer() expects its script below the root and WirePioche()
// on it, so swapping them would end in a null script being used.
const ScriptDef kHammerScript{"legacy-hammer", "LegacyHammer", BuildHammer, WireHammer, 6};
const ScriptDef kPiocheScript{"legacy-pickaxe", "LegacyPioche", BuildPioche, WirePioche, 6};

}  // namespace game::legacy
