// The fighter's object templates, "Stickman 1" to "Stickman 4": one per player slot, all on
// team 0's layers (the arena set-up moves each to its team). Each is a root object carrying the
// Human marker, with one child per body part (the bodies are siblings so that the physics
// moves each freely) and a collider-less child "bout<slot>" carrying the control hub.
#pragma once

#include <string>

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

inline constexpr int kFighterSlots = 4;

// "Stickman 1" .. "Stickman 4" for slots 0..3.
std::string FighterTemplateName(int slot);
// "bout1" .. "bout4": the object of a slot's fighter that carries its PlayerDirection.
std::string FighterHubName(int slot);

// Builds slot's fighter standing with its feet at the root's origin.
eng::GameObject* BuildFighter(eng::World& world, int slot);

// Registers the four fighter templates with the world.
void RegisterFighterTemplates(eng::World& world);

}  // namespace game
