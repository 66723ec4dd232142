// Keeps a block's picture from stretching while the block is scaled in the editor: the picture
// sits on a child of the tile, drawn in tiled mode, and this component undoes the tile's scale
// on the child and grows the picture's drawing size instead, so the pattern keeps its size and
// repeats over a wider block.
//
// Runs at start and every frame; the arena switches it off once a saved map is built, since
// the blocks no longer change size there except by play (a shrinking block then shrinks its
// picture with it).
#pragma once

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class adaptSprite : public eng::Behaviour<adaptSprite> {
  public:
    eng::Ref<eng::SpriteRenderer> sprite;  // drawn in tiled mode
    eng::Vec2 spriteSize;                  // the drawing size at start, for a tile of scale 1
    eng::Ref<eng::GameObject> parent;      // the tile whose scale is followed
    float sizeMod = 1;                     // the child's own base scale

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
