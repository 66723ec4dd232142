// How a fighter looks: a stick figure of rounded limbs with a round head, each body part
// drawn by a sprite sized to its collider, in one body colour with the style's dark outline.
#pragma once

#include "platform/core/math.h"

namespace eng {
class GameObject;
}

namespace game {

// Puts a sprite on every body part of the fighter under root (a "Stickman N" instance).
void AddFighterLook(eng::GameObject* root);
// Paints every body part of the fighter in one colour.
void SetFighterColor(eng::GameObject* root, eng::Color color);

}  // namespace game
