// The match rules panel of the home menu: the four rule switches, the three sliders and the back
// button, built under the menu's canvas. MenuManager shows it with Param() and hides it with
// returnParam().
#pragma once

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace game {

// Builds the panel object "ParamPanel" (inactive) with its ParamManager under canvas, laid out
// for the canvas shape (desktop or phone). Returns the panel object.
eng::GameObject* BuildRulesPanel(eng::World& world, eng::GameObject* canvas);

}  // namespace game
