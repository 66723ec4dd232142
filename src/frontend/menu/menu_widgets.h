// Small builders the home menu's screens share: anchored panels, labels, buttons bound to a
// method by name, round toggles, simple stick-figure pictures and full-screen covers, all in the
// game's interface style. Sizes are reference pixels of the 1280x720 canvas (which always fits the
// screen).
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {
class Image;
class Text;
class RectTransform;
}  // namespace eng

namespace game::menu_ui {

// Delay of a menu button's call: the touch that pressed it has ended before the menu acts.
inline constexpr float kButtonDelay = 0.05f;

eng::RectTransform* Rect(eng::GameObject* o);
// Pins to an anchor of the parent (pivot at the same point) at an offset.
eng::GameObject* Place(eng::GameObject* o, eng::Vec2 anchor, eng::Vec2 offset);
eng::GameObject* Panel(eng::GameObject* parent, const std::string& name, eng::Vec2 size, eng::Color color);
// A plain container that draws nothing and takes no taps.
eng::GameObject* Group(eng::GameObject* parent, const std::string& name, eng::Vec2 size);
eng::GameObject* Stretched(eng::GameObject* parent, const std::string& name, eng::Color color,
                           bool blocksTaps);
eng::Text* Label(eng::GameObject* parent, const std::string& name, const std::string& text, float size,
                 eng::Vec2 at, eng::Color color, bool bold = false, eng::Vec2 box = {0, 0});
// A button that calls a method of target by name, after kButtonDelay.
eng::GameObject* Button(eng::GameObject* parent, const std::string& name, const std::string& label,
                        eng::Vec2 size, eng::Color color, eng::Component* target, const char* method,
                        float fontSize = 0);
eng::Image* Circle(eng::GameObject* parent, const std::string& name, float diameter, eng::Vec2 at,
                   eng::Color color, float border = 0);
// A stick figure standing on at (its feet), height tall, drawn with rounded bars and a round head.
eng::GameObject* StickFigure(eng::GameObject* parent, const std::string& name, eng::Vec2 at, float height,
                             eng::Color color, float pose = 0, float thickness = 1);
// A tap target for the menu's tap dispatch (no button: the menu reads the touch's end itself).
eng::GameObject* TapTarget(eng::GameObject* parent, const std::string& name, eng::Vec2 size,
                           eng::Color color);

}  // namespace game::menu_ui
