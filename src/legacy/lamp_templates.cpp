// The object templates of the magic lamp and the iron hand, and how a scene joins each to its
// carrier.
#include <string>

#include "legacy/lamp.h"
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

// The power objects lie loose in the scene.
void Loose(const std::vector<eng::Ref<eng::GameObject>>& objects) {
    // Only what a weapon lists in ob is detached here; the other objects built under the root are
    // left where they are.
    for (const auto& o : objects) kit::Detach(o.get());
}

constexpr Color kLaserPink = Color::Rgb8(255, 90, 230);

// A fireball: a burning shot that puts itself away on its first hit.
eng::GameObject* Fireball(eng::World& w, eng::GameObject* parent, const char* name, float size, float mass,
                          float damage, int life) {
    // One size drives the hit box and the pictures alike: at 0.8 the heart is 0.44 wide and the
    // flames get 0.32. kFire below is a colour, not the power number of the same name in
    // PowerTrio.
    const ShotDef def{
        .size = {size, size}, .mass = mass, .damage = damage, .knock = {3, 3, 4, 4}, .lifeTicks = life};
    auto* f = Shot(w, parent, name, def);
    f->AddComponent<DestroyOnHit>()->TimeDestroy = 0.02f;
    Picture(w, f, "Core", Sprite::Circle(size).WithOutline(0.04f), kFire, {}, 14);
    Picture(w, f, "Heart", Sprite::Circle(size * 0.55f), kFireCore, {}, 15);
    Flames(w, f, "Burn", kFireCore, kFire, size * 0.4f, 90);
    return f;
}

// A laser bolt along its own x axis.
eng::GameObject* LaserBolt(eng::World& w, eng::GameObject* parent, const char* name, float length, float mass,
                           float damage) {
    // The hit box stays 0.35 square whatever the length, so a longer bolt only looks longer.
    const ShotDef def{
        .size = {0.35f, 0.35f}, .mass = mass, .damage = damage, .knock = {3, 4, 5, 5}, .lifeTicks = 60};
    auto* l = Shot(w, parent, name, def);
    l->AddComponent<DestroyOnHit>()->TimeDestroy = 0.02f;
    // The capsule is built upright, 0.3 wide and `length` high, so the 90 degree turn lays it
    // along x. That is why both weapons place their laser with no further turn.
    auto* beam = Picture(w, l, "Beam", Sprite::Capsule({0.3f, length}), kLaserPink, {}, 14, 90);
    beam->sortingLayerName = "Foreground";
    TintByLook(Trail(w, l, "Glow", colours::kWhite, 0.4f));
    return l;
}

// ---------------- Lamp ----------------

eng::GameObject* BuildLamp(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyLamp", 0.6f, 1.5f);
    Grip(root, {0, 0});
    Box(root, {1.2f, 0.6f}, {0, -0.5f});
    Picture(
        w, root, "Bowl",
        Sprite::Polygon({{-0.6f, -0.25f}, {0.5f, -0.25f}, {0.9f, -0.05f}, {0.4f, -0.75f}, {-0.45f, -0.75f}})
            .WithOutline(kOutline),
        kGold, {}, 2);
    Picture(w, root, "Lid", Sprite::Circle(0.32f).WithOutline(kOutline), kGold, {-0.05f, -0.2f}, 3);
    Picture(w, root, "Handle", Sprite::Circle(0.42f).WithOutline(0.08f), Color{0, 0, 0, 0}, {-0.7f, -0.45f},
            1);
    Contact(root, 0.05f, {2, 2, 3, 3});

    auto* s = root->AddComponent<Lamp>();
    s->maniment = 1000;
    // Both speeds are used as impulses, so the mass counts: for a Power of length 1 the fireball
    // gains 12 / 0.5 = 24 units/s and the laser 14 / 1.2 / 0.4, about 29.
    s->speed1 = 12;
    s->speed2 = 14;
    s->PowerAbilityFire = Sound("roar");
    s->PowerAbilityFly = Sound("jet");
    s->PowerAbilityLaser = Sound("zap");
    // Red is only the first look; PowerTrio::Start repaints it for the power drawn.
    s->Indic = Indicator(w, root, {0.05f, -0.5f}, 0.22f, colours::kRed);
    s->red = Fireball(w, root, "red", 0.8f, 0.5f, 0.12f, 70)->GetComponent<eng::Rigidbody2D>();
    s->violet = LaserBolt(w, root, "violet", 1.6f, 0.4f, 0.1f)->GetComponent<eng::Rigidbody2D>();
    s->green = Gust(w, root, "green", 2.6f, 75, 70, colours::kGreen);
    // The cloud alone is listed, so WireLamp leaves red and violet under the lamp, where Rearm's
    // zero local position brings them back to it.
    s->ob = {s->green};
    return root;
}

