#include "editor/maps/adapt_sprite.h"

#include <cmath>

#include "platform/render/sprite_renderer.h"

namespace game {

void adaptSprite::Start() {
    if (sprite) spriteSize = sprite->size;
}

void adaptSprite::Update() {
    if (!parent || !parent->transform().hasChanged) return;
    const eng::Vec3 s = parent->transform().localScale();
    // A scale of zero (the first instant of a drag) has no inverse: keep the last picture.
    if (s.x == 0 || s.y == 0 || std::isnan(s.x) || std::isnan(s.y)) return;
    transform().SetLocalScale({sizeMod / s.x, sizeMod / s.y, sizeMod});
    // The inverse scale above already undoes a mirrored tile; the renderer wants the size's
    // magnitude, and the picture then covers the mirrored block the right way round.
    if (sprite) sprite->size = {std::fabs(spriteSize.x * s.x), std::fabs(spriteSize.y * s.y)};
    // The parent's mark stays set (the tile's code owns it), so this repeats every frame with
    // the same result; only the own mark, set by the write above, is cleared.
    transform().hasChanged = false;
}

}  // namespace game
