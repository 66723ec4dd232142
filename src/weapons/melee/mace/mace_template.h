// The mace's object templates and data: "Mace" (weapon 43), an iron ball with spikes on a short
// wooden handle, held at its grip, with a gem in the ball that shows the ready colour, and
// "IcePath", the streak of ice its slam sends along the ground, which leaves ice spikes in the
// wielder's team colour.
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

inline constexpr std::string_view kMaceTemplate = "Mace";
inline constexpr std::string_view kIcePathTemplate = "IcePath";

namespace mace {
// From the grip: the head's centre and its radius.
inline constexpr float kHeadReach = 1.75f;
inline constexpr float kHeadRadius = 0.42f;
// The head's contact damage, and a spike's.
inline constexpr float kDamage = 0.24f;
inline constexpr float kSpikeDamage = 0.12f;
// The spike pool and how long a spike stands, in ticks.
inline constexpr int kSpikes = 10;
inline constexpr int kSpikeTicks = 60;
// The squared speed the path slides with between two spikes.
inline constexpr int kTimeScan = 25;
}  // namespace mace

const WeaponData& MaceWeaponData();
const ParticleConteneur& MaceEffects();

eng::GameObject* BuildMace(eng::World& world);
eng::GameObject* BuildIcePath(eng::World& world);
void RegisterMaceTemplates(eng::World& world);

// The handle and the head, the grip at parent's origin and the mace pointing up.
void DrawMace(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kMaceFamily{kMaceTemplate, RegisterMaceTemplates, DrawMace};

}  // namespace game
