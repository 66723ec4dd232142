// A small weapon family built only from the framework and the kit, kept with the tests to show a
// family's whole shape: a blaster held in one hand whose ability fires a pool of three bolts
// through InstanteProjectil, away from where the aim stick is pushed. Each bolt is a trigger
// damage area bound to the owner's enemies; it fades out after a second and leaves a small pop
// where it ended.
#pragma once

#include <string_view>

#include "weapons/framework/weapon_controller.h"
#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace kit_test {

inline constexpr std::string_view kBlaster = "KitBlaster";
inline constexpr std::string_view kBolt = "KitBlasterBolt";
inline constexpr std::string_view kPop = "KitBlasterPop";
inline constexpr int kBlasterPool = 3;
inline constexpr float kBoltDamage = 0.2f;
inline constexpr int kBoltLife = 50;

class KitBlasterCont : public eng::Behaviour<KitBlasterCont, game::WeaponController> {};

void RegisterKitBlaster(eng::World& world);
void DrawKitBlaster(eng::World& world, eng::GameObject& parent);

inline constexpr game::WeaponFamily kKitBlasterFamily{kBlaster, RegisterKitBlaster, DrawKitBlaster};

}  // namespace kit_test
