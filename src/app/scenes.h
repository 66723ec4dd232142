// The game's three scenes, registered with the world by build index.
#pragma once

namespace eng {
class World;
}

namespace game {

inline constexpr int kSceneMenu = 0;
inline constexpr int kSceneArena = 1;
inline constexpr int kSceneEditor = 2;

void RegisterScenes(eng::World& world);
// Makes sure the persistent game state exists (for runs that start past the home menu).
void EnsureGameManager(eng::World& world);

}  // namespace game
