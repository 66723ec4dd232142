// Plain fills on the off-screen target: boxes (opaque and see-through) and large plain opaque
// triangles are filled by the device itself, not by SDL. They must leave the very pixels SDL's software
// renderer leaves for the same drawing: screenshots stay as they were.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/render/sdl_render_device.h"

namespace {

using namespace eng;

// SDL's software renderer on a target like the device's, for comparison.
struct PlainSdl {
    // The renderer draws straight into this surface, so the test can read the result from its
    // pixels.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    PlainSdl(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        // Blending is the resting state; a test that switches it off for opaque drawing puts it
        // back or discards the renderer.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~PlainSdl() {
        // The renderer goes first because it still refers to the surface it draws into.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

SDL_Color Sdl(Color c) {
    // Clamps, then rounds to the nearest level: 0.5 becomes 127.5 + 0.5 = 128. Both sides must
    // start from the same bytes, or a colour difference would look like a fill difference.
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Pixels whose colour differs between two targets of the same size (the unused byte aside).
int Differing(SDL_Surface* a, SDL_Surface* b) {
    int n = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Uint32 pa, pb;
            std::memcpy(&pa, static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4, 4);
            std::memcpy(&pb, static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4, 4);
            // The mask drops the top byte, which RGB888 leaves undefined. A pixel counts once
            // however many of its channels differ.
            n += (pa & 0xffffff) != (pb & 0xffffff);
        }
    return n;
}

// A background of every shade, so that every blend sum is tried.
void Stripes(RenderDevice& dev, PlainSdl& sdl) {
    dev.Clear(Color::Rgb8(10, 20, 30));
    SDL_SetRenderDrawColor(sdl.renderer, 10, 20, 30, 255);
    SDL_RenderClear(sdl.renderer);
    // 64 bands of 5 pixels cover the 320-pixel width that both tests use. Red rises as green
    // falls, and blue jumps by 97 modulo 256, so neighbouring bands differ strongly.
    for (int i = 0; i < 64; ++i) {
        const Color c = Color::Rgb8(static_cast<std::uint8_t>(i * 4), static_cast<std::uint8_t>(255 - i * 4),
                                    static_cast<std::uint8_t>(i * 97 % 256));
        ShapeDesc band;
        band.kind = ShapeKind::Rect;
        // Band i spans x 5i to 5i + 5: for i = 1 the centre is 7.5 and the edges are 5 and 10, the
        // same whole pixels as the SDL rectangle below.
        band.center = {2.5f + 5.0f * static_cast<float>(i), 60};
        band.size = {5, 120};
        band.fill = c;
        dev.DrawShape(band);
        const SDL_Color s = Sdl(c);
        SDL_SetRenderDrawColor(sdl.renderer, s.r, s.g, s.b, 255);
        const SDL_Rect r{5 * i, 0, 5, 120};
        SDL_RenderFillRect(sdl.renderer, &r);
    }
}

TEST(Fills, BoxesLeaveSdlsPixels) {
    auto dev = SdlRenderDevice::CreateOffscreen(320, 120);
    ASSERT_TRUE(dev);
    PlainSdl sdl(320, 120);
    Stripes(*dev, sdl);
    // Every alpha over the stripes, and boxes reaching past the target's sides.
    for (int a = 0; a < 256; a += 5) {
        const Color c = Color::Rgb8(200, static_cast<std::uint8_t>(a), 90, static_cast<std::uint8_t>(a));
        ShapeDesc box;
        box.kind = ShapeKind::Rect;
        // The first box, centred at x -10 and 60 wide, runs from -40 to 20 and so is cut by the
        // left side.
        box.center = {static_cast<float>(a) - 10, static_cast<float>(a % 100) + 10};
        box.size = {60, 17};
        box.fill = c;
        dev->DrawShape(box);
        const SDL_Color s = Sdl(c);
        SDL_SetRenderDrawColor(sdl.renderer, s.r, s.g, s.b, s.a);
        // At full alpha the reference is a plain overwrite, with no blend sum that could round.
        SDL_SetRenderDrawBlendMode(sdl.renderer, s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Edges round half up with floor, which matters left of zero: for a = 0 the sum is -39.5,
        // and floor gives -40 where a bare cast would give -39.
        const SDL_Rect r{static_cast<int>(std::floor(box.center.x - 30 + 0.5f)),
                         static_cast<int>(std::floor(box.center.y - 8.5f + 0.5f)), 60, 17};
        SDL_RenderFillRect(sdl.renderer, &r);
        SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
    }
    dev->Present();
    // SDL may hold drawing commands in a queue, so they are flushed before the surface is read.
    SDL_RenderFlush(sdl.renderer);
    EXPECT_EQ(Differing(dev->surface(), sdl.surface), 0);
}

TEST(Fills, LargeTrianglesLeaveSdlsPixels) {
    struct Case {
        const char* what;
        std::vector<Vec2> points;  // a fan from the first
        Color color;
    };
    // In the see-through fans a pixel on a shared edge that was filled twice would be blended
    // twice and show up as a difference. A first fan point repeated at the end closes the ring.
    const Case cases[] = {
        {"see-through fan sharing edges",
         {{160.3f, 60.2f}, {20.7f, 5.1f}, {300.2f, 10.9f}, {310.5f, 110.4f}, {15.2f, 100.8f}, {20.7f, 5.1f}},
         Color::Rgb8(240, 240, 255, 120)},
        {"opaque slanted sliver", {{0.4f, 0.6f}, {319.6f, 40.3f}, {300.1f, 47.7f}}, Color::Rgb8(30, 200, 60)},
        {"opaque fan sharing edges",
         {{150.5f, 50.5f}, {10.2f, 3.3f}, {250.7f, 2.1f}, {318.9f, 80.4f}, {160.3f, 119.5f}, {3.1f, 90.6f}},
         Color::Rgb8(120, 60, 20)},
        {"past the sides",
         {{-80.5f, -30.2f}, {400.3f, 20.6f}, {100.9f, 190.1f}},
         Color::Rgb8(250, 90, 20, 77)},
        {"on whole pixels", {{40, 10}, {200, 10}, {40, 110}, {200, 110}}, Color::Rgb8(90, 20, 200, 200)},
    };
    for (const Case& c : cases) {
        // Each case gets new targets, so a difference is reported under its own name and does not
        // spread to later cases.
        auto dev = SdlRenderDevice::CreateOffscreen(320, 120);
        ASSERT_TRUE(dev);
        PlainSdl sdl(320, 120);
        Stripes(*dev, sdl);
        std::vector<Vertex> v;
        std::vector<SDL_Vertex> sv;
        for (Vec2 p : c.points) {
            v.push_back({p, c.color, {0, 0}});
            sv.push_back({{p.x, p.y}, Sdl(c.color), {0, 0}});
        }
        std::vector<int> idx;
        // Turns n points into n - 2 triangles around point 0: six points give (0,1,2), (0,2,3),
        // (0,3,4) and (0,4,5).
        for (int i = 1; i + 1 < static_cast<int>(c.points.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
        dev->DrawTriangles(v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()),
                           nullptr);
        dev->Present();
        // Without a texture, SDL_RenderGeometry takes the renderer's blend mode, so it must be set
        // before the call.
        if (Sdl(c.color).a == 255) SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(sdl.renderer, nullptr, sv.data(), static_cast<int>(sv.size()), idx.data(),
                           static_cast<int>(idx.size()));
        SDL_RenderFlush(sdl.renderer);
        EXPECT_EQ(Differing(dev->surface(), sdl.surface), 0) << c.what;
    }
}

}  // namespace
