// Cached shape pictures: what a picture holds, where the device puts it, its order among
// triangles, and the cache's bound.
#include "platform/render/shape_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/render/mesh_builder.h"
#include "platform/render/sdl_render_device.h"

namespace {

using namespace eng;

const Color kRed = Color::Rgb8(255, 0, 0), kWhite = Color::White(), kBlue = Color::Rgb8(0, 0, 255);

Color32 At(const ShapeCache::Picture& p, int x, int y) {
    return p.pixels[static_cast<std::size_t>(y * p.width + x)];
}

// A pixel of a 32-bit surface, whatever its layout (the device's target has no alpha: 255).
Color32 At(SDL_Surface* s, int x, int y) {
    Uint32 px;
    std::memcpy(&px, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    Color32 c;
    SDL_GetRGBA(px, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

ShapeDesc Circle(float diameter, Color fill, float outline = 0, Color rim = {}) {
    ShapeDesc d;
    d.kind = ShapeKind::Circle;
    d.size = {diameter, diameter};
    d.fill = fill;
    d.outline = outline;
    d.outlineColor = rim;
    return d;
}

TEST(ShapePicture, FillLiesOverTheOutlineAsTwoBlendsWould) {
    // A half-transparent white fill on an opaque red rim: the centre shows both, the rim ring
    // only red, the corners nothing.
    auto pic = ShapeCache::Rasterise(Circle(40, kWhite.WithAlpha(0.5f), 6, kRed));
    ASSERT_EQ(pic.width, 42);
    ASSERT_EQ(pic.height, 42);
    Color32 centre = At(pic, 21, 21);
    EXPECT_EQ(centre.a, 255);
    EXPECT_EQ(centre.r, 255);
    EXPECT_NEAR(centre.g, 128, 1);
    EXPECT_EQ(At(pic, 21, 4), (Color32{255, 0, 0, 255}));  // 3 px inside the edge: rim
    EXPECT_EQ(At(pic, 0, 0).a, 0);
    EXPECT_EQ(At(pic, 21, 0).a, 0);  // beyond the edge
}

// Pictures are made by passing over the pixels far from every edge and filling the solid inside
// at once: they are those of working out every pixel on its own.
TEST(ShapePicture, TheQuickWayGivesThePlainWaysPicture) {
    struct Case {
        ShapeKind kind;
        Vec2 size;
        float degrees, corner, outline;
        Color fill;
    };
    const Color half = kWhite.WithAlpha(0.5f);
    const Case cases[] = {
        {ShapeKind::Circle, {61.3f, 61.3f}, 0, 0, 3, kRed},
        {ShapeKind::Circle, {7.6f, 7.6f}, 0, 0, 0, half},
        {ShapeKind::Capsule, {62, 20.5f}, 37, 0, 2, kBlue},
        {ShapeKind::Capsule, {18, 50.25f}, 103, 0, 1.5f, half},
        {ShapeKind::Capsule, {9, 4}, 171, 0, 0, kRed},
        {ShapeKind::RoundedRect, {100.5f, 40}, 0, 10, 4, kBlue},
        {ShapeKind::RoundedRect, {70, 33.75f}, 29, 8.5f, 2, half},
        {ShapeKind::RoundedRect, {30, 30}, 45, 15, 0, kRed},
        {ShapeKind::Rect, {44.25f, 12}, 12, 0, 3, kBlue},
    };
    for (const Case& c : cases) {
        ShapeDesc d;
        d.kind = c.kind;
        d.size = c.size;
        d.degrees = c.degrees;
        d.cornerRadius = c.corner;
        d.outline = c.outline;
        d.fill = c.fill;
        d.outlineColor = Color(0.1f, 0.1f, 0.15f, 1);
        const auto quick = ShapeCache::Rasterise(d), plain = ShapeCache::Rasterise(d, true);
        ASSERT_EQ(quick.width, plain.width);
        ASSERT_EQ(quick.height, plain.height);
        int differing = 0;
        for (std::size_t i = 0; i < quick.pixels.size(); ++i)
            differing += !(quick.pixels[i] == plain.pixels[i]);
        EXPECT_EQ(differing, 0) << "kind " << static_cast<int>(c.kind) << " at " << c.degrees << " degrees";
    }
}

TEST(ShapePicture, TurnedCapsuleStandsUp) {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.size = {40, 12};
    d.fill = kBlue;
    d.degrees = 90;
    auto pic = ShapeCache::Rasterise(d);
    EXPECT_LT(pic.width, 16);
    EXPECT_GT(pic.height, 40);
    EXPECT_EQ(At(pic, pic.width / 2, 3).a, 255);  // near the top end
    EXPECT_EQ(At(pic, 0, pic.height / 2).a, 0);
    // Round ends: the corners of the box stay empty.
    EXPECT_EQ(At(pic, 1, 1).a, 0);
}

class DeviceShapes : public ::testing::Test {
  protected:
    void SetUp() override {
        dev_ = SdlRenderDevice::CreateOffscreen(64, 64);
        ASSERT_TRUE(dev_);
        dev_->Clear(Color::Black());
    }
    Color32 Pixel(int x, int y) {
        dev_->Present();
        return At(dev_->surface(), x, y);
    }
    std::unique_ptr<SdlRenderDevice> dev_;
};

TEST_F(DeviceShapes, CircleLandsWhereItWasAsked) {
    ShapeDesc d = Circle(10, kWhite);
    d.center = {20, 30};
    dev_->DrawShape(d);
    EXPECT_EQ(Pixel(20, 30), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(20, 27).r, 255);
    EXPECT_EQ(Pixel(20, 23).r, 0);  // 7 px above the centre: outside
    EXPECT_EQ(Pixel(27, 30).r, 0);
    EXPECT_EQ(Pixel(40, 30).r, 0);
}

TEST_F(DeviceShapes, ShapesKeepTheirPlaceAmongTriangles) {
    // Blue everywhere, a cached white disc over it, a red triangle over the disc's centre.
    MeshBuilder mesh;
    Vec2 all[3] = {{-10, -10}, {200, -10}, {-10, 200}};
    mesh.Polygon({}, all, 3, kBlue);
    mesh.CachedCircle({}, {32, 32}, 16, kWhite);
    Vec2 tip[3] = {{28, 28}, {36, 28}, {32, 36}};
    mesh.Polygon({}, tip, 3, kRed);
    mesh.Flush(*dev_);
    EXPECT_EQ(Pixel(32, 30), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(32, 42), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(4, 4), (Color32{0, 0, 255, 255}));
}

TEST_F(DeviceShapes, GradientBandsMeetWithoutGaps) {
    // Bands of a vertical gradient become whole-pixel boxes: every row gets exactly one.
    MeshBuilder mesh;
    Color top = Color::Rgb8(0, 0, 255), bottom = Color::Rgb8(0, 255, 0);
    mesh.GradientRect(Affine2::Translation({0.3f, 0.45f}), {0, 0}, {64, 63.2f}, bottom, bottom, top, top);
    mesh.Flush(*dev_);
    for (int y = 1; y < 63; ++y) {
        Color32 p = Pixel(10, y);
        EXPECT_EQ(p.r, 0) << y;
        EXPECT_GT(p.g + p.b, 200) << "row " << y << " left uncovered";
    }
}

// A long rounded box is drawn in slices from a short one: its pixels are those of its whole
// picture laid at the same place, whatever its size, corners, outline, place and colours.
TEST(ShapeSlices, ALongBoxLooksAsItsWholePicture) {
    struct Case {
        const char* what;
        Vec2 size, center;
        float corner, outline;
        Color fill, rim;
    };
    const Case cases[] = {
        {"platform",
         {300.3f, 38.6f},
         {150.2f, 60.45f},
         14,
         5,
         Color::Rgb8(90, 60, 40),
         Color::Rgb8(24, 24, 36)},
        {"ground, both ways long",
         {340, 170.75f},
         {170.6f, 100.1f},
         18.5f,
         7.25f,
         Color::Rgb8(70, 70, 80),
         Color::Rgb8(24, 24, 36)},
        {"wall standing",
         {44.5f, 180},
         {60, 95.3f},
         11,
         4,
         Color::Rgb8(120, 120, 130),
         Color::Rgb8(24, 24, 36)},
        {"see-through fill",
         {260, 120},
         {140, 90},
         20,
         6,
         Color::Rgb8(250, 240, 200, 140),
         Color::Rgb8(20, 20, 40)},
        {"box without corners",
         {280, 90.5f},
         {150.5f, 80},
         0,
         3,
         Color::Rgb8(10, 200, 30),
         Color::Rgb8(0, 0, 0)},
    };
    for (const Case& c : cases) {
        ShapeDesc d;
        d.kind = c.corner > 0 ? ShapeKind::RoundedRect : ShapeKind::Rect;
        d.size = c.size;
        d.center = c.center;
        d.cornerRadius = c.corner;
        d.fill = c.fill;
        d.outline = c.outline;
        d.outlineColor = c.rim;
        auto dev = SdlRenderDevice::CreateOffscreen(320, 200);
        ASSERT_TRUE(dev);
        dev->Clear(Color::Rgb8(40, 90, 160));
        dev->DrawShape(d);
        dev->Present();
        // The whole picture, as the cache would make it, copied by hand where the device puts it.
        ShapeDesc asKept = d;
        asKept.kind = ShapeKind::RoundedRect;
        asKept.size = {std::round(c.size.x * 4) / 4, std::round(c.size.y * 4) / 4};
        asKept.cornerRadius = std::round(c.corner * 4) / 4;
        asKept.outline = std::round(c.outline * 4) / 4;
        asKept.fill = Color32::From(c.fill).ToColor();
        asKept.outlineColor = Color32::From(c.rim).ToColor();
        ShapeCache::Picture pic = ShapeCache::Rasterise(asKept);
        SDL_Surface* want = SDL_CreateRGBSurfaceWithFormat(0, 320, 200, 32, dev->surface()->format->format);
        SDL_FillRect(want, nullptr, SDL_MapRGBA(want->format, 40, 90, 160, 255));
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pic.pixels.data(), pic.width, pic.height,
                                                                  32, pic.width * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_Rect at{static_cast<int>(std::floor(c.center.x - 0.5f * static_cast<float>(pic.width) + 0.5f)),
                    static_cast<int>(std::floor(c.center.y - 0.5f * static_cast<float>(pic.height) + 0.5f)),
                    pic.width, pic.height};
        SDL_BlitSurface(picture, nullptr, want, &at);
        int differing = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                Color32 a = At(dev->surface(), x, y), b = At(want, x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        EXPECT_EQ(differing, 0) << c.what;
        EXPECT_LT(dev->shapeCache().bytes(), pic.pixels.size() * 4 * 3 / 4)
            << c.what << ": kept whole, not in slices";
        SDL_FreeSurface(picture);
        SDL_FreeSurface(want);
    }
}

// Where the renderer turns and scales copies itself, turned shapes come from unturned pictures
// of a nearby size: they land where their own turned pictures would, as large, the same way
// round, and zooming or turning them makes no new picture.
TEST(ShapeTurnedCopies, LookAsTheShapesOwnPictures) {
    struct Case {
        const char* what;
        ShapeKind kind;
        Vec2 size;
        float corner, outline, degrees;
    };
    const Case cases[] = {
        {"limb", ShapeKind::Capsule, {46.3f, 11.2f}, 0, 2, 31},
        {"limb turned past a half", ShapeKind::Capsule, {40, 9.6f}, 0, 0, 213.5f},
        {"limb standing up", ShapeKind::Capsule, {10, 44}, 0, 1.5f, -17},
        {"turned box", ShapeKind::RoundedRect, {50.5f, 22}, 6, 3, 70},
        {"head", ShapeKind::Circle, {23.7f, 23.7f}, 0, 2.5f, 0},
    };
    // Brightness of a frame drawn on black: total, middle and the direction of its long axis.
    struct Mass {
        double total = 0, x = 0, y = 0, axis = 0;
    };
    auto draw = [](const ShapeDesc& d, bool turns, Mass& mass) {
        auto dev = SdlRenderDevice::CreateOffscreen(96, 96);
        dev->SetTurnsCopies(turns);
        dev->Clear(Color::Black());
        dev->DrawShape(d);
        dev->Present();
        double xx = 0, xy = 0, yy = 0;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x) {
                Color32 p = At(dev->surface(), x, y);
                double v = p.r + p.g + p.b, px = x + 0.5, py = y + 0.5;
                mass.total += v;
                mass.x += v * px;
                mass.y += v * py;
                xx += v * px * px;
                xy += v * px * py;
                yy += v * py * py;
            }
        mass.x /= mass.total;
        mass.y /= mass.total;
        xx = xx / mass.total - mass.x * mass.x;
        xy = xy / mass.total - mass.x * mass.y;
        yy = yy / mass.total - mass.y * mass.y;
        mass.axis = 0.5 * std::atan2(2 * xy, xx - yy) * 180 / 3.14159265358979;
        return dev;
    };
    for (const Case& c : cases) {
        ShapeDesc d;
        d.kind = c.kind;
        d.size = c.size;
        d.center = {47.3f, 48.6f};
        d.cornerRadius = c.corner;
        d.degrees = c.degrees;
        d.fill = Color::Rgb8(250, 200, 40);
        d.outline = c.outline;
        d.outlineColor = Color::Rgb8(40, 120, 250);
        Mass own, shared;
        draw(d, false, own);
        auto dev = draw(d, true, shared);
        // SDL's software renderer cuts a copy's rectangle to whole pixels, and its own picture
        // lies on whole pixels: a pixel of play either way.
        EXPECT_NEAR(shared.total, own.total, 0.12 * own.total) << c.what << ": not as large";
        EXPECT_NEAR(shared.x, own.x, 1.7) << c.what;
        EXPECT_NEAR(shared.y, own.y, 1.7) << c.what;
        // The shared picture is the shape's own, unturned, scaled by a few percent at most.
        Vec2 center, size;
        ShapeCache cache(dev->renderer());
        ASSERT_TRUE(cache.GetScalable(d, center, size)) << c.what;
        ShapeDesc unturned = d;
        unturned.degrees = 0;
        const ShapeCache::Picture pic = ShapeCache::Rasterise(unturned);
        EXPECT_EQ(center, d.center) << c.what;
        EXPECT_NEAR(size.x, static_cast<float>(pic.width), 1 + 0.02f * static_cast<float>(pic.width))
            << c.what;
        EXPECT_NEAR(size.y, static_cast<float>(pic.height), 1 + 0.02f * static_cast<float>(pic.height))
            << c.what;
        if (c.kind != ShapeKind::Circle) {
            EXPECT_NEAR(shared.axis, own.axis, 1.5) << c.what << ": turned otherwise";
        }
        // Zoomed by a little and turned by a few degrees: still the same picture.
        const std::size_t pictures = dev->shapeCache().count();
        for (int i = 1; i <= 8; ++i) {
            ShapeDesc moved = d;
            moved.degrees += 2.5f * static_cast<float>(i);
            moved.size = d.size * (1 + 0.002f * static_cast<float>(i));
            moved.outline = d.outline * (1 + 0.002f * static_cast<float>(i));
            dev->DrawShape(moved);
        }
        EXPECT_LE(dev->shapeCache().count(), pictures + 1) << c.what;
    }
}

// A turning limb makes a picture per step of its angle: whole degrees for a long one, coarser
// steps for a short one, whose points a degree moves by far less than a pixel.
TEST(ShapeCacheAngles, ShortShapesTurnInCoarserSteps) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(target);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(r);
    struct Case {
        const char* what;
        Vec2 size;
        std::size_t least, most;  // pictures made over 60 degrees
    };
    const Case cases[] = {
        {"long limb", {120, 14}, 55, 61},
        {"short limb", {16, 5}, 5, 31},
        {"hand", {6, 6}, 1, 12},
    };
    for (const Case& c : cases) {
        ShapeCache cache(r);
        ShapeDesc d;
        d.kind = ShapeKind::Capsule;
        d.size = c.size;
        d.fill = kBlue;
        PixelRect where;
        for (int i = 0; i < 240; ++i) {
            d.degrees = 10 + 0.25f * static_cast<float>(i);
            ASSERT_TRUE(cache.Get(d, where)) << c.what;
        }
        EXPECT_GE(cache.made(), c.least) << c.what;
        EXPECT_LE(cache.made(), c.most) << c.what;
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

TEST(ShapeCacheBound, OldPicturesGoFirstAndTheBudgetHolds) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(target);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(r);
    {
        constexpr std::size_t kBudget = 256 * 1024;
        ShapeCache cache(r, kBudget);
        PixelRect where;
        ShapeDesc kept = Circle(30, kRed);
        SDL_Texture* first = cache.Get(kept, where);
        ASSERT_TRUE(first);
        // Ever new sizes, as a zooming camera makes them, while one shape stays in use.
        for (int i = 0; i < 400; ++i) {
            ASSERT_TRUE(cache.Get(Circle(20 + 0.25f * static_cast<float>(i), kWhite), where));
            EXPECT_EQ(cache.Get(kept, where), first) << "a picture in use was dropped at " << i;
            EXPECT_LE(cache.bytes(), kBudget);
        }
        EXPECT_GT(cache.count(), 2u);
        EXPECT_LT(cache.count(), 400u);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

}  // namespace
