// The hazards as arena pieces, built and drawn under an arena's root: the mine, the countdown
// bomb, the wind fan and the station with its two trains. Each is readable at a glance: a dark
// mine with a lamp that turns red when stepped on, a black bomb showing its seconds, a fan with
// streaks flying along its gust, trains with an alarm lamp per track and a blinking warning band.
#pragma once

#include "platform/core/math.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game::pieces {

// The explosion of a mine or a bomb: switched off, ready to be set off where it is put.
eng::GameObject* Blast(eng::World& w, eng::GameObject* parent, float radius, float damage, float push);

// A mine lying on the ground at (x, y).
eng::GameObject* Mine(eng::World& w, eng::GameObject* parent, eng::Vec2 at);
// A countdown bomb resting on the ground at (x, y).
eng::GameObject* Bomb(eng::World& w, eng::GameObject* parent, eng::Vec2 at);
// A fan standing on (x, y) that blows over length units towards +x (dir > 0) or -x.
eng::GameObject* Fan(eng::World& w, eng::GameObject* parent, eng::Vec2 at, float length, float dir);
// The station: a lower track whose trains' bottom runs at lowY, an upper one at highY, across
// [-halfWidth, halfWidth] of the view (the trains run far beyond it). The trains are on the hazard
// layer; what they do to a fighter they touch is the caller's to add (the arena's boundary).
eng::GameObject* Station(eng::World& w, eng::GameObject* parent, float lowY, float highY, float halfWidth);

}  // namespace game::pieces
