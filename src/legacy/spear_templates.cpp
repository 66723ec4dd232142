// The object templates of the spear, the lollipop and the ice cream, and how a scene joins each
// to its carrier.
#include <string>

#include "fighter/player_direction.h"
#include "legacy/ice_cream.h"
#include "legacy/lancier.h"
#include "legacy/lollipop.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/status_contacts.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

// ---------------- Lancier ----------------
constexpr float kSpearButt = 1.2f, kSpearTip = -3.4f;

// Lays the spear along the y axis with the grip at the origin, the butt at 1.2 and the tip at
// -3.4, so that moving either constant carries the collider, the pictures and the effects with it.
// The side effects and the stone block are built here once and handed to the script as pointers;
// whatever belongs to a fighter waits for WireLancier.
eng::GameObject* BuildLancier(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyLancier", 0.9f, 0.5f);
    // Subtracting the negative tip gives the full length, 4.6, and half the sum gives the centre,
    // -1.1.
    Box(root, {0.18f, kSpearButt - kSpearTip}, {0, (kSpearButt + kSpearTip) * 0.5f});
    Grip(root, {0, 0});
    // The shaft is 0.5 shorter than the collider and its centre is 0.25 higher, at -0.85. It
    // therefore stops at -2.9, inside the head, which starts at -2.65.
    Picture(w, root, "Shaft", Sprite::Capsule({0.15f, kSpearButt - kSpearTip - 0.5f}).WithOutline(kOutline),
            kWood, {0, (kSpearButt + kSpearTip + 0.5f) * 0.5f}, 1);
    // The points are already in the weapon's own coordinates, hence the empty offset.
    Picture(w, root, "Head",
            Sprite::Polygon({{-0.2f, kSpearTip + 0.75f}, {0.2f, kSpearTip + 0.75f}, {0, kSpearTip}})
                .WithOutline(kOutline),
            kSteel, {}, 3);
    // Centred at -2.6, the collar covers the seam where the head's base meets the shaft.
    Picture(w, root, "Collar", Sprite::RoundedBox({0.26f, 0.14f}, 0.05f).WithOutline(kOutline), kGold,
            {0, kSpearTip + 0.8f}, 4);
    Contact(root, 0.11f, {2, 3, 5, 4});

    auto* s = root->AddComponent<Lancier>();
    s->maniment = 1500;
    s->ReculLance = 300;
    s->PowerAbility = Sound("zap");
    s->symboleUlt = Indicator(w, root, {0, kSpearTip + 1.1f}, 0.24f, colours::kBlack);
    s->symboleUlt2 = Indicator(w, root, {0, kSpearButt - 0.3f}, 0.24f, colours::kBlack);
    // Shares its place with symboleUlt2 near the butt, and starts switched off.
    auto* sparks = Node(w, root, "ElectricIndic", {0, kSpearButt - 0.3f});
    TintByLook(Flames(w, sparks, "Sparks", Color{1, 1, 1, 1}, kElectric, 0.2f, 30));
    BindableEffect(sparks);
    sparks->SetActive(false);
    s->ElectricIndic = sparks;

    // The electric patch along the spear: it hurts and stuns what it touches while the spear spins.
    auto* patch = Node(w, root, "ElectricPatch");
    patch->SetLayer(layers::kAbility[0]);
    // Wider than the spear, 1.2 against 0.18, and 0.6 longer about the same centre, so it reaches
    // 0.3 past both the butt and the tip.
    Box(patch, {1.2f, kSpearButt - kSpearTip + 0.6f}, {0, (kSpearButt + kSpearTip) * 0.5f}, true);
    auto* blade = patch->AddComponent<elecBlade>();
    blade->DAMAGE = 0.07f;
    // Three flames spaced one unit apart spread the crackle over the lower part of the spear, from
    // -0.6 to -2.6.
    for (float y : {-0.6f, -1.6f, -2.6f}) {
        auto* crackle = Flames(w, patch, "Crackle", Color{1, 1, 1, 1}, kElectric, 0.3f, 60);
        crackle->transform().SetLocalPosition({0, y, 0});
        TintByLook(crackle);
    }
    patch->AddComponent<DestroyInTime>()->timeToDesactive = 100;
    BindableEffect(patch);
    // Switched off once its parts are in place; the script holds the pointer through
    // ElectricPatch.
    patch->SetActive(false);
    s->ElectricPatch = patch;

    // A square block of 1.5, matching the Stone picture below; change the two sizes together or
    // the look and the collision drift apart.
    const ShotDef block{.size = {1.5f, 1.5f},
                        .round = false,
                        .mass = 3,
                        .gravity = 1,
                        .damage = 0.1f,
                        .knock = {3, 4, 5, 5},
                        .lifeTicks = 150};
    auto* montagne = Shot(w, root, "Montagne", block);
    Picture(w, montagne, "Stone", Sprite::RoundedBox({1.5f, 1.5f}, 0.2f).WithOutline(0.07f),
            Color::Rgb8(126, 116, 108), {}, 14);
    TintByLook(Picture(w, montagne, "Rune", Sprite::Triangle({0.7f, 0.7f}), Color{1, 1, 1, 0.8f}, {}, 15));
    // Looks up the child by the name given in the line above and uses the result unchecked, so
    // both strings must change together.
    BindableEffect(montagne->transform().Find("Rune")->gameObject());
    s->Montagne = montagne;
    s->ob = {montagne};
    return root;
}

