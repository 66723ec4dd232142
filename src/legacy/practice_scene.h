// The practice scenes of the older weapon scripts: one scene per script, opened by its name
// (`--scene NAME`, in the window or headless). Each is a walled ground with a sky, the camera
// over the pair, the two on-screen sticks, the carrier with the script's weapon and a target
// holding the sword.
//
// The game state's slots say who plays: slot 0 is the carrier (the human on the right stick,
// which the scripts read, for 0; a bot of that level for 1 to 3; any other kind stands still,
// its weapon still read from the stick), slot 1 the target (a sword bot of that level for 1 to 3,
// otherwise a target that stands still). The carrier is on team 0 or 1
// (its slot's team when it is one of those, else 0) and the target on the other: the scripts know
// only those two teams' body layers. Damage follows the health-bar rule as in a match, but nobody
// dies in practice: a fatal hit refills the fighter, so no match ends and nothing is paid.
//
// The older scripts find their owner's hub by the name "bout2", so the carrier is always made
// from the second fighter template (whose hub bears that name) and the target from the first.
#pragma once

#include <span>
#include <string_view>

#include "fighter/fighter_blueprint.h"
#include "platform/core/math.h"

namespace eng {
class World;
class GameObject;
class Rigidbody2D;
class VirtualJoystick;
}  // namespace eng

namespace game {

class PlayerDirection;
class CharHP;

namespace legacy {

// The practice ground: its top is y = 0 between the walls.
namespace practice {
inline constexpr float kHalfWidth = 26;
// High enough for the meteors, which drop from a height of 40.
inline constexpr float kWallHeight = 44;
// Where the carrier stands; the target stands `targetDistance` to its right.
inline constexpr eng::Vec2 kCarrierAt{-4, 0};
// Build indices of the practice scenes, from this one on, in the order of Scripts().
inline constexpr int kFirstSceneIndex = 100;
// The slots the carrier and the target are made from (see above).
inline constexpr int kCarrierSlot = 1;
inline constexpr int kTargetSlot = 0;
}  // namespace practice

// A fighter of a practice scene.
struct Fighter {
    eng::GameObject* root = nullptr;
    PlayerDirection* pd = nullptr;
    CharHP* hp = nullptr;
    int team = 0;

    eng::GameObject* Part(blueprint::Part p) const;
    eng::Rigidbody2D* Body(blueprint::Part p) const;
};

// What a script's set-up is given: the two fighters and the sticks.
struct Mount {
    Fighter carrier, target;
    eng::VirtualJoystick* rightStick = nullptr;
    eng::VirtualJoystick* leftStick = nullptr;
    // The carrier's team look: the blue one for team 0.
    bool isBlue() const { return carrier.team == 0; }
};

// One script's practice: its weapon template and how the weapon is joined to its carrier (the
// references a scene gives it).
struct ScriptDef {
    // The scene's name.
    std::string_view scene;
    // The weapon's object template.
    std::string_view templateName;
    eng::GameObject* (*build)(eng::World&);
    // Joins the freshly made weapon to the carrier and fills the script's references.
    void (*wire)(eng::GameObject& weapon, const Mount& mount);
    // How far right of the carrier the target stands.
    float targetDistance = 6;
};

// Every script with a practice scene, in scene order.
std::span<const ScriptDef> Scripts();
const ScriptDef* FindScript(std::string_view sceneOrTemplate);

// The scene of the leftover tools, registered after the practice scenes.
inline constexpr std::string_view kToolsScene = "legacy-tools";
void BuildToolsScene(eng::World& world);
void RegisterToolsScene(eng::World& world, int buildIndex);

// Registers the weapon templates of every script (and the fighters' and the sword's).
void RegisterLegacyTemplates(eng::World& world);
// Registers one scene per script, by name, from practice::kFirstSceneIndex on.
void RegisterLegacyScenes(eng::World& world);
// Builds the practice scene of one script into the scene being built; returns the weapon.
eng::GameObject* BuildPracticeScene(eng::World& world, const ScriptDef& def);

}  // namespace legacy
}  // namespace game
