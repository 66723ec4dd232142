/*
 * Hands textures dropped by the picture store to SDL for destruction.
 */
#include "platform/render/texture_lru.h"

#include <SDL.h>

namespace eng {

void DestroyCachedTexture(SDL_Texture* texture) {
    SDL_DestroyTexture(texture);
}

}  // namespace eng
