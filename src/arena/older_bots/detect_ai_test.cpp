/*
 * Uses the component's own enabled flag as its state: Detect turns the component on and the
 * collider off, and FixedUpdate swaps them back when the count runs out. A resting sensor is
 * therefore disabled and still relies on receiving trigger calls.
 */
#include "arena/older_bots/detect_ai_test.h"

#include <string>

#include "arena/older_bots/radar_detect.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"

namespace game {

void DetectAITest::FixedUpdate() {
    // The test reads Time before the decrement, so a count of 5 ends on the fifth tick.
    if (Time-- > 1) return;
    SetEnabled(false);
    if (cc) cc->SetEnabled(true);
    if (sp) sp->color = kRestColour;
}

void DetectAITest::Detect(int TimeActive, eng::Color colour) {
    if (sp) sp->color = colour;
    SetEnabled(true);
    if (cc) cc->SetEnabled(false);
    Time = TimeActive;
    SolDetect = true;
}

std::string DetectAITest::EnemyLine(int team, int layer) {
    switch (team) {
        case 0:
            return "NOT BLUE TEAM Layer =" + std::to_string(layer);
        case 1:
            return "NOT YELLOW TEAM";
        case 2:
            return "NOT GREEN TEAM";
        default:
            return "NOT PURPLE TEAM";
    }
}

// Ground tags are tested before layers, so a tagged object counts as ground whatever its layer. A
// Team out of range reports no enemies.
void DetectAITest::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject* o = other.gameObject();
    const int layer = o->layer();
    if (o->CompareTag("sol") || o->CompareTag("mur")) {
        Detect(kGroundTicks, kGroundColour);
        if (sourceRadar) sourceRadar->ReceiveRadar(Weight, radarDetect::kGround);
    } else if (layer == layers::kEnd) {
        Detect(kAlertTicks, kHazardColour);
        if (sourceRadar) sourceRadar->ReceiveRadar(Weight, radarDetect::kHazard);
    } else if (layers::IsBodyLayer(layer) && Team >= 0 && Team < layers::kTeamCount &&
               layer != layers::BodyLayer(Team)) {
        eng::Log::Info(EnemyLine(Team, layer));
        Detect(kAlertTicks, kEnemyColour);
        if (sourceRadar) {
            sourceRadar->ReceiveRadar(Weight, radarDetect::kEnemy);
            // The latest enemy seen replaces the previous target.
            sourceRadar->Follow = o;
        }
    }
}

}  // namespace game
