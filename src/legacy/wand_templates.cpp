// The object templates of the wand, the harp and the guitar, and how a scene joins each to its
// carrier. The spells' pooled objects lie loose in the scene (the scene detaches them).
#include <string>

#include "legacy/baguette.h"
#include "legacy/guitarre.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "state/layers.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

constexpr int kSpellPool = 3;
constexpr Color kMagic = Color::Rgb8(190, 120, 255);

// The three spells' pools: magic arrows, crates and teleport orbs.
void SpellPools(eng::World& w, eng::GameObject* root, Baguette& s) {
    // Each pass builds one object per spell, so after three passes index i stands for the same
    // round of building in all three pools. The objects are created under the weapon root and stay
    // there until LoosePools runs.
    for (int i = 0; i < kSpellPool; ++i) {
        const ShotDef bolt{
            .size = {0.4f, 0.4f}, .mass = 0.3f, .damage = 0.08f, .knock = {2, 3, 4, 4}, .lifeTicks = 70};
        auto* a = Shot(w, root, "Arrow", bolt);
        // Only the arrow gets this component; the crate and the orb are built without it.
        a->AddComponent<DestroyOnHit>()->TimeDestroy = 0.02f;
        // The dart points along +x: its tip is at 0.45 and its notch at -0.2. Turning the arrow to
        // its flight direction therefore needs no extra offset.
        Picture(
            w, a, "Dart",
            Sprite::Polygon({{0.45f, 0}, {-0.35f, 0.16f}, {-0.2f, 0}, {-0.35f, -0.16f}}).WithOutline(0.02f),
            colours::kRed, {}, 14);
        TintByLook(Trail(w, a, "Sparkle", colours::kWhite, 0.35f));
        s.arrow.push_back(a);

        // The crate is the one shot with a box collider, and its 1.1 by 1.1 size matches the
        // picture below. Change both together, or the crate will touch things where nothing is
        // drawn.
        const ShotDef crate{.size = {1.1f, 1.1f},
                            .round = false,
                            .mass = 1.2f,
                            .gravity = 1,
                            .damage = 0.1f,
                            .knock = {3, 4, 5, 5},
                            .lifeTicks = 140};
        auto* c = Shot(w, root, "Caisse", crate);
        Picture(w, c, "Crate", Sprite::RoundedBox({1.1f, 1.1f}, 0.08f).WithOutline(0.05f), kWood, {}, 14);
        // Turned by 45, the 1.2 by 0.18 plank reaches about 0.49 from the centre on each axis,
        // inside the crate's half width of 0.55. Order 15 draws it over the crate's 14.
        Picture(w, c, "Plank", Sprite::RoundedBox({1.2f, 0.18f}, 0.04f), kWoodDark, {}, 15, 45);
        s.caisse.push_back(c);

        const ShotDef orb{.size = {0.7f, 0.7f},
                          .mass = 0.4f,
                          .gravity = 0.5f,
                          .damage = 0.07f,
                          .knock = {2, 3, 3, 3},
                          .lifeTicks = 90};
        auto* t = Shot(w, root, "Teleportation", orb);
        Picture(w, t, "Orb", Sprite::Circle(0.7f).WithOutline(0.05f), kMagic, {}, 14);
        TintByLook(Flames(w, t, "Glow", colours::kWhite, kMagic, 0.25f, 70));
        s.Teleportation.push_back(t);
    }
}

void LoosePools(Baguette& s) {
    // The list holds pointers, so the loop walks the script's own pools instead of copying the
    // three containers.
    for (auto* pool : {&s.arrow, &s.caisse, &s.Teleportation})
        for (const auto& o : *pool) kit::Detach(o.get());
}

// Builds both casters on the same script. The harp flag picks the body and is also stored on the
// script. Only the harp sets image and only the wand sets Baguet, so code that uses either has to
// look at harp first.
eng::GameObject* BuildCaster(eng::World& w, const char* name, bool harp) {
    auto* root = WeaponRoot(w, name, 0.4f, 1.5f);
    Grip(root, {0, 0});
    auto* s = root->AddComponent<Baguette>();
    s->harp = harp;
    s->maniment = 1000;
    s->PowerAbilityAttack = Sound("zap");
    s->PowerAbilityShield = Sound("crunch");
    s->PowerAbilityTeleport = Sound("chime");
    if (harp) {
        Box(root, {1.1f, 1.4f}, {0, -0.9f});
        s->image = Picture(
            w, root, "Harp",
            Sprite::Polygon({{-0.5f, -0.1f}, {0.45f, -0.2f}, {0.55f, -1.6f}, {0.1f, -1.3f}, {-0.45f, -1.7f}})
                .WithOutline(0.05f),
            colours::kRed, {}, 2);
        // The four strings stand at x = -0.25, -0.05, 0.15 and 0.35. Each spans y from -0.3 to
        // -1.4, and order 3 puts them over the frame's 2.
        for (int k = 0; k < 4; ++k)
            Picture(w, root, "String", Sprite::Box({0.03f, 1.1f}), Color{1, 1, 1, 0.8f},
                    {-0.25f + 0.2f * static_cast<float>(k), -0.85f}, 3);
    } else {
        // The box runs from y = 0, where the grip is, down to -1.6, so the wand is held by its end
        // and the star at -1.65 sits at the far one.
        Box(root, {0.14f, 1.6f}, {0, -0.8f});
        Picture(w, root, "Stick", Sprite::Capsule({0.12f, 1.7f}).WithOutline(kOutline), kWoodDark, {0, -0.8f},
                2);
        Picture(w, root, "Star", Sprite::Circle(0.3f).WithOutline(0.03f), kGold, {0, -1.65f}, 3);
        // The node shares the star's position, so the trail is drawn from the tip and not from the
        // hand.
        s->Baguet = Node(w, root, "Baguet", {0, -1.65f});
        Trail(w, s->Baguet, "Trail", colours::kRed, 0.35f);
    }
    Contact(root, 0.05f, {2, 2, 3, 3});
    // The pools are stored on the script, so this has to come after the script has been added to
    // the root.
    SpellPools(w, root, *s);
    return root;
}

