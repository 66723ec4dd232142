/*
 * Assembles a radar as one parent object with the radarDetect component and a row of sensor
 * children along its local x axis, so turning the parent sweeps the whole row. Each sensor holds a
 * pointer back to the radar and the weight that selects its slot in the radar's readings.
 */
#include "arena/older_bots/radar_template.h"

#include <algorithm>

#include "arena/older_bots/detect_ai_test.h"
#include "arena/older_bots/radar_detect.h"
#include "fighter/player_direction.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace game {

radarDetect* BuildRadar(eng::World& w, PlayerDirection* fighter, int team, const RadarDef& def) {
    if (!fighter) return nullptr;
    auto* radarObject = w.CreateObject("Radar");
    if (fighter->corpsR) radarObject->transform().SetPosition(fighter->corpsR->position());
    auto* radar = radarObject->AddComponent<radarDetect>();
    radar->dirPlay = fighter;
    radar->rotSpeed = def.rotSpeed;
    // percLine has kMaxWeight + 1 = 7 slots, indexed by kMaxWeight - weight. An eighth sensor
    // would get weight -1 and index 7, past the end.
    const int count = std::min(def.sensors, radarDetect::kMaxWeight + 1);
    for (int r = 0; r < count; ++r) {
        auto* o = w.CreateObject("DetectAITest", radarObject);
        // With the default definition the six sensors sit at 1.5, 2.8, 4.1, 5.4, 6.7 and 8.0, with
        // weights 6 down to 1.
        o->transform().SetLocalPosition({def.firstDistance + def.spacing * static_cast<float>(r), 0, 0});
        auto* rb = o->AddComponent<eng::Rigidbody2D>();
        rb->SetGravityScale(0);
        auto* cc = o->AddComponent<eng::CircleCollider2D>();
        cc->SetRadius(def.radius);
        cc->SetTrigger(true);
        auto* sp = o->AddComponent<eng::SpriteRenderer>();
        sp->sprite = eng::Sprite::Circle(def.radius * 2);
        sp->color = DetectAITest::kRestColour;
        sp->sortingLayerName = "Foreground";
        auto* sensor = o->AddComponent<DetectAITest>();
        sensor->Weight = radarDetect::kMaxWeight - r;
        sensor->Team = team;
        sensor->sourceRadar = radar;
        sensor->cc = cc;
        sensor->sp = sp;
        // At rest the sensor waits with its collider on; it runs only while blinded.
        sensor->SetEnabled(false);
    }
    return radar;
}

}  // namespace game
