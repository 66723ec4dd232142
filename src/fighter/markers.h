// Empty markers that other code searches for.
#pragma once

#include "platform/core/object.h"

namespace game {

// On each fighter's root: bots find the fighters by it.
class Human : public eng::Behaviour<Human> {};

// On each joint's dot of a fighter's drawing: the outline styles remove or whiten them.
class Articulation : public eng::Behaviour<Articulation> {};

}  // namespace game
