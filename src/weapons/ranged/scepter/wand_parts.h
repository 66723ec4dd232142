// Pieces the scepter's and the harp's templates are both built from: glowing orb projectiles in the
// owner's team colour, the shot that fires them, sparks, and the family's synthesised sounds.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "state/layers.h"

namespace eng {
class World;
class GameObject;
class Rigidbody2D;
class CircleCollider2D;
class Transform;
}  // namespace eng

namespace game {

class Effect;
class InstanteProjectil;
struct ParticleConteneur;

namespace wand {

struct OrbDef {
    std::string_view name;
    // Radii of the trigger and of the solid collider; 0 for none.
    float trigger = 0;
    float solid = 0;
    float mass = 0.1f;
    float gravity = 0;
    // Ticks before it ends by itself; 0 when its own parts end it.
    int life = 0;
    // The orb's look: a team-coloured glow of this diameter round a light core, and a trail.
    float size = 0.5f;
    eng::Color core = eng::Color::White();
    bool trail = true;
    int layer = layers::kAbility[0];
};

struct Orb {
    eng::GameObject* object = nullptr;
    Effect* effect = nullptr;
    eng::Rigidbody2D* body = nullptr;
    eng::CircleCollider2D* trigger = nullptr;
    eng::CircleCollider2D* solid = nullptr;
};

Orb BuildOrb(eng::World& w, const OrbDef& def);

struct ShotDef {
    const ParticleConteneur* effects = nullptr;
    // Launch impulse, along the ability aim: the orb goes where the stick was pushed.
    float speed = 0;
    int pool = 1;
    eng::ClipPtr sound;
};

// An ability firing the first idle orb of its pool from the muzzle along the ability aim.
InstanteProjectil* AddShot(eng::GameObject& root, eng::Rigidbody2D* body, eng::Transform& muzzle,
                           const ShotDef& def);

// A short spray of sparks left where something ended, detached and reused.
eng::GameObject* AddSparks(eng::World& w, eng::GameObject& parent, eng::Color colour);

// Sounds, made when a mixer first plays them: notes of decaying sine partials (a chime or a plucked
// string), one after another, and a falling zap.
eng::ClipPtr Notes(const char* name, const std::vector<int>& midi, float spacing, float decay,
                   const std::vector<float>& partials);
eng::ClipPtr Zap(const char* name, float fromHz, float toHz, float seconds);

}  // namespace wand
}  // namespace game
