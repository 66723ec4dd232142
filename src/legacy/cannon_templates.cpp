// The object template of the arm cannon, and how a scene joins it to its carrier. Its shots and
// launch effects lie loose in the scene.
#include <string>

#include "fighter/player_direction.h"
#include "legacy/arm_cannon.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

// Shared by a shot and its launch burst, so both change colour together. The red one below does
// the same for the heavy beam.
constexpr Color kPlasma = Color::Rgb8(110, 255, 140);
constexpr Color kRedPlasma = Color::Rgb8(255, 60, 60);

// Makes one shot from a definition, with its looks scaled from the same size that hits. The glow
// is a circle 1.3 times the width, so a width of 0.7 gives 0.91, drawn one layer under the core.
eng::GameObject* Plasma(eng::World& w, eng::GameObject* root, const char* name, const ShotDef& def, Color c) {
    auto* p = Shot(w, root, name, def);
    p->AddComponent<DestroyOnHit>()->TimeDestroy = 0.02f;
    // Only the width counts here, so on a tall shot such as 0.5 by 2.2 the glow covers the middle
    // and not the whole length.
    Picture(w, p, "Glow", Sprite::Circle(def.size.x * 1.3f), c.WithAlpha(0.4f), {}, 13);
    Picture(w, p, "Core", Sprite::Capsule({def.size.x, def.size.y}).WithOutline(0.03f), c, {}, 14);
    Trail(w, p, "Trail", c, def.size.x);
    return p;
}

// Builds the cannon with its barrel pointing down the y axis from the grip. Shots and bursts are
// made as children of the root and then listed in ob, and the carrier's parts are left to
// WireArmCannon.
eng::GameObject* BuildArmCannon(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyArmCannon", 0.8f, 1.5f);
    Grip(root, {0, 0});
    // At 1.4 tall and centred on -0.5 the box spans y = 0.2 to -1.2, which takes in the middle of
    // the mouth at -1.15.
    Box(root, {0.55f, 1.4f}, {0, -0.5f});
    Picture(w, root, "Cannon", Sprite::RoundedBox({0.6f, 1.4f}, 0.25f).WithOutline(kOutline),
            Color::Rgb8(230, 150, 40), {0, -0.5f}, 2);
    Picture(w, root, "Mouth", Sprite::Circle(0.4f).WithOutline(kOutline), kIron, {0, -1.15f}, 3);
    Contact(root, 0.06f, {3, 3, 4, 4});

    auto* s = root->AddComponent<ArmCannon>();
    s->maniment = 1100;
    // Speed and speed are two separate fields that differ only in case; mixing them up still
    // compiles.
    s->Speed = 2.5f;
    s->speed = 5;
    s->PowerShotsS = Sound("zap");
    s->PowerLaserS = Sound("explosion");
    s->PowerLaserPrepS = Sound("jet");
    s->PowerMonteS = Sound("whoosh");
    s->PowerPlasmaGrenad = Sound("boing");
    s->gunsprite = Indicator(w, root, {0, -0.4f}, 0.22f, colours::kGreen);
    // Four separate small shots, each built in full, so several can be in flight at once.
    for (int i = 0; i < 4; ++i)
        s->arrow.push_back(Plasma(
            w, root, "Plasma",
            {.size = {0.3f, 0.3f}, .mass = 0.1f, .damage = 0.06f, .knock = {2, 3, 3, 3}, .lifeTicks = 60},
            kPlasma));
    // The lobbed shot: it is the one given a gravity here, and its lifeTicks is 0 where the
    // cannon's other shots have 50 to 70.
    s->SuperBullet = Plasma(w, root, "SuperBullet",
                            {.size = {0.7f, 0.7f},
                             .mass = 0.3f,
                             .gravity = 1,
                             .damage = 0.14f,
                             .knock = {4, 5, 5, 5},
                             .lifeTicks = 0},
                            kPlasma);
    // The heaviest and most damaging of the cannon's shots, with mass 1.5 and damage 0.22, and the
    // shortest timed life at 50 ticks.
    s->SuperBullet1 = Plasma(w, root, "SuperBullet1",
                             {.size = {0.5f, 2.2f},
                              .round = false,
                              .mass = 1.5f,
                              .damage = 0.22f,
                              .knock = {5, 6, 7, 7},
                              .lifeTicks = 50},
                             kRedPlasma);
    s->SuperBullet2 = Plasma(w, root, "SuperBullet2",
                             {.size = {0.45f, 1.2f},
                              .round = false,
                              .mass = 0.2f,
                              .damage = 0.1f,
                              .knock = {3, 4, 5, 5},
                              .lifeTicks = 70},
                             colours::kYellow);
    s->PlasmaLaunch = Burst(w, root, "PlasmaLaunch", {0.8f, colours::kWhite, kPlasma, 20, 12});
    s->PlasmaRedLaunch = Burst(w, root, "PlasmaRedLaunch", {1.1f, colours::kWhite, kRedPlasma, 30, 40});
    s->PlasmaRedLaunchExpl =
        Burst(w, root, "PlasmaRedLaunchExpl", {1.6f, colours::kWhite, kRedPlasma, 40, 15});
    // Starts the list with the four small shots, replacing anything in it, so it must come before
    // the six objects added below. That makes ten; a new shot or burst has to be added here as
    // well.
    s->ob.assign(s->arrow.begin(), s->arrow.end());
    for (auto* o : {s->SuperBullet, s->SuperBullet1, s->SuperBullet2, s->PlasmaLaunch, s->PlasmaRedLaunch,
                    s->PlasmaRedLaunchExpl})
        s->ob.push_back(o);
    return root;
}

// Reads three scripts through the carrier's pd, so pd must be set before this runs, and the weapon
// must come from BuildArmCannon.
void WireArmCannon(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<ArmCannon>();
    WireCommon(*s, m);
    s->corps = m.carrier.Body(bp::kChest);
    s->corps2 = m.carrier.Body(bp::kPelvis);
    s->tete = m.carrier.Body(bp::kHead);
    s->PiedScriptDesactive = m.carrier.pd->pieds;
    s->CorpsScriptDesactive = m.carrier.pd->corps;
    s->JambeScriptDesactive = m.carrier.pd->jambes;
    HoldInFirstHand(weapon, m);
}

}  // namespace

// The builder and the wire function belong together, since the second looks up the ArmCannon the
// first adds.
const ScriptDef kArmCannonScript{"legacy-arm-cannon", "LegacyArmCannon", BuildArmCannon, WireArmCannon, 8};

}  // namespace game::legacy
