// The fighter's control hub: whoever drives the fighter (a human's stick, a bot) writes the aim
// here; every physics step it moves the fighter along the aim, adds the fighter's own gravity
// when it has been off the ground a while, and switches between standing and crouching.
// Weapons read the aim and the body references from it and claim hand and foot slots on it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace eng {
class Rigidbody2D;
class HingeJoint2D;
}  // namespace eng

namespace game {

class GameManager;
class CharHP;
class Pied;
class Jambe;
class Equilibre;

class PlayerDirection : public eng::Behaviour<PlayerDirection> {
  public:
    // The game state, found by the object name "GameManager" at creation.
    eng::Ref<GameManager> SkinChoose;
    int Team = 0;
    int Type = 0;
    // The aim: unit length (times ability) while a stick is held, zero when released.
    eng::Vec2 direction{};
    // The raw stick times 4; the crouch gesture reads it.
    eng::Vec2 directionJoy{};
    // The last non-zero aim, for abilities.
    eng::Vec2 dirPower{};
    float speed = 0;
    eng::Rigidbody2D* rb = nullptr;
    float Devx = 0, Devy = 0;
    // Arm stun: no movement while above 1; divided by 1.4 every tick.
    float stunBras = 0;
    eng::Rigidbody2D* RelativeCorpsPoint = nullptr;
    // 1 while the ground timer ran at the end of the previous tick.
    float DirectionHaut = 0;
    // Ground timer: 100 at a foot's ground contact, minus 1 per tick.
    int ColTime = 0;
    bool AI = false;
    float PauseCherche = 0;
    float ability = 0;
    bool GoDown = false;
    bool GoUp = true;
    std::vector<Pied*> pieds;
    std::vector<Jambe*> jambes;
    // Balance components; the first one is switched by standing and crouching.
    std::vector<Equilibre*> corps;
    eng::Rigidbody2D* tete = nullptr;
    eng::Rigidbody2D* corpsR = nullptr;
    std::vector<eng::Rigidbody2D*> PiedsR, mainsR, BrasR, JambesR;
    eng::Rigidbody2D* rb2 = nullptr;
    eng::HingeJoint2D* corp = nullptr;
    eng::HingeJoint2D* jambesJ1 = nullptr;
    eng::HingeJoint2D* jambesJ2 = nullptr;
    eng::Rigidbody2D* AvanceCorps = nullptr;
    bool GoDownTime = false;
    float GravityForce = 0;
    bool AiMaster = false;
    bool JoystickTouch = false;
    bool main1eq = false, main2eq = false, pied1eq = false, pied2eq = false;
    CharHP* CharData = nullptr;
    eng::Ref<eng::GameObject> ImpactDedic;

    // 1 stands up, 0 crouches.
    void setAttack(int state);
    // Re-arms the crouch impulse; called by name 2 s after it fired.
    void TimeRetriveGoDown();

    bool CallMethod(std::string_view method) override;

    // The rules this fighter plays by: the game state's, or the construction defaults of the
    // game state when there is none (a fighter dropped into a scene on its own).
    bool GravityRule() const;
    bool EnergyShieldRule() const;

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
