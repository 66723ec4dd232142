// The bomb's object templates and data: "Bomb" (weapon 15), a bomb held in the hand (an ordinary
// one or a mega one), "ThrownBomb" and "ThrownMegaBomb", the bombs its two throws fly, each with
// its smoke and its blast in the owner's team colour.
//
// The ordinary bomb burns a 1.8 s fuse that hits shorten. The mega bomb is bigger, hits nothing
// earlier, but goes off as soon as it lands on the ground (its fuse jumps tenfold on "sol").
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

inline constexpr std::string_view kBombTemplate = "Bomb";
inline constexpr std::string_view kThrownBombTemplate = "ThrownBomb";
inline constexpr std::string_view kThrownMegaBombTemplate = "ThrownMegaBomb";

namespace bomb {
inline constexpr int kFuse = 90;
inline constexpr int kMegaFuse = 150;
inline constexpr float kBlastDamage = 0.3f;
inline constexpr float kMegaBlastDamage = 0.5f;
// Ticks a blast lasts before it switches itself off.
inline constexpr int kBlastTicks = 22;
inline constexpr float kThrowSpeed = 9;
inline constexpr int kPool = 3;
}  // namespace bomb

const WeaponData& BombWeaponData();

eng::GameObject* BuildBomb(eng::World& world);
eng::GameObject* BuildThrownBomb(eng::World& world);
eng::GameObject* BuildThrownMegaBomb(eng::World& world);

void RegisterBombTemplates(eng::World& world);

// The held bomb with its fuse, the grip at parent's origin.
void DrawBomb(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kBombFamily{kBombTemplate, RegisterBombTemplates, DrawBomb};

}  // namespace game