void WireLamp(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Lamp>();
    WireCommon(*s, m);
    // The hub whose aim AgainstAim reverses when a flight starts.
    s->DirIronHand = m.carrier.pd;
    s->Corps = m.carrier.Body(bp::kChest);
    Loose(s->ob);
    HoldInFirstHand(weapon, m);
}

// ---------------- IronHand ----------------

eng::GameObject* BuildIronHand(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyIronHand", 0.8f, 1.5f);
    Grip(root, {0, 0});
    Box(root, {0.8f, 0.9f}, {0, -0.35f});
    Picture(w, root, "Gauntlet", Sprite::RoundedBox({0.8f, 0.9f}, 0.2f).WithOutline(kOutline), kIron,
            {0, -0.35f}, 2);
    // The fingers stand at x = -0.27, -0.09, 0.09 and 0.27, even about the middle of the gauntlet.
    for (int k = 0; k < 4; ++k)
        Picture(w, root, "Finger", Sprite::Capsule({0.15f, 0.45f}).WithOutline(0.02f), kSteelDark,
                {-0.27f + 0.18f * static_cast<float>(k), -0.9f}, 3);
    Contact(root, 0.09f, {3, 4, 5, 5});

    auto* s = root->AddComponent<IronHand>();
    s->maniment = 1100;
    s->PowerAbilityFire = Sound("roar");
    s->PowerAbilityFly = Sound("jet");
    s->PowerAbilityLaser = Sound("zap");
    s->Indic = Indicator(w, root, {0, -0.35f}, 0.24f, colours::kRed);

    // The flame breathed from the palm, hurting for as long as the fire power runs.
    auto* flame = w.CreateObject("Flamme", root);
    flame->SetLayer(layers::kAbility[0]);
    // The area runs from y 0.2 to 2.6 (1.4 plus or minus 1.2), and the three flames at 0.6, 1.4
    // and 2.2 are spread evenly inside it.
    Box(flame, {0.9f, 2.4f}, {0, 1.4f}, true);
    EnemyArea(flame, 0.04f, 15);
    for (float y : {0.6f, 1.4f, 2.2f})
        Flames(w, flame, "Breath", kFireCore, kFire, 0.3f, 80)->transform().SetLocalPosition({0, y, 0});
    // Running never hides the flame itself, so this timer has to. Counted in ticks from firing at
    // cooldown 140, 110 ends at 30, which is kLastPuff; change one and the other must follow.
    flame->AddComponent<DestroyInTime>()->timeToDesactive = 110;
    BindableEffect(flame);
    flame->SetActive(false);
    s->Flamme = flame;
    // One object serves all the puffs: Running pulls it back every 15 ticks, so a puff never gets
    // to use its full life of 40.
    s->FlammeEffect =
        Fireball(w, root, "FlammeEffect", 0.6f, 1.0f, 0.07f, 40)->GetComponent<eng::Rigidbody2D>();

    auto* jet = Node(w, root, "Propulsion");
    jet->SetLayer(layers::kAbility[0]);
    Flames(w, jet, "Jet", kFireCore, kFire, 0.25f, 160)->gravityModifier = 1.5f;
    BindableEffect(jet);
    // The jet has no timer, unlike the flame: Running hides it when Cooldown reaches
    // kFlightEndsAt.
    jet->SetActive(false);
    s->Propulsion = jet;
    // Much heavier than the lamp's bolt: at mass 3, the impulse of 140 gives about 47 units/s for
    // a Power of length 1.
    s->Laser = LaserBolt(w, root, "Laser", 2.4f, 3, 0.14f)->GetComponent<eng::Rigidbody2D>();
    s->ob = {flame, s->FlammeEffect->gameObject(), jet, s->Laser->gameObject()};
    return root;
}

void WireIronHand(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<IronHand>();
    WireCommon(*s, m);
    s->DirIronHand = m.carrier.pd;
    // The chest takes the lift in Running; without it the jet would show but lift nothing.
    s->Corps = m.carrier.Body(bp::kChest);
    Loose(s->ob);
    HoldInFirstHand(weapon, m);
}

}  // namespace

// The build function knows no carrier; the wiring function fills in what depends on one. The
// second name is the one the builder gives its root.
const ScriptDef kLampScript{"legacy-lamp", "LegacyLamp", BuildLamp, WireLamp, 7};
const ScriptDef kIronHandScript{"legacy-iron-hand", "LegacyIronHand", BuildIronHand, WireIronHand, 6};

}  // namespace game::legacy
