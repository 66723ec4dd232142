// The home menu scene: the persistent game state object, the camera, the music and effects
// sources, the interface of the main page, the mode screen, the options, audio, link, quit and
// consent panels, the rules panel and the ad glue, wired to one MenuManager.
#pragma once

namespace eng {
class World;
}

namespace game {

class MenuManager;

// Builds the scene into the world (as a scene builder); returns the menu component.
MenuManager* BuildMenuScene(eng::World& world);

}  // namespace game
