// The object templates and data of the scepter and the harp.
//
// "Scepter" (weapon 5): a golden rod with a gem whose glow shows the ability drawn, and a weighted
// handle below the hand. Its abilities, each a shot along the stick:
//   0 "ScepterIceBolt": an ice bolt that hurts and freezes the first enemy it touches; the holder
//     blinks after it (beyond it by half the way on its 8th tick) and it ends on its 15th;
//   1 "ScepterStunOrb": a spark that speeds up as it flies and stuns the enemy it touches, the
//     longer the faster it was going;
//   2 "ScepterCagePoint": a point that stops where it first touches something and drops a cage
//     onto the spot, which hurts the enemies it lands on and traps them for a while.
//
// "Harp" (weapon 37): a small harp whose soundboard shows the ability drawn. Its abilities:
//   0 "HarpLaser": a laser bolt that bounces round the arena, hurting every enemy it strikes and
//     making it intangible and stiff for 9 ticks;
//   1 "HarpNote": a note that follows the stick (a bot's aim, which is its enemy), hurting and
//     paralysing the enemy it reaches; on its 34th tick the harpist is carried just beyond it,
//     and it ends;
//   2 "HarpBurst": a chord that flies a short way and bursts into a ring of notes.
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

inline constexpr std::string_view kScepterTemplate = "Scepter";
inline constexpr std::string_view kScepterIceBoltTemplate = "ScepterIceBolt";
inline constexpr std::string_view kScepterStunOrbTemplate = "ScepterStunOrb";
inline constexpr std::string_view kScepterCagePointTemplate = "ScepterCagePoint";

inline constexpr std::string_view kHarpTemplate = "Harp";
inline constexpr std::string_view kHarpLaserTemplate = "HarpLaser";
inline constexpr std::string_view kHarpNoteTemplate = "HarpNote";
inline constexpr std::string_view kHarpBurstTemplate = "HarpBurst";

namespace scepter {
inline constexpr int kFreezeTicks = 110;
inline constexpr float kIceDamage = 0.12f;
inline constexpr float kStunDamage = 0.1f;
inline constexpr float kCageDamage = 0.22f;
inline constexpr int kCageLife = 230;
inline constexpr float kManiement = 800;
}  // namespace scepter

namespace harp {
inline constexpr float kLaserDamage = 0.1f;
inline constexpr int kLaserLife = 110;
inline constexpr float kNoteDamage = 0.12f;
inline constexpr float kShardDamage = 0.11f;
inline constexpr int kShards = 8;
inline constexpr float kManiement = 760;
// The harpist's rise as it arrives after its note (applied / 1.1).
inline constexpr float kBlinkRise = 5.5f;
}  // namespace harp

const WeaponData& ScepterWeaponData();
const ColorSheme& ScepterColours();
const WeaponData& HarpWeaponData();
const ColorSheme& HarpColours();

eng::GameObject* BuildScepter(eng::World& world);
eng::GameObject* BuildHarp(eng::World& world);

void RegisterScepterTemplates(eng::World& world);
void RegisterHarpTemplates(eng::World& world);

// The weapons, held at parent's origin, pointing up.
void DrawScepter(eng::World& world, eng::GameObject& parent);
void DrawHarp(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kScepterFamily{kScepterTemplate, RegisterScepterTemplates, DrawScepter};
inline constexpr WeaponFamily kHarpFamily{kHarpTemplate, RegisterHarpTemplates, DrawHarp};

}  // namespace game
