// The SDL drawing device. Private to the engine's presentation layer (window, tests, bench):
// game code sees only RenderDevice.
//
// Either draws through a renderer that the window owns, or owns an off-screen software surface
// (headless screenshots, tests), whose pixels are identical from run to run.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/render/image_cache.h"
#include "platform/render/render_device.h"
#include "platform/render/shape_cache.h"

namespace eng {

class SdlRenderDevice : public RenderDevice {
  public:
    // Draws through a renderer owned by someone else (the window).
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    // An off-screen software target of a fixed size; null when SDL cannot make one.
    static std::unique_ptr<SdlRenderDevice> CreateOffscreen(int width, int height);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    bool rasterises() const override { return true; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void Clear(Color color) override;
    void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                       const Texture2D* texture) override;
    void DrawShape(const ShapeDesc& shape) override;
    void DrawImage(const ImageDesc& image) override;
    void DrawText(std::string_view text, const TextStyle& style, Vec2 pos, Vec2 anchor, float degrees,
                  Color color) override;
    Vec2 MeasureText(std::string_view text, const TextStyle& style) override;
    void SetClip(std::optional<PixelRect> rect) override;
    bool OpaqueCover(const ShapeDesc& shape, PixelRect& cover) const override;
    void SetHidden(const std::vector<PixelRect>& rects) override;
    void Present() override;
    bool SavePng(const std::filesystem::path& file) override;

    // Re-reads the output size (after the window was resized or moved to another display).
    void UpdateOutputSize();
    // Whether turned and scaled shapes are copied from shared unturned pictures, turned and
    // scaled by the renderer, rather than from pictures made at their own size and angle. On
    // by itself for a renderer that turns its copies at no cost (not SDL's software one, whose
    // turned copy costs many times a plain one); tests set it to check one way against the other.
    bool turnsCopies() const { return turnsCopies_; }
    void SetTurnsCopies(bool on) { turnsCopies_ = on; }
    SDL_Renderer* renderer() const { return renderer_; }
    // The off-screen surface, or null when drawing into a window.
    SDL_Surface* surface() const { return surface_; }

    // Pictures of the shapes drawn so far (bounded; see shape_cache.h).
    const ShapeCache& shapeCache() const { return shapes_; }
    // Pre-scaled pictures of the textures drawn so far (bounded; see image_cache.h).
    const ImageCache& imageCache() const { return images_; }

    // Regular and bold fonts used for all text.
    static const char* FontPath(bool bold);

  private:
    struct TextEntry {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int w = 0, h = 0, ow = 0, oh = 0;
        std::uint64_t lastUsed = 0;
    };
    struct TextureEntry {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
    };

    void FlushBatch();
    // The batch triangle by triangle: leaving out what is hidden, and on the software renderer
    // filling large plain opaque triangles as rows of pixels (see DrawSpans).
    void DrawBatchPieces(SDL_Texture* texture);
    // A plain opaque triangle as runs of whole pixels, those whose centres it holds (as SDL's own
    // rasteriser takes them), filled as rectangles outside the hidden ones. SDL's software
    // renderer blends a triangle through a scratch picture of its box, made and freed each time:
    // several times the cost of filling its rows.
    void DrawSpans(const SDL_Vertex* triangle);
    std::vector<SDL_Rect> spans_, rows_;
    // Drawing that leaves out the hidden rectangles (see SetHidden): a fill with the current
    // colour and blend mode, a copy at the size of its source, and whether a box is hidden whole.
    void Fill(const SDL_Rect& rect);
    // Rectangles filled with the current colour and blend mode (the hidden ones not left out).
    void FillRects(const SDL_Rect* rects, std::size_t count);
    // The same on the off-screen target, within bounds: opaque when c.a is 255, else blended.
    void FillTarget(const SDL_Rect* rects, std::size_t count, const SDL_Rect& bounds, SDL_Color c);
    void Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst);
    bool Hidden(const SDL_Rect& box) const;
    // The parts of a rectangle outside every hidden one (the rectangle whole when too many).
    void VisibleParts(const SDL_Rect& rect, std::vector<SDL_Rect>& out) const;
    // A shape in slices from its core picture (see ShapeCache::GetCore).
    void DrawSliced(SDL_Texture* core, const ShapeCache::Slices& slices);
    // A picture copied at a size, turned about its centre; left out when hidden whole.
    void CopyTurned(SDL_Texture* texture, Vec2 center, Vec2 size, float degrees);
    // A run of pixels along one axis of a sliced shape: where it is in the core and in the whole.
    struct SliceRun {
        int from, to, length;
        bool middle;
    };
    std::vector<SliceRun> runsX_, runsY_;
    // A turned image from one picture of its whole size; false when it cannot be made.
    bool DrawTurnedImage(const ImageDesc& image);
    // The textured triangles of an image, one pair per repeat of the texture.
    void ImageTriangles(const ImageDesc& image);
    TTF_Font* Font(int size, bool bold, int outline);
    TextEntry* Text(std::string_view text, const TextStyle& style, Color color);
    SDL_Texture* Upload(const Texture2D& texture);
    void EvictUnused();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool ownsRenderer_ = false;
    int width_ = 0, height_ = 0;
    bool ttfReady_ = false;
    bool software_ = true;  // SDL's software renderer
    bool turnsCopies_ = false;
    std::uint64_t frame_ = 0;

    std::vector<SDL_Rect> hidden_;
    std::vector<SDL_Rect> parts_;
    std::optional<SDL_Rect> clip_;  // the clip asked for (SetClip)
    std::vector<SDL_Vertex> batch_;
    std::vector<int> batchIndices_;
    std::vector<SDL_Vertex> smallRun_;
    const Texture2D* batchTexture_ = nullptr;
    bool batchOpaque_ = true;

    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, TextEntry> texts_;
    std::unordered_map<std::uint64_t, TextureEntry> textures_;
    ShapeCache shapes_;
    ImageCache images_;
};

}  // namespace eng
