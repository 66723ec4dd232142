// The building blocks of the older weapons' object templates: drawn pieces, bodies, colliders,
// the grip joint, contact damage, the power indicator, lines and particle looks, and the effect
// objects the scripts switch on (blasts, flying shots, damage fields). Templates are authored for
// team 0 (weapons on layer 9, running effects on 18, areas aimed at team 0's enemies); the
// practice scene's set-up moves them to the carrier's team.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/sprite_renderer.h"

namespace eng {
class World;
class GameObject;
class Rigidbody2D;
class BoxCollider2D;
class CircleCollider2D;
class HingeJoint2D;
class LineRenderer;
class ParticleSystem;
}  // namespace eng

namespace game {

class CollisionWeapon;
class ColisionAera;
class Effect;

namespace legacy::parts {

// The palette of the older weapons.
inline constexpr eng::Color kSteel = eng::Color::Rgb8(196, 206, 222);
inline constexpr eng::Color kSteelDark = eng::Color::Rgb8(120, 130, 150);
inline constexpr eng::Color kEdge = eng::Color::Rgb8(240, 246, 255);
inline constexpr eng::Color kGold = eng::Color::Rgb8(232, 176, 48);
inline constexpr eng::Color kWood = eng::Color::Rgb8(150, 98, 56);
inline constexpr eng::Color kWoodDark = eng::Color::Rgb8(104, 66, 38);
inline constexpr eng::Color kLeather = eng::Color::Rgb8(112, 70, 44);
inline constexpr eng::Color kIron = eng::Color::Rgb8(72, 78, 92);
inline constexpr eng::Color kFire = eng::Color::Rgb8(255, 140, 30);
inline constexpr eng::Color kFireCore = eng::Color::Rgb8(255, 230, 120);
inline constexpr eng::Color kIce = eng::Color::Rgb8(170, 225, 255);
inline constexpr eng::Color kElectric = eng::Color::Rgb8(120, 220, 255);
inline constexpr float kOutline = 0.035f;

// The bodies of team 0's enemies: the mask a team-0 template aims its effectors with (binding
// turns it to the owner's enemies).
std::uint32_t EnemyBodiesOfTeam0();

// A child on its parent's layer, at a local pose.
eng::GameObject* Node(eng::World& w, eng::GameObject* parent, std::string name, eng::Vec2 at = {},
                      float rotation = 0);
// A drawn piece: a child carrying one sprite.
eng::SpriteRenderer* Picture(eng::World& w, eng::GameObject* parent, std::string name, eng::Sprite sprite,
                             eng::Color color, eng::Vec2 at, int order, float rotation = 0);
// A weapon's root object: on team 0's weapon layer, tagged "arme", with its body.
eng::GameObject* WeaponRoot(eng::World& w, std::string name, float mass, float angularDrag = 1);
eng::Rigidbody2D* Body(eng::GameObject* obj, float mass, float gravityScale = 1, float drag = 0,
                       float angularDrag = 0.05f);
eng::BoxCollider2D* Box(eng::GameObject* obj, eng::Vec2 size, eng::Vec2 offset = {}, bool trigger = false);
eng::CircleCollider2D* Circle(eng::GameObject* obj, float radius, eng::Vec2 offset = {},
                              bool trigger = false);
// The joint that holds a weapon to a limb, at `anchor` of the weapon; the scene gives it the limb
// and places the weapon so that the anchor sits on the limb's centre.
eng::HingeJoint2D* Grip(eng::GameObject* obj, eng::Vec2 anchor);

// Contact damage and knock-backs of a weapon part (shared hit and clash sounds).
struct Knock {
    float weapon = 1, head = 1, limb = 1, weakPoint = 1;
};
CollisionWeapon* Contact(eng::GameObject* obj, float damage, Knock knock = {});

// The power indicator: a gem with a dark rim, drawn over the weapon.
eng::SpriteRenderer* Indicator(eng::World& w, eng::GameObject* parent, eng::Vec2 at, float diameter,
                               eng::Color color);
// A line in world space (strings, chains) or along the object (gauges).
eng::LineRenderer* Line(eng::World& w, eng::GameObject* parent, std::string name, float width,
                        eng::Color color, bool worldSpace, int order);
// A stream of glowing dots with trails behind a moving part.
eng::ParticleSystem* Trail(eng::World& w, eng::GameObject* parent, std::string name, eng::Color color,
                           float width);
// Flames licking up from a part (a burning blade, a jet), within `radius`.
eng::ParticleSystem* Flames(eng::World& w, eng::GameObject* parent, std::string name, eng::Color inner,
                            eng::Color outer, float radius, float rate);

// A puff of particles flying out once each time its object is switched on (dust, sparks).
eng::ParticleSystem* Sparks(eng::World& w, eng::GameObject* parent, std::string name, float radius,
                            eng::Color color, int count);

// Parts of an effect drawn in the team look's colour (cyan for the blue look, amber for the other),
// set when the effect is bound to its owner.
void TintByLook(eng::ParticleSystem* ps);
void TintByLook(eng::SpriteRenderer* sprite);

// Area damage aimed at team 0's enemies (binding turns it to the owner's), waiting `rearmTicks`
// between two hits.
ColisionAera* EnemyArea(eng::GameObject* obj, float damage, int rearmTicks);

// The Effect that binds an effect object to its owner: every object of its tree changes layer with
// the team, and its contact parts, damage areas and effectors are rewritten for the owner.
Effect* BindableEffect(eng::GameObject* root);

// A burst to look at: a flash and sparks flying out, for `lifeTicks`, then it switches itself
// off. Off as made.
struct BurstDef {
    float radius = 2;
    eng::Color core{1, 1, 1, 1};
    eng::Color spark{1, 0.8f, 0.3f, 1};
    int sparks = 40;
    int lifeTicks = 20;
};
eng::GameObject* Burst(eng::World& w, eng::GameObject* parent, std::string name, const BurstDef& def);

// A blast: a burst of sparks and a flash around a trigger disc that hurts the first enemy part it
// touches and throws enemies out, for `lifeTicks`, then it switches itself off. Off as made.
struct BlastDef {
    float radius = 2;
    float damage = 0.1f;
    // The knock-back strength of its point effector.
    float push = 600;
    int lifeTicks = 20;
    eng::Color core{1, 1, 1, 1};
    eng::Color spark{1, 0.8f, 0.3f, 1};
    int sparks = 40;
};
eng::GameObject* Blast(eng::World& w, eng::GameObject* parent, std::string name, const BlastDef& def);

// A damage field that stays while it is on: a translucent disc or ring hurting enemy parts it
// touches (re-armed after `rearmTicks`), optionally pushing them, switched off after `lifeTicks`
// (0: it stays until something switches it off).
struct FieldDef {
    float radius = 2;
    float damage = 0.05f;
    int rearmTicks = 30;
    float push = 0;
    int lifeTicks = 0;
    eng::Color color{1, 1, 1, 0.4f};
    bool ring = false;
};
eng::GameObject* Field(eng::World& w, eng::GameObject* parent, std::string name, const FieldDef& def);

// A flying object with its own body (a thrown block, a beam, a dragon), weightless unless
// `gravity`, that hurts by contact and switches itself off after `lifeTicks` (0: never). Its look
// is drawn by the caller under the returned object (pictures only: its bound parts are its own).
// Off as made.
struct ShotDef {
    eng::Vec2 size{0.6f, 0.6f};
    bool round = true;
    float mass = 0.2f;
    float gravity = 0;
    float damage = 0.08f;
    Knock knock{};
    int lifeTicks = 90;
    bool trigger = false;
};
eng::GameObject* Shot(eng::World& w, eng::GameObject* parent, std::string name, const ShotDef& def);

// A rising gust that carries its own fighter up while the fighter is inside it (on the default
// layer, which meets the fighter's own body), for `lifeTicks`. Off as made.
eng::GameObject* Gust(eng::World& w, eng::GameObject* parent, std::string name, float radius, float lift,
                      int lifeTicks, eng::Color color);

}  // namespace legacy::parts
}  // namespace game
