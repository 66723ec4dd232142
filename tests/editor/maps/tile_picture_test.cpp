// A small map of every tile kind drawn off-screen, as a player would see it. The picture is left
// in the test's working folder (editor_tiles.png) for a person to look at after a change of the
// tiles' look.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/maps/tile.h"
#include "editor/maps/tile_templates.h"
#include "platform/app/options.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "platform/window/presentation.h"

namespace {

namespace fs = std::filesystem;

struct Placed {
    int id;
    eng::Vec2 position;
    eng::Vec2 scale;
    float rotation = 0;
};

// A little arena: ground with a bouncy pad between walls, a hookable ceiling, floating blocks,
// two platforms and a see-saw.
constexpr Placed kMap[] = {
    {0, {-7, -6}, {10, 2}},     {2, {0, -6.5f}, {4, 1}},     {0, {7, -6}, {10, 2}},
    {6, {-11.5f, -1}, {1, 8}},  {6, {11.5f, -1}, {1, 8}},    {7, {0, 5.5f}, {9, 1}},
    {1, {-7, -1}, {3, 1}},      {3, {8, -4.5f}, {1, 1}},     {3, {9.25f, -4.25f}, {1.5f, 1.5f}},
    {4, {-3.5f, 1.5f}, {3, 1}}, {5, {3.5f, 1.5f}, {3, 1}},   {8, {-6, 3.5f}, {1, 1}},
    {9, {6.5f, -2}, {1, 1}},    {10, {0, -2.5f}, {1, 1}, 8}, {1, {7, 3.5f}, {2, 1}},
};

TEST(TilePicture, MapOfEveryKindIsDrawnInView) {
    eng::Log::SetQuiet(true);
    const fs::path file = fs::current_path() / "editor_tiles.png";
    fs::remove(file);
    eng::Presentation presentation;
    eng::World world;
    world.AddSystem<eng::PhysicsWorld>();
    eng::RunOptions options;
    options.screenshot = file;
    options.screenshotAt = 0.1;
    presentation.InstallHeadless(world, options);
    game::RegisterTileTemplates(world);

    auto* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->orthographicSize = 7.2f;
    camera->backgroundColor = eng::style::kSkyTop;
    auto* sky = world.CreateObject("Sky");
    auto* skySprite = sky->AddComponent<eng::SpriteRenderer>();
    skySprite->sprite = eng::Sprite::VerticalGradient(eng::style::kSkyHorizon, eng::style::kSkyTop, {30, 15});
    skySprite->sortingLayerName = "Background";

    std::vector<game::Tile*> tiles;
    for (const Placed& p : kMap) {
        auto* o = world.Instantiate(game::kTileTemplates[static_cast<std::size_t>(p.id)]);
        o->transform().SetPosition({p.position.x, p.position.y, 0});
        o->transform().SetRotation(p.rotation);
        o->transform().SetLocalScale({p.scale.x, p.scale.y, 0});
        tiles.push_back(o->GetComponent<game::Tile>());
    }
    world.RunFixedFrames(10);

    auto* rs = world.GetSystem<eng::RenderSystem>();
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->screenshotsTaken().size(), 1u);
    EXPECT_GT(fs::file_size(file), 1000u);
    std::vector<bool> kinds(game::kTileTemplates.size());
    for (game::Tile* t : tiles) {
        EXPECT_TRUE(t->sp->isVisible()) << t->gameObject()->name();
        kinds[static_cast<std::size_t>(t->tileData->id)] = true;
    }
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), true), static_cast<long>(kinds.size()));
}

}  // namespace
