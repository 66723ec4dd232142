// What opaque drawing covers need not be drawn: the pixels a renderer claims to cover are the
// same whatever lay under them, and a frame drawn leaving out what later covers hide is the frame
// drawn whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"

namespace {

using namespace eng;

// Checks that the pixels a renderer claims as its opaque cover hide what lies beneath, and that
// leaving out hidden drawing does not alter the picture. Scenes are drawn to 320 by 200 offscreen
// surfaces and compared by raw pixel value. One test compares covers over black and over white,
// one compares device drawing with and without hidden rectangles, and one compares a RenderSystem
// frame with the same sprites drawn by hand. Shapes gathered in a MeshBuilder must be flushed, and
// the device presented, before the surface is read.
std::uint32_t Pixel(SDL_Surface* s, int x, int y) {
    std::uint32_t px;
    // Rows are pitch bytes apart, which may be more than width * 4. The surface must have four
    // bytes per pixel, and x and y are not checked against its size.
    std::memcpy(&px, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, 4);
    return px;
}

// A renderer drawn over a black and over a white target leaves the same pixels in its cover.
TEST(Covers, ACoverIsOpaqueWhateverLayUnder) {
    struct Case {
        const char* what;
        // Adds the renderer to the given object and returns a pointer that the object keeps
        // owning.
        std::function<Renderer*(GameObject&)> make;
        float turn;
        // What OpaqueCover is expected to return for this case.
        bool claims;
    };
    auto sprite = [](std::function<void(SpriteRenderer&)> look) {
        // Captures look by copy, because the returned function is called long after the argument
        // of the outer one is gone.
        return [look](GameObject& o) -> Renderer* {
            auto* s = o.AddComponent<SpriteRenderer>();
            s->color = style::kGround;
            look(*s);
            return s;
        };
    };
    auto sky = [](Color top, Color bottom) {
        return [top, bottom](GameObject& o) -> Renderer* {
            auto* line = o.AddComponent<LineRenderer>();
            // Takes the points relative to the object, so that its offset and the turn of the case
            // apply to the line.
            line->useWorldSpace = false;
            line->SetPositions({{0, 1.4f, 0}, {0, -1.6f, 0}});
            // With ends 3 units apart and a constant width of 4.3, the line is a filled 4.3 by 3
            // rectangle.
            line->startWidth = line->endWidth = 4.3f;
            line->SetColors(top, bottom);
            return line;
        };
    };
    const Case cases[] = {
        {"box", sprite([](SpriteRenderer& s) {
             s.sprite = Sprite::Box({3.3f, 1.7f});
         }),
         0, true},
        {"box with a rim", sprite([](SpriteRenderer& s) {
             s.sprite = Sprite::Box({2.6f, 2.1f}).WithOutline(0.2f);
         }),
         0, true},
        {"rounded box", sprite([](SpriteRenderer& s) {
             s.sprite = Sprite::RoundedBox({4.1f, 1.3f}, 0.5f).WithOutline(0.15f);
         }),
         0, true},
        {"long rounded box", sprite([](SpriteRenderer& s) {
             s.sprite = Sprite::RoundedBox({9.5f, 2.6f}, 0.6f).WithOutline(0.3f);
         }),
         0, true},
        {"rounded box, see-through rim", sprite([](SpriteRenderer& s) {
             s.sprite = Sprite::RoundedBox({4, 2}, 0.4f).WithOutline(0.25f);
             // Only the rim is see-through. A cover is still expected, but it must stay inside the
             // rim or the background would show in the comparison.
             s.sprite.outlineColor = Color(0, 0, 0, 0.5f);
         }),
         0, true},
        {"gradient", sprite([](SpriteRenderer& s) {
             s.sprite =
                 Sprite::VerticalGradient(Color::Rgb8(200, 30, 30), Color::Rgb8(30, 30, 200), {5, 3.3f});
         }),
         0, true},
        {"turned box claims nothing", sprite([](SpriteRenderer& s) {
             s.sprite = Sprite::Box({3, 3});
         }),
         20, false},
        {"sky", sky(Color::Rgb8(90, 140, 230), Color::Rgb8(220, 230, 250)), 0, true},
        {"sky of one colour", sky(Color::Rgb8(90, 140, 230), Color::Rgb8(90, 140, 230)), 0, true},
        {"sky fading out claims nothing", sky(Color::Rgb8(90, 140, 230), Color(1, 1, 1, 0.5f)), 0, false},
        {"turned sky claims nothing", sky(Color::Rgb8(90, 140, 230), Color::Rgb8(220, 230, 250)), 30, false},
    };
    for (const Case& c : cases) {
        std::uint32_t seen[2][2] = {};
        PixelRect cover[2];
        bool claimed[2] = {};
        std::vector<std::uint32_t> pixels[2];
        for (int background = 0; background < 2; ++background) {
            // Each background gets its own world, built the same way, so the clear colour is the
            // only difference between the two runs.
            World w;
            w.AddSystem<RenderSystem>(nullptr);
            auto* cam = w.CreateObject("Main Camera")->AddComponent<Camera>();
            cam->orthographicSize = 4;
            auto* o = w.CreateObject("Drawn");
            // An uneven offset, so that shape edges need not fall on pixel borders and partly
            // covered pixels can occur. Such pixels must stay out of the cover.
            o->transform().SetLocalPosition({0.13f, -0.27f, 0});
            o->transform().SetLocalRotation(c.turn);
            Renderer* s = c.make(*o);
            w.RunFixedFrames(1);
            // Drawn alone, straight onto the device, over one background or the other.
            auto dev = SdlRenderDevice::CreateOffscreen(320, 200);
            dev->Clear(background ? Color::White() : Color::Black());
            MeshBuilder mesh;
            // Set to the size of the device before ctx takes the camera's WorldToDevice and
            // PixelsPerUnit.
            Screen::SetSize(320, 200);
            RenderContext ctx{*dev, mesh, *cam, cam->WorldToDevice(), cam->PixelsPerUnit()};
            // Asked with the same context the drawing uses, so that cover and picture refer to the
            // same pixels.
            claimed[background] = s->OpaqueCover(ctx, cover[background]);
            s->Draw(ctx);
            mesh.Flush(*dev);
            dev->Present();
            // Reads the claimed rectangle without clipping, so a cover has to lie within the 320
            // by 200 surface.
            if (claimed[background])
                for (int y = cover[background].y; y < cover[background].y + cover[background].h; ++y)
                    for (int x = cover[background].x; x < cover[background].x + cover[background].w; ++x)
                        pixels[background].push_back(Pixel(dev->surface(), x, y));
            // A corner that the shapes leave free. It proves that the two backgrounds really
            // differ; without that, equal covers would mean nothing.
            seen[background][0] = Pixel(dev->surface(), 0, 0);
        }
        EXPECT_NE(seen[0][0], seen[1][0]) << c.what << ": the two backgrounds differ";
        EXPECT_EQ(claimed[0], c.claims) << c.what;
        // A case that rightly claims nothing has no pixels to compare.
        if (!claimed[0]) continue;

        // Keeps a tiny or empty cover from passing the comparison below by having almost nothing
        // to compare.
        EXPECT_GT(cover[0].w * cover[0].h, 1000) << c.what << ": a cover worth having";
        // Also fails if only the black run claimed a cover, since the list of the white run would
        // then be empty.
        EXPECT_EQ(pixels[0], pixels[1]) << c.what << ": the cover lets the background through";
    }
}

// Every way the device draws, left out under hidden rectangles that opaque boxes then fill,
// gives the picture of the same drawing done whole.
TEST(Covers, LeavingOutWhatIsHiddenChangesNoPixel) {
    // The first two overlap in a 10 by 10 patch at (140, 90), and the third spans the full width
    // of the bottom 30 rows.
    const std::vector<PixelRect> hidden = {{30, 20, 120, 80}, {140, 90, 150, 70}, {0, 170, 320, 30}};
    auto draw = [&](bool leaveOut) {
        auto dev = SdlRenderDevice::CreateOffscreen(320, 200);
        // Comes before Clear, so that the clear too is done with the hidden rectangles in force.
        if (leaveOut) dev->SetHidden(hidden);
        dev->Clear(Color::Rgb8(60, 120, 200));
        MeshBuilder mesh;
        // Bands of a see-through gradient, a large and many small triangles, pictures of shapes
        // (one long enough to be drawn in slices), text.
        mesh.GradientRect({}, {0, 10}, {320, 190}, Color(1, 0.5f, 0, 0.2f), Color(1, 0.5f, 0, 0.2f),
                          Color(0, 1, 0.5f, 0.8f), Color(0, 1, 0.5f, 0.8f));
        // Some corners lie beyond the left and right borders, so the polygon is also cut by the
        // edge of the target.
        const Vec2 big[5] = {{-20, 150}, {100, 5}, {250, 15}, {330, 120}, {160, 199}};
        mesh.Polygon({}, big, 5, Color(0.9f, 0.9f, 0.2f, 0.6f));
        // The multipliers scatter the circles in a fixed pattern: i = 9 gives 333 % 320 = 13 and
        // 477 % 200 = 77. Both runs therefore draw the same ones.
        for (int i = 0; i < 60; ++i)
            mesh.Circle({}, {static_cast<float>((i * 37) % 320), static_cast<float>((i * 53) % 200)}, 4,
                        Color(1, 1, 1, 0.7f));
        mesh.CachedRoundedRect({}, {10, 60}, {300, 110}, 12, Color::Rgb8(90, 60, 40),
                               {4, Color::Rgb8(20, 20, 30)});
        mesh.CachedCircle({}, {150, 100}, 30, Color(0.2f, 0.8f, 0.3f, 0.9f), {3, Color::Black()});
        // DrawText goes straight to the device, so the gathered shapes must be flushed first or
        // they would land on top of the text.
        mesh.Flush(*dev);
        dev->DrawText("COVERED", TextStyle{30, true, 2, Color::Black()}, {90, 60}, {0.5f, 0.5f}, 0,
                      Color::White());
        dev->DrawText("tilted", TextStyle{24}, {200, 130}, {0.5f, 0.5f}, 25, Color::White());
        // Then the opaque boxes over the hidden rectangles (drawn whole).
        dev->SetHidden({});
        for (const PixelRect& r : hidden) {
            ShapeDesc box;
            // DrawShape takes a centre: the first rectangle, at (30, 20) and 120 by 80, gives (90,
            // 60), so the box fills exactly its pixels.
            box.center = {static_cast<float>(r.x) + 0.5f * static_cast<float>(r.w),
                          static_cast<float>(r.y) + 0.5f * static_cast<float>(r.h)};
            box.size = {static_cast<float>(r.w), static_cast<float>(r.h)};
            box.fill = Color::Rgb8(30, 30, 30);
            dev->DrawShape(box);
        }
        dev->Present();
        std::vector<std::uint32_t> out;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) out.push_back(Pixel(dev->surface(), x, y));
        return out;
    };
    const auto whole = draw(false), leftOut = draw(true);
    ASSERT_EQ(whole.size(), leftOut.size());
    int differing = 0;
    // Counts differences instead of comparing the vectors, so a failure prints one number and not
    // 64000 pixels.
    for (std::size_t i = 0; i < whole.size(); ++i) differing += whole[i] != leftOut[i];
    EXPECT_EQ(differing, 0);
}

