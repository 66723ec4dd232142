/*
 * Lays out the course by walking cursors along x, then switches the run between playing and ended.
 * Start generates the pieces and schedules ScoreSet and Init by name. endGame stores the score and
 * freezes the fighters; from there a touch goes through Update and TouchAt to WatchVideo, and
 * GrantReward raises RewardDisplay, which Update turns into a single Continue. The two placing
 * loops work on member state that Generate must set first, and they share TypeObject. TimeRecord
 * is raised by UnitLife and survives a continue.
 */
#include "arena/survival/survivor_map_generation.h"

#include <cmath>
#include <sstream>

#include "arena/survival/createrrain.h"
#include "fighter/player_direction.h"
#include "fighter/skinad.h"
#include "fighter/stickman_manag.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/store/preferences.h"
#include "platform/ui/graphic.h"
#include "state/game_manager.h"
#include "weapons/kit/suiveur.h"

namespace game {

namespace {
constexpr float kRowStartMin = -10;
constexpr float kLauncherSpread = 10;
// Launchers push along their own x, so a quarter turn points that push upwards.
constexpr float kLauncherTurn = 90;
constexpr float kScoreSetDelay = 0.1f;
constexpr float kInitDelay = 0.5f;
constexpr const char* kReplayButton = "Replay Survival";
constexpr const char* kWatchButton = "Watch Video";
constexpr const char* kHighScoreKey = "HighScore";

// Returns the first object of this name that carries a box collider, or null. Switched-off objects
// are searched too, because Continue hides the buttons and a later endGame must still find them.
eng::GameObject* FindButton(const eng::World& w, std::string_view name) {
    for (auto* box : w.FindObjectsOfType<eng::BoxCollider2D>(true))
        if (box->gameObject()->name() == name) return box->gameObject();
    return nullptr;
}
}  // namespace

// Whole values below 1e9 are printed as integers, since the stream's default six significant
// digits would turn 1234567 into 1.23457e+06. The limit keeps the cast in range; fractions, larger
// values, infinity and NaN go through the stream.
std::string SurvivorMapGeneration::FormatScore(float value) {
    if (std::floor(value) == value && std::fabs(value) < 1e9f)
        return std::to_string(static_cast<long long>(value));
    std::ostringstream out;
    out << value;
    return out.str();
}

void SurvivorMapGeneration::Start() {
    if (highScore)
        highScore->text = "Best Score : " + FormatScore(eng::Preferences::GetFloat(kHighScoreKey, 0));
    if (!scoreText)
        if (auto* o = world().Find("Text Score")) scoreText = o->GetComponent<eng::Text>();
    if (!bestScoreText)
        if (auto* o = world().Find("Best Text Score")) bestScoreText = o->GetComponent<eng::Text>();
    Generate();
    SetSkinadFrozen(false);
    Invoke("ScoreSet", kScoreSetDelay);
    Invoke("Init", kInitDelay);
}

void SurvivorMapGeneration::Generate() {
    // PlaceGround reads this as its first piece, so the course opens with a rising stair.
    TypeObject = 1;
    profond = 6.1f;
    escalierHauteur = 1.5f;
    separationEntreElement = kPieceWidth;
    // Each later row starts at its own draw plus half the start of the row before. With draws of
    // 10 and 4, the first row starts at 10 and the second at 4 + 5 = 9.
    separationEntreElement1 = eng::Random::Range(kRowStartMin, kPieceWidth);
    separationEntreElement2 = eng::Random::Range(kRowStartMin, kPieceWidth) + separationEntreElement1 / 2;
    separationEntreElement3 = eng::Random::Range(kRowStartMin, kPieceWidth) + separationEntreElement2 / 2;
    separationHauteurElement1 = 15;
    separationHauteurElement2 = 30;
    PlaceGround();
    PlacePlatforms();
}

// An unregistered template places nothing, yet the callers still advance their cursor, so the
// course keeps its spacing with a gap there.
void SurvivorMapGeneration::Place(const std::string& templ, float x, float y, float rotation) {
    if (!world().HasTemplate(templ)) return;
    world().Instantiate(templ, {x, y, profond}, rotation, gameObject());
}

// TypeObject cycles through rising, level and falling: the first group stands at 17.66, 35.32 and
// 52.98. The last group may run past kCourseEnd: a level piece due at 239 is still placed, then a
// falling one at 256.66 and a closing rising one after the next gap.
void SurvivorMapGeneration::PlaceGround() {
    // Ends on a rising stair: the loop only stops once the next piece would be a level one.
    while (separationEntreElement < kCourseEnd || TypeObject != 2) {
        const float x = separationEntreElement;
        switch (TypeObject) {
            case 1:
                Place(EscalierMonte, x, escalierHauteur, 0);
                TypeObject = 2;
                separationEntreElement += kPieceWidth;
                break;
            case 2:
                Place(EscalierStable, x, escalierHauteur, 0);
                TypeObject = 3;
                if (eng::Random::Range(0, 6) > 0)
                    Place(Propulseur, x + eng::Random::Range(-kLauncherSpread, kLauncherSpread),
                          escalierHauteur, kLauncherTurn);
                separationEntreElement += kPieceWidth;
                break;
            default:
                Place(EscalierDescend, x, escalierHauteur, 0);
                TypeObject = 1;
                // At 30 or more this step exceeds the 17.66 piece width, which leaves at least
                // 12.34 without stairs between two groups.
                separationEntreElement += static_cast<float>(eng::Random::Range(30, 60));
                break;
        }
    }
}

// Each pass draws a row and places at most one platform at that row's cursor; a row already past
// kCourseEnd is skipped. The loop also waits for the third cursor, although that row stays empty.
// TypeObject now holds the drawn row, so this must run after PlaceGround.
void SurvivorMapGeneration::PlacePlatforms() {
    while (separationEntreElement1 < kCourseEnd || separationEntreElement2 < kCourseEnd ||
           separationEntreElement3 < kCourseEnd) {
        const int a = eng::Random::Range(0, 3);
        TypeObject = eng::Random::Range(0, 4);
        float* cursor = nullptr;
        float height = 0;
        if (TypeObject == 1) {
            cursor = &separationEntreElement1;
            height = separationHauteurElement1;
        } else if (TypeObject == 2) {
            cursor = &separationEntreElement2;
            height = separationHauteurElement2;
        } else if (TypeObject == 3) {
            // The third row only moves on: it never places anything.
            if (separationEntreElement3 < kCourseEnd)
                separationEntreElement3 += static_cast<float>(eng::Random::Range(30, 70));
            continue;
        } else {
            continue;
        }
        if (*cursor >= kCourseEnd) continue;
        Place(Plateform, *cursor, height, 0);
        // A draw of 1 leaves the platform bare; otherwise a launcher stands within kLauncherSpread
        // of the platform's x.
        if (a != 1)
            Place(Propulseur, *cursor + eng::Random::Range(-kLauncherSpread, kLauncherSpread), height,
                  kLauncherTurn);
        *cursor += static_cast<float>(eng::Random::Range(30, 70));
    }
}

// Either call replaces the body's whole constraint set, so unfreezing also drops constraints it
// had before the freeze.
void SurvivorMapGeneration::SetSkinadFrozen(bool frozen) {
    for (skinad* s : world().FindObjectsOfType<skinad>(true))
        if (auto* rb = s->GetComponent<eng::Rigidbody2D>())
            rb->SetConstraints(frozen ? eng::FreezeAll : eng::FreezeNone);
}

void SurvivorMapGeneration::ClearEfface() {
    for (eng::GameObject* o : world().FindGameObjectsWithTag("efface")) o->SetActive(false);
}

// The head comes from the first entry of the referee's targets, so the order in which fighters
// register there matters. It stays null if the referee, the entry or its tete is missing.
void SurvivorMapGeneration::ScoreSet() {
    const StickmanManag* referee = world().FindObjectOfType<StickmanManag>(true);
    const PlayerDirection* first = referee && !referee->targets.empty() ? referee->targets.front() : nullptr;
    eng::GameObject* head = first && first->tete ? first->tete->gameObject() : nullptr;
    for (auto& marker : ScoreNav) {
        if (!marker) continue;
        marker->Joueur = head;
        marker->SetEnabled(true);
        marker->gameObject()->SetActive(true);
    }
}

// Marks the fighters that exist when the delayed call runs.
void SurvivorMapGeneration::Init() {
    for (CharHP* hp : world().FindObjectsOfType<CharHP>(true)) hp->Survival = true;
}

void SurvivorMapGeneration::endGame() {
    // Stored before the texts are built, so the best-score line below already shows a new record:
    // with 12 stored and a run of 15 it reads 15. An equal score writes nothing.
    if (eng::Preferences::GetFloat(kHighScoreKey, 0) < static_cast<float>(TimeRecord)) {
        eng::Preferences::SetFloat(kHighScoreKey, static_cast<float>(TimeRecord));
        eng::Preferences::Save();
    }
    if (score) score->text.clear();
    if (scoreText) scoreText->text = "Score : " + std::to_string(TimeRecord);
    if (bestScoreText)
        bestScoreText->text = "Best Score : " + FormatScore(eng::Preferences::GetFloat(kHighScoreKey, 0));

    if (auto* replay = FindButton(world(), kReplayButton)) {
        replay->SetActive(true);
        eng::Log::Info("active replay button");
    }
    // The continue is spent when its button is shown, not when it is pressed. Starting from 1, the
    // first end offers it and leaves 0, so the next end shows only the replay button.
    if (NumberReset > 0)
        if (auto* watch = FindButton(world(), kWatchButton)) {
            watch->SetActive(true);
            eng::Log::Info("active watch button");
            NumberReset -= 1;
        }

    ShowEnd(true);

    ClearEfface();
    SetSkinadFrozen(true);
    for (Createrrain* dropper : world().FindObjectsOfType<Createrrain>(true)) dropper->active = false;
}

void SurvivorMapGeneration::ShowEnd(bool on) {
    if (endPanel) endPanel->SetActive(on);
    if (const auto* referee = world().FindObjectOfType<StickmanManag>(true))
        for (const auto& stick : referee->Joystick)
            if (stick) stick->SetActive(!on);
}

// Continue is not called here: each generator's own Update picks up the flag, while the droppers
// are set active at once.
void SurvivorMapGeneration::GrantReward(eng::World& w) {
    for (SurvivorMapGeneration* g : w.FindObjectsOfType<SurvivorMapGeneration>(true)) g->RewardDisplay = true;
    for (Createrrain* dropper : w.FindObjectsOfType<Createrrain>()) dropper->active = true;
}

void SurvivorMapGeneration::WatchVideo() {
    if (RewardedVideoShower* shower = FindRewardedVideoShower(world())) {
        shower->ShowRewardVideo();
        return;
    }
    // No ad glue in this build: the continue is granted at once, as the reward would.
    GrantReward(world());
}

void SurvivorMapGeneration::Continue() {
    // Cleared first, or Update would run the continue again on the next frame.
    RewardDisplay = false;
    if (score) {
        score->color.a = 1;
        // endGame emptied this text but left TimeRecord alone, so the count resumes from the same
        // total.
        score->text = std::to_string(TimeRecord);
    }
    if (scoreText) scoreText->text.clear();
    if (bestScoreText) bestScoreText->text.clear();
    for (const char* name : {kWatchButton, kReplayButton})
        if (auto* button = FindButton(world(), name)) button->SetActive(false);
    ShowEnd(false);
    SetSkinadFrozen(false);
    ClearEfface();
    // Resets every fighter found, enemies included, not just the human.
    for (CharHP* hp : world().FindObjectsOfType<CharHP>(true)) {
        hp->Hp = 1;
        hp->death = false;
    }
}

// The first end button found under the point acts and ends the search, so one touch cannot trigger
// both.
void SurvivorMapGeneration::TouchAt(eng::Vec2 worldPoint) {
    for (eng::Collider2D* c : eng::Physics2D::OverlapPointAll(worldPoint)) {
        const std::string& name = c->gameObject()->name();
        if (name == kWatchButton) {
            WatchVideo();
            return;
        }
        if (name == kReplayButton) {
            world().LoadScene(world().activeSceneIndex());
            return;
        }
    }
}

void SurvivorMapGeneration::Update() {
    if (const eng::Camera* cam = eng::Camera::main())
        for (const eng::Touch& t : eng::Input::touches())
            if (t.phase == eng::TouchPhase::Began) {
                const eng::Vec3 p = cam->ScreenToWorldPoint({t.position.x, t.position.y, 0});
                TouchAt({p.x, p.y});
            }
    // Checked after the touches, so a reward granted directly by WatchVideo continues the run in
    // the same frame. It also runs when there is no main camera.
    if (RewardDisplay) Continue();
}

bool SurvivorMapGeneration::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"ScoreSet", &SurvivorMapGeneration::ScoreSet},
                          {"Init", &SurvivorMapGeneration::Init},
                          {"endGame", &SurvivorMapGeneration::endGame},
                          {"WatchVideo", &SurvivorMapGeneration::WatchVideo},
                          {"Continue", &SurvivorMapGeneration::Continue}});
}

}  // namespace game
