/*
 * Drives a fighter by writing its PlayerDirection stick from timed callbacks. Start schedules
 * InitAi, then WeaponType, then the repeating draw in lul; the order matters because WeaponType
 * reads the flag InitAi sets, and the draw reads the level and mode. Each draw may set the stick,
 * and shortly afterwards WeaponAbility may release it, with afterAbility putting DirPlayer back.
 * While IsAvoiding is set the draws leave the stick alone, so a direction written from outside
 * holds.
 */
#include "arena/older_bots/ai_direction.h"

#include <algorithm>
#include <array>

#include "fighter/markers.h"
#include "fighter/player_direction.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"

namespace game {

namespace {
constexpr std::array kRangeWeapons{3,  4,  5,  7,  8,  9,  12, 15, 16, 20, 21, 23, 25,
                                   26, 28, 29, 30, 31, 32, 34, 35, 36, 38, 39, 40};
constexpr std::array kCloseWeapons{1, 2, 6, 10, 11, 13, 14, 17, 18, 19, 22, 24, 27, 33, 37};
constexpr std::array kEscapeWeapons{1, 3, 5, 6, 7, 9, 11, 12, 13, 14, 19, 29, 31, 37};

template <class List>
bool In(const List& list, int weapon) {
    return std::find(list.begin(), list.end(), weapon) != list.end();
}
}  // namespace

eng::Vec2 FighterPosition(const eng::GameObject& o) {
    // A fighter's root and hub stay where it was spawned; its bodies carry it.
    const PlayerDirection* pd = o.GetComponent<PlayerDirection>();
    if (!pd) pd = o.GetComponentInChildren<PlayerDirection>(true);
    // An object with its own body already has a true position; only one without a body is
    // redirected to the torso.
    if (pd && o.GetComponent<eng::Rigidbody2D>() == nullptr) {
        if (pd->AvanceCorps) return pd->AvanceCorps->position();
        if (pd->corpsR) return pd->corpsR->position();
    }
    return o.transform().position();
}

bool AiDirection::IsRange(int weapon) {
    return In(kRangeWeapons, weapon);
}
bool AiDirection::IsClose(int weapon) {
    return In(kCloseWeapons, weapon);
}
bool AiDirection::IsEscape(int weapon) {
    return In(kEscapeWeapons, weapon);
}

// With the shield rule the weights sum to 100 at every level, otherwise to 90. Level 5, near, with
// the rule: follow 55, wander 25, shield 10, jump 10. Above level 10 some weights turn negative,
// so keep levels within 0 to 10.
AiDirection::Weights AiDirection::WeightsFor(int L, bool shieldRule, bool isNear) {
    Weights w{};
    if (shieldRule) {
        w.cherche = 5 * L + 30;
        w.random = 50 - 5 * L;
        w.shield = isNear ? 2 * L : L;
        w.jump = 20 - w.shield;
    } else {
        w.cherche = 6 * L + 20;
        w.random = 30 - 3 * L;
        w.shield = isNear ? 20 - L : 20 - 2 * L;
        w.jump = isNear ? 20 - 2 * L : 20 - L;
    }
    return w;
}

GameManager* AiDirection::State() const {
    if (GameManager::instance) return GameManager::instance.get();
    if (eng::GameObject* o = world().Find("GameManager")) return o->GetComponent<GameManager>();
    return nullptr;
}

eng::Vec2 AiDirection::OwnPosition() const {
    if (const PlayerDirection* pd = Playdir.get()) {
        if (pd->AvanceCorps) return pd->AvanceCorps->position();
        if (pd->corpsR) return pd->corpsR->position();
    }
    return transform().position();
}

void AiDirection::Start() {
    Invoke("InitAi", kInitDelay);
    Invoke("WeaponType", kWeaponDelay);
    InvokeRepeating("lul", kFirstScan, kScanRate);
}

void AiDirection::InitAi() {
    OnePlayerOrSurvival = Playdir && Playdir->AI;
    const GameManager* gm = State();
    const bool survival = gm && gm->Survival;
    // A one-player bot leaves here with its Level as set from outside and no list of markers.
    if (OnePlayerOrSurvival && !survival) return;
    OtherStickman.clear();
    for (Human* h : world().FindObjectsOfType<Human>()) OtherStickman.emplace_back(h);
    Level = kDefaultLevel;
    AI_SurvivalMode = true;
}

void AiDirection::WeaponType() {
    const GameManager* gm = State();
    if (!OnePlayerOrSurvival || (gm && gm->Survival)) return;
    int weapon = gm ? gm->weaponR : 0;
    // Template index 4 becomes weapon 5, which is both ranged and escape: the classes overlap. An
    // unknown pick stays 0 and belongs to no class.
    if (weapon == 0) weapon = SecondPick >= 0 ? SecondPick + 1 : 0;
    Range = IsRange(weapon);
    Close = IsClose(weapon);
    Escape = IsEscape(weapon);
}

void AiDirection::SetStick(eng::Vec2 stick) {
    PlayerDirection* pd = Playdir.get();
    if (!pd) return;
    pd->direction = stick;
    pd->directionJoy = stick * 4;
    // A release keeps the last non-zero aim in dirPower, so the ability still has a direction once
    // the stick is centred.
    if (stick != eng::Vec2{}) pd->dirPower = stick;
    pd->JoystickTouch = stick != eng::Vec2{};
}

void AiDirection::lul() {
    const int L = Level;
    if (!AI_SurvivalMode)
        near = PlayerOne && (FighterPosition(*PlayerOne) - OwnPosition()).SqrLength() < kNear2;
    const GameManager* gm = State();
    const bool shieldRule = gm ? gm->EnergyShield : true;
    const Weights w = WeightsFor(L, shieldRule, near);
    R_Cherche = w.cherche;
    R_Random = w.random;
    R_Shield = AI_SurvivalMode ? 0 : w.shield;
    R_Jump = AI_SurvivalMode ? 0 : w.jump;

    if (!IsAvoiding) {
        // The upper bound is excluded. With weights 55, 25, 10 and 10, draws 0 to 55 follow, 56 to
        // 80 wander, 81 to 90 pull down and 91 to 99 push up. In survival mode the last two
        // weights are 0, so those branches are not reached.
        const int f = eng::Random::Range(0, R_Cherche + R_Random + R_Shield + R_Jump);
        if (f <= R_Cherche) {
            Follow();
        } else if (f <= R_Cherche + R_Random) {
            IsFollowing = false;
            SetStick(eng::Random::InsideUnitCircle());
        } else if (f <= R_Cherche + R_Random + R_Shield) {
            IsFollowing = false;
            SetStick({0, -1});
        } else {
            IsFollowing = false;
            SetStick({0, 1});
        }
    }
    // Scheduled even while avoiding, because an escape weapon is used during that time.
    Invoke("WeaponAbility", kAbilityDelay);
}

void AiDirection::Follow() {
    IsFollowing = true;
    const eng::Vec2 own = OwnPosition();
    if (OnePlayerOrSurvival && !AI_SurvivalMode) {
        if (!PlayerOne) return;
        const eng::Vec2 spread{eng::Random::Range(-kSpread, kSpread), eng::Random::Range(-kSpread, kSpread)};
        // The spread is added before normalising, so the same offset bends the aim more at short
        // range. It reaches 30/74, about 0.41 units per axis, at level 1 and 30/290, about 0.10,
        // at level 10.
        DirPlayer =
            (FighterPosition(*PlayerOne) - own + spread / static_cast<float>(24 * Level + 50)).Normalized();
        SetStick(DirPlayer);
        return;
    }
    const int n = static_cast<int>(OtherStickman.size());
    if (n == 0) return;
    const int pick = eng::Random::Range(0, n);
    const Human* marker = OtherStickman[pick == 0 ? 0u : 1u].get();
    if (!marker) return;
    SetStick((FighterPosition(*marker->gameObject()) - own).Normalized());
}

void AiDirection::WeaponAbility() {
    if (!IsFollowing) return;
    // The draw runs from 1 to 10, so level 5 passes half the time, level 10 always and level 0
    // never.
    if (Level < eng::Random::Range(1, 11)) return;
    if (Range || (Close && near) || (Escape && IsAvoiding)) {
        // Clearing the flag means one release per follow draw: afterAbility restores the stick but
        // not the flag.
        IsFollowing = false;
        SetStick({0, 0});
        Invoke("afterAbility", kAfterAbilityDelay);
    }
}

void AiDirection::afterAbility() {
    SetStick(DirPlayer);
}

void AiDirection::WaitForAvoid() {
    IsAvoiding = true;
    Invoke("AvoidEnd", kAvoidTime);
    // With an escape weapon the flag survives, since WeaponAbility returns at once without it.
    if (!Escape) IsFollowing = false;
}

void AiDirection::AvoidEnd() {
    IsAvoiding = false;
}

// Each method this class schedules by name has an entry here; keep names and table in step when
// renaming.
bool AiDirection::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"InitAi", &AiDirection::InitAi},
                          {"WeaponType", &AiDirection::WeaponType},
                          {"lul", &AiDirection::lul},
                          {"WeaponAbility", &AiDirection::WeaponAbility},
                          {"afterAbility", &AiDirection::afterAbility},
                          {"WaitForAvoid", &AiDirection::WaitForAvoid},
                          {"AvoidEnd", &AiDirection::AvoidEnd}});
}

}  // namespace game
