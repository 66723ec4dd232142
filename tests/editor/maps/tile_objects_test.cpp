// The blocks that act on their own in play: the blinking block and the shrinking block, alone
// and inside the tiles that switch them on, and the picture of a block that repeats its pattern
// instead of stretching while the block is scaled.
#include <gtest/gtest.h>

#include <cmath>

#include "arena/objects/blink_block.h"
#include "arena/objects/small.h"
#include "editor/maps/adapt_sprite.h"
#include "editor/maps/tile.h"
#include "editor/maps/tile_templates.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace {

using game::adaptSprite;
using game::blinkBlock;
using game::small;
using game::Tile;

class TileObjectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Physics2D::SetGravity({0, -9.81f});
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        game::RegisterTileTemplates(*world);
    }
    // A tile of that kind from its template, placed and recorded as the editor does.
    Tile* Place(int id, eng::Vec2 position, eng::Vec2 scale) {
        auto* o = world->Instantiate(game::kTileTemplates[static_cast<std::size_t>(id)]);
        o->transform().SetPosition({position.x, position.y, 0});
        o->transform().SetLocalScale({scale.x, scale.y, 0});
        world->RunFixedFrames(1);
        Tile* t = o->GetComponent<Tile>();
        t->OnSave();
        return t;
    }
    // A loose box dropped from just above a point.
    eng::GameObject* DropBox(eng::Vec2 above) {
        auto* o = world->CreateObject("Box");
        o->transform().SetPosition({above.x, above.y, 0});
        o->AddComponent<eng::Rigidbody2D>();
        o->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return o;
    }
    // Runs physics steps until the condition holds; the number of steps run, or -1.
    template <class F>
    int RunUntil(F done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            world->RunFixedFrames(1);
            if (done()) return i;
        }
        return -1;
    }
    std::unique_ptr<eng::World> world;
};

// ---- blinkBlock ----

