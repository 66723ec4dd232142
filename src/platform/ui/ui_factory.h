// Builders for interface objects in the game's style: a canvas, panels, texts, buttons,
// sliders, drop-downs, scroll views with a grid, and the two on-screen sticks. Each returns
// the new object (a child of parent) with its RectTransform set to the size given, centred on
// its parent; callers adjust anchors and positions. Call while building a scene.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/graphic.h"
#include "platform/ui/virtual_joystick.h"
#include "platform/ui/widgets.h"

namespace eng::ui {

GameObject* CreateCanvas(World& world, std::string name, int sortingOrder = 0);
GameObject* CreatePanel(GameObject* parent, std::string name, Vec2 size);
GameObject* CreateText(GameObject* parent, std::string name, std::string text, float fontSize, Vec2 size);
// A button with a label; its Image is the one the button tints.
GameObject* CreateButton(GameObject* parent, std::string name, std::string label, Vec2 size);
GameObject* CreateSlider(GameObject* parent, std::string name, Vec2 size);
GameObject* CreateDropdown(GameObject* parent, std::string name, std::vector<std::string> options, Vec2 size);
// A scroll view (viewport with clipping, a vertical scroll bar on the right) whose content
// object (returned through content) carries a GridLayoutGroup of `columns` columns.
GameObject* CreateScrollView(GameObject* parent, std::string name, Vec2 size, int columns, Vec2 cellSize,
                             GameObject** content);
GameObject* CreateJoystick(GameObject* parent, std::string name, StickSide side, float diameter);

}  // namespace eng::ui
