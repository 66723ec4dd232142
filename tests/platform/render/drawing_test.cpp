// Drawing: a small scene rendered off-screen and compared with a stored picture, run-to-run
// determinism, and visibility callbacks.
//
// The reference is data/drawing_reference.png. After a deliberate change of the look,
// regenerate it with RA_UPDATE_REFERENCE=1 ./platform_render_tests --gtest_filter='Drawing.*'
// and look at the new picture before keeping it.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_system.h"
#include "platform/render/sdl_render_device.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "platform/ui/ui_factory.h"
#include "platform/ui/ui_system.h"

namespace {

namespace fs = std::filesystem;
using namespace eng;

// Fills the world with a mix of drawable kinds: lines, tiled and plain sprites, text, particles
// with trails and screen UI. The stored reference shows the result, so a changed position, size,
// colour or sorting value here calls for a new reference.
void BuildScene(World& w) {
    auto* cam = w.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    auto* c = cam->AddComponent<Camera>();
    // The orthographic size is half the view's height, so y runs from -4 to 4. At 640x360 that
    // gives 45 pixels per unit and a half width of about 7.1.
    c->orthographicSize = 4;
    c->backgroundColor = style::kSkyTop;

    auto* sky = w.CreateObject("Sky");
    auto* skyLine = sky->AddComponent<LineRenderer>();
    skyLine->sortingLayerName = "Background";
    skyLine->SetPositions({{0, -4, 0}, {0, 4, 0}});
    // The sky is one upright line as tall as the view. It is 16 wide, more than the 14.2 units in
    // view, so no background shows at the sides.
    skyLine->startWidth = skyLine->endWidth = 16;
    skyLine->SetColors(style::kSkyHorizon, style::kSkyTop);

    auto* ground = w.CreateObject("Ground");
    ground->transform().SetLocalPosition({0, -3.2f, 0});
    auto* g = ground->AddComponent<SpriteRenderer>();
    g->sprite = Sprite::RoundedBox({1.2f, 1.2f}).WithOutline(0.08f);
    g->drawMode = SpriteDrawMode::Tiled;
    // Twelve units of 1.2-unit cells make ten whole cells in one row. At y -3.2 the ground spans
    // -3.8 to -2.6, inside the view.
    g->size = {12, 1.2f};
    g->color = style::kGround;

    // A stick figure: capsule limbs and a round head in team 1's colour.
    auto limb = [&](const char* name, Vec3 pos, float rot, Vec2 size, int order) {
        // The orders passed in stack the overlapping limbs: leg 0 at the back, body 1 over it, arm
        // 2 in front.
        auto* o = w.CreateObject(name);
        o->transform().SetLocalPosition(pos);
        o->transform().SetLocalRotation(rot);
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = Sprite::Capsule(size).WithOutline(0.05f);
        s->color = style::kTeam[1];
        s->sortingOrder = order;
        return s;
    };
    limb("Body", {-1.5f, -1.3f, 0}, 0, {0.25f, 1.1f}, 1);
    limb("Arm", {-1.1f, -1.0f, 0}, 60, {0.2f, 0.8f}, 2);
    limb("Leg", {-1.7f, -2.2f, 0}, -20, {0.22f, 0.9f}, 0);
    auto* head = w.CreateObject("Head");
    head->transform().SetLocalPosition({-1.5f, -0.5f, 0});
    auto* hs = head->AddComponent<SpriteRenderer>();
    hs->sprite = Sprite::Circle(0.55f).WithOutline(0.05f);
    hs->color = style::kTeam[1];
    hs->flipX = true;

    auto* tri = w.CreateObject("Spike");
    tri->transform().SetLocalPosition({1.8f, -2.2f, 0});
    auto* ts = tri->AddComponent<SpriteRenderer>();
    ts->sprite = Sprite::Triangle({0.8f, 0.8f}).WithOutline(0.05f);
    ts->color = style::kAccent;

    auto* trail = w.CreateObject("Trail");
    auto* lr = trail->AddComponent<LineRenderer>();
    lr->SetPositions({{0, -1.5f, 0}, {1, -0.5f, 0}, {2, -1.2f, 0}, {3, 0, 0}});
    lr->startWidth = 0.25f;
    lr->endWidth = 0.05f;
    lr->numCapVertices = 4;
    lr->SetColors(style::kTeam[0], style::kTeamLight[0].WithAlpha(0.4f));

    auto* label = w.CreateObject("Label");
    label->transform().SetLocalPosition({0, 2.8f, 0});
    auto* tm = label->AddComponent<TextMesh>();
    tm->text = "READY";
    tm->fontSize = 8;
    tm->color = style::kAccent;

    auto* fx = w.CreateObject("Sparks");
    fx->transform().SetLocalPosition({0.5f, -2.0f, 0});
    auto* ps = fx->AddComponent<ParticleSystem>();
    // The fixed seed gives the sparks the same random draws in each run. Both the stored picture
    // and the byte comparison depend on it.
    ps->randomSeed = 1234;
    // At 60 a second about 30 sparks are emitted in the half second before the picture. Lifetimes
    // start at 0.4 s, so the earliest can already have expired.
    ps->rateOverTime = 60;
    ps->startLifetime = {0.4f, 0.8f};
    ps->startSpeed = {2, 4};
    ps->startSize = {0.1f, 0.2f};
    ps->startColor = style::kAccent;
    ps->startColor2 = style::kTeam[1];
    ps->gravityModifier = 0.3f;
    ps->trailsEnabled = true;
    ps->trailColor = Gradient::TwoColors(Color::White(), Color::White().WithAlpha(0));
    ps->sortingLayerName = "Foreground";

    auto* canvas = ui::CreateCanvas(w, "Canvas");
    auto* panel = ui::CreatePanel(canvas, "Panel", {420, 250});
    auto* prt = panel->GetComponent<RectTransform>();
    prt->SetAnchor({1, 1});
    // With anchor and pivot both at the (1, 1) corner, the offset of -30, -30 is a margin between
    // the panel's corner and the canvas's corner.
    prt->pivot = {1, 1};
    prt->SetAnchoredPosition({-30, -30});
    auto* title = ui::CreateText(panel, "Title", "Options", style::kHeadingSize, {400, 60});
    title->GetComponent<RectTransform>()->SetAnchoredPosition({0, 80});
    auto* button = ui::CreateButton(panel, "Play", "PLAY", {240, 64});
    button->GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
    auto* bar = ui::CreatePanel(panel, "Gauge", {360, 26});
    bar->GetComponent<RectTransform>()->SetAnchoredPosition({0, -80});
    auto* fill = bar->GetComponent<Image>();
    fill->filled = true;
    fill->fillAmount = 0.6f;
    fill->color = style::kAccent;
}

struct Picture {
    // Owned by the Picture and freed with it. Do not copy a Picture: both copies would free the
    // same surface. Null stands for a failed load, which the test checks for before using the
    // pixels.
    SDL_Surface* s = nullptr;
    ~Picture() {
        if (s) SDL_FreeSurface(s);
    }
};

class Drawing : public ::testing::Test {
  protected:
    // Renders the scene at 640x360 after 0.5 s of frames, saving the picture to file; with
    // onlySaved, as a batch run does, the frames before it are not drawn.
    void Render(const fs::path& file, bool onlySaved = false) {
        // Each call builds its own world and device, so nothing in them carries over from an
        // earlier render to the next.
        World w;
        w.AddSystem<UiSystem>();
        auto* rs = w.AddSystem<RenderSystem>(SdlRenderDevice::CreateOffscreen(640, 360));
        rs->SetDrawOnlyScreenshots(onlySaved);
        // Input is reached through static calls rather than through the world, so a new world
        // alone would not clear what another test left there.
        Input::Reset();
        BuildScene(w);
        // These 24 frames and the one after the request make the 25 frames of the half second.
        w.RunFixedFrames(24);
        // Checked before the request, while the count covers just the warm-up frames: none may be
        // drawn with onlySaved, and some must be without it.
        EXPECT_EQ(rs->drawnCount() == 0, onlySaved);
        rs->RequestScreenshotNow(file);
        w.RunFixedFrames(1);
        // A fatal assertion needs a function returning void, so Render hands its picture over
        // through the file. A failure here leaves Render but not the test that called it.
        ASSERT_EQ(rs->screenshotsTaken().size(), 1u);
    }
    fs::path Temp(const char* name) { return fs::temp_directory_path() / name; }
};

TEST_F(Drawing, SceneMatchesTheStoredPicture) {
    fs::path ref = fs::path(RA_RENDER_TEST_DATA) / "drawing_reference.png";
    fs::path out = Temp("ra_drawing_now.png");
    Render(out);
    // Being set is enough, whatever the value. The new picture replaces the reference before any
    // comparison, and the test then reports itself skipped rather than passed.
    if (std::getenv("RA_UPDATE_REFERENCE")) {
        fs::copy_file(out, ref, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "reference written: " << ref;
    }
    Picture a{IMG_Load(out.string().c_str())}, b{IMG_Load(ref.string().c_str())};
    ASSERT_TRUE(a.s && b.s) << "missing picture; see the comment at the top to regenerate";
    // The loader picks a pixel format to suit each file. Converting both to four bytes per pixel
    // in R, G, B, A order lets the loop compare byte with byte.
    Picture ca{SDL_ConvertSurfaceFormat(a.s, SDL_PIXELFORMAT_RGBA32, 0)},
        cb{SDL_ConvertSurfaceFormat(b.s, SDL_PIXELFORMAT_RGBA32, 0)};
    ASSERT_EQ(ca.s->w, cb.s->w);
    ASSERT_EQ(ca.s->h, cb.s->h);
    // A tiny tolerance for font rasteriser updates: at most 0.1 % of the pixels may differ,
    // by at most 8 levels on any channel.
    int differing = 0, worst = 0;
    // Rows are reached through the pitch, which may exceed width * 4. The inner loop steps through
    // channel bytes, not pixels.
    for (int y = 0; y < ca.s->h; ++y)
        for (int x = 0; x < ca.s->w * 4; ++x) {
            int d = std::abs(static_cast<int>(static_cast<Uint8*>(ca.s->pixels)[y * ca.s->pitch + x]) -
                             static_cast<int>(static_cast<Uint8*>(cb.s->pixels)[y * cb.s->pitch + x]));
            // Each differing channel counts by itself, and the limit is in channels too: 640 * 360
            // * 4 / 1000 = 921. A pixel that is off in red, green and blue uses up three of these,
            // so about 307 such pixels pass.
            if (d > 0) ++differing;
            worst = std::max(worst, d);
        }
    EXPECT_LE(differing, ca.s->w * ca.s->h * 4 / 1000) << "worst channel difference " << worst;
    if (differing > 0) {
        EXPECT_LE(worst, 8);
    }
}

TEST_F(Drawing, SameSceneGivesSameBytes) {
    // The files are compared as a whole, so the PNG encoding has to repeat exactly as well as the
    // pixels.
    Render(Temp("ra_drawing_a.png"));
    Render(Temp("ra_drawing_b.png"));
    // Drawn alone, the saved frame is the one drawn after every earlier frame.
    Render(Temp("ra_drawing_c.png"), true);
    auto read = [](const fs::path& p) {
        std::FILE* f = std::fopen(p.string().c_str(), "rb");
        std::string s;
        // The character is kept as an int so that a 0xFF byte in the PNG is not taken for EOF. A
        // file that cannot be opened gives an empty string.
        for (int ch; f && (ch = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(ch));
        if (f) std::fclose(f);
        return s;
    };
    std::string a = read(Temp("ra_drawing_a.png"));
    // Without this check, renders that wrote nothing would compare equal as empty strings.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, read(Temp("ra_drawing_b.png")));
    EXPECT_EQ(a, read(Temp("ra_drawing_c.png")));
}

// Counts visibility callbacks on its object.
class VisibilityProbe : public Behaviour<VisibilityProbe> {
  public:
    // Running totals since the probe was made. They are not reset between steps, so the tables
    // below list sums, not changes.
    int shown = 0, hidden = 0;
    void OnBecameVisible() override { ++shown; }
    void OnBecameInvisible() override { ++hidden; }
};

TEST(Visibility, CallbacksFollowTheCamerasHeadless) {
    World w;
    w.AddSystem<RenderSystem>(nullptr);  // null device: nothing drawn, visibility still works
    auto* cam = w.CreateObject("Main Camera");
    cam->AddComponent<Camera>()->orthographicSize = 5;
    auto* o = w.CreateObject("Crate");
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Box({1, 1});
    auto* probe = o->AddComponent<VisibilityProbe>();
    probe->SetEnabled(false);  // the callbacks reach a disabled component too

    struct Step {
        const char* what;
        // The actions capture the test's locals by reference, so the table must stay within the
        // test's scope.
        std::function<void()> act;
        int shown, hidden;
        bool visible;
    };
    // The order matters: each step starts from the state the one before it left, and its counts
    // include the earlier callbacks.
    const Step steps[] = {
        {"first frame in view", [] {}, 1, 0, true},
        {"still in view", [] {}, 1, 0, true},
        {"moved far right",
         [&] {
             o->transform().SetLocalPosition({20, 0, 0});
         },
         1, 1, false},
        {"edge overlaps the view",
         [&] {
             // At 16:9 the view's half width is 5 * 16 / 9 = 8.89. The crate is one unit wide, so
             // at x 9.3 its left edge is at 8.8: the centre is outside but a thin strip is still
             // in view.
             o->transform().SetLocalPosition({8.9f + 0.4f, 0, 0});
         },
         2, 1, true},
        {"renderer switched off", [&] { sprite->SetEnabled(false); }, 2, 2, false},
        {"renderer still off", [] {}, 2, 2, false},
        {"renderer on again", [&] { sprite->SetEnabled(true); }, 3, 2, true},
        {"camera looks away",
         [&] {
             // The view now covers y 45 to 55 while the crate stays near y 0. Moving the camera
             // must count just as moving the object does.
             cam->transform().SetLocalPosition({0, 50, 0});
         },
         3, 3, false},
    };
    for (auto& s : steps) {
        s.act();
        // Visibility is brought up to date as a frame runs, so the action comes first and the
        // checks after.
        w.RunFixedFrames(1);
        EXPECT_EQ(probe->shown, s.shown) << s.what;
        EXPECT_EQ(probe->hidden, s.hidden) << s.what;
        EXPECT_EQ(sprite->isVisible(), s.visible) << s.what;
    }
}

// The renderers followed without drawing are listed again whenever the scene changes: objects
// made, switched, destroyed, a probe added to an object already in view (which takes the state
// as it is, without a callback).
TEST(Visibility, TheFollowedRenderersKeepUpWithTheScene) {
    World w;
    w.AddSystem<RenderSystem>(nullptr);
    w.CreateObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 5;
    auto crate = [&w](const char* name, Vec3 at, bool probe) {
        auto* o = w.CreateObject(name);
        o->transform().SetLocalPosition(at);
        o->AddComponent<SpriteRenderer>()->sprite = Sprite::Box({1, 1});
        // A probe added here, before the object's first frame, is told when the crate comes into
        // view. One added later to a visible crate is not.
        if (probe) o->AddComponent<VisibilityProbe>();
        return o;
    };
    GameObject* first = crate("First", {0, 0, 0}, true);
    GameObject* plain = crate("Plain", {2, 0, 0}, false);
    GameObject* second = nullptr;
    auto probe = [](GameObject* o) { return o ? o->GetComponent<VisibilityProbe>() : nullptr; };
    struct Step {
        const char* what;
        std::function<void()> act;
        // Points to the variable rather than the object, because second is still null when the
        // table is built and is set by a later step.
        GameObject** object;
        int shown, hidden;
    };
    // Switching the first crate off leaves hidden at 0, yet switching it on raises shown to 2, so
    // the two counts need not alternate. Once first is destroyed, the remaining steps look at
    // second and plain.
    const Step steps[] = {
        {"first frame", [] {}, &first, 1, 0},
        {"switched off: no callback can run", [&] { first->SetActive(false); }, &first, 1, 0},
        {"switched on in view", [&] { first->SetActive(true); }, &first, 2, 0},
        {"a second crate made in view",
         [&] {
             second = crate("Second", {-2, 0, 0}, true);
         },
         &second, 1, 0},
        {"the first destroyed, the second goes on", [&] { w.Destroy(first); }, &second, 1, 0},
        {"the second moved away",
         [&] {
             second->transform().SetLocalPosition({0, 30, 0});
         },
         &second, 1, 1},
        {"a probe added to a crate in view", [&] { plain->AddComponent<VisibilityProbe>(); }, &plain, 0, 0},
        {"that crate moved away",
         [&] {
             // The late probe took over the visible state silently, so its first callback is the
             // hiding one: shown 0, hidden 1.
             plain->transform().SetLocalPosition({-30, 0, 0});
         },
         &plain, 0, 1},
        {"and back",
         [&] {
             plain->transform().SetLocalPosition({1, 1, 0});
         },
         &plain, 1, 1},
    };
    for (auto& s : steps) {
        s.act();
        w.RunFixedFrames(1);
        VisibilityProbe* p = probe(*s.object);
        ASSERT_NE(p, nullptr) << s.what;
        EXPECT_EQ(p->shown, s.shown) << s.what;
        EXPECT_EQ(p->hidden, s.hidden) << s.what;
    }
}

TEST(CameraMapping, ScreenAndWorldRoundTrip) {
    World w;
    w.AddSystem<RenderSystem>(std::make_unique<NullRenderDevice>(1280, 720));
    auto* cam = w.CreateObject("Main Camera");
    cam->transform().SetLocalPosition({3, -2, -10});
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 6;
    w.RunFixedFrames(1);
    EXPECT_EQ(Camera::main(), c);
    EXPECT_NEAR(c->aspect(), 16.0f / 9.0f, 1e-5f);
    Vec3 centre = c->ScreenToWorldPoint({640, 360, 0});
    EXPECT_NEAR(centre.x, 3, 1e-4f);
    EXPECT_NEAR(centre.y, -2, 1e-4f);
    // Screen y grows upwards here: (1280, 720) is the top right corner, at world y -2 + 6 = 4 and
    // x 3 + 10.67 = 13.67.
    Vec3 top = c->ScreenToWorldPoint({1280, 720, 0});
    EXPECT_NEAR(top.y, -2 + 6, 1e-4f);
    EXPECT_NEAR(top.x, 3 + 6 * 16.0f / 9.0f, 1e-3f);
    // The view is 12 units tall on 720 pixels, so 60 pixels per unit. The point should land near x
    // 640 + 2.5 * 60 = 790 and y 360 + 3.25 * 60 = 555.
    Vec3 back = c->WorldToScreenPoint({5.5f, 1.25f, 0});
    Vec3 again = c->ScreenToWorldPoint(back);
    EXPECT_NEAR(again.x, 5.5f, 1e-4f);
    EXPECT_NEAR(again.y, 1.25f, 1e-4f);
}

}  // namespace
