// The guitar's object templates and data: "Guitar" (weapon 13), an acoustic guitar held by its neck,
// its rosette showing the power drawn, and the effects of its three powers, in the owner's team
// colour:
//   "GuitarChord" (ATTACK): a ring of sound that swells out from the sound hole, hurting and
//     pushing back the enemies it sweeps;
//   "GuitarRise" (MONTE): a column of rising notes over the sound hole that lifts enemies and
//     wears them down while it follows the guitar;
//   "GuitarDrone" (STAGNE): a humming cloud left where it was played (it stays there while the
//     guitar moves on), drawing enemies in and hurting them while they stay.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;
struct ColorSheme;

inline constexpr std::string_view kGuitarTemplate = "Guitar";
inline constexpr std::string_view kGuitarChordTemplate = "GuitarChord";
inline constexpr std::string_view kGuitarRiseTemplate = "GuitarRise";
inline constexpr std::string_view kGuitarDroneTemplate = "GuitarDrone";

namespace guitar {
// Ability runs: ATTACK is shorter than its rotation lock.
inline constexpr int kAttackTicks = 20;
inline constexpr int kRiseTicks = 60;
inline constexpr int kDroneTicks = 10;
inline constexpr float kChordDamage = 0.22f;
inline constexpr float kRiseDamage = 0.06f;
inline constexpr float kDroneDamage = 0.08f;
inline constexpr float kBodyDamage = 0.13f;
inline constexpr int kChordLife = 18;
inline constexpr int kDroneLife = 110;
inline constexpr float kManiement = 520;
}  // namespace guitar

const WeaponData& GuitarWeaponData();
const ColorSheme& GuitarColours();

eng::GameObject* BuildGuitar(eng::World& world);

void RegisterGuitarTemplates(eng::World& world);

// The guitar, held by its neck at parent's origin, its body up.
void DrawGuitar(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kGuitarFamily{kGuitarTemplate, RegisterGuitarTemplates, DrawGuitar};

}  // namespace game
