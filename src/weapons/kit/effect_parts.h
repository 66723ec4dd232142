// Parts effect templates are built from: a damage area that hurts the owner's enemies and the
// effector mask of their bodies, both in team-0 form so that binding the effect rewrites them for
// its owner; and see-through team colours, since a colourer gives its sprite the team colour whole
// (alpha included).
#pragma once

#include <cstdint>

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace game {

class ColisionAera;
class Effect;
class SpriteColTeam;
struct ColorSheme;

namespace kit {

// The body layers of team 0's enemies (11, 22, 23).
std::uint32_t EnemyBodiesOfTeam0();

struct HarmDef {
    float damage = 0;
    // Ticks before the area can hit again.
    int wait = 30;
    // The collider stays on through the wait (a trigger hit otherwise switches it off).
    bool keepCollider = false;
};

// A damage area on obj (its collider is the object's own) hurting the owner's enemies by the
// touched part's tag, listed in the effect for binding.
ColisionAera* HurtEnemies(eng::GameObject& obj, Effect& effect, const HarmDef& def);

// The four team colours at an alpha (made once per alpha, kept for the run).
const ColorSheme& TeamColoursSeeThrough(float alpha);
// A team colourer for a see-through sprite of the effect, listed in it.
SpriteColTeam* TintByTeamSeeThrough(Effect& effect, eng::SpriteRenderer& sprite, float alpha);

}  // namespace kit
}  // namespace game
