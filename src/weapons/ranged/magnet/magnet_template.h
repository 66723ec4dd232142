// The magnet's object templates and data: "Magnet" (weapon 41), a horseshoe magnet in the holder's
// team colour with steel poles and a gem that shows the power drawn; "MagnetGrabField", the ring
// that grabs enemies in front of the poles; "MagnetField", the column in front of the poles that
// pulls in (blue) and then pushes away (red); "MagnetHeadField", the ring that pulls enemies to a
// launched magnet where it stuck.
//
// The magnet's origin is the middle of its pole faces, the poles pointing along its own -y; the
// hand holds it at the back of its bend. Power 0 is the grab, 1 the polarised field, 2 the launch.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct WeaponData;

inline constexpr std::string_view kMagnetTemplate = "Magnet";
inline constexpr std::string_view kMagnetGrabTemplate = "MagnetGrabField";
inline constexpr std::string_view kMagnetFieldTemplate = "MagnetField";
inline constexpr std::string_view kMagnetHeadFieldTemplate = "MagnetHeadField";

namespace magnet {
inline constexpr int kGrab = 0;
inline constexpr int kPolarise = 1;
inline constexpr int kLaunch = 2;

// The runs of the three powers, in ticks; the grab field and the head's field live for these.
inline constexpr int kGrabTicks = 90;
inline constexpr int kPolariseTicks = 120;
inline constexpr int kLaunchTicks = 40;
inline constexpr int kHeadFieldTicks = 100;

// From the pole faces to the grip at the back of the bend.
inline constexpr float kGripY = 1.3f;
// Where the grab field glides to, in front of the poles, and its share of the way per tick.
inline constexpr float kGrabAtY = -2.2f;
inline constexpr float kRatio = 5;
inline constexpr float kPowerMagn = 55;
// The magnet's -y (its poles) along the aim.
inline constexpr float kRotCor = 90;
inline constexpr float kLaunchSpeed = 30;
inline constexpr float kManiment = 700;
inline constexpr float kMass = 0.8f;

inline constexpr float kMagnetDamage = 0.1f;
inline constexpr float kGrabDamage = 0.05f;
inline constexpr float kFieldDamage = 0.03f;
inline constexpr float kHeadFieldDamage = 0.06f;
}  // namespace magnet

const WeaponData& MagnetWeaponData();

eng::GameObject* BuildMagnet(eng::World& world);
eng::GameObject* BuildMagnetGrabField(eng::World& world);
eng::GameObject* BuildMagnetField(eng::World& world);
eng::GameObject* BuildMagnetHeadField(eng::World& world);

void RegisterMagnetTemplates(eng::World& world);

// The magnet held at the back of its bend at parent's origin, the poles up.
void DrawMagnet(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kMagnetFamily{kMagnetTemplate, RegisterMagnetTemplates, DrawMagnet,
                                            LimbClaim::TwoHands};

}  // namespace game