// The template knows no fighter, so the arms, the direction reader and the side are filled in
// here, for each carrier. The spear must come from BuildLancier, as the script is used without a
// null check.
void WireLancier(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Lancier>();
    WireCommon(*s, m);
    s->isBlue = m.isBlue();
    s->Bras = m.carrier.Body(bp::kArm1);
    s->AutreBras = m.carrier.Body(bp::kArm2);
    s->DirPlayer2 = m.carrier.pd;
    HoldInFirstHand(weapon, m);
}

// ---------------- Lollipop ----------------
constexpr float kStick = 2.0f;

// Builds the lollipop downwards from the grip at the origin: the stick runs to -2 and the candy is
// centred 0.4 further, at -2.4. The punch and charge effects use that same centre, so kStick moves
// them all together.
eng::GameObject* BuildLollipop(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyLollipop", 0.6f, 1);
    Box(root, {0.12f, kStick}, {0, -kStick * 0.5f});
    Circle(root, 0.55f, {0, -kStick - 0.4f});
    Grip(root, {0, 0});
    // Drawn 0.2 longer than its collider, from 0.1 to -2.1, so the stick visibly runs into the
    // candy.
    Picture(w, root, "Stick", Sprite::Capsule({0.12f, kStick + 0.2f}).WithOutline(0.02f),
            Color::Rgb8(245, 240, 230), {0, -kStick * 0.5f}, 1);
    auto* candy = Picture(w, root, "Candy", Sprite::Circle(1.2f).WithOutline(0.05f), Lollipop::kCandyOwn,
                          {0, -kStick - 0.4f}, 3);
    auto* shine =
        Picture(w, root, "Highlight", Sprite::Circle(0.4f), colours::kWhite, {-0.2f, -kStick - 0.2f}, 4);
    Picture(w, root, "Swirl", Sprite::Circle(0.75f).WithOutline(0.06f), Color{1, 1, 1, 0.15f},
            {0, -kStick - 0.4f}, 4);
    Contact(root, Lollipop::kDamage, {3, 4, 6, 5});

    auto* s = root->AddComponent<Lollipop>();
    // The script receives the candy and its highlight; the swirl is left out and keeps the colour
    // given here.
    s->gunsprite = {candy, shine};
    // The CollisionWeapon has to be on the root by this point, so this stays after the calls that
    // fit out the weapon.
    s->weapData = root->GetComponent<CollisionWeapon>();
    s->maniment = 1400;
    s->dashAbility = Sound("whoosh");
    s->prepShot = Sound("boing");
    s->Shot = Sound("explosion");
    auto* punch = Node(w, root, "effectPunch", {0, -kStick - 0.4f});
    TintByLook(Trail(w, punch, "Streak", Color{1, 1, 1, 1}, 1.1f));
    BindableEffect(punch);
    punch->SetActive(false);
    s->effectPunch = punch;
    auto* charge = Node(w, root, "effectShot", {0, -kStick - 0.4f});
    TintByLook(Flames(w, charge, "Charge", Color{1, 1, 1, 1}, Color::Rgb8(255, 120, 200), 0.5f, 120));
    BindableEffect(charge);
    // Like the punch effect, the charge stays off until something activates it.
    charge->SetActive(false);
    s->effectShot = charge;

    const ShotDef candyBlast{
        .size = {1.0f, 1.0f}, .mass = 0.3f, .damage = 0.15f, .knock = {3, 5, 6, 6}, .lifeTicks = 40};
    auto* shot = Shot(w, root, "blast", candyBlast);
    Picture(w, shot, "Ball", Sprite::Circle(1.0f).WithOutline(0.05f), Color::Rgb8(255, 90, 170), {}, 14);
    TintByLook(Trail(w, shot, "Trail", Color{1, 1, 1, 1}, 0.9f));
    // Depends on the name "Trail" given just above, again without a null check.
    BindableEffect(shot->transform().Find("Trail")->gameObject());
    // The script holds the shot by its body here, while remove below lists the same shot as an
    // object.
    s->blast = shot->GetComponent<eng::Rigidbody2D>();
    s->remove = {shot};
    return root;
}

