#include "fighter/bot_ai.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fighter/player_direction.h"
#include "fighter/stickman_manag.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "state/layers.h"

namespace game {

namespace {
using eng::Vec2;

// The sticks the decision tree uses (x right, y up). Several are shorter than one: the fighter
// moves slower along them.
constexpr Vec2 kUpRight{0.17f, 0.98f}, kUpLeft{-0.17f, 0.98f};
constexpr Vec2 kRight{1, 0}, kLeft{-1, 0};
constexpr Vec2 kSteepRight{0.13076923f, 0.75384617f}, kSteepLeft{-0.13076923f, 0.75384617f};
constexpr Vec2 kHopRight{0.2f, 0.4f}, kHopLeft{-0.2f, 0.4f};
constexpr Vec2 kClimbRight{0.5f, 0.87f}, kClimbLeft{-0.5f, 0.87f};

// Difficulty by level: scan period, firing angle and firing chance (fires when the chance is at
// least a number drawn in [0, 49]).
struct Difficulty {
    float scanRate, angleLimit, chance;
};
constexpr Difficulty kDifficulty[] = {{0.7f, 90, 5}, {0.5f, 60, 10}, {0.1f, 20, 40}};

// Squared distances of the decision tree.
constexpr float kBackOffDist2 = 5, kCloseInDist2 = 28, kHoleApproachDist2 = 300, kNearDist2 = 1000;
constexpr float kReleaseDist2 = 300;
// Seconds without sight after which the bot climbs towards its target.
constexpr float kLostSightSeconds = 15;
// A hazard seen closer than this along the sight line makes the bot flee.
constexpr float kFleeLavaDistance = 15;
// The head's sideways speed that counts as already moving that way.
constexpr float kMovingSpeed = 3;
// The ground timer above which the fighter counts as standing on safe ground.
constexpr int kSafeColTime = 80;

// The chase stick along a level floor, by squared distance: steeper when the enemy is near, so
// the bot hops over the hole beside it rather than walking in.
struct ChaseStep {
    float belowDist2;
    Vec2 stick;
};
constexpr ChaseStep kChase[] = {{600, kSteepRight},
                                {1300, {0.17f, 0.98f}},
                                {1900, {0.34f, 0.94f}},
                                {2400, {0.5f, 0.87f}},
                                {INFINITY, {0.64f, 0.77f}}};

bool WallDistance(float d) {
    return d >= BotAi::kWallMin && d <= BotAi::kWallMax;
}

// Unsigned angle in degrees between two vectors, 0 when either is zero.
float AngleBetween(Vec2 a, Vec2 b) {
    const float norms = std::sqrt(a.SqrLength() * b.SqrLength());
    if (norms < 1e-15f) return 0;
    return std::acos(std::clamp(Vec2::Dot(a, b) / norms, -1.0f, 1.0f)) * eng::kRad2Deg;
}

Vec2 PositionOf(const PlayerDirection& pd) {
    return pd.rb2 ? pd.rb2->position() : Vec2{};
}

std::uint32_t LayerBit(std::string_view name) {
    const int layer = eng::Layers::NameToLayer(name);
    return layer >= 0 ? 1u << layer : 0u;
}
}  // namespace

void BotAi::Start() {
    stickManag = world().FindObjectOfType<StickmanManag>();
    playDirOwn = GetComponent<PlayerDirection>();
    if (level >= 0 && level < static_cast<int>(std::size(kDifficulty))) {
        const Difficulty& d = kDifficulty[level];
        ScanRate = d.scanRate;
        angleAbilityLimit = d.angleLimit;
        chanceAbility = d.chance;
    }
    InvokeRepeating("bots", eng::Random::Range(0.1f, 1.0f), ScanRate);
    decallage = {5, 0};
    angleDirVar = static_cast<float>(eng::Random::Range(-90, 90));
}

bool BotAi::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"bots", &BotAi::bots}, {"ActiveAb", &BotAi::ActiveAb}});
}

