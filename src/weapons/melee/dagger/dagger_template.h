// The dagger's object templates and data: "Dagger" (weapon 12), a short single-edged blade held
// at its grip whose blade shows the colour of the dash stage that comes next, and "DaggerTrail",
// the streak each dash leaves behind the blade.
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

inline constexpr std::string_view kDaggerTemplate = "Dagger";
inline constexpr std::string_view kDaggerTrailTemplate = "DaggerTrail";

namespace dagger {
// The blade's contact damage.
inline constexpr float kDamage = 0.24f;
// Ticks the trail shows after a dash starts.
inline constexpr int kTrailTicks = 34;
}  // namespace dagger

// ActiveDuration[0], Cooldown[0] (after the first stage; the second leaves 200), and the ready
// colours of the first and second stage.
const WeaponData& DaggerWeaponData();
const ParticleConteneur& DaggerEffects();

eng::GameObject* BuildDagger(eng::World& world);
eng::GameObject* BuildDaggerTrail(eng::World& world);

void RegisterDaggerTemplates(eng::World& world);

// The blade, guard, grip and pommel, the grip at parent's origin.
void DrawDagger(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kDaggerFamily{kDaggerTemplate, RegisterDaggerTemplates, DrawDagger};

}  // namespace game
