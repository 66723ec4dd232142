// The authored shape of a fighter: every body part with its collider, mass and tag, and the
// hinge that joins it to its parent part. The template builder makes scene objects from this
// table; the raw-physics benchmark builds the same ragdoll from it, so both step one body plan.
//
// Positions are in game units relative to the fighter's root, which stands on the ground: the
// root's origin is at the bottom of the feet, x = 0 on the body's axis. The figure is 3.7 units
// tall; its bodies are upright at rest, so every hinge's reference angle is 0.
#pragma once

#include <array>
#include <string_view>

#include "platform/core/math.h"

namespace game::blueprint {

enum class Shape { Box, Circle };

// Indices into kParts, fixed so that code can name the parts it needs.
enum Part : int {
    kHead,
    kChest,   // "Corps": the upper torso, moved along the aim
    kPelvis,  // "Corps 2": the lower torso, lifted by the feet and pushed by the fighter's gravity
    kArm1,
    kArm2,
    kHand1,
    kHand2,
    kLeg1,
    kLeg2,
    kFoot1,
    kFoot2,
    kPartCount
};

struct PartDef {
    std::string_view name;
    Shape shape;
    eng::Vec2 size;  // box size, or (diameter, diameter) for a circle
    eng::Vec2 position;
    float mass;
    std::string_view tag;
    int parent;        // part joined to by this part's hinge, -1 for none
    eng::Vec2 anchor;  // the hinge's point, relative to the root
    bool useLimits;
    // Rest limits in degrees, as the engine's hinge takes them: the own part's turn relative
    // to its parent (the feet's are those the legs set for a fighter standing still).
    float lower, upper;
    // Joint friction: a motor held at speed 0 with this much torque (0: no motor). It steadies
    // the head and keeps the arms from flailing, weak enough that a weapon still swings them.
    float friction;
};

// Order matters only for readability; parents need not come first.
// clang-format off
inline constexpr std::array<PartDef, kPartCount> kParts{{
    // name      shape          size            position        mass  tag            parent   anchor          limits            friction
    {"Tete",    Shape::Circle, {0.8f, 0.8f},   {0, 3.3f},      1.0f, "tete",        kChest,  {0, 2.9f},      true, -30, 30,    3.0f},
    {"Corps",   Shape::Box,    {0.55f, 0.8f},  {0, 2.45f},     1.5f, "pointfaible", kPelvis, {0, 2.05f},     true, -25, 25,    0},
    {"Corps 2", Shape::Box,    {0.5f, 0.7f},   {0, 1.7f},      1.5f, "pointfaible", -1,      {},             false, 0, 0,      0},
    {"Bras 1",  Shape::Box,    {0.18f, 0.8f},  {0.1f, 2.35f},  0.6f, "membre",      kChest,  {0.1f, 2.75f},  false, 0, 0,      1.0f},
    {"Bras 2",  Shape::Box,    {0.18f, 0.8f},  {-0.1f, 2.35f}, 0.6f, "membre",      kChest,  {-0.1f, 2.75f}, false, 0, 0,      1.0f},
    {"Main 1",  Shape::Circle, {0.3f, 0.3f},   {0.1f, 1.85f},  0.4f, "membre",      kArm1,   {0.1f, 1.95f},  false, 0, 0,      0.3f},
    {"Main 2",  Shape::Circle, {0.3f, 0.3f},   {-0.1f, 1.85f}, 0.4f, "membre",      kArm2,   {-0.1f, 1.95f}, false, 0, 0,      0.3f},
    {"Jambe 1", Shape::Box,    {0.22f, 1.2f},  {0.08f, 0.8f},  0.9f, "membre",      kPelvis, {0.08f, 1.4f},  true, -50, 50,    0},
    {"Jambe 2", Shape::Box,    {0.22f, 1.2f},  {-0.08f, 0.8f}, 0.9f, "membre",      kPelvis, {-0.08f, 1.4f}, true, -50, 50,    0},
    {"Pied 1",  Shape::Box,    {0.45f, 0.2f},  {0.16f, 0.1f},  0.6f, "membre",      kLeg1,   {0.08f, 0.2f},  true, 0, 40,      0},
    {"Pied 2",  Shape::Box,    {0.45f, 0.2f},  {0.0f, 0.1f},   0.6f, "membre",      kLeg2,   {-0.08f, 0.2f}, true, -40, 0,     0},
}};
// clang-format on

// Surface of every body part: enough grip for the feet to push off, no bounce.
inline constexpr float kFriction = 0.4f;
inline constexpr float kBounciness = 0.0f;

// The fighter's scene values.
inline constexpr float kSpeed = 9.0f;          // PlayerDirection.speed, units per second
inline constexpr float kPuissanceJump = 2.0f;  // Pied.puissanceJump: the feet lift at 7.5 units/s
inline constexpr float kLegRevSpeed = 400.0f;  // Jambe.revSpeed, degrees per second
// The health and skill bars' scale: the health bar is 1.5 units wide, under half the height.
inline constexpr float kBarScale = 0.3f;
// BouclierAbility.growFactor: a fresh shield (scale 1 to 6) is up to full size in 20 ticks.
inline constexpr float kShieldGrowth = 0.25f;

}  // namespace game::blueprint
