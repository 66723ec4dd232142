// The computer fighter's brain. It sits beside the fighter's PlayerDirection and, at its level's
// scan rate, writes the same fields a human's stick writes: the aim, the raw stick, the ability
// aim and whether the stick is held. Each scan looks for the nearest enemy it can see, probes the
// ground five units to each side for holes, hazards and walls, picks a stick from a fixed
// decision tree, and, when the stick points roughly at the enemy, sometimes lets go of the stick
// a moment later so that the weapon fires (a weapon fires when its stick comes back to the exact
// centre with no finger on it).
//
// The arena set-up switches it on for bot slots and sets `level` 0, 1 or 2 before it starts.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace game {

class StickmanManag;
class PlayerDirection;

class BotAi : public eng::Behaviour<BotAi> {
  public:
    // Ground probes look this far down; a wall or step is ground found this close below the probe
    // (the probe starts at body height, so such ground is as high as the fighter).
    static constexpr float kProbeLength = 500;
    static constexpr float kWallMin = -0.1f, kWallMax = 0.52f;

    // The referee's list of living fighters.
    eng::Ref<StickmanManag> stickManag;
    eng::Ref<PlayerDirection> playDirOwn;
    // The last squared enemy distance computed.
    float Distance = 0;
    // Index in the referee's list of the chosen enemy.
    int target = 0;
    // Where the ground probes start, either side of the body.
    eng::Vec2 decallage{};
    // The chosen enemy is in sight.
    bool See = false;
    // The enemies of this scan and their squared distances (reused from scan to scan).
    std::vector<int> NearIndex;
    std::vector<float> NearDist;
    // What the last probes found below the right and left probe points: a hole or hazard, or
    // ground and its distance below the probe (-1 when none).
    bool LavaDroite = false, LavaGauche = false;
    bool SolDroite = false, SolGauche = false;
    float DistSolDroite = -1, DistSolGauche = -1;
    // From the body to the chosen enemy, turned by the random deviation when the bot closes in.
    eng::Vec2 dir{};
    // What the bot has met on each side during the match.
    bool LastSolDroite = false, LastSolGauche = false;
    bool LastMurDroite = false, LastMurGauche = false;
    bool LastLavaDroite = false, LastLavaGauche = false;
    // The branch the last scan took: 1 hole right, 2 hole left, 3 closing in, 4 boxed in, 6 other.
    int State = 0;
    // Where the bot last stood on the ground.
    eng::Vec2 LastSafeZone{};
    // The sight ray stopped on ground, or on a hazard at DistLava.
    bool SeeSol = false, SeeLava = false;
    float DistLava = 0;
    // The current random deviation of the approach, in degrees.
    float angleDirVar = 0;
    // The difficulty: seconds between scans, the widest angle between stick and enemy at which
    // the bot may fire, and its chance to fire (out of 50) on such a scan.
    float ScanRate = 0;
    int level = 0;
    float angleAbilityLimit = 0;
    float chanceAbility = 0;
    // Seconds of failed sight tests since the last success.
    float TimeNoSee = 0;

    // One scan; repeated by name every ScanRate seconds.
    void bots();
    // One ground probe along (dir_x, dir_y); writes the right side's results when Droite.
    void traceRayTerrain(float source_x, float source_y, float dir_x, float dir_y, bool Droite);
    // One sight test along (dir_x, dir_y); true when the enemy is visible.
    bool traceRayStick(float source_x, float source_y, float dir_x, float dir_y);
    // Lets go of the stick so that an armed weapon fires; called by name after a scan decided so.
    void ActiveAb();

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;

  private:
    void RememberTerrain();
    void ListEnemies(eng::Vec2 own);
    void ChooseTarget(eng::Vec2 own);
    void Decide(const PlayerDirection& enemy);
    void HoleBranch(float side, const PlayerDirection& enemy);
    void SameLevelChase(float side, const PlayerDirection& enemy);
    void ApproachBranch();
    void OtherBranch();
    void FireDecision(eng::Vec2 toTarget);
    void SetStick(eng::Vec2 stick);
    bool OwnOnGround() const;
    bool InSurvival() const;
};

}  // namespace game
