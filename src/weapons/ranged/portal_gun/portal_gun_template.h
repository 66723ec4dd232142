// The portal gun's template and data: "PortalGun" (weapon 16), a violet pistol with a glowing
// ring, carrying its two shots and its two portals (amber and cyan cores in a team-coloured rim)
// as children until its first shot detaches them.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kPortalGunTemplate = "PortalGun";

namespace portal_gun {
inline constexpr int kShotTicks = 10;
inline constexpr int kCooldown = 70;
// The shot leaves against the ability aim: a negative speed sends it where the stick points.
inline constexpr float kShotSpeed = -1.6f;
// A shot's flight when it hits nothing, and a portal's life.
inline constexpr int kShotLife = 40;
inline constexpr int kPortalLife = 500;
inline constexpr float kPortalRadius = 1.1f;
inline constexpr float kMuzzle = 1.15f;
}  // namespace portal_gun

const WeaponData& PortalGunWeaponData();

eng::GameObject* BuildPortalGun(eng::World& world);

void RegisterPortalGunTemplates(eng::World& world);

// The pistol and its ring, the grip at parent's origin, the barrel up.
void DrawPortalGun(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kPortalGunFamily{kPortalGunTemplate, RegisterPortalGunTemplates, DrawPortalGun};

}  // namespace game
