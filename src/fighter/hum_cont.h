// A human's control of a fighter: an on-screen stick becomes the fighter's aim. With one human
// the right stick plays (the left one in the left-handed layout); with two, the first human has
// the left stick and the second the right one. The chosen stick is tinted in the team's colours
// and hidden when the fighter dies. Off unless the fighter's slot is human.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/object.h"

namespace eng {
class VirtualJoystick;
}

namespace game {

class GameManager;
class PlayerDirection;
class CharHP;
class StickmanManag;

class humCont : public eng::Behaviour<humCont> {
  public:
    eng::Ref<GameManager> GameManag;
    // The arena's two sticks (found among the scene's sticks by side when not set).
    eng::Ref<eng::VirtualJoystick> leftJoystick, rightJoystick;
    // false for the first human's controller (slot 0), true for the second's (slot 1).
    bool PlayerOneOrTwo = false;
    PlayerDirection* playDir = nullptr;
    CharHP* CharData = nullptr;
    // The stick object chosen for this controller.
    eng::Ref<eng::GameObject> JoystickInput;
    int numHumanJoueur = 0;
    eng::Ref<StickmanManag> sMan;
    // Entries 2t and 2t+1: the base and knob colours of team t's stick.
    std::array<eng::Color, 8> teamColor = DefaultTeamColors();

    static std::array<eng::Color, 8> DefaultTeamColors();

    // Which stick a controller plays with, and the line logged when it is chosen.
    struct StickChoice {
        bool left;
        std::string_view log;
    };
    static StickChoice ChooseStick(bool second, int humans, bool leftUser, bool editor);

    // Scheduled 0.02 s after start, once the fighters have joined the referee's list.
    void Init();
    void SetColorJoyLeft(int pl);
    void SetColorJoyRight(int pl);

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    eng::VirtualJoystick* ReadStick() const;
    // The aim from a stick vector: bias added, made full length (times ability).
    void Steer(eng::Vec2 stick);
    void Tint(eng::VirtualJoystick* stick, int pl);
    bool EditorMode() const;
};

}  // namespace game
