// The cards' templates and data: "Cards" (weapon 33), a held card in the colour of the kind
// drawn, and "ThrownCard", the thrown card with its red trail, its blast, its green tether line
// and the two swap marks of the magenta kind.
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

inline constexpr std::string_view kCardsTemplate = "Cards";
inline constexpr std::string_view kThrownCardTemplate = "ThrownCard";

namespace cards {
inline constexpr int kThrowTicks = 8;
inline constexpr int kCooldown = 65;
inline constexpr int kPool = 4;
inline constexpr float kThrowSpeed = 1.2f;
inline constexpr float kManiement = 700;
// The blast's hit area at scale 1 (it grows to scale 30 for a card that flew 150 ticks).
inline constexpr float kBlastRadius = 0.12f;
}  // namespace cards

const WeaponData& CardsWeaponData();
const ColorSheme& CardColours();

eng::GameObject* BuildCards(eng::World& world);

void RegisterCardsTemplates(eng::World& world);

// The held card, the grip at parent's origin.
void DrawCards(eng::World& world, eng::GameObject& parent);

inline constexpr WeaponFamily kCardsFamily{kCardsTemplate, RegisterCardsTemplates, DrawCards};

}  // namespace game
