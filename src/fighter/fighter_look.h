// How a fighter looks: a stick figure of rounded limbs with a round head, each body part
// drawn by a sprite sized to its collider, in one body colour with the style's dark outline, and
// the round caps over its joints that repeat the colours of the parts (its companions; see
// colour_code.h for which part each one repeats).
#pragma once

#include <array>

#include "fighter/colour_code.h"
#include "platform/core/math.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace game {

// Puts a sprite on every body part of the fighter under root (a "Stickman N" instance), and its
// companions.
void AddFighterLook(eng::GameObject* root);
// Paints every body part of the fighter, and its companions, in one colour.
void SetFighterColor(eng::GameObject* root, eng::Color color);

// A fighter's sprites in colour-code order: body sprite i shows code character i, companion k
// repeats body sprite colour_code::kCompanionSource[k]. Null where the fighter lacks one.
struct FighterSprites {
    std::array<eng::SpriteRenderer*, colour_code::kLength> body{};
    std::array<eng::SpriteRenderer*, colour_code::kLength> companions{};
};
FighterSprites FindFighterSprites(eng::GameObject* root);

// Companion k's object is named kCompanionPrefix followed by k (a child of the part it repeats).
inline constexpr const char* kCompanionPrefix = "Companion ";

}  // namespace game
