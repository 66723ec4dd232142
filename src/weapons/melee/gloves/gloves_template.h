// The gloves' and the claws' object templates and data: "BoxingGloves" (weapon 9), a padded glove
// on each hand with a white cuff, in the colour of the ability that is ready; "BoxingPunch", the
// punch a dash sends flying, a fist of air in the owner's team colour; "Claws" (weapon 42, no
// menu caption), three steel blades over a knuckle band on each hand.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;
struct ParticleConteneur;

inline constexpr std::string_view kBoxingGlovesTemplate = "BoxingGloves";
inline constexpr std::string_view kBoxingPunchTemplate = "BoxingPunch";
inline constexpr std::string_view kClawsTemplate = "Claws";

namespace gloves {
// Ability numbers of the gloves.
inline constexpr int kDash = 0, kFlurry = 1;
// Contact damage of a glove, of a punch and of a claw.
inline constexpr float kGloveDamage = 0.06f;
inline constexpr float kPunchDamage = 0.16f;
inline constexpr float kClawDamage = 0.12f;
// Ticks a punch flies.
inline constexpr int kPunchTicks = 28;
}  // namespace gloves

const WeaponData& BoxingGlovesWeaponData();
const ParticleConteneur& BoxingDashEffects();
const WeaponData& ClawsWeaponData();

eng::GameObject* BuildBoxingGloves(eng::World& world);
eng::GameObject* BuildClaws(eng::World& world);
void RegisterBoxingGlovesTemplates(eng::World& world);
void RegisterClawsTemplates(eng::World& world);

// One glove, one claw: the piece worn on the hand at parent's origin, fingers up.
void DrawBoxingGloves(eng::World& world, eng::GameObject& parent);
void DrawClaws(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kBoxingGlovesFamily{kBoxingGlovesTemplate, RegisterBoxingGlovesTemplates,
                                                  DrawBoxingGloves, LimbClaim::TwoHands};
inline constexpr WeaponFamily kClawsFamily{kClawsTemplate, RegisterClawsTemplates, DrawClaws,
                                           LimbClaim::TwoHands};

}  // namespace game
