// Pictures of flat shapes for the SDL device: each shape (kind, size, corners, angle, outline
// and colours, quantised) is rasterised once with smooth edges into a texture and copied
// wherever it is drawn again. SDL's software renderer blends a copied texture several times
// faster than the triangles of the same shape, and a shape with an outline costs one copy
// instead of two overlapping blends. Colours are baked in, since a tinted copy takes SDL's slow
// path.
//
// The cache is bounded in bytes: the least recently used pictures go first, so a game that
// draws ever new sizes (a zooming camera, a turning limb) cannot grow memory without end.
// Private to the SDL device; main thread only.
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

class ShapeCache {
  public:
    // Pictures larger than this on a side are not cached: the caller draws triangles instead.
    static constexpr int kMaxSide = 1024;
    static constexpr std::size_t kDefaultBudget = 24u << 20;
    // Small pictures still cost an SDL texture each: their number is bounded too. SDL's software
    // renderer keeps on its target a list of every texture copied onto it, searched from the
    // newest whenever one is destroyed: with thousands kept, each picture dropped for a new size
    // or angle walked thousands of entries (the costliest part of a live frame).
    static constexpr std::size_t kMaxEntries = 512;

    explicit ShapeCache(SDL_Renderer* renderer, std::size_t budgetBytes = kDefaultBudget);
    ~ShapeCache();
    ShapeCache(const ShapeCache&) = delete;
    ShapeCache& operator=(const ShapeCache&) = delete;

    // The picture of a shape and the whole-pixel rectangle to copy it to; null when the shape
    // is too large or the texture cannot be made.
    SDL_Texture* Get(const ShapeDesc& shape, PixelRect& where);

    // A long unturned rounded rectangle (or outlined box) is drawn from the picture of a short
    // one with the same corners, edges and outline (its core): the core's corners, the middle
    // of its edges repeated along the long sides, and the fill across the middle. Its pixels
    // are those of the whole picture, which need not be made (nor fit kMaxSide): a zooming
    // camera makes only cores, whose size does not follow the shape's length.
    struct Slices {
        PixelRect whole;  // where the whole picture would be copied
        int coreWidth = 0, coreHeight = 0;
        int cutX = 0, cutY = 0;  // the corner runs along x and y; 0: that axis is not cut
        Color32 middle;          // the fill across the middle, when both axes are cut
    };
    // The core of a shape to draw in slices, or null when it is to be drawn whole.
    SDL_Texture* GetCore(const ShapeDesc& shape, Slices& slices);

    // For a renderer that turns and scales its copies at no cost (a graphics card's): the
    // unturned picture of a shape at a size near its own (sizes go in steps of a few percent),
    // and where to copy it, scaled to the shape's size, before it is turned by the shape's
    // angle about its centre. A turning limb and a zooming camera then make no new picture.
    SDL_Texture* GetScalable(const ShapeDesc& shape, Vec2& center, Vec2& size);
    // The step between the sizes of two scalable pictures, as a ratio.
    static constexpr float kScaleStep = 1.04f;

    // Destroys every picture (before the renderer goes).
    void Clear() { store_.Clear(); }

    std::size_t bytes() const { return store_.bytes(); }
    std::size_t count() const { return store_.count(); }
    // Pictures made so far (the benchmark's figure of how often a frame makes new ones).
    std::size_t made() const { return made_; }

    // A shape's picture as straight-alpha RGBA rows from the top (for the cache and its tests).
    struct Picture {
        int width = 0, height = 0;
        std::vector<Color32> pixels;
    };
    // With everyPixel, the plain way that works out every pixel on its own (for tests: the
    // pictures are the same).
    static Picture Rasterise(const ShapeDesc& shape, bool everyPixel = false);
    // The same into a picture whose memory is used again.
    static void Rasterise(const ShapeDesc& shape, Picture& into, bool everyPixel = false);

  private:
    struct Key {
        std::uint8_t kind;
        std::uint16_t angle;                  // whole degrees, folded by the shape's symmetry
        std::uint16_t w, h, corner, outline;  // quarter pixels
        Color32 fill, rim;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Size {
        int width, height;
        Color32 middle;  // the pixel at the centre
    };

    static Key MakeKey(const ShapeDesc& shape);
    static ShapeDesc FromKey(const Key& key);
    const TextureLru<Key, KeyHash, Size>::Entry* Find(const Key& key);

    SDL_Renderer* renderer_;
    TextureLru<Key, KeyHash, Size> store_;
    std::size_t made_ = 0;
    Picture scratch_;
};

}  // namespace eng