TEST_F(TileObjectsTest, BlinkingSwapsPictureAndColliderEvery150Ticks) {
    struct Case {
        float alpha;
        bool solid;
        float alphaAfter;  // after one swap
    } cases[] = {
        {1.0f, true, 0.5f},    // the usual start: opaque and solid, then ghostly
        {0.5f, false, 1.0f},   // a template that starts ghostly
        {0.69f, false, 1.0f},  // just below the ghost threshold counts as ghostly
        {0.7f, true, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        auto* o = world->CreateObject("Blink");
        auto* bb = o->AddComponent<blinkBlock>();
        bb->bc = o->AddComponent<eng::BoxCollider2D>();
        bb->sp = o->AddComponent<eng::SpriteRenderer>();
        bb->sp->color = {0.2f, 0.4f, 0.6f, c.alpha};
        bb->bc->SetEnabled(c.solid);

        world->RunFixedFrames(149);
        EXPECT_EQ(bb->count, 149);
        EXPECT_EQ(bb->sp->color.a, c.alpha);
        EXPECT_EQ(bb->bc->enabled(), c.solid);
        world->RunFixedFrames(1);
        EXPECT_EQ(bb->count, 0);
        EXPECT_EQ(bb->sp->color.a, c.alphaAfter);
        EXPECT_EQ(bb->sp->color.b, 0.6f);  // only the alpha changes
        EXPECT_EQ(bb->bc->enabled(), !c.solid);
        world->RunFixedFrames(150);
        EXPECT_EQ(bb->sp->color.a, c.alphaAfter == 1.0f ? 0.5f : 1.0f);
        EXPECT_EQ(bb->bc->enabled(), c.solid);
        world->Destroy(o);
    }
}

TEST_F(TileObjectsTest, BlinkingTileIsOpaqueAndStillAfterTheRun) {
    Tile* t = Place(4, {0, 0}, {3, 1});
    ASSERT_TRUE(t->bb && t->sp && t->bc);
    world->RunFixedFrames(400);  // inert while editing
    EXPECT_EQ(t->bb->count, 0);

    t->Test();
    world->RunFixedFrames(150);
    ASSERT_EQ(t->sp->color.a, 0.5f);
    ASSERT_FALSE(t->bc->enabled());
    world->RunFixedFrames(40);

    t->RemoveTest();
    EXPECT_EQ(t->sp->color.a, 1.0f);
    EXPECT_TRUE(t->bc->enabled());
    EXPECT_EQ(t->bb->count, 0);
    EXPECT_FALSE(t->bb->enabled());
    world->RunFixedFrames(300);
    EXPECT_EQ(t->sp->color.a, 1.0f);
    EXPECT_TRUE(t->bc->enabled());

    // The next run starts a full solid phase again.
    t->Test();
    world->RunFixedFrames(149);
    EXPECT_TRUE(t->bc->enabled());
    world->RunFixedFrames(1);
    EXPECT_FALSE(t->bc->enabled());
}

// ---- small ----

TEST_F(TileObjectsTest, ShrinkingKeepsTheBlockProportionsAndSignsOfItsScale) {
    struct Case {
        eng::Vec2 scale;
        float rap, xpos, ypos;
    } cases[] = {
        {{4, 2}, 2, 0.04f, 0.02f},
        {{-4, 2}, 2, -0.04f, 0.02f},  // mirrored: still loses width
        {{2, -8}, 0.25f, 0.04f, -0.16f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale.x);
        auto* o = world->CreateObject("Shrink");
        o->transform().SetLocalScale({c.scale.x, c.scale.y, 0});
        auto* s = o->AddComponent<small>();
        s->sm = s;
        s->OnCollisionEnter2D({});
        EXPECT_TRUE(s->touch);
        EXPECT_FLOAT_EQ(s->rap, c.rap);
        EXPECT_FLOAT_EQ(s->xpos, c.xpos);
        EXPECT_FLOAT_EQ(s->ypos, c.ypos);
        world->RunFixedFrames(10);
        const eng::Vec3 now = o->transform().localScale();
        EXPECT_NEAR(now.x, c.scale.x - 10 * c.xpos, 1e-4);
        EXPECT_NEAR(now.y, c.scale.y - 10 * c.ypos, 1e-4);
        EXPECT_NEAR(std::fabs(now.x / now.y), c.rap, 1e-4);
        world->Destroy(o);
    }
}

TEST_F(TileObjectsTest, ShrinkingStartsOnATouchOnlyWhileOn) {
    auto* o = world->CreateObject("Shrink");
    o->transform().SetLocalScale({4, 1, 0});
    auto* s = o->AddComponent<small>();
    s->sm = s;
    s->bx = o->AddComponent<eng::BoxCollider2D>();
    s->SetEnabled(false);
    DropBox({0, 1.5f});
    world->RunFixedFrames(60);  // the box has landed and rests on it
    EXPECT_FALSE(s->touch);
    EXPECT_EQ(o->transform().localScale(), eng::Vec3(4, 1, 0));

    s->SetEnabled(true);
    DropBox({1, 1.5f});
    ASSERT_GT(RunUntil([&] { return s->touch; }, 60), 0);
}

TEST_F(TileObjectsTest, ShrinkingBlockLeavesPlayOnceNarrowerThanOneUnit) {
    auto* o = world->CreateObject("Shrink");
    o->transform().SetLocalScale({4, 2, 0});
    auto* s = o->AddComponent<small>();
    s->sm = s;
    s->bx = o->AddComponent<eng::BoxCollider2D>();
    s->sp = o->AddComponent<eng::SpriteRenderer>();
    s->OnCollisionEnter2D({});
    // 1/25 of a unit per tick: from 4 wide, 75 ticks to reach 1, give or take rounding.
    const int ticks = RunUntil([&] { return !s->enabled(); }, 200);
    EXPECT_GE(ticks, 75);
    EXPECT_LE(ticks, 76);
    const eng::Vec3 last = o->transform().localScale();
    EXPECT_LT(std::fabs(last.x), 1);
    EXPECT_FALSE(s->touch);
    EXPECT_FALSE(s->bx->enabled());
    EXPECT_FALSE(s->sp->enabled());
    world->RunFixedFrames(10);
    EXPECT_EQ(o->transform().localScale(), last);
    s->OnCollisionEnter2D({});  // out of play for good
    EXPECT_FALSE(s->touch);
}

TEST_F(TileObjectsTest, ShrunkTileHasItsSizePictureAndColliderBackAfterTheRun) {
    Tile* t = Place(5, {0, 0}, {4, 2});
    ASSERT_TRUE(t->sm && t->sp && t->bc);
    const auto sizeBefore = t->bc->bounds().size();
    const eng::Vec2 pictureBefore = t->sp->size;

    t->Test();
    EXPECT_TRUE(t->sm->enabled());
    DropBox({0, 2});
    ASSERT_GT(RunUntil([&] { return t->sm->touch; }, 60), 0);
    ASSERT_GT(RunUntil([&] { return !t->sm->enabled(); }, 120), 0);
    EXPECT_FALSE(t->sp->enabled());
    EXPECT_FALSE(t->bc->enabled());

    t->RemoveTest();
    world->RunFixedFrames(1);
    EXPECT_EQ(t->transform().localScale(), eng::Vec3(4, 2, 0));
    EXPECT_TRUE(t->sp->enabled());
    EXPECT_TRUE(t->bc->enabled());
    EXPECT_FALSE(t->sm->enabled());
    EXPECT_FALSE(t->sm->touch);
    EXPECT_NEAR(t->bc->bounds().size().x, sizeBefore.x, 1e-4);
    EXPECT_NEAR(t->bc->bounds().size().y, sizeBefore.y, 1e-4);
    EXPECT_EQ(t->sp->size, pictureBefore);

    // A second run shrinks it again from its full size.
    t->Test();
    DropBox({1, 2});
    ASSERT_GT(RunUntil([&] { return t->sm->touch; }, 60), 0);
    EXPECT_FLOAT_EQ(t->sm->xpos, 0.04f);
}

// ---- adaptSprite ----

TEST_F(TileObjectsTest, BlockPictureRepeatsOverTheScaledBlock) {
    Tile* t = Place(0, {0, 0}, {1, 1});
    auto* adapt = t->sp->GetComponent<adaptSprite>();
    ASSERT_TRUE(adapt);
    EXPECT_EQ(adapt->spriteSize, eng::Vec2(1, 1));
    struct Case {
        eng::Vec2 scale;
        eng::Vec2 ownScale;
    } cases[] = {
        {{2, 3}, {0.5f, 1.0f / 3}}, {{0.5f, 1}, {2, 1}}, {{-4, 1}, {-0.25f, 1}},  // mirrored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale.x);
        t->transform().SetLocalScale({c.scale.x, c.scale.y, 0});
        world->RunFixedFrames(1);
        const eng::Transform& own = adapt->transform();
        EXPECT_FLOAT_EQ(own.localScale().x, c.ownScale.x);
        EXPECT_FLOAT_EQ(own.localScale().y, c.ownScale.y);
        EXPECT_FALSE(own.hasChanged);
        // The pattern keeps its texel size and covers the collider.
        EXPECT_EQ(t->sp->size, eng::Vec2(std::fabs(c.scale.x), std::fabs(c.scale.y)));
        const eng::Vec3 drawn = own.lossyScale();
        EXPECT_NEAR(drawn.x * t->sp->size.x, std::fabs(c.scale.x) * t->bc->size().x, 1e-4);
        EXPECT_NEAR(drawn.y * t->sp->size.y, std::fabs(c.scale.y) * t->bc->size().y, 1e-4);
    }
}

TEST_F(TileObjectsTest, BlockPictureStaysWhileAScaleIsZero) {
    Tile* t = Place(6, {0, 0}, {2, 3});
    const eng::Transform& own = t->sp->transform();
    const eng::Vec3 ownScale = own.localScale();
    const eng::Vec2 size = t->sp->size;
    for (eng::Vec2 zero : {eng::Vec2{0, 3}, eng::Vec2{2, 0}, eng::Vec2{0, 0}}) {
        SCOPED_TRACE(zero.x);
        t->transform().SetLocalScale({zero.x, zero.y, 0});
        world->RunFixedFrames(2);
        EXPECT_EQ(own.localScale(), ownScale);
        EXPECT_EQ(t->sp->size, size);
    }
    // The drag goes on: the picture follows again.
    t->transform().SetLocalScale({5, 3, 0});
    world->RunFixedFrames(1);
    EXPECT_EQ(t->sp->size, eng::Vec2(5, 3));
}

}  // namespace
