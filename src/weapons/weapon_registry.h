// Which object template stands behind each weapon number of the menu, and the registration of
// every weapon's templates with a World. Adding a weapon family adds one line to the list in
// weapon_registry.cpp; nothing else in the game names a weapon.
#pragma once

#include <span>
#include <string_view>

namespace eng {
class World;
}

namespace game {

struct WeaponEntry {
    int number;                              // menu weapon number, 1..41
    std::string_view templateName;           // the controller's object template
    void (*registerTemplates)(eng::World&);  // registers the family's templates
};

// The weapons that exist, by number.
std::span<const WeaponEntry> WeaponList();

// The template of a weapon number, or empty when no weapon has that number (0, "Random", is
// drawn by the arena set-up before it asks).
std::string_view WeaponTemplateName(int weaponNumber);

// Registers the shared templates (the impact burst) and every family's.
void RegisterWeaponTemplates(eng::World& world);

}  // namespace game
