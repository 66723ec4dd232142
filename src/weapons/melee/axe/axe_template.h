// The axe's object templates and data: "Axe" (weapon 19), a steel head on a wooden haft held at
// its grip, and "AxeBlast", the explosion its smash sets off where the head lands, in the owner's
// team colour.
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

inline constexpr std::string_view kAxeTemplate = "Axe";
inline constexpr std::string_view kAxeBlastTemplate = "AxeBlast";

namespace axe {
// The haft's top from the grip (the hinge point, the object's origin) and the head's centre.
inline constexpr float kHaftTop = 2.45f;
inline constexpr float kHeadY = 2.05f;
// The blade's contact damage and the explosion's damage.
inline constexpr float kDamage = 0.3f;
inline constexpr float kBlastDamage = 0.45f;
// Ticks the explosion lasts.
inline constexpr int kBlastTicks = 18;
}  // namespace axe

const WeaponData& AxeWeaponData();
const ParticleConteneur& AxeEffects();

eng::GameObject* BuildAxe(eng::World& world);
eng::GameObject* BuildAxeBlast(eng::World& world);
void RegisterAxeTemplates(eng::World& world);

// The haft, the head and its edge, the grip at parent's origin.
void DrawAxe(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kAxeFamily{kAxeTemplate, RegisterAxeTemplates, DrawAxe};

}  // namespace game