void BotAi::traceRayTerrain(float source_x, float source_y, float dir_x, float dir_y, bool Droite) {
    const std::uint32_t mask = LayerBit("map") | LayerBit("end");
    const eng::RaycastHit2D hit =
        eng::Physics2D::Raycast({source_x, source_y}, {dir_x, dir_y}, kProbeLength, mask);
    if (!hit) {
        eng::Log::Info("nothing");
        return;
    }
    bool& lava = Droite ? LavaDroite : LavaGauche;
    bool& sol = Droite ? SolDroite : SolGauche;
    float& dist = Droite ? DistSolDroite : DistSolGauche;
    const eng::GameObject* obj = hit.collider->gameObject();
    // An untagged map piece is no floor to walk on: treat it like a hole.
    if (obj->layer() == layers::kEnd || (obj->CompareTag("Untagged") && obj->layer() == layers::kMap)) {
        lava = true;
        sol = false;
        dist = -1;
    } else if (obj->CompareTag("sol")) {
        lava = false;
        sol = true;
        dist = hit.distance;
    }
}

bool BotAi::traceRayStick(float source_x, float source_y, float dir_x, float dir_y) {
    std::uint32_t mask = LayerBit("map") | LayerBit("end");
    const int ownTeam = playDirOwn ? playDirOwn->Team : -1;
    for (int t = 0; t < layers::kTeamCount; ++t)
        if (t != ownTeam) mask |= LayerBit(layers::kTeamNames[static_cast<std::size_t>(t)]);
    const eng::RaycastHit2D hit =
        eng::Physics2D::Raycast({source_x, source_y}, {dir_x, dir_y}, eng::Physics2D::kInfinity, mask);
    bool visible = false;
    if (hit) {
        const eng::GameObject* obj = hit.collider->gameObject();
        if (obj->layer() == layers::kEnd) {
            SeeLava = true;
            DistLava = hit.distance;
        } else if (obj->CompareTag("sol")) {
            SeeSol = true;
        } else {
            // Anything else on the way, a wall tagged "mur" included, does not hide the enemy.
            visible = true;
        }
    }
    if (visible) {
        TimeNoSee = 0;
        return true;
    }
    TimeNoSee += ScanRate;
    return false;
}

void BotAi::bots() {
    PlayerDirection* own = playDirOwn.get();
    if (!own) return;
    own->JoystickTouch = true;

    const Vec2 p = PositionOf(*own);
    traceRayTerrain(p.x + decallage.x, p.y + decallage.y, 0, -1, true);
    traceRayTerrain(p.x - decallage.x, p.y - decallage.y, 0, -1, false);
    SeeSol = false;
    SeeLava = false;
    RememberTerrain();
    if (own->ColTime > kSafeColTime) LastSafeZone = p;

    ListEnemies(p);
    if (NearIndex.empty()) {
        own->direction = {};
        // Outside survival no enemy ever comes back: the bot stops for good.
        if (!InSurvival()) CancelInvoke();
        return;
    }
    ChooseTarget(p);
    const PlayerDirection& enemy = *stickManag->targets[static_cast<std::size_t>(target)];
    const Vec2 toTarget = PositionOf(enemy) - p;
    dir = toTarget;
    Decide(enemy);
    FireDecision(toTarget);

    own->directionJoy = own->direction;
    // The ability aims where the bot moves.
    if (own->direction != Vec2{}) own->dirPower = own->direction;
}

void BotAi::RememberTerrain() {
    if (SolDroite) {
        LastSolDroite = true;
        if (WallDistance(DistSolDroite)) LastMurDroite = true;
        LastLavaDroite = false;
    } else {
        LastLavaDroite = true;
        LastSolGauche = false;
    }
    if (SolGauche) {
        LastSolGauche = true;
        if (WallDistance(DistSolGauche)) LastMurGauche = true;
        LastLavaGauche = false;
    } else {
        LastLavaDroite = false;
        LastLavaGauche = true;
        if (LastSolDroite) {
            LastSolGauche = false;
            LastMurGauche = false;
        }
    }
}

