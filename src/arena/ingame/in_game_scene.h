// The arena scene's camera, music and in-match menu: the match camera and the winner camera on
// "Main Camera", the music source with its fade-in, the start announcement, the pause button in
// the top right corner, the pause panel (continue, replay, home) over a dimmed backdrop, and the
// transition shown before a reload.
#pragma once

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

class cameraDualJoystick;
class WinCam;
class inGameManag;

struct InGameObjects {
    cameraDualJoystick* camera = nullptr;
    WinCam* winCam = nullptr;
    inGameManag* menu = nullptr;
    eng::GameObject* music = nullptr;
    eng::GameObject* canvas = nullptr;
};

// Call while building the arena scene, after its "Main Camera" and "SoundEffect" objects (made
// here when missing). The referee and its end-of-match buttons are found when the scene starts,
// so the match objects may be built before or after.
InGameObjects SetUpInGame(eng::World& world);

}  // namespace game
