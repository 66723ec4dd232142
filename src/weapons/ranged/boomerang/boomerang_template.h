// The boomerang's object templates and data: "Boomerang" (weapon 8), a wooden boomerang bent in
// a wide V, held by the tip of one arm, and "BoomerangBurst", the small burst of sparks in the
// owner's team colour that it sets off where it hits.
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

inline constexpr std::string_view kBoomerangTemplate = "Boomerang";
inline constexpr std::string_view kBoomerangBurstTemplate = "BoomerangBurst";

namespace boomerang {
inline constexpr float kReturnSpeed = 1;
inline constexpr float kLaunchSpeed = 15;
inline constexpr float kMass = 0.4f;
// The hit burst's damage.
inline constexpr float kBurstDamage = 0.03f;
}  // namespace boomerang

const WeaponData& BoomerangWeaponData();
const ParticleConteneur& BoomerangEffects();

eng::GameObject* BuildBoomerang(eng::World& world);
eng::GameObject* BuildBoomerangBurst(eng::World& world);
void RegisterBoomerangTemplates(eng::World& world);

// The two arms and the elbow, centred on parent's origin.
void DrawBoomerang(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kBoomerangFamily{kBoomerangTemplate, RegisterBoomerangTemplates, DrawBoomerang};

}  // namespace game