void BotAi::ListEnemies(Vec2 own) {
    NearIndex.clear();
    NearDist.clear();
    if (!stickManag) return;
    const auto& targets = stickManag->targets;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const PlayerDirection* other = targets[i];
        if (!other || other->Team == playDirOwn->Team) continue;
        Distance = (PositionOf(*other) - own).SqrLength();
        NearDist.push_back(Distance);
        NearIndex.push_back(static_cast<int>(i));
    }
}

void BotAi::ChooseTarget(Vec2 own) {
    See = false;
    // Nearest first; when none is in sight the loop ends on the farthest.
    while (!NearIndex.empty()) {
        const auto nearest = std::min_element(NearDist.begin(), NearDist.end()) - NearDist.begin();
        target = NearIndex[static_cast<std::size_t>(nearest)];
        NearIndex.erase(NearIndex.begin() + nearest);
        NearDist.erase(NearDist.begin() + nearest);
        const Vec2 delta = PositionOf(*stickManag->targets[static_cast<std::size_t>(target)]) - own;
        if (traceRayStick(own.x, own.y, delta.x, delta.y)) {
            See = true;
            break;
        }
    }
}

void BotAi::SetStick(Vec2 stick) {
    playDirOwn->direction = stick;
}

bool BotAi::OwnOnGround() const {
    return playDirOwn->DirectionHaut == 1;
}

bool BotAi::InSurvival() const {
    const GameManager* gm = world().FindObjectOfType<GameManager>(true);
    return gm && gm->Survival;
}

void BotAi::Decide(const PlayerDirection& enemy) {
    const float x = dir.x;
    const float d2 = dir.SqrLength();
    if (TimeNoSee > kLostSightSeconds) {
        if (x > 0) SetStick(kClimbRight);
        if (x < 0) SetStick(kClimbLeft);
    } else if (d2 < kCloseInDist2) {
        SetStick(d2 < kBackOffDist2 ? -dir.Normalized() : dir.Normalized());
    } else if (LavaDroite) {
        State = 1;
        HoleBranch(1, enemy);
    } else if (LavaGauche) {
        State = 2;
        HoleBranch(-1, enemy);
    } else if (See) {
        State = 3;
        ApproachBranch();
    } else if (WallDistance(DistSolDroite) && WallDistance(DistSolGauche)) {
        State = 4;
        SetStick(eng::Random::Range(0, 2) == 0 ? kUpRight : kUpLeft);
    } else {
        State = 6;
        OtherBranch();
    }
}

// A hole on side (+1 right, -1 left): walk away from it unless the enemy is close on the other
// side, then chase along the floor if the enemy is across the hole.
void BotAi::HoleBranch(float side, const PlayerDirection& enemy) {
    const bool right = side > 0;
    const float x = dir.x, y = dir.y, d2 = dir.SqrLength();
    const Vec2 away = right ? kLeft : kRight;
    const char* awayLog = right ? "test_7" : "test_7 b";
    const float otherWall = right ? DistSolGauche : DistSolDroite;
    if (WallDistance(otherWall)) {
        SetStick(right ? kUpLeft : kUpRight);
    } else if (See) {
        if (side * x < 0 && d2 < kHoleApproachDist2) {
            SetStick(dir.Normalized());
        } else {
            SetStick(away);
            eng::Log::Info(awayLog);
        }
    } else if (std::fabs(x) < 5 && enemy.DirectionHaut == 1 && y < -10) {
        SetStick(right ? kHopRight : kHopLeft);
    } else if (LavaDroite && LavaGauche) {
        SetStick(dir.Normalized());
        eng::Log::Info(right ? "test_9" : "test_9 b");
    } else {
        SetStick(away);
        eng::Log::Info(awayLog);
    }
    SameLevelChase(side, enemy);
}

