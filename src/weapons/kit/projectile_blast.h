// A blast for a projectile template: the burst a rocket, a bolt or a plasma shot leaves where
// it ends. It is a child of the projectile on the launched-object layer, off until its
// projectile's own components show it; once on it grows for its short life, hurts the enemies
// of the owner it overlaps (each once), may push them away, throws sparks in the owner's team
// colour and switches itself off. Binding the projectile binds the blast with it: the blast is
// listed in the projectile's Effect (layer, damage area, effector mask, colours).
#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace eng {
class World;
class GameObject;
class ParticleSystem;
class PointEffector2D;
}  // namespace eng

namespace game {

class ColisionAera;
class Effect;

namespace kit {

struct ShotBlastDef {
    std::string_view name = "Blast";
    // Base damage by body-part tag; 0: the blast hurts nobody.
    float damage = 0;
    // Uniform scale at the start and its growth per tick; the hit area has radius 0.5 at scale 1.
    float startSize = 1;
    float growth = 0.15f;
    // Ticks it lasts.
    int ticks = 20;
    // Push away from its centre (a point effector), 0 for none.
    float push = 0;
    // The sparks: how many, and their colours from hot to cool.
    int sparks = 30;
    eng::Color hot = eng::Color::Rgb8(255, 236, 150);
    eng::Color cool = eng::Color::Rgb8(255, 120, 40);
};

struct ShotBlast {
    eng::GameObject* object = nullptr;
    eng::ParticleSystem* sparks = nullptr;
    ColisionAera* area = nullptr;
    eng::PointEffector2D* push = nullptr;
};

// The blast under parent, listed in effect, switched off.
ShotBlast AddShotBlast(eng::World& w, eng::GameObject& parent, Effect& effect, const ShotBlastDef& def);

}  // namespace kit
}  // namespace game
