// Pre-scaled pictures of textures for the SDL device: a part of a texture (a tile's cell, a
// sprite's picture), scaled once to the whole-pixel size it has on screen, mirrored as drawn
// and tinted, then copied wherever it is drawn again at that size. SDL's software renderer
// copies a texture of the target's size many times faster than it draws the textured
// triangles of the same rectangle, and a map shows the same few cells over and over.
//
// Scaling averages the texels under each pixel (a smooth filter texture) or takes the nearest
// one (a point filter texture). The cache is bounded in bytes and in pictures: the least
// recently used go first, so that a zooming camera or a texture changed every frame cannot
// grow memory without end. Private to the SDL device; main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/render_device.h"
#include "platform/render/texture.h"
#include "platform/render/texture_lru.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// What to make of a texture: its part from uvMin to uvMax (0..1, v down; beyond that the
// texture repeats when asked), scaled to width x height pixels, mirrored, its colours
// multiplied by tint's (alpha aside).
struct ImagePart {
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    int width = 0, height = 0;
    bool flipX = false, flipY = false;
    bool repeat = false;
    Color32 tint{255, 255, 255, 255};
};

class ImageCache {
  public:
    // Pictures larger than this on a side are not cached: the caller draws triangles instead.
    static constexpr int kMaxSide = 2048;
    static constexpr std::size_t kDefaultBudget = 16u << 20;
    // Bounded in number as the shape pictures are (see ShapeCache::kMaxEntries).
    static constexpr std::size_t kMaxEntries = 512;

    explicit ImageCache(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudget);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The picture of a part of a texture, of exactly part.width x part.height pixels; null when
    // it is too large or the texture cannot be made.
    SDL_Texture* Get(const Texture2D& texture, const ImagePart& part);

    // Destroys every picture (before the renderer goes).
    void Clear() { store_.Clear(); }

    std::size_t bytes() const { return store_.bytes(); }
    std::size_t count() const { return store_.count(); }

    // The scaled pixels, straight alpha, rows from the top (for the cache and its tests).
    static std::vector<Color32> Scale(const Texture2D& texture, const ImagePart& part);

  private:
    struct Key {
        std::uint64_t texture, version;
        std::int32_t u0, v0, u1, v1;  // sixteenths of a texel
        std::uint16_t width, height;
        std::uint8_t flags;  // flips, filter, repeat
        Color32 tint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Nothing {};

    static Key MakeKey(const Texture2D& texture, const ImagePart& part);

    SDL_Renderer* renderer_;
    TextureLru<Key, KeyHash, Nothing> store_;
};

}  // namespace eng