// Needs more of the fighter than the other two weapons: head, chest, pelvis, arm and hand, besides
// its life and direction parts. carrier.pd is dereferenced for pieds and corps, so the carrier
// must have one; WireLancier merely copies that pointer.
void WireLollipop(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Lollipop>();
    WireCommon(*s, m);
    s->PlayerParent = m.carrier.root;
    s->Corps = m.carrier.Body(bp::kChest);
    s->bras = m.carrier.Body(bp::kArm1);
    s->main = m.carrier.Body(bp::kHand1);
    s->Playdir = m.carrier.pd;
    s->Tete = m.carrier.Body(bp::kHead);
    s->pied = m.carrier.pd->pieds;
    s->parts = {m.carrier.Body(bp::kChest), m.carrier.Body(bp::kPelvis)};
    s->equi = m.carrier.pd->corps;
    s->CharData = m.carrier.hp;
    HoldInFirstHand(weapon, m);
}

// ---------------- IceCream ----------------

eng::GameObject* BuildIceCream(eng::World& w) {
    // The cone's point sits just above the grip and opens downwards to -1.1, where the scoops
    // begin. The circle below is centred at -1.5, between the scoops at -1.4 and -1.95, so contact
    // follows the ice and not the cone.
    auto* root = WeaponRoot(w, "LegacyIceCream", 0.5f, 1);
    Circle(root, 0.5f, {0, -1.5f});
    Grip(root, {0, 0});
    Picture(w, root, "Cone",
            Sprite::Polygon({{0, 0.1f}, {-0.42f, -1.1f}, {0.42f, -1.1f}}).WithOutline(kOutline),
            Color::Rgb8(222, 170, 100), {}, 2);
    Picture(w, root, "Scoop", Sprite::Circle(0.95f).WithOutline(kOutline), Color::Rgb8(255, 200, 220),
            {0, -1.4f}, 3);
    Picture(w, root, "Scoop 2", Sprite::Circle(0.7f).WithOutline(kOutline), Color::Rgb8(170, 230, 255),
            {0.1f, -1.95f}, 4);
    Contact(root, 0.07f, {2, 3, 4, 4});

    auto* s = root->AddComponent<IceCream>();
    s->maniment = 1300;
    s->PowerAbility = Sound("crunch");
    s->symboleUlt = Indicator(w, root, {0, -1.4f}, 0.24f, colours::kCyan);

    // No knock is given, so this shot keeps ShotDef's default, unlike the spear's stone block.
    const ShotDef ice{
        .size = {1.3f, 1.3f}, .round = false, .mass = 1, .gravity = 1, .damage = 0.08f, .lifeTicks = 160};
    auto* block = Shot(w, root, "Montagne", ice);
    Picture(w, block, "Ice", Sprite::RoundedBox({1.3f, 1.3f}, 0.15f).WithOutline(0.06f), kIce.WithAlpha(0.9f),
            {}, 14);
    Picture(w, block, "Glint", Sprite::Polygon({{-0.45f, 0.45f}, {0, 0.45f}, {-0.45f, 0}}),
            Color{1, 1, 1, 0.8f}, {}, 15);
    // A touch a little beyond the block freezes the first fighter it reaches, and the block melts.
    auto* frost = Node(w, block, "Frost");
    // At 1.6 against the block's 1.3, the box reaches 0.15 beyond each side. It sits on the Frost
    // child, while the GlaciatEffect sits on the block itself.
    Box(frost, {1.6f, 1.6f}, {}, true);
    block->AddComponent<GlaciatEffect>()->TimeCongel = 90;
    TintByLook(Sparks(w, frost, "Shards", 1.2f, kIce, 20));
    BindableEffect(frost);
    s->Montagne = block;
    s->ob = {block};
    return root;
}

// Takes just the common wiring, the side and the hand, as no body part of the fighter is passed to
// this script.
void WireIceCream(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<IceCream>();
    WireCommon(*s, m);
    s->isBlue = m.isBlue();
    HoldInFirstHand(weapon, m);
}

}  // namespace

// In each entry the second string repeats the name its builder passes to WeaponRoot, and the two
// functions must belong to the same script type, since the wiring fetches it from the built
// object.
const ScriptDef kLancierScript{"legacy-spear", "LegacyLancier", BuildLancier, WireLancier, 6};
const ScriptDef kLollipopScript{"legacy-lollipop", "LegacyLollipop", BuildLollipop, WireLollipop, 4};
const ScriptDef kIceCreamScript{"legacy-ice-cream", "LegacyIceCream", BuildIceCream, WireIceCream, 6};

}  // namespace game::legacy
