// The project's physics layers: their names and the collision matrix between them.
//
// Every team has three layer families: its fighters' bodies, its weapons, and its weapons while
// an ability runs (also launched objects). Object templates are authored for team 0 and moved
// to their owner's team when they are bound to a fighter. Ray casts find layers by name ("map",
// "end", "blue", "red", "green", "purple"), so the names below are part of the game's data.
#pragma once

#include <array>

namespace game {

namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;
// Ground and solid map pieces ("map").
inline constexpr int kMap = 10;
// Hazards such as lava and the arena's kill zone ("end").
inline constexpr int kEnd = 13;
// Surfaces a grapple may hook onto.
inline constexpr int kHook = 16;
// Body parts made intangible by repeated body contacts (any team).
inline constexpr int kIntangible = 20;

inline constexpr int kTeamCount = 4;
inline constexpr std::array<int, kTeamCount> kBody{8, 11, 22, 23};
inline constexpr std::array<int, kTeamCount> kWeapon{9, 12, 24, 25};
inline constexpr std::array<int, kTeamCount> kAbility{18, 19, 26, 27};
inline constexpr std::array<const char*, kTeamCount> kTeamNames{"blue", "red", "green", "purple"};

// The team's layer of a family, or -1 for a team outside 0..3.
int BodyLayer(int team);
int WeaponLayer(int team);
int AbilityLayer(int team);
// The team whose body, weapon or ability layer this is, or -1.
int TeamOfLayer(int layer);
bool IsBodyLayer(int layer);
}  // namespace layers

// Names the layers (eng::Layers) and fills the collision matrix (eng::PhysicsLayers).
// Idempotent; call it before the first physics step of a scene.
void SetupLayers();

}  // namespace game
