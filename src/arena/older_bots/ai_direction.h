// An older computer fighter kept for templates that carry it (no arena switches it on): a
// weighted random bot. Every 0.8 s it draws what to do from four weights that depend on its
// level, the shield rule and whether the human is near: follow the enemy, wander in a random
// direction, pull the stick down (shield or crouch) or push it up (jump); a tenth of a second
// later, while following, it may let go of the stick so that its weapon fires, by the class of
// the weapon it holds (ranged weapons whenever, close ones when near, escape weapons while
// avoiding danger). It writes the fighter's stick as a human's would.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace game {

class PlayerDirection;
class GameManager;
class Human;

class AiDirection : public eng::Behaviour<AiDirection> {
  public:
    static constexpr float kInitDelay = 0.02f, kWeaponDelay = 0.05f;
    static constexpr float kFirstScan = 0.06f, kScanRate = 0.8f;
    static constexpr float kAbilityDelay = 0.1f, kAfterAbilityDelay = 0.1f;
    static constexpr float kAvoidTime = 1.2f;
    // Squared distance to the human under which it counts as near.
    static constexpr float kNear2 = 200;
    // The aim's random spread when following the human, before dividing by 24 x level + 50.
    static constexpr float kSpread = 30;
    // The level every bot takes unless it plays the one-player game.
    static constexpr int kDefaultLevel = 5;

    int Level = 0;
    // Weights of the next draw: follow, wander, shield, jump (the ability weight is not read).
    int R_Cherche = 0, R_Random = 0, R_Shield = 0, R_Jump = 0, R_Ability = 0;
    // The stick kept for after a release.
    eng::Vec2 DirPlayer{};
    eng::Ref<PlayerDirection> Playdir;
    bool OnePlayerOrSurvival = false;
    // A body of the human fighter.
    eng::Ref<eng::GameObject> PlayerOne;
    std::vector<eng::Ref<Human>> OtherStickman;
    bool IsAvoiding = false;
    // The held weapon's class.
    bool Close = false, Range = false, Escape = false;
    bool IsFollowing = false;
    bool near = false;
    bool AI_SurvivalMode = false;
    // The arena set-up's weapon template index for slot 1 (weapon number - 1), read when the
    // game state's choice is random; -1 when whoever built the fighters did not tell.
    int SecondPick = -1;

    void InitAi();
    void WeaponType();
    // One draw; repeated every kScanRate seconds.
    void lul();
    void WeaponAbility();
    void afterAbility();
    // Avoids danger for kAvoidTime seconds (the stick was set by the caller).
    void WaitForAvoid();
    void AvoidEnd();

    // The weights of lul's draw for a level (not in survival mode).
    struct Weights {
        int cherche, random, shield, jump;
        int Sum() const { return cherche + random + shield + jump; }
    };
    static Weights WeightsFor(int level, bool shieldRule, bool isNear);
    // The classes of a menu weapon number (0 and 41 up belong to none).
    static bool IsRange(int weapon);
    static bool IsClose(int weapon);
    static bool IsEscape(int weapon);

    // Writes the fighter's stick: the aim, the raw stick, the ability aim and the finger.
    void SetStick(eng::Vec2 stick);

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;

  private:
    GameManager* State() const;
    eng::Vec2 OwnPosition() const;
    void Follow();
};

// Where a fighter's marker or body object stands: the body that carries the fighter when the
// object belongs to one, the object itself otherwise.
eng::Vec2 FighterPosition(const eng::GameObject& o);

}  // namespace game
