// Pictures of the map editor's interface, drawn from shapes like the rest of the game: the tool
// icons, a tile kind's swatch for the palette, and the cover of the opening transition.
#pragma once

#include "editor/maps/tile_templates.h"
#include "platform/ui/graphic.h"

namespace game {

// A white icon on a button, tinted by its colour (the chosen tool's is green).
class EditorIcon : public eng::Behaviour<EditorIcon, eng::Graphic> {
  public:
    enum class Shape { Move, Rotate, Trash, Box, Play, Stop, Plus, Minus, Cursor };
    Shape shape = Shape::Move;

    EditorIcon() { raycastTarget = false; }
    void DrawGraphic(eng::UiDrawContext& ctx) override;
};

// A tile kind as the palette shows it: two cells of a block's pattern, or an object's slab with
// what it does (arrows for the platforms, the bolt of the hinge).
class TileSwatch : public eng::Behaviour<TileSwatch, eng::Graphic> {
  public:
    int kind = 0;
    TileLook look;

    TileSwatch() { raycastTarget = false; }
    void DrawGraphic(eng::UiDrawContext& ctx) override;
};

// A dark cover with a round hole in its middle, whose radius grows with the object's scale: the
// editor opens as the hole widens over the screen.
class IrisCover : public eng::Behaviour<IrisCover, eng::Graphic> {
  public:
    float holeRadius = 22;  // canvas units at scale 1
    float coverRadius = 1400;

    IrisCover() { raycastTarget = false; }
    void DrawGraphic(eng::UiDrawContext& ctx) override;
};

}  // namespace game
