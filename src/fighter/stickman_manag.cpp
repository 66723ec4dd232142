/*
 * Turns the deaths of fighters into a match result and its payout. Each death reaches
 * StickmanRemoved, which updates the running gains and, once a single team is left, queues
 * MatchEnd; that settles winner or draw and has EndGameCalculation pay into GameManager, the
 * preferences and the panel. expToWin and goldToWin carry over from one death to the next, so each
 * CalcGain builds on the last. A fighter has to leave targets before StickmanRemoved runs, or its
 * team still counts as alive.
 */
#include "fighter/stickman_manag.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/preferences.h"
#include "state/game_manager.h"

namespace game {

namespace {
constexpr int kArenaScene = 1;
constexpr int kHuman = 0;
constexpr int kNoFighter = -1;
// What each losing slot brings (plus 0..2), and the bounds of one death's gains.
constexpr int kLoserExp = 8, kLoserCoins = 4;
constexpr int kMaxExp = 20, kMinCoins = 1, kMaxCoins = 5;
constexpr float kKoVolume = 1;

// A uniform integer 0..2.
int Bonus() {
    return eng::Random::Range(0, 3);
}
}  // namespace

int PlayerLevel(int exp) {
    // The cast drops the fraction: 50 experience gives 0.3 x 7.07 = 2.12, so level 2. The total
    // must not be negative, since the root would then be no number.
    return static_cast<int>(0.3f * std::sqrt(static_cast<float>(exp)));
}

int LevelBarStart(int level) {
    const float root = static_cast<float>(level) / 0.3f;
    // The level after that of the most experience an int holds starts beyond the int range.
    return eng::math::ToIntSaturated(static_cast<double>(root * root));
}

void StickmanManag::Awake() {
    if (auto* obj = world().Find("SoundEffect")) source = obj->GetComponent<eng::AudioSource>();
}

void StickmanManag::Start() {
    if (!Gmanag) Gmanag = world().FindObjectOfType<GameManager>(true);
    if (!Gmanag) Gmanag = GameManager::instance;
    if (!cam)
        if (auto* c = world().FindObjectOfType<MatchCameraPart>(true)) cam = dynamic_cast<eng::Component*>(c);
    if (!agu)
        if (auto* p = world().FindObjectOfType<RewardsPanelPart>(true))
            agu = dynamic_cast<eng::Component*>(p);
    if (const GameManager* gm = Gmanag.get()) {
        // Taken before any reward, so that EndGameCalculation can compare it with the new level
        // and detect a level-up.
        level = PlayerLevel(gm->exp);
        if (RewardsPanelPart* panel = Panel()) {
            panel->GoldF(gm->coins);
            panel->ExpF(level);
            panel->changeLevel();
            panel->levelCalc(level, gm->exp);
        }
    }
    Invoke("MinTimeFunc", kMinTime);
}

MatchCameraPart* StickmanManag::Camera() const {
    // The reference is held as a plain component, so the cast yields null both when cam is unset
    // and when it is not a MatchCameraPart. Callers check for null.
    return dynamic_cast<MatchCameraPart*>(cam.get());
}

RewardsPanelPart* StickmanManag::Panel() const {
    return dynamic_cast<RewardsPanelPart*>(agu.get());
}

void StickmanManag::StickmanRemoved() {
    eng::Log::Info("Stickman Removed");
    // After the end nothing more is counted: the winner may still fall into a hazard.
    if (matchEnded || targets.empty()) return;
    // The first fighter listed stands for the team ahead. While several teams remain this depends
    // on the order of joining, so it is provisional and MatchEnd sets it again.
    WinningTeam = targets.front()->Team;
    CalcGain(WinningTeam);

    const bool severalTeams = std::any_of(targets.begin(), targets.end(),
                                          [&](const PlayerDirection* pd) { return pd->Team != WinningTeam; });
    if (severalTeams) {
        const auto humans = std::count_if(targets.begin(), targets.end(),
                                          [](const PlayerDirection* pd) { return pd->Type == kHuman; });
        if (MatchCameraPart* c = Camera()) c->CamChange();
        if (source && KO) source->PlayOneShot(KO, kKoVolume);
        eng::Log::Info("Num Human =   " + std::to_string(humans));
        return;
    }
    // One team is left. The winner may still die from a hit of this same step, so the end waits
    // for the next flush of delayed calls, which comes before the next step.
    if (!endPending_) {
        // Another death before the delayed call runs still adds its gains if someone is left, but
        // it does not queue a second MatchEnd.
        endPending_ = true;
        Invoke("MatchEnd", 0);
    }
}

void StickmanManag::MatchEnd() {
    if (matchEnded) return;
    matchEnded = true;
    if (EndMessage) EndMessage->SetEnabled(true);
    // The list is read again here because the last fighters may have left it since the call was
    // queued.
    draw = targets.empty();
    nextgame();
    if (draw) {
        // Nobody is left: everybody lost.
        eng::Log::Info("Draw");
        WinningTeam = -1;
        // When no slot has team -1, every filled slot counts as a loser. A human who played then
        // ends with 1 experience and 1 coin, provided the minimum time has passed.
        CalcGain(WinningTeam);
        if (MatchCameraPart* c = Camera()) c->endGamer(nullptr);
    } else {
        // Set before pointVictoryCalc, which compares every slot with it.
        WinningTeam = targets.front()->Team;
        if (MatchCameraPart* c = Camera()) c->endGamer(targets.front()->AvanceCorps);
        if (!VictoryCalc) {
            VictoryCalc = true;
            pointVictoryCalc();
        }
    }
    if (source && KO) source->PlayOneShot(KO, kKoVolume);
    for (auto* pd : targets) pd->SetEnabled(false);
    EndGameCalculation();
}

void StickmanManag::CalcGain(int winTeam) {
    const GameManager* gm = Gmanag.get();
    if (!gm) return;
    // Starting from the earlier gains means the limits below bound the match's running total, not
    // just what this death adds.
    int exp = expToWin, coins = goldToWin;
    bool humanPlayed = false, humanWon = false;
    // The loop runs over the GameManager's slots, not over targets, so a losing slot adds its gain
    // again at each later death until the cap is reached.
    for (std::size_t s = 0; s < gm->TypePl.size(); ++s) {
        const int type = gm->TypePl[s];
        if (type == kNoFighter) continue;
        if (gm->TeamPl[s] != winTeam) {
            exp += kLoserExp + Bonus();
            coins += kLoserCoins + Bonus();
            humanPlayed |= type == kHuman;
        } else if (type == kHuman) {
            exp -= 1;
            coins -= 1;
            humanPlayed = humanWon = true;
        } else {
            // Beating weaker opposition with a stronger bot pays less.
            exp -= type;
            coins -= type;
        }
    }
    // Example for a first death, one bot beaten by a human, with every bonus at 1: experience is 8
    // + 1 - 1 + 1 = 9 and coins are 4 + 1 - 1 + 1 = 5, which is just within the coin limit.
    exp = std::clamp(exp + Bonus(), 0, kMaxExp);
    coins = std::clamp(coins + Bonus(), kMinCoins, kMaxCoins);
    if (!humanPlayed) {
        // Integer halving, so 5 coins become 2 and a single coin becomes 0. The halved total is
        // also what the next death starts from.
        exp /= 2;
        coins /= 2;
    } else if (!humanWon) {
        // A flat amount replaces the whole sum when humans took part but none is on the team
        // ahead.
        exp = coins = 1;
    }
    // Comes last so that it overrides even the minimum of one coin. An early death clears the
    // running total, and a later one can build it up again.
    if (!minTime) exp = coins = 0;
    expToWin = exp;
    goldToWin = coins;
}

void StickmanManag::nextgame() {
    const GameManager* gm = Gmanag.get();
    const bool rate =
        eng::Preferences::GetInt("hasRated", 0) == 0 && gm && gm->nombreParty > kRateAfterParties;
    // Needs a count of at least 10 and no earlier rating; without a GameManager the replay button
    // is offered. ReplayButton is not switched off here, so it keeps its state when the rate
    // button is shown.
    if (RateButton) RateButton->SetActive(rate);
    if (ReplayButton && !rate) ReplayButton->SetActive(true);
    for (auto& stick : Joystick)
        if (stick) stick->SetActive(false);
}

void StickmanManag::pointVictoryCalc() {
    eng::Log::Info("Winning Team = " + std::to_string(WinningTeam));
    GameManager* gm = Gmanag.get();
    if (!gm) return;
    // Both arrays share the slot index, so VictoryPl needs an entry for each one in TeamPl.
    // Fighters of the winning team who died score too, and the saturated sum stops at the int
    // limit instead of wrapping.
    for (std::size_t i = 0; i < gm->TeamPl.size(); ++i)
        if (gm->TeamPl[i] == WinningTeam) gm->VictoryPl[i] = eng::math::AddSaturated(gm->VictoryPl[i], 1);
}

// Every call pays the gains again, so paying once rests on the matchEnded check in MatchEnd.
void StickmanManag::EndGameCalculation() {
    RewardsPanelPart* panel = Panel();
    if (panel) panel->Show();
    GameManager* gm = Gmanag.get();
    if (!gm) return;
    gm->coins = eng::math::AddSaturated(gm->coins, goldToWin);
    eng::Preferences::SetInt("coin", gm->coins);
    if (panel) panel->addGoldF(goldToWin);
    gm->exp = eng::math::AddSaturated(gm->exp, expToWin);
    eng::Preferences::SetInt("exp", gm->exp);
    if (panel) panel->addExpF(expToWin);
    // Has to follow the addition to gm->exp, and must be set before the delayed LevelCalc, which
    // reads newLevel a second later.
    newLevel = PlayerLevel(gm->exp);
    if (panel) panel->ExpF(newLevel);
    Invoke("LevelCalc", kLevelBarDelay);
    if (level < newLevel) {
        eng::Log::Info("LEVEL UP");
        if (panel) panel->LevelUp(newLevel);
    }
    // One save after both SetInt calls covers coins and experience together.
    eng::Preferences::Save();
}

void StickmanManag::LevelCalc() {
    const GameManager* gm = Gmanag.get();
    if (RewardsPanelPart* panel = Panel(); panel && gm) panel->levelCalc(newLevel, gm->exp);
}

void StickmanManag::MinTimeFunc() {
    minTime = true;
}

void StickmanManag::Automate() {
    world().LoadScene(kArenaScene);
}

void StickmanManag::AddTarget(PlayerDirection* fighter) {
    // The search keeps a fighter that is switched on twice from being listed twice.
    if (fighter && std::find(targets.begin(), targets.end(), fighter) == targets.end())
        targets.push_back(fighter);
}

void StickmanManag::RemoveTarget(PlayerDirection* fighter) {
    targets.erase(std::remove(targets.begin(), targets.end(), fighter), targets.end());
}

bool StickmanManag::CallMethod(std::string_view method) {
    // Invoke refers to methods by string, so MatchEnd, LevelCalc and MinTimeFunc have to stay in
    // this table under exactly the names passed there.
    return eng::Dispatch(this, method,
                         {{"StickmanRemoved", &StickmanManag::StickmanRemoved},
                          {"EndGameCalculation", &StickmanManag::EndGameCalculation},
                          {"nextgame", &StickmanManag::nextgame},
                          {"pointVictoryCalc", &StickmanManag::pointVictoryCalc},
                          {"LevelCalc", &StickmanManag::LevelCalc},
                          {"MinTimeFunc", &StickmanManag::MinTimeFunc},
                          {"Automate", &StickmanManag::Automate},
                          {"MatchEnd", &StickmanManag::MatchEnd}});
}

}  // namespace game
