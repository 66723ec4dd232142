/*
 * Builds a complete ground for trying one weapon script, and registers such scenes and their
 * templates. BuildPracticeScene works in a fixed order: physics, layers and templates, then
 * camera, ground, referee and sticks, then the two fighters, and last the weapon, which is made
 * under the carrier, bound to its team and handed to the script's own wire function. The Mount
 * collects sticks and fighters along the way, so wire has to come after them. Settings come from
 * GameManager::instance, with defaults when there is none.
 */
#include "legacy/practice_scene.h"

#include <string>

#include "fighter/bot_ai.h"
#include "fighter/camera_dual_joystick.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_look.h"
#include "fighter/fighter_template.h"
#include "fighter/hum_cont.h"
#include "fighter/player_direction.h"
#include "fighter/stickman_manag.h"
#include "legacy/script_common.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "platform/ui/ui_factory.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "weapons/arming.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_mask.h"
#include "weapons/weapon_registry.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace practice;

// Looks the part up by its blueprint name under the root at each call, so a missing or renamed
// child gives null, as does a fighter without a root.
eng::GameObject* Fighter::Part(bp::Part p) const {
    eng::Transform* t = root ? root->transform().Find(bp::kParts[static_cast<std::size_t>(p)].name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

eng::Rigidbody2D* Fighter::Body(bp::Part p) const {
    eng::GameObject* o = Part(p);
    return o ? o->GetComponent<eng::Rigidbody2D>() : nullptr;
}

namespace {
constexpr float kGravity = 9.81f;
constexpr float kGroundDepth = 6;
constexpr float kWallThickness = 3;
constexpr float kStickDiameter = 200;
constexpr int kSwordNumber = 1;
constexpr int kHuman = 0;
constexpr eng::Color kWallColor = eng::Color::Rgb8(88, 84, 104);
constexpr eng::Color kStripe = eng::Color::Rgb8(255, 255, 255, 40);

// A solid, drawn block of the map layer: its tag says what the scripts take it for.
void Slab(eng::World& w, eng::GameObject* parent, const char* name, const char* tag, eng::Vec2 centre,
          eng::Vec2 size, eng::Color color) {
    auto* o = w.CreateObject(name, parent);
    o->SetTag(tag);
    o->SetLayer(layers::kMap);
    o->transform().SetPosition(eng::Vec3(centre));
    // The collider takes the same size as the picture, so apart from the rounded corners and the
    // outline, what is drawn is what blocks.
    o->AddComponent<eng::BoxCollider2D>()->SetSize(size);
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->sprite = eng::Sprite::RoundedBox(size, 0.3f).WithOutline(0.12f);
    sr->color = color;
    sr->sortingOrder = -10;
}

// Sky, ground with a grass top and marks every few units, two walls and a ceiling.
void BuildGround(eng::World& w) {
    auto* sky = w.CreateObject("Background (1)");
    sky->transform().SetPosition({0, kWallHeight * 0.5f, 20});
    auto* skyLook = sky->AddComponent<eng::SpriteRenderer>();
    skyLook->sprite = eng::Sprite::VerticalGradient(eng::style::kSkyHorizon, eng::style::kSkyTop,
                                                    {kHalfWidth * 6, kWallHeight * 3});
    skyLook->sortingLayerName = "Background";
    skyLook->sortingOrder = -100;

    auto* map = w.CreateObject("PracticeGround");
    // Centred half its depth down, at y = -3, which puts the top at 0. The width of 58 reaches
    // under both walls.
    Slab(w, map, "Ground", "sol", {0, -kGroundDepth * 0.5f},
         {kHalfWidth * 2 + 2 * kWallThickness, kGroundDepth}, eng::style::kGround);
    auto* grass = w.CreateObject("Grass", map);
    grass->transform().SetPosition({0, -0.2f, 0});
    auto* grassLook = grass->AddComponent<eng::SpriteRenderer>();
    grassLook->sprite = eng::Sprite::RoundedBox({kHalfWidth * 2, 0.4f}, 0.15f);
    grassLook->color = eng::style::kGroundTop;
    grassLook->sortingOrder = -9;
    // Thirteen marks, from x = -24 to 24 in steps of 4.
    for (int x = -static_cast<int>(kHalfWidth) + 2; x < kHalfWidth; x += 4) {
        auto* mark = w.CreateObject("Mark", map);
        mark->transform().SetPosition({static_cast<float>(x), -1.2f, 0});
        auto* markLook = mark->AddComponent<eng::SpriteRenderer>();
        markLook->sprite = eng::Sprite::RoundedBox({0.25f, 1.2f}, 0.1f);
        markLook->color = kStripe;
        markLook->sortingOrder = -8;
    }
    // Half a thickness beyond the ground's half width: 26 + 1.5 = 27.5, which leaves the inner
    // face of each wall at 26.
    const float wallX = kHalfWidth + kWallThickness * 0.5f;
    Slab(w, map, "Wall L", "mur", {-wallX, kWallHeight * 0.5f}, {kWallThickness, kWallHeight}, kWallColor);
    Slab(w, map, "Wall R", "mur", {wallX, kWallHeight * 0.5f}, {kWallThickness, kWallHeight}, kWallColor);
    // The centre is at 44 + 1.5 = 45.5, so the underside rests on the top of the walls.
    Slab(w, map, "Ceiling", "mur", {0, kWallHeight + kWallThickness * 0.5f},
         {kHalfWidth * 2 + 2 * kWallThickness, kWallThickness}, kWallColor);
}

// Makes a slot's fighter at x on the ground, on its team's layers, driven by its kind: a human
// (0, when allowed), a bot of level 1 to 3, or nobody (it stands still).
Fighter MakeFighter(eng::World& w, int slot, float x, int team, int kind, bool humanAllowed) {
    // The result may be only partly filled: the root is null when the template can't be made, and
    // without health or hub the function stops before it sets a driver. A caller must test the
    // fields it needs.
    Fighter f;
    f.team = team;
    f.root = w.Instantiate(FighterTemplateName(slot), eng::Vec3(x, 0, 0), 0);
    if (!f.root) return f;
    AddFighterLook(f.root);
    SetFighterColor(f.root, eng::style::TeamColor(team));
    f.hp = f.root->GetComponent<CharHP>();
    if (eng::Transform* hub = f.root->transform().Find(FighterHubName(slot)))
        f.pd = hub->gameObject()->GetComponent<PlayerDirection>();
    if (!f.hp || !f.pd) return f;
    const bool bot = kind >= 1 && kind <= 3;
    const bool human = humanAllowed && kind == kHuman;
    // A kind outside 0 to 3, or a human where none is allowed, is set up as 1 but gets neither
    // humCont nor BotAi switched on below, so it stands still. A target of kind 0 takes this path.
    f.hp->InitPlayer(team, bot ? kind : (human ? kHuman : 1));
    // Practice never ends a match: a fatal hit refills the fighter.
    f.hp->mapEditor = true;
    if (human) {
        if (auto* control = f.pd->GetComponent<humCont>()) {
            // The only human: it plays the right stick, tinted in its own team's colours.
            control->PlayerOneOrTwo = false;
            control->SetEnabled(true);
        }
    } else if (bot) {
        // A BotAi already on the hub is reused, so that two of them don't drive one fighter.
        auto* brain = f.pd->GetComponent<BotAi>();
        if (!brain) brain = f.pd->gameObject()->AddComponent<BotAi>();
        // Kinds count from 1 and levels from 0: kind 3 becomes level 2.
        brain->level = kind - 1;
        f.pd->AI = true;
    }
    return f;
}

// Arms a fighter with the game's sword through the weapon list, as the arena set-up does.
void ArmWithSword(eng::World& w, const Fighter& f) {
    // The sword goes to mainsR[0], so a fighter without such a hand stays unarmed.
    if (!f.pd || f.pd->mainsR.empty()) return;
    ArmFighter(w, {.weaponNumber = kSwordNumber,
                   .fighter = f.root,
                   .owner = f.pd,
                   .limb = f.pd->mainsR[0],
                   .team = f.team});
}

// Moves the weapon's tree to its carrier's team and binds its contact parts and effects to the
// carrier, as a scene made for that team would have them.
void BindToCarrier(eng::GameObject& weapon, const Fighter& carrier) {
    // Done while the prepared shots and blasts are still children of the weapon. Once a script has
    // detached them at its start, ForTree would no longer reach them and they would keep the
    // template's layers.
    ForTree(weapon, [&](eng::GameObject& o) { o.SetLayer(TeamLayerFromTemplate(o.layer(), carrier.team)); });
    eng::Rigidbody2D* body = weapon.GetComponentInChildren<eng::Rigidbody2D>(true);
    for (auto* effect : weapon.GetComponentsInChildren<Effect>(true))
        effect->Init(body, carrier.pd, carrier.team);
    for (auto* part : weapon.GetComponentsInChildren<CollisionWeapon>(true)) {
        part->teamEffect = carrier.team;
        part->ChangeExplosMask(carrier.pd);
        part->PlayerBout2 = carrier.pd;
    }
}

eng::VirtualJoystick* Stick(eng::GameObject* canvas, const char* name, eng::StickSide side) {
    auto* o = eng::ui::CreateJoystick(canvas, name, side, kStickDiameter);
    return o->GetComponent<eng::VirtualJoystick>();
}
}  // namespace

eng::GameObject* BuildPracticeScene(eng::World& w, const ScriptDef& def) {
    // Added only when the world has none, so that a world never runs two physics systems because
    // of this call.
    if (!eng::PhysicsWorld::Of(w)) w.AddSystem<eng::PhysicsWorld>();
    SetupLayers();
    RegisterLegacyTemplates(w);
    const GameManager* gm = GameManager::instance.get();
    // Gravity is on unless a GameManager exists and has switched it off.
    eng::Physics2D::SetGravity({0, !gm || gm->Gravity ? -kGravity : 0});

    auto* camObj = w.CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetLocalPosition({0, 6, -10});
    auto* cam = camObj->AddComponent<eng::Camera>();
    cam->backgroundColor = eng::style::kSkyTop;
    camObj->AddComponent<eng::AudioSource>();
    w.CreateObject("SoundEffect")->AddComponent<eng::AudioSource>();
    BuildGround(w);

    auto* referee = w.CreateObject("StickmanManag")->AddComponent<StickmanManag>();
    auto* follow = camObj->AddComponent<cameraDualJoystick>();
    follow->cam = cam;
    follow->sMan = referee;

    auto* canvas = eng::ui::CreateCanvas(w, "JoystickCanvas", 10);
    Mount mount;
    mount.leftStick = Stick(canvas, "Joystick Left", eng::StickSide::Left);
    mount.rightStick = Stick(canvas, "Joystick Right", eng::StickSide::Right);
    referee->Joystick = {mount.leftStick->gameObject(), mount.rightStick->gameObject()};

    const int slotTeam = gm ? gm->TeamPl[0] : 0;
    // Any team but 1 falls back to 0: a slot on team 3 plays as team 0, and the target, on 1 -
    // carrierTeam, gets team 1.
    const int carrierTeam = slotTeam == 1 ? 1 : 0;
    const int carrierKind = gm ? gm->TypePl[0] : kHuman;
    // Without a GameManager, -1 lies outside the human and bot kinds, so the target stands still.
    const int targetKind = gm ? gm->TypePl[1] : -1;
    mount.carrier = MakeFighter(w, kCarrierSlot, kCarrierAt.x, carrierTeam, carrierKind, true);
    mount.target =
        MakeFighter(w, kTargetSlot, kCarrierAt.x + def.targetDistance, 1 - carrierTeam, targetKind, false);
    ArmWithSword(w, mount.target);

    // Without a carrier root there is nothing to hang the weapon on, which ends in the same error
    // and null return as a failed instantiation. The ground, camera and whatever fighters were
    // made stay in the world.
    eng::GameObject* weapon =
        mount.carrier.root ? w.Instantiate(def.templateName, mount.carrier.root) : nullptr;
    if (!weapon) {
        eng::Log::Error("Practice scene " + std::string(def.scene) + ": no weapon");
        return nullptr;
    }
    // Binding comes first, so wire receives a weapon that is already on its carrier's team.
    BindToCarrier(*weapon, mount.carrier);
    def.wire(*weapon, mount);
    return weapon;
}

void RegisterLegacyScenes(eng::World& world) {
    int index = kFirstSceneIndex;
    for (const ScriptDef& def : Scripts()) {
        // The scene keeps a pointer to the row, not a copy, and reads it when the scene is built,
        // so the rows behind Scripts() must outlive the registration.
        const ScriptDef* row = &def;
        world.RegisterScene(index++, std::string(def.scene),
                            [row](eng::World& w) { BuildPracticeScene(w, *row); });
    }
    // The index is now one past the last script: after four scripts at 100 to 103, the tools would
    // take 104.
    RegisterToolsScene(world, index);
}

void RegisterLegacyTemplates(eng::World& world) {
    RegisterFighterTemplates(world);
    RegisterWeaponTemplates(world);
    // This runs again for each practice scene built, hence the test before registering. Of two
    // rows that share a template name, the first one's builder counts.
    for (const ScriptDef& def : Scripts())
        if (!world.HasTemplate(def.templateName))
            world.RegisterTemplate(std::string(def.templateName), def.build);
}

// Accepts either name, so a row with "legacy-sword" and "LegacySword" answers to both. The first
// match wins, and an unknown name gives null.
const ScriptDef* FindScript(std::string_view name) {
    for (const ScriptDef& def : Scripts())
        if (def.scene == name || def.templateName == name) return &def;
    return nullptr;
}

}  // namespace game::legacy
