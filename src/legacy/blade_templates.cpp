// The object templates of the laser sword and the knife, and how a scene joins each to its carrier.
#include <string>

#include "legacy/knife.h"
#include "legacy/lightsab.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/kit/status_contacts.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

// ---------------- lightsab ----------------
constexpr float kBeamLength = 3.3f;
// The hit box and the drawn zigzag both take their length from this, so the picture and the area
// that hurts stay equally long.
constexpr float kBoltLength = 9;

// Builds the bolt as an inactive child of the sword. The box is shifted up by half its length, so
// it covers 0 to 9 along the up axis and the bolt reaches out from the object's origin instead of
// being centred on it.
eng::GameObject* Lightning(eng::World& w, eng::GameObject* parent) {
    auto* bolt = w.CreateObject("forceEclairPower", parent);
    bolt->SetLayer(layers::kAbility[0]);
    Box(bolt, {1.3f, kBoltLength}, {0, kBoltLength * 0.5f}, true);
    EnemyArea(bolt, 0.08f, 25);
    bolt->AddComponent<disemblr>()->TimeParalyse = 1;
    // A jagged bolt along the object's up axis, a pale core over a glow in the team look's colour.
    std::vector<eng::Vec3> zigzag;
    // Thirteen points 0.75 apart: k = 1 gives (0.35, 0.75), k = 2 gives (-0.35, 1.5) and the last
    // is (-0.35, 9). The first has its sideways step multiplied by zero, so the bolt starts
    // exactly at the origin.
    for (int k = 0; k <= 12; ++k) {
        const float y = kBoltLength * static_cast<float>(k) / 12;
        zigzag.push_back({(k % 2 == 0 ? -0.35f : 0.35f) * (k == 0 ? 0 : 1), y, 0});
    }
    // Both strokes follow the same points; the order of 13 against 12 is what keeps the narrow one
    // in front.
    for (const auto& [name, width, colour, order] : {std::tuple{"Glow", 0.5f, kElectric.WithAlpha(0.6f), 12},
                                                     std::tuple{"Core", 0.16f, Color{1, 1, 1, 1}, 13}}) {
        auto* line = Line(w, bolt, name, width, colour, false, order);
        line->SetPositions(zigzag);
        line->sortingLayerName = "Foreground";
    }
    TintByLook(Sparks(w, bolt, "Crackle", 2, kElectric, 40));
    bolt->AddComponent<DestroyInTime>()->timeToDesactive = 25;
    BindableEffect(bolt);
    bolt->SetActive(false);
    return bolt;
}

eng::GameObject* ForcePush(eng::World& w, eng::GameObject* parent) {
    const ShotDef push{
        .size = {1.4f, 1.4f}, .mass = 0.5f, .damage = 0.06f, .knock = {3, 5, 7, 7}, .lifeTicks = 40};
    auto* shot = Shot(w, parent, "forcePunchPower", push);
    TintByLook(
        Picture(w, shot, "Wave", Sprite::Circle(1.6f).WithOutline(0.12f), Color{1, 1, 1, 0.35f}, {}, 12));
    Picture(w, shot, "Core", Sprite::Circle(0.7f), Color{1, 1, 1, 0.5f}, {}, 13);
    // The lookup goes by the name given to the picture above and its result is used unchecked, so
    // the two names have to change together.
    BindableEffect(shot->transform().Find("Wave")->gameObject());
    return shot;
}

// Builds everything the sword owns: collider, pictures, hand effects and the two power objects,
// with the script's fields pointing at them. Whatever belongs to a carrier is left to
// WireLightsab, because a template has no carrier yet.
eng::GameObject* BuildLightsab(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyLightsab", 0.7f, 1.5f);
    root->GetComponent<eng::Rigidbody2D>()->SetGravityScale(lightsab::kCaughtGravity);
    // Centred at -1.95, the 3.3 long box covers -0.3 to -3.6, beginning at the emitter. The
    // pictures of the beam hang from the same constant, so a new length moves the far ends and
    // leaves the near ends where they are.
    auto* bc = Box(root, {0.22f, kBeamLength}, {0, -kBeamLength * 0.5f - 0.3f});
    Grip(root, {0, 0});
    root->AddComponent<teleportable>()->SetEnabled(false);
    Picture(w, root, "Hilt", Sprite::RoundedBox({0.2f, 0.65f}, 0.06f).WithOutline(kOutline), kSteelDark,
            {0, 0.05f}, 4);
    Picture(w, root, "Emitter", Sprite::RoundedBox({0.28f, 0.14f}, 0.04f).WithOutline(kOutline), kIron,
            {0, -0.3f}, 5);
    Picture(w, root, "Button", Sprite::Circle(0.08f), colours::kRed, {0.06f, 0.12f}, 5);
    auto* beam = Node(w, root, "Beam");
    TintByLook(Picture(w, beam, "Glow", Sprite::Capsule({0.3f, kBeamLength}), Color{1, 1, 1, 0.85f},
                       {0, -kBeamLength * 0.5f - 0.35f}, 2));
    // It is 0.15 shorter than the glow on the same centre, so the glow shows 0.075 beyond it at
    // each end.
    Picture(w, beam, "Core", Sprite::Capsule({0.12f, kBeamLength - 0.15f}), Color{1, 1, 1, 1},
            {0, -kBeamLength * 0.5f - 0.35f}, 3);
    BindableEffect(beam);
    Contact(root, 0.11f, {2, 3, 5, 4});

    auto* s = root->AddComponent<lightsab>();
    s->bc = bc;
    s->maniment = 1400;
    s->PowerAbility = Sound("whoosh");
    s->PowerAbilityElectric = Sound("zap");
    s->PowerAbilityForcePunch = Sound("boing");
    // This node and the next two are markers the script keeps pointers to; each starts inactive,
    // so a fresh sword shows none of them.
    auto* eclair = Node(w, root, "forceEclair");
    Flames(w, eclair, "Crackle", Color{1, 1, 1, 1}, kElectric, 0.18f, 50);
    eclair->SetActive(false);
    s->forceEclair = eclair;
    auto* punch = Node(w, root, "forcePunch");
    Picture(w, punch, "Orb", Sprite::Circle(0.55f).WithOutline(0.05f), Color{0.85f, 0.9f, 1, 0.7f}, {}, 9);
    punch->SetActive(false);
    s->forcePunch = punch;
    auto* throwMark = Node(w, root, "forcethrow");
    Picture(w, throwMark, "Halo", Sprite::Circle(0.75f).WithOutline(0.06f), Color{1, 1, 1, 0.45f}, {0, 0.05f},
            1);
    throwMark->SetActive(false);
    s->forcethrow = throwMark;
    s->forceEclairPower = Lightning(w, root);
    s->forcePunchPower = ForcePush(w, root)->GetComponent<eng::Rigidbody2D>();
    // Filled last because it gathers the two powers built just above. The push is stored as a
    // rigid body, hence the step back to its object.
    s->ob = {s->forceEclairPower, s->forcePunchPower->gameObject()};
    return root;
}