// The drawing of a frame leaves out what the covers of later renderers hide, the first
// renderer's cover included: the picture is the one of every renderer drawn whole, in order.
TEST(Covers, AFrameWithCoversIsTheFrameDrawnWhole) {
    World w;
    auto* rs = w.AddSystem<RenderSystem>(SdlRenderDevice::CreateOffscreen(320, 200));
    auto* cam = w.CreateObject("Main Camera")->AddComponent<Camera>();
    cam->orthographicSize = 4;
    cam->backgroundColor = Color::Rgb8(120, 160, 220);
    // Filled in order of creation. The hand-drawn picture follows this list, so sprites must be
    // created with rising sortingOrder, as here from -10 to 7.
    std::vector<SpriteRenderer*> order;
    auto sprite = [&](Vec2 at, int sorting, Sprite look, Color colour) {
        auto* o = w.CreateObject("Sprite");
        o->transform().SetLocalPosition(at);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = std::move(look);
        s->color = colour;
        s->sortingOrder = sorting;
        order.push_back(s);
    };
    // Drawn first, a cover that no later cover reaches.
    sprite({-1, 0.5f}, -10, Sprite::Box({5, 3}), Color::Rgb8(40, 40, 50));
    // Fades from clear to white, so what lies below it stays visible and has to be drawn.
    sprite({1, -0.5f}, -5, Sprite::VerticalGradient(Color::Clear(), Color::White(), {6, 4}),
           Color(1, 0.6f, 0.2f));
    sprite({0.5f, -3}, 0, Sprite::RoundedBox({5, 1.5f}, 0.4f).WithOutline(0.1f), style::kGround);
    sprite({-2, -2}, 2, Sprite::Polygon({{-1, -1}, {2, -0.5f}, {1.5f, 1.5f}, {-0.5f, 2}}),
           Color(0.1f, 0.8f, 0.3f, 0.7f));
    // Half see-through: the sprites under this circle show through it.
    sprite({2, 1}, 5, Sprite::Circle(2.5f), Color(1, 1, 1, 0.5f));
    // The last one drawn, and opaque, so it can hide parts of everything before it.
    sprite({3, 3}, 7, Sprite::Box({2, 1}), Color::Rgb8(200, 30, 30));
    // Runs the world once before drawing, so that the new objects are set up for both pictures.
    w.RunFixedFrames(1);
    rs->Render(w);
    auto whole = SdlRenderDevice::CreateOffscreen(320, 200);
    whole->Clear(cam->backgroundColor);
    MeshBuilder mesh;
    RenderContext ctx{*whole, mesh, *cam, cam->WorldToDevice(), cam->PixelsPerUnit()};
    // The reference picture: each sprite drawn whole through the same camera, with no hidden
    // rectangles set on the device.
    for (SpriteRenderer* s : order) s->Draw(ctx);
    mesh.Flush(*whole);
    whole->Present();
    // The surface belongs to the render system's device, so it may be read only while the world is
    // alive.
    SDL_Surface* a = static_cast<SdlRenderDevice&>(rs->device()).surface();
    int differing = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) differing += Pixel(a, x, y) != Pixel(whole->surface(), x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace
