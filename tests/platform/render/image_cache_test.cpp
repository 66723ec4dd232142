// Pre-scaled texture pictures: tiled cells placed on whole pixels meet without gaps or
// overlaps at any scale, cut and mirrored cells show the right part, a turned block is whole
// and the right way round, a changed texture is drawn anew, and the cache's bound holds.
#include "platform/render/image_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/sprite_renderer.h"

namespace {

using namespace eng;

constexpr int kWidth = 320, kHeight = 180;
const Color kRed = Color::Rgb8(255, 0, 0), kBlue = Color::Rgb8(0, 0, 255);

// A pixel of a 32-bit surface, whatever its layout (the device's target has no alpha: 255).
Color32 At(SDL_Surface* s, int x, int y) {
    Uint32 px;
    std::memcpy(&px, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    Color32 c;
    SDL_GetRGBA(px, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// A texture of size x size pixels, one colour in the left (or bottom) half, another in the other.
std::shared_ptr<Texture2D> Halves(int size, Color first, Color second, bool across) {
    auto t = std::make_shared<Texture2D>(size, size);
    t->filterMode = FilterMode::Bilinear;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel(x, y, ((across ? x : y) < size / 2) ? first : second);
    t->Apply();
    return t;
}

// One tiled sprite of cells one unit wide, seen by a camera on a black background.
class TiledPicture : public ::testing::Test {
  protected:
    static constexpr Vec2 kAt{0.137f, -0.21f};  // the block's centre, on no whole pixel

    SpriteRenderer* Build(float orthographicSize, std::shared_ptr<Texture2D> cell, Vec2 size) {
        w_ = std::make_unique<World>();
        rs_ = w_->AddSystem<RenderSystem>(SdlRenderDevice::CreateOffscreen(kWidth, kHeight));
        auto* cam = w_->CreateObject("Main Camera")->AddComponent<Camera>();
        cam->orthographicSize = orthographicSize;
        cam->backgroundColor = Color::Black();
        ppu_ = static_cast<float>(kHeight) / (2 * orthographicSize);
        auto* o = w_->CreateObject("Block");
        o->transform().SetLocalPosition({kAt.x, kAt.y, 0});
        auto* s = o->AddComponent<SpriteRenderer>();
        int pixels = cell->width();
        s->sprite = Sprite::FromTexture(std::move(cell), static_cast<float>(pixels));
        s->drawMode = SpriteDrawMode::Tiled;
        s->size = size;
        return s;
    }
    SDL_Surface* Draw() {
        rs_->Render(*w_);
        return static_cast<SdlRenderDevice&>(rs_->device()).surface();
    }
    // Device pixel of a world point.
    int X(float x) const { return static_cast<int>(kWidth / 2 + x * ppu_); }
    int Y(float y) const { return static_cast<int>(kHeight / 2 - y * ppu_); }

    std::unique_ptr<World> w_;
    RenderSystem* rs_ = nullptr;
    float ppu_ = 1;
};

TEST_F(TiledPicture, CellsMeetWithoutGapsOrOverlapsAtAnyScale) {
    // Half-transparent white over black: a gap shows black, an overlap (two blends) brighter.
    for (float ortho : {1.9f, 2.3f, 3.7f}) {
        SCOPED_TRACE(ortho);
        auto cell = std::make_shared<Texture2D>(10, 10);
        cell->filterMode = FilterMode::Bilinear;
        cell->Fill(Color::White().WithAlpha(0.5f));
        cell->Apply();
        Build(ortho, cell, {3.3f, 1.7f});
        SDL_Surface* s = Draw();
        int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (At(s, x, y).r > 0) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        EXPECT_NEAR(static_cast<float>(x1 - x0 + 1), 3.3f * ppu_, 1.0f);
        EXPECT_NEAR(static_cast<float>(y1 - y0 + 1), 1.7f * ppu_, 1.0f);
        int wrong = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (std::abs(At(s, x, y).r - 128) > 1) ++wrong;
        EXPECT_EQ(wrong, 0) << "pixels off the one blend in " << x0 << "," << y0 << " to " << x1 << "," << y1;
    }
}

TEST_F(TiledPicture, CutCellsKeepTheirBottomAndMirroredCellsTurnAround) {
    // Red below, blue above, 1.5 cells tall: the cut top cell keeps its bottom part (red), so
    // from the top down the block reads red, blue, red.
    Build(2, Halves(16, kRed, kBlue, false), {1, 1.5f});
    SDL_Surface* s = Draw();
    float bottom = kAt.y - 0.75f;
    EXPECT_EQ(At(s, X(kAt.x), Y(bottom + 0.25f)), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(s, X(kAt.x), Y(bottom + 0.75f)), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(s, X(kAt.x), Y(bottom + 1.25f)), (Color32{255, 0, 0, 255}));

    // Red left, blue right, mirrored by the renderer: blue on the left.
    Build(2, Halves(16, kRed, kBlue, true), {1, 1})->flipX = true;
    s = Draw();
    EXPECT_EQ(At(s, X(kAt.x - 0.25f), Y(kAt.y)), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(At(s, X(kAt.x + 0.25f), Y(kAt.y)), (Color32{255, 0, 0, 255}));
}

TEST_F(TiledPicture, TurnedBlocksHaveNoHolesAndKeepTheirWayRound) {
    // A uniform white block turned 30 degrees: solid along both its middle lines.
    auto white = std::make_shared<Texture2D>(10, 10);
    white->Fill(Color::White());
    white->Apply();
    Build(2.3f, white, {3.3f, 1.7f})->transform().SetLocalRotation(30);
    SDL_Surface* s = Draw();
    float cs = std::cos(30 * kDeg2Rad), sn = std::sin(30 * kDeg2Rad);
    int holes = 0;
    for (float t = -1.5f; t <= 1.5f; t += 0.02f) {
        if (At(s, X(kAt.x + t * cs), Y(kAt.y + t * sn)).r != 255) ++holes;
        if (std::fabs(t) < 0.7f && At(s, X(kAt.x - t * sn), Y(kAt.y + t * cs)).r != 255) ++holes;
    }
    EXPECT_EQ(holes, 0);
    // Too long for one picture: tile by tile, still whole.
    Build(2.3f, white, {70, 1})->transform().SetLocalRotation(5);
    s = Draw();
    cs = std::cos(5 * kDeg2Rad), sn = std::sin(5 * kDeg2Rad);
    holes = 0;
    for (float t = -3; t <= 3; t += 0.02f)
        if (At(s, X(kAt.x + t * cs), Y(kAt.y + t * sn)).r != 255) ++holes;
    EXPECT_EQ(holes, 0);

    // Red below, blue above, turned a quarter anticlockwise: the bottom faces right; mirrored
    // upside down as well, it faces left.
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        SpriteRenderer* r = Build(2, Halves(16, kRed, kBlue, false), {1, 1});
        r->transform().SetLocalRotation(90);
        r->flipY = mirrored;
        s = Draw();
        Color32 right = At(s, X(kAt.x + 0.25f), Y(kAt.y)), left = At(s, X(kAt.x - 0.25f), Y(kAt.y));
        EXPECT_EQ(right, mirrored ? (Color32{0, 0, 255, 255}) : (Color32{255, 0, 0, 255}));
        EXPECT_EQ(left, mirrored ? (Color32{255, 0, 0, 255}) : (Color32{0, 0, 255, 255}));
    }
}

TEST(ImagePictures, AChangedTextureIsDrawnAnew) {
    auto dev = SdlRenderDevice::CreateOffscreen(64, 64);
    ASSERT_TRUE(dev);
    Texture2D tex(8, 8);
    tex.Fill(kRed);
    tex.Apply();
    ImageDesc image{&tex, {{10, 40}, {40, 40}, {40, 10}, {10, 10}}};
    dev->DrawImage(image);
    dev->Present();
    EXPECT_EQ(At(dev->surface(), 25, 25), (Color32{255, 0, 0, 255}));
    tex.Fill(kBlue);
    tex.Apply();
    dev->DrawImage(image);
    dev->Present();
    EXPECT_EQ(At(dev->surface(), 25, 25), (Color32{0, 0, 255, 255}));
}

TEST(ImageCacheBound, OldPicturesGoFirstAndTheBudgetHolds) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(target);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(r);
    {
        constexpr std::size_t kBudget = 256 * 1024;
        ImageCache cache(r, kBudget);
        Texture2D tex(64, 64);
        ImagePart kept;
        kept.width = kept.height = 40;
        SDL_Texture* first = cache.Get(tex, kept);
        ASSERT_TRUE(first);
        // Ever new sizes, as a zooming camera makes them, while one cell stays in use.
        for (int i = 0; i < 300; ++i) {
            ImagePart part;
            part.width = 20 + i;
            part.height = 30;
            ASSERT_TRUE(cache.Get(tex, part));
            EXPECT_EQ(cache.Get(tex, kept), first) << "a picture in use was dropped at " << i;
            EXPECT_LE(cache.bytes(), kBudget);
        }
        EXPECT_GT(cache.count(), 2u);
        EXPECT_LT(cache.count(), 300u);
        ImagePart huge;
        huge.width = ImageCache::kMaxSide + 1;
        huge.height = 4;
        EXPECT_EQ(cache.Get(tex, huge), nullptr);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

}  // namespace
