/*
 * Maps weapon numbers to their captions, kinds and families, and registers the object templates of
 * every family with a world. Lookups index one constant table directly by number minus one, a
 * shortcut that compile-time checks on the numbering protect. Captions treat number 0 as the
 * random choice, while the other lookups treat it as unknown. In debug builds, registration first
 * checks once that families don't share a template name.
 */
#include "weapons/weapon_registry.h"

#include <array>
#include <set>
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "state/game_manager.h"
#include "weapons/framework/impact_burst.h"
#include "weapons/melee/axe/axe_template.h"
#include "weapons/melee/battle_axe/battle_axe_template.h"
#include "weapons/melee/boots/boots_template.h"
#include "weapons/melee/dagger/dagger_template.h"
#include "weapons/melee/flail/flail_template.h"
#include "weapons/melee/gauntlet/gauntlet_template.h"
#include "weapons/melee/gloves/gloves_template.h"
#include "weapons/melee/hammer/hammer_template.h"
#include "weapons/melee/icecream/icecream_template.h"
#include "weapons/melee/katana/katana_template.h"
#include "weapons/melee/lance/lance_template.h"
#include "weapons/melee/laser_sword/laser_sword_template.h"
#include "weapons/melee/lollipop/lollipop_template.h"
#include "weapons/melee/mace/mace_template.h"
#include "weapons/melee/pickaxe/pickaxe_template.h"
#include "weapons/melee/saber/saber_template.h"
#include "weapons/melee/saw/saw_template.h"
#include "weapons/melee/scythe/scythe_template.h"
#include "weapons/melee/shield/shield_template.h"
#include "weapons/melee/spear/spear_template.h"
#include "weapons/melee/staff/staff_template.h"
#include "weapons/melee/sword/sword_template.h"
#include "weapons/melee/wheels/wheels_template.h"
#include "weapons/melee/whip/whip_template.h"
#include "weapons/ranged/arm_cannon/arm_cannon_template.h"
#include "weapons/ranged/bazooka/bazooka_template.h"
#include "weapons/ranged/blades/blades_template.h"
#include "weapons/ranged/bomb/bomb_template.h"
#include "weapons/ranged/boomerang/boomerang_template.h"
#include "weapons/ranged/bow/bow_template.h"
#include "weapons/ranged/cards/cards_template.h"
#include "weapons/ranged/crossbow/crossbow_template.h"
#include "weapons/ranged/grapple/grapple_template.h"
#include "weapons/ranged/guitar/guitar_template.h"
#include "weapons/ranged/gun/gun_template.h"
#include "weapons/ranged/ironhand/ironhand_template.h"
#include "weapons/ranged/magnet/magnet_template.h"
#include "weapons/ranged/paintbrush/paintbrush_template.h"
#include "weapons/ranged/portal_gun/portal_gun_template.h"
#include "weapons/ranged/potion/potion_template.h"
#include "weapons/ranged/scepter/scepter_template.h"
#include "weapons/ranged/shuriken/shuriken_template.h"
#include "weapons/ranged/sniper/sniper_template.h"

