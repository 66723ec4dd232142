// The one source of weapon facts: every weapon number with its menu caption and caption size, its
// kind, and the family that builds it (null while the family is not in the game yet). Adding a
// weapon family names it on its number's line in weapon_registry.cpp; nothing else in the game
// lists weapons.
//
// Numbers 1 to 41 are the menu's weapons (0 is "Random", drawn by the arena set-up). Numbers 42
// to 46 are weapons with no menu caption: reachable by a stored weapon number or in batch mode,
// never shown in the shop or drawn for "Random".
#pragma once

#include <span>
#include <string_view>

#include "weapons/framework/weapon_family.h"

namespace eng {
class World;
}

namespace game {

enum class WeaponKind { Melee, Ranged };

struct WeaponEntry {
    int number;
    // The caption of the weapon grid and the mode screen, and its font size.
    std::string_view caption;
    int captionSize;
    WeaponKind kind;
    // The family that builds it; null while it is not in the game yet.
    const WeaponFamily* family;

    bool built() const { return family != nullptr; }
    std::string_view templateName() const { return family ? family->templateName : std::string_view{}; }
};

// The highest weapon number, and the highest one the menu shows.
inline constexpr int kWeaponCount = 46;
inline constexpr int kMenuWeaponCount = 41;

// Weapons unlocked on a first start: flag indexes 0 to this one, weapon numbers 1 to this + 1 (the
// shop's default and the arena's, so both read a missing "weapon" store alike).
inline constexpr int kUnlockedWeapon = 5;

// Every weapon, numbers 1 to kWeaponCount in order.
std::span<const WeaponEntry> WeaponList();

// The entry of a weapon number, or null outside 1..kWeaponCount.
const WeaponEntry* FindWeapon(int weaponNumber);

// The template of a weapon number, or empty when no built family has that number.
std::string_view WeaponTemplateName(int weaponNumber);

// The caption and its size for the menu: "Random" for 0, " " at 29 for a number the menu has no
// caption for.
struct WeaponCaption {
    std::string_view text;
    int size;
};
WeaponCaption WeaponCaptionOf(int weaponNumber);

// Registers the shared templates (the impact burst) and every built family's.
void RegisterWeaponTemplates(eng::World& world);

}  // namespace game
