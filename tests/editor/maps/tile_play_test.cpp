// The tiles' play behaviours: what a test run or a match switches on for each kind, and how the
// return to editing switches it off and puts the tile back as its record says.
#include <gtest/gtest.h>

#include "editor/maps/movible_object.h"
#include "editor/maps/tile.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace {

using game::MovibleObject;
using game::Tile;

class TilePlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Physics2D::SetGravity({0, -9.81f});
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
    }
    // A tile as a template builds it: body (static), box collider, picture, record at its place.
    Tile* Make(int id, eng::Vec2 position, eng::Vec3 scale, float rotation = 0) {
        auto* o = world->CreateObject("Tile" + std::to_string(id));
        o->SetTag("sol");
        o->transform().SetPosition({position.x, position.y, 1});
        o->transform().SetRotation(rotation);
        o->transform().SetLocalScale(scale);
        auto* rb = o->AddComponent<eng::Rigidbody2D>();
        rb->SetBodyType(eng::BodyType::Static);
        auto* t = o->AddComponent<Tile>();
        t->rb = rb;
        t->bc = o->AddComponent<eng::BoxCollider2D>();
        t->sp = o->AddComponent<eng::SpriteRenderer>();
        t->tileData->id = id;
        world->RunFixedFrames(1);
        t->OnSave();
        return t;
    }
    std::unique_ptr<eng::World> world;
};

TEST_F(TilePlayTest, FallingBlockMassFollowsItsSizeWithinBounds) {
    struct Case {
        eng::Vec3 scale;
        float mass;
    } cases[] = {{{4, 3, 0}, 2.5f}, {{1, 1, 0}, 0.5f}, {{50, 30, 0}, 200.0f}};
    float x = 0;
    for (const auto& c : cases) {
        Tile* t = Make(1, {x += 100, 0}, c.scale);
        t->Test();
        EXPECT_EQ(t->rb->bodyType(), eng::BodyType::Dynamic);
        EXPECT_FLOAT_EQ(t->rb->mass(), c.mass);
        t->RemoveTest();
        EXPECT_EQ(t->rb->bodyType(), eng::BodyType::Static);
    }
}

TEST_F(TilePlayTest, ReturnToEditingPutsTheTileBackAsRecorded) {
    Tile* t = Make(1, {3, 4}, {2, 1, 0}, 30);
    t->Test();
    world->RunFixedFrames(30);  // it falls and may turn
    ASSERT_LT(t->transform().position().y, 3.5f);
    t->transform().SetLocalScale({0.2f, 0.2f, 1});
    t->RemoveTest();
    const eng::Transform& tr = t->transform();
    EXPECT_EQ(tr.position(), eng::Vec3(3, 4, 1));
    EXPECT_NEAR(tr.rotation(), 30, 1e-3);
    EXPECT_EQ(tr.localScale(), eng::Vec3(2, 1, 0));
}

