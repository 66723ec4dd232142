// The survival run: it generates the course when it starts (a ground row of rising, level and
// falling stairs with launchers, two rows of floating platforms above it, up to x = 240), keeps
// the score, ends the run when the human dies (end texts, the replay and continue buttons, the
// bodies frozen, the drops stopped), and continues it once after a rewarded video.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fighter/char_hp.h"
#include "platform/core/object.h"

namespace eng {
class Text;
class TextMesh;
}  // namespace eng

namespace game {

class suiveur;

class SurvivorMapGeneration : public eng::Behaviour<SurvivorMapGeneration>, public SurvivalRun {
  public:
    // The course ends past this x.
    static constexpr float kCourseEnd = 240;
    static constexpr float kPieceWidth = 17.66f;

    // Templates of the pieces.
    std::string EscalierMonte, EscalierStable, EscalierDescend;
    std::string Propulseur;
    std::string Plateform;
    // Next ground piece (1 rising, 2 level, 3 falling), or the last platform row drawn.
    int TypeObject = 1;
    float profond = 6.1f;
    float escalierHauteur = 1.5f;
    float separationEntreElement = kPieceWidth;
    float separationEntreElement1 = 0, separationEntreElement2 = 0, separationEntreElement3 = 0;
    float separationHauteurElement1 = 15, separationHauteurElement2 = 30;
    // Continues left in this run.
    int NumberReset = 1;
    // The run's score.
    int TimeRecord = 0;
    // The live score over the human's head, and the best-score line of the interface layer.
    eng::Ref<eng::TextMesh> score;
    eng::Ref<eng::Text> highScore;
    // The end texts, found by the names "Text Score" and "Best Text Score", and the panel of the
    // interface layer they sit on, shown with them.
    eng::Ref<eng::Text> scoreText, bestScoreText;
    eng::Ref<eng::GameObject> endPanel;
    // A continue was granted (set by the rewarded video's reward).
    bool RewardDisplay = false;
    // Markers that follow the human's head.
    std::vector<eng::Ref<suiveur>> ScoreNav;

    // Builds the course below this object.
    void Generate();
    void ScoreSet();
    void Init();
    // The human died: the run ends.
    void endGame() override;
    // The "Watch Video" choice: the rewarded video, or the reward at once without ad glue.
    void WatchVideo();
    // What the reward of the video does: every generator may continue, the droppers drop again.
    static void GrantReward(eng::World& world);
    // The first frame with RewardDisplay set.
    void Continue();
    // What a touch at a world point does (the end buttons).
    void TouchAt(eng::Vec2 worldPoint);

    // "12" for 12, "12.5" for 12.5: the stored best score as the texts show it.
    static std::string FormatScore(float value);

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void Update() override;

  private:
    void PlaceGround();
    void PlacePlatforms();
    void Place(const std::string& templ, float x, float y, float rotation);
    void SetSkinadFrozen(bool frozen);
    // The end panel up (and the sticks away, off its buttons), or down again.
    void ShowEnd(bool on);
    void ClearEfface();
};

}  // namespace game