namespace game {

namespace {
// Short names that keep each table line on one row; the unnamed namespace confines them to this
// source.
constexpr auto M = WeaponKind::Melee;
constexpr auto R = WeaponKind::Ranged;

// One line per weapon number: caption, caption size, kind, family.
constexpr std::array<WeaponEntry, kWeaponCount> kWeapons{{
    {1, "Sword", 29, M, &kSwordFamily},
    {2, "Hammer", 29, M, &kHammerFamily},
    {3, "Grapple", 29, R, &kGrappleFamily},
    {4, "Gun", 29, R, &kGunFamily},
    {5, "Scepter", 29, R, &kScepterFamily},
    {6, "Flail", 29, M, &kFlailFamily},
    {7, "Bow", 29, R, &kBowFamily},
    {8, "Boomerang", 23, R, &kBoomerangFamily},
    {9, "Boxing Gloves", 17, M, &kBoxingGlovesFamily},
    {10, "Ice cream", 24, M, &kIceCreamFamily},
    {11, "Boots", 29, M, &kBootsFamily},
    {12, "Dagger", 29, M, &kDaggerFamily},
    {13, "Guitar", 29, R, &kGuitarFamily},
    {14, "Katana", 29, M, &kKatanaFamily},
    {15, "Bomb", 29, R, &kBombFamily},
    {16, "Portal Gun", 23, R, &kPortalGunFamily},
    {17, "scythe", 29, M, &kScytheFamily},
    {18, "Circular Saw", 20, M, &kCircularSawFamily},
    {19, "Axe", 29, M, &kAxeFamily},
    {20, "Lance", 29, M, &kLanceFamily},
    {21, "Sniper", 29, R, &kSniperFamily},
    {22, "Shield", 29, M, &kShieldFamily},
    {23, "Gauntlet", 28, M, &kGauntletFamily},
    {24, "Spear", 29, M, &kSpearFamily},
    {25, "Laser Sword", 20, M, &kLaserSwordFamily},
    {26, "Bazooka", 29, R, &kBazookaFamily},
    {27, "Pickaxe", 29, M, &kPickaxeFamily},
    {28, "Shuriken", 29, R, &kShurikenFamily},
    {29, "Iron Hand", 25, R, &kIronHandFamily},
    {30, "PaintBrush", 25, R, &kPaintbrushFamily},
    {31, "Battle axe", 24, M, &kBattleAxeFamily},
    {32, "Arm Cannon", 21, R, &kArmCannonFamily},
    {33, "Cards", 29, R, &kCardsFamily},
    {34, "Staff", 29, M, &kStaffFamily},
    {35, "Potion", 29, R, &kPotionFamily},
    {36, "Crossbow", 24, R, &kCrossbowFamily},
    {37, "Harp", 29, R, &kHarpFamily},
    {38, "lollipop", 29, M, &kLollipopFamily},
    {39, "Lantern", 29, R, &kLanternFamily},
    {40, "Blades", 29, R, &kBladesFamily},
    {41, "Magnet", 29, R, &kMagnetFamily},
    // No menu caption.
    {42, " ", 29, M, &kClawsFamily},   // claws
    {43, " ", 29, M, &kMaceFamily},    // mace
    {44, " ", 29, M, &kSabersFamily},  // saber
    {45, " ", 29, M, &kWheelsFamily},  // wheels
    {46, " ", 29, M, &kWhipFamily},    // whip
}};

// Evaluated by the compiler. If the line for 21 were dropped, index 20 would hold 22, the
// comparison with 21 would fail and the build would stop, instead of FindWeapon returning the
// neighbour. Adding a weapon therefore means appending its line and raising both kWeaponCount and
// defaults::kLastWeapon.
constexpr bool NumberedInOrder() {
    for (std::size_t i = 0; i < kWeapons.size(); ++i)
        if (kWeapons[i].number != static_cast<int>(i) + 1) return false;
    return true;
}
static_assert(NumberedInOrder(), "the weapon table lists numbers 1 to kWeaponCount in order");
// The stored settings and --set take every weapon number of the table, and no other.
static_assert(kWeaponCount == defaults::kLastWeapon, "the game state's weapon range is the table's");

// Stands for number 0, which has no line in the table.
constexpr WeaponCaption kRandomCaption{"Random", 29};
// The same blank as the table's unlisted weapons use, so callers get a printable caption for an
// unknown number too.
constexpr WeaponCaption kNoCaption{" ", 29};
}  // namespace

std::span<const WeaponEntry> WeaponList() {
    // A view of the constant table, with no copy made; it stays valid for the whole run.
    return kWeapons;
}

// Turns a number into its table line: 21 reads index 20, the sniper. Zero, negative numbers and
// those above kWeaponCount give null, so callers must test the result. A found entry points into
// static data and is not to be freed.
const WeaponEntry* FindWeapon(int weaponNumber) {
    if (weaponNumber < 1 || weaponNumber > kWeaponCount) return nullptr;
    return &kWeapons[static_cast<std::size_t>(weaponNumber - 1)];
}

std::string_view WeaponTemplateName(int weaponNumber) {
    const WeaponEntry* e = FindWeapon(weaponNumber);
    // An unknown number gives an empty view, which callers can test for with empty().
    return e ? e->templateName() : std::string_view{};
}

WeaponCaption WeaponCaptionOf(int weaponNumber) {
    // Must come before the table lookup, where 0 is out of range and would end up with the blank
    // caption.
    if (weaponNumber == 0) return kRandomCaption;
    // Numbers past the menu's range get the blank without consulting the table. A negative number
    // passes both tests, but FindWeapon then returns null and it ends with the same blank.
    if (weaponNumber > kMenuWeaponCount) return kNoCaption;
    const WeaponEntry* e = FindWeapon(weaponNumber);
    return e ? WeaponCaption{e->caption, e->captionSize} : kNoCaption;
}

#ifndef NDEBUG
namespace {
// No two families register a template of the same name (the later would replace the earlier).
void CheckTemplateNamesOnce() {
    // The initialiser of a local static runs once per process, so registering templates in further
    // worlds doesn't repeat the work. The value itself has no use beyond triggering that run.
    static const bool checked = [] {
        std::set<std::string> seen;
        for (const auto& w : kWeapons) {
            if (!w.family) continue;
            // Each family registers into an empty world of its own. In a shared one a later
            // registration would replace the earlier and the clash would leave no trace; here the
            // names are collected in `seen`, where a second insertion fails and is logged. It is
            // only logged: registration still goes ahead.
            eng::World scratch;
            w.family->registerTemplates(scratch);
            for (const std::string& name : scratch.TemplateNames())
                if (!seen.insert(name).second)
                    eng::Log::Error("Weapon template '" + name + "' is registered twice");
        }
        return true;
    }();
    (void)checked;
}
}  // namespace
#endif

// Call this for a world before asking it for any weapon by template name. Each family's function
// adds its own set, such as RegisterSniperTemplates with the rifle and its bullet.
void RegisterWeaponTemplates(eng::World& world) {
#ifndef NDEBUG
    // Compiled only without NDEBUG, under the same condition as the function's definition; the two
    // guards have to change together.
    CheckTemplateNamesOnce();
#endif
    // Belongs to no family, so it is registered separately. The duplicate check above goes through
    // the families alone and doesn't cover this name.
    world.RegisterTemplate(std::string(kImpactBurstTemplate), BuildImpactBurst);
    for (const auto& w : kWeapons)
        if (w.family) w.family->registerTemplates(world);
}

}  // namespace game
