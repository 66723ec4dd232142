// The ice cream's object templates and data: "IceCream" (weapon 10), a waffle cone with two
// scoops, the top one in the ready colour; and "IceCreamScoop", the scoop its ability throws,
// in the thrower's team colour.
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

inline constexpr std::string_view kIceCreamTemplate = "IceCream";
inline constexpr std::string_view kIceCreamScoopTemplate = "IceCreamScoop";

namespace icecream {
inline constexpr float kDamage = 0.2f;
inline constexpr float kScoopDamage = 0.16f;
inline constexpr int kScoopTicks = 60;
}  // namespace icecream

const WeaponData& IceCreamWeaponData();
const ParticleConteneur& IceCreamEffects();

eng::GameObject* BuildIceCream(eng::World& world);
eng::GameObject* BuildIceCreamScoop(eng::World& world);
void RegisterIceCreamTemplates(eng::World& world);

// The cone and scoops, the grip at parent's origin.
void DrawIceCream(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kIceCreamFamily{kIceCreamTemplate, RegisterIceCreamTemplates, DrawIceCream};

}  // namespace game