void BotAi::SameLevelChase(float side, const PlayerDirection& enemy) {
    if (!See) return;
    const float d2 = dir.SqrLength();
    if (enemy.DirectionHaut == 1 && OwnOnGround() && side * dir.x > 0) {
        for (const ChaseStep& step : kChase)
            if (d2 < step.belowDist2) {
                SetStick({side * step.stick.x, step.stick.y});
                break;
            }
    }
    // The enemy stands while the bot is in the air: head straight for it.
    if (enemy.DirectionHaut == 1 && playDirOwn->DirectionHaut == 0) SetStick(dir.Normalized());
}

// In sight with no hole either side: close in along a line that wanders from the straight one.
void BotAi::ApproachBranch() {
    const float v = angleDirVar;
    const float r = v > 0 ? eng::Random::Range(-v, 0.0f) : eng::Random::Range(v, 0.0f);
    angleDirVar = std::clamp(r + static_cast<float>(eng::Random::Range(-60, 60)), -90.0f, 90.0f);
    dir = dir.Rotated(angleDirVar);
    SetStick(dir.Normalized());
}

// Out of sight and not boxed in: steer by what the sight ray met and what the bot remembers.
void BotAi::OtherBranch() {
    const float x = dir.x, y = dir.y, d2 = dir.SqrLength();
    if (SeeLava) {
        if (DistLava < kFleeLavaDistance)
            SetStick(-dir.Normalized());
        else
            SetStick(x > 0 ? kUpRight : kUpLeft);
        return;
    }
    if (!SeeSol) return;
    if (OwnOnGround() && (WallDistance(DistSolDroite) || WallDistance(DistSolGauche))) {
        SetStick(x > 0 ? kSteepRight : kSteepLeft);
        return;
    }
    const bool R = LastLavaDroite || LastMurDroite;
    const bool L = LastLavaGauche || LastMurGauche;
    const float vx = playDirOwn->tete ? playDirOwn->tete->velocity().x : 0;
    const bool near = d2 < kNearDist2;
    auto k = [] { return eng::Random::Range(0, 9); };
    auto left = [this](const char* log) {
        SetStick(kLeft);
        eng::Log::Info(log);
    };
    if (y > 0 && std::fabs(x) > std::fabs(y)) {
        if (R) {
            if (k() != 0 && near)
                SetStick(kUpLeft);
            else
                left("test_1");
        } else if (L || vx > kMovingSpeed) {
            if (k() == 0)
                SetStick(kRight);
            else
                SetStick(near ? kUpRight : kRight);
        } else if (vx < -kMovingSpeed) {
            if (k() != 0 && near)
                SetStick(kUpLeft);
            else
                left("test_2");
        }
    } else if (y > 0 && std::fabs(x) < std::fabs(y)) {
        if (R) {
            if (k() == 0 && near)
                SetStick(kUpLeft);
            else
                left("test_2");
        } else if (L || vx > kMovingSpeed) {
            SetStick(k() == 0 && near ? kUpRight : kRight);
        } else if (vx < -kMovingSpeed) {
            if (k() == 0 && near)
                SetStick(kUpLeft);
            else
                left("test_3");
        }
    } else if (y < 0) {
        if (R)
            left("test_4");
        else if (L)
            SetStick(kRight);
    } else {
        if (vx > kMovingSpeed)
            SetStick(kRight);
        else if (vx < -kMovingSpeed)
            left("test_5");
    }
}

void BotAi::FireDecision(Vec2 toTarget) {
    if (AngleBetween(toTarget, playDirOwn->direction) >= angleAbilityLimit) return;
    if (chanceAbility >= static_cast<float>(eng::Random::Range(0, 50))) Invoke("ActiveAb", ScanRate * 0.5f);
    // Now and then a random stick, so that the bot is not a straight line.
    if (eng::Random::Range(0, 10) == 0) playDirOwn->direction = eng::Random::InsideUnitCircle();
}

void BotAi::ActiveAb() {
    if (!playDirOwn || dir.SqrLength() >= kReleaseDist2) return;
    playDirOwn->direction = {};
    playDirOwn->JoystickTouch = false;
}

}  // namespace game