// Joins a built sword to one carrier. The script is fetched unchecked, so the weapon has to come
// from BuildLightsab.
void WireLightsab(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<lightsab>();
    WireCommon(*s, m);
    s->autreBras = m.carrier.Body(bp::kHand2);
    HoldInFirstHand(weapon, m);
}

// ---------------- Knife ----------------

eng::GameObject* BuildKnife(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyKnife", 0.4f, 1);
    // Centred at -0.85, the 1.2 long box covers -0.25 to -1.45, the same stretch as the blade
    // polygon below; change one and the other has to follow.
    Box(root, {0.2f, 1.2f}, {0, -0.85f});
    Grip(root, {0, 0});
    Picture(w, root, "Grip", Sprite::RoundedBox({0.16f, 0.5f}, 0.06f).WithOutline(kOutline),
            Color::Rgb8(40, 36, 44), {0, 0.08f}, 1);
    Picture(w, root, "Bolster", Sprite::RoundedBox({0.3f, 0.1f}, 0.03f).WithOutline(kOutline), kSteelDark,
            {0, -0.2f}, 3);
    Picture(w, root, "Blade",
            Sprite::Polygon({{-0.1f, -0.25f}, {0.1f, -0.25f}, {0.1f, -1.15f}, {0, -1.45f}, {-0.1f, -1.2f}})
                .WithOutline(kOutline),
            kSteel, {}, 2);
    Contact(root, 0.1f, {2, 3, 4, 4});

    auto* s = root->AddComponent<Knife>();
    s->maniment = 30;
    s->PowerAbility = Sound("whoosh");
    s->ImageIsReady = Indicator(w, root, {0, 0.35f}, 0.22f, colours::kCyan);
    // The bubble sits near the middle of the blade rather than at the grip. Its circle and its
    // effector share this one node, and the script keeps both, so it can reach the size and the
    // push separately.
    auto* bubble = Node(w, root, "KnockBack", {0, -0.8f});
    bubble->SetLayer(layers::kAbility[0]);
    s->KnockBackTaille = Circle(bubble, 1, {}, true);
    s->KnockBack = bubble->AddComponent<eng::PointEffector2D>();
    // The mask limits whom the effector pushes, and like the node's layer it is set here for team
    // index 0.
    s->KnockBack->colliderMask = EnemyBodiesOfTeam0();
    BindableEffect(bubble);
    auto* trace = Node(w, root, "Trace", {0, -0.8f});
    TintByLook(Trail(w, trace, "Streak", Color{1, 1, 1, 1}, 0.7f));
    BindableEffect(trace);
    s->Trace = trace;
    return root;
}

// Supplies what only the carrier knows: the side, the chest body and the carrier's root. As with
// the sword, the script must already be on the weapon.
void WireKnife(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Knife>();
    WireCommon(*s, m);
    s->IsBlue = m.isBlue();
    s->corps = m.carrier.Body(bp::kChest);
    s->PlayerParent = m.carrier.root;
    HoldInFirstHand(weapon, m);
}

}  // namespace

// The build and wire functions are local to this source, so these two records are the only way to
// reach them. The second string matches the name each build function gives its root.
const ScriptDef kLightsabScript{"legacy-laser-sword", "LegacyLightsab", BuildLightsab, WireLightsab, 6};
const ScriptDef kKnifeScript{"legacy-knife", "LegacyKnife", BuildKnife, WireKnife, 6};

}  // namespace game::legacy