TEST_F(TilePlayTest, KindsSwitchTheirPartsOnAndBackOff) {
    Tile* bouncy = Make(2, {0, 0}, {1, 1, 0});
    bouncy->Test();
    EXPECT_EQ(bouncy->gameObject()->tag(), "rebond");
    bouncy->RemoveTest();
    EXPECT_EQ(bouncy->gameObject()->tag(), "sol");

    // Kind 3 is frozen on its return and its later runs keep the constraints.
    Tile* frozen = Make(3, {10, 0}, {1, 1, 0});
    frozen->Test();
    EXPECT_EQ(frozen->rb->bodyType(), eng::BodyType::Dynamic);
    EXPECT_EQ(frozen->rb->constraints(), eng::FreezeNone);
    frozen->RemoveTest();
    EXPECT_EQ(frozen->rb->bodyType(), eng::BodyType::Static);
    frozen->Test();
    EXPECT_EQ(frozen->rb->constraints(), eng::FreezeAll);

    // A blinking block left half transparent with its collider off is opaque and solid again.
    Tile* blink = Make(4, {20, 0}, {1, 1, 0});
    blink->sp->color = {0.2f, 0.4f, 0.6f, 0.5f};
    blink->Test();
    EXPECT_EQ(blink->sp->color.a, 1);
    EXPECT_EQ(blink->sp->color.g, 0.4f);
    blink->sp->color.a = 0.5f;
    blink->bc->SetEnabled(false);
    blink->RemoveTest();
    EXPECT_EQ(blink->sp->color.a, 1);
    EXPECT_TRUE(blink->bc->enabled());

    // A shrunken block has its size, picture and collider back.
    Tile* shrink = Make(5, {30, 0}, {2, 2, 0});
    shrink->Test();
    shrink->transform().SetLocalScale({0.5f, 0.5f, 0});
    shrink->sp->SetEnabled(false);
    shrink->bc->SetEnabled(false);
    shrink->RemoveTest();
    EXPECT_EQ(shrink->transform().localScale(), eng::Vec3(2, 2, 0));
    EXPECT_TRUE(shrink->sp->enabled());
    EXPECT_TRUE(shrink->bc->enabled());

    // The hinge of kind 10 works only during the run.
    Tile* hinge = Make(10, {40, 0}, {1, 1, 0});
    hinge->hj = hinge->gameObject()->AddComponent<eng::HingeJoint2D>();
    hinge->hj->SetEnabled(false);
    hinge->Test();
    EXPECT_TRUE(hinge->hj->enabled());
    EXPECT_EQ(hinge->rb->bodyType(), eng::BodyType::Dynamic);
    hinge->RemoveTest();
    EXPECT_FALSE(hinge->hj->enabled());
    EXPECT_EQ(hinge->rb->bodyType(), eng::BodyType::Static);
}

TEST_F(TilePlayTest, MovingPlatformLeavesItsPictureBehindDuringTheRun) {
    Tile* t = Make(8, {0, 0}, {1, 1, 0});
    world->Destroy(t->sp.get());
    auto* picture = world->CreateObject("Picture", t->gameObject());
    picture->transform().SetLocalPosition({0, 0.5f, 0});
    t->sp = picture->AddComponent<eng::SpriteRenderer>();
    t->mo = t->gameObject()->AddComponent<MovibleObject>();
    t->mo->Moove1 = {5, 0};
    t->mo->time1Max = 10;
    t->mo->SetEnabled(false);
    world->RunFixedFrames(1);

    t->Test();
    EXPECT_TRUE(t->mo->enabled());
    EXPECT_EQ(picture->transform().parent(), nullptr);
    EXPECT_EQ(picture->transform().position(), eng::Vec3(0, 0.5f, 1));
    t->RemoveTest();
    EXPECT_FALSE(t->mo->enabled());
    EXPECT_EQ(picture->transform().parent(), &t->transform());
    EXPECT_EQ(picture->transform().position(), eng::Vec3(0, 0.5f, 1));  // world placement kept
    EXPECT_EQ(t->mo->state, 1);
    EXPECT_EQ(t->mo->time1Actual, 160);
    EXPECT_EQ(t->mo->time2Actual, 0);
}

TEST_F(TilePlayTest, MoverCyclesPausePhaseOnePhaseTwoAlongItsOwnAxes) {
    auto* o = world->CreateObject("Platform");
    o->transform().SetRotation(90);  // its x axis points up
    auto* mo = o->AddComponent<MovibleObject>();
    mo->Moove1 = {10, 0};
    mo->Moove2 = {-5, 0};
    mo->time1Max = 0;  // still one step of phase 1
    mo->time2Max = 2;
    mo->timePauseMax = 2;

    std::vector<int> states;
    for (int i = 0; i < 7; ++i) {
        world->RunFixedFrames(1);
        states.push_back(mo->state);
    }
    // Reset to the pause at start; 2 steps of pause, 1 of phase 1, 2 of phase 2, pause again.
    EXPECT_EQ(states, (std::vector<int>{3, 1, 2, 2, 3, 3, 1}));
    const float dt = eng::Time::fixedDeltaTime();
    EXPECT_NEAR(o->transform().position().x, 0, 1e-5);
    EXPECT_NEAR(o->transform().position().y, 10 * dt - 2 * 5 * dt, 1e-5);

    // A preset mover keeps what it was given when switched on again.
    mo->preset = true;
    mo->state = 1;
    mo->time1Actual = 160;
    mo->SetEnabled(false);
    mo->SetEnabled(true);
    EXPECT_EQ(mo->state, 1);
    EXPECT_EQ(mo->time1Actual, 160);
}

}  // namespace
