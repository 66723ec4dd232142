// Puts an older bot's radar on a fighter: the radar object, which follows the torso and turns,
// and its arm of sensor points, nearest first (the nearest has the highest weight). The sensors
// carry small dynamic bodies without gravity so that their triggers also meet the static map.
#pragma once

namespace eng {
class World;
}

namespace game {

class PlayerDirection;
class radarDetect;

struct RadarDef {
    float rotSpeed = 9;  // degrees per tick: a turn in 0.8 s
    int sensors = 6;
    float firstDistance = 1.5f;  // from the torso to the nearest sensor
    float spacing = 1.3f;
    float radius = 0.45f;
};

// Null without a hub.
radarDetect* BuildRadar(eng::World& world, PlayerDirection* fighter, int team, const RadarDef& def = {});

}  // namespace game