// A ScriptDef is given builders that take just the world, so these two wrappers fix the name and
// the harp flag.
eng::GameObject* BuildHarp(eng::World& w) {
    return BuildCaster(w, "LegacyHarp", true);
}
eng::GameObject* BuildWand(eng::World& w) {
    return BuildCaster(w, "LegacyWand", false);
}

// The pools are detached before the weapon is put in the hand, because HoldIn moves the weapon and
// would carry along whatever is still its child. The weapon must carry a Baguette, as the pointer
// is used unchecked.
void WireCaster(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Baguette>();
    WireCommon(*s, m);
    LoosePools(*s);
    HoldInFirstHand(weapon, m);
}

// ---------------- Guitarre ----------------

eng::GameObject* BuildGuitarre(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyGuitarre", 0.8f, 1.5f);
    Grip(root, {0, 0});
    Box(root, {0.9f, 2.4f}, {0, -1.1f});
    Picture(w, root, "Neck", Sprite::RoundedBox({0.18f, 1.5f}, 0.05f).WithOutline(kOutline), kWoodDark,
            {0, -0.4f}, 2);
    Picture(w, root, "Body", Sprite::Circle(1.0f).WithOutline(kOutline), Color::Rgb8(210, 60, 50),
            {0, -1.55f}, 3);
    Picture(w, root, "Body 2", Sprite::Circle(0.8f).WithOutline(kOutline), Color::Rgb8(210, 60, 50),
            {0, -0.95f}, 3);
    Picture(w, root, "Hole", Sprite::Circle(0.32f), Color::Rgb8(40, 20, 20), {0, -1.3f}, 4);
    Contact(root, 0.08f, {3, 3, 4, 4});

    auto* s = root->AddComponent<Guitarre>();
    s->maniment = 1100;
    s->PowerAbilityATTACK = Sound("zap");
    s->PowerAbilityMONTE = Sound("jet");
    s->PowerAbilitySTAGNE = Sound("chime");
    s->symboleUlt = Indicator(w, root, {0, -1.55f}, 0.22f, colours::kRed);

    // The laser: a beam out of the guitar, hurting what it crosses, for the time it follows.
    auto* laser = w.CreateObject("Laser", root);
    laser->SetLayer(layers::kAbility[0]);
    // The hit box is 7 long and centred at 3.7, so it covers x from 0.2 to 7.2 and starts just off
    // the grip. The beam picture uses the same length and centre; keep the two in step.
    Box(laser, {7, 0.45f}, {3.7f, 0}, true);
    EnemyArea(laser, 0.05f, 12);
    auto* beam =
        Picture(w, laser, "Beam", Sprite::RoundedBox({7, 0.4f}, 0.2f), Color{1, 1, 1, 0.85f}, {3.7f, 0}, 12);
    beam->sortingLayerName = "Foreground";
    TintByLook(beam);
    laser->AddComponent<DestroyInTime>()->timeToDesactive = 88;
    BindableEffect(laser);
    // The laser is switched off once it is fully set up, so a freshly built guitar does not start
    // with its beam burning.
    laser->SetActive(false);
    s->Laser = laser;

    // The up-blow: a rising gust round the guitar that carries its own fighter up.
    auto* blow = Gust(w, root, "UpSouffle", 2.4f, 70, 88, kElectric);
    s->UpSouffle = blow;

    // The note: a ringing wave where it was struck, throwing enemies out.
    s->RandomAttackNote = Field(w, root, "RandomAttackNote",
                                {.radius = 2.6f,
                                 .damage = 0.09f,
                                 .rearmTicks = 40,
                                 .push = 500,
                                 .lifeTicks = 40,
                                 .color = Color{1, 0.6f, 1, 0.35f},
                                 .ring = true});
    // The list repeats the three effects that are also held in their own fields, so it can be
    // filled only after the note has been created.
    s->ob = {laser, blow, s->RandomAttackNote};
    return root;
}

// Unlike the casters, the guitar detaches nothing: the laser stays a child of the weapon and turns
// with it.
void WireGuitarre(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Guitarre>();
    WireCommon(*s, m);
    HoldInFirstHand(weapon, m);
}

}  // namespace

// The harp and the wand share one wiring function because both carry a Baguette; the guitar needs
// its own for its different script type.
const ScriptDef kHarpScript{"legacy-harp", "LegacyHarp", BuildHarp, WireCaster, 7};
const ScriptDef kWandScript{"legacy-wand", "LegacyWand", BuildWand, WireCaster, 7};
const ScriptDef kGuitarreScript{"legacy-guitar", "LegacyGuitarre", BuildGuitarre, WireGuitarre, 5};

}  // namespace game::legacy
