/*
 * Turns readings from a rotating arm into a steering direction. Sensors call ReceiveRadar, which
 * maps the arm's angle to a key of radarVisual, and Flush adds a score there. Once per turn
 * FixedUpdate has ChooseDirection steer towards the best key, then clears the scores. Between
 * those choices the enemy held in Follow takes over the steering while FollowAI is set.
 */
#include "arena/older_bots/radar_detect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fighter/player_direction.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace game {

// Keeps the keys sorted by time, which the binary search needs, and returns the new index, or -1
// for a duplicate time.
int RadarCurve::AddKey(float time, float value) {
    auto at =
        std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.time < t; });
    if (at != keys.end() && std::fabs(at->time - time) < 1e-6f) return -1;
    at = keys.insert(at, Key{time, value});
    return static_cast<int>(at - keys.begin());
}

void radarDetect::Start() {
    for (int i = 0; i < kColumns; ++i) radarVisual.AddKey(static_cast<float>(i) * kColumnStep, 1);
}

void radarDetect::Steer(eng::Vec2 toward) {
    PlayerDirection* pd = dirPlay.get();
    if (!pd) return;
    pd->direction = toward;
    pd->directionJoy = toward * 4;
    // Only direction takes the deviation and the ability scale; directionJoy keeps the raw stick.
    pd->direction = (pd->direction + eng::Vec2{pd->Devx, pd->Devy}).Normalized() * pd->ability;
}

void radarDetect::FixedUpdate() {
    PlayerDirection* pd = dirPlay.get();
    eng::Rigidbody2D* torso = pd ? pd->corpsR : nullptr;
    // Following starts after every flush; without an enemy seen there is nothing to follow.
    if (FollowAI && Follow && torso) {
        // Dividing keeps the heading: a long vector ends between about 0.91 and 1 in length, a
        // shorter one is left as it is.
        eng::Vec2 v = eng::Vec2(Follow->transform().position()) - torso->position();
        while (v.SqrLength() > 1) v = v / 1.1f;
        Steer(v);
    }
    if (torso) transform().SetPosition({torso->position().x, torso->position().y, transform().position().z});
    transform().SetRotation(transform().rotation() + rotSpeed);
    RotPos = transform().rotation();
    // Step lets this run once per pass: without it the choice would repeat on each tick below 90
    // degrees. Passing 180 arms it again.
    if (RotPos < 90 && Step == 0) {
        Step = 1;
        FollowAI = false;
        // The choice must come before the reset, which zeroes the scores it compares.
        ChooseDirection();
        ResetRadar();
    } else if (RotPos > 180 && Step == 1) {
        Step = 0;
    }
}

void radarDetect::ChooseDirection() {
    const int n = radarVisual.length();
    if (n == 0) return;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const float value = radarVisual.keys[static_cast<std::size_t>(i)].value;
        const float best = radarVisual.keys[static_cast<std::size_t>(k)].value;
        // A tie is settled by a coin flip at each equal key, so later ones are favoured: of three
        // equal keys the last wins half the time, the others a quarter each.
        if (value > best || (i != k && value == best && eng::Random::Range(0, 2) == 0)) k = i;
    }
    const int angle = k * 360 / n;
    SetAngleTest = static_cast<float>(angle);
    Steer(eng::Vec2{1, 0}.Rotated(static_cast<float>(angle)));
}

void radarDetect::ResetRadar() {
    for (auto& key : radarVisual.keys) key.value = 0;
    std::fill(percLine.begin(), percLine.end(), kEmpty);
}

void radarDetect::ReceiveRadar(int weight, int typeObj) {
    const int n = radarVisual.length();
    // The heaviest weight lands in slot 0, where Flush scores strongest.
    const int slot = kMaxWeight - weight;
    if (n == 0 || slot < 0 || slot >= static_cast<int>(percLine.size())) return;
    // With 36 keys, 95 degrees gives 9.5 and so column 9; the clamp keeps a full 360 inside the
    // last column.
    const int column =
        std::clamp(static_cast<int>(transform().rotation() / 360 * static_cast<float>(n)), 0, n - 1);
    radarXPos = column;
    if (column == radarXPosPast) {
        percLine[static_cast<std::size_t>(slot)] = typeObj;
        return;
    }
    // A new column: only the reading that opens it is counted.
    radarXPosPast = column;
    std::fill(percLine.begin(), percLine.end(), kEmpty);
    percLine[static_cast<std::size_t>(slot)] = typeObj;
    Flush(column);
}

// Enemies attract and hazards repel: slot 0 gives +30, -30 and, for ground, -6; slot 2 gives +20,
// -20 and -4.
void radarDetect::Flush(int column) {
    float& value = radarVisual.keys[static_cast<std::size_t>(column)].value;
    for (int i = 0; i < static_cast<int>(percLine.size()); ++i) {
        switch (percLine[static_cast<std::size_t>(i)]) {
            case kEnemy:
                value += static_cast<float>(30 - 5 * i);
                FollowAI = true;
                break;
            case kHazard:
                value += static_cast<float>(-30 + 5 * i);
                break;
            case kGround:
                value += static_cast<float>(i - 6);
                eng::Log::Info("Radar Weight = " + std::to_string(kMaxWeight - i));
                break;
            default:
                break;
        }
    }
    FollowAI = true;
}

}  // namespace game
