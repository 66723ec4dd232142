// An older bot's rotating radar. Its arm of sensor points (DetectAITest) turns around the
// fighter's torso; what the sensors touch is counted into a histogram of directions, one column
// per slice of the turn (enemies near the torso count most, hazards count against, ground and
// walls a little against). Once per revolution the radar steers the fighter toward the best
// column; between choices, as soon as a sensor has seen something, it follows the last enemy
// seen. The stick is written with the fighter's older aim bias (Devx, Devy) and length
// (ability).
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace game {

class PlayerDirection;

// The histogram: one key per column, its time the column's place in the turn (0..1) and its
// value the column's weight.
struct RadarCurve {
    struct Key {
        float time = 0, value = 0;
    };
    std::vector<Key> keys;
    int length() const { return static_cast<int>(keys.size()); }
    // Adds a key in time order; -1 when a key already has that time.
    int AddKey(float time, float value);
};

class radarDetect : public eng::Behaviour<radarDetect> {
  public:
    // Columns made at the start when the curve is empty: keys every kColumnStep of the turn.
    static constexpr int kColumns = 20;
    static constexpr float kColumnStep = 0.05f;
    // Sensor weights run from 0 to kMaxWeight (the nearest sensor has the highest).
    static constexpr int kMaxWeight = 6;
    // Reading kinds of ReceiveRadar.
    static constexpr int kGround = 0, kHazard = 1, kEnemy = 2, kEmpty = -1;

    // Kept for templates; not read.
    eng::Vec2 newDir{};
    // The arm's angle after this tick's turn, and the angle of the last choice.
    float RotPos = 0;
    float SetAngleTest = 0;
    // Degrees the arm turns per tick.
    float rotSpeed = 9;
    eng::Ref<PlayerDirection> dirPlay;
    RadarCurve radarVisual;
    // 1 once this revolution's choice is made (reset past half a turn).
    int Step = 0;
    // The column being read, and the one read before.
    int radarXPos = 0, radarXPosPast = 0;
    // Readings of the current column by sensor (index kMaxWeight - weight), kEmpty when none.
    std::vector<int> percLine = std::vector<int>(kMaxWeight + 1, kEmpty);
    // A body of the last enemy seen.
    eng::Ref<eng::GameObject> Follow;
    bool FollowAI = false;

    // Steers toward the column of highest weight (a tie goes to a later column on a coin flip).
    void ChooseDirection();
    void ResetRadar();
    // A sensor of that weight met something of that kind.
    void ReceiveRadar(int weight, int typeObj);

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    // Writes the stick toward a unit-or-shorter vector, with the aim bias and length.
    void Steer(eng::Vec2 toward);
    void Flush(int column);
};

}  // namespace game
