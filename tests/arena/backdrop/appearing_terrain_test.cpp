// Appearing terrain: the rock's growth and its restart, and the trigger that raises it when a
// solid map piece reaches it.
#include <cmath>
#include <string>

#include "arena/backdrop/backdrop_fixture.h"
#include "arena/backdrop/montagne.h"
#include "arena/backdrop/montagne_app.h"

namespace {

using namespace backdrop_test;

// ---- The rock's growth ----

struct GrowthCase {
    // maxTaille is the growth of the first tick, rationGrossi sets how far the size climbs beyond
    // it, and rationTaille divides the width alone. With 0.5, 4 and 2 the rock settles 2 high and
    // 1 wide.
    float maxTaille, rationGrossi, rationTaille;
};

class backdrop_rock_growth : public BackdropTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(backdrop_rock_growth, GrowsFastThenSettlesAtRationGrossiTimesMaxtailleAndRestartsFromNothing) {
    const GrowthCase& c = GetParam();
    auto* o = world->CreateObject("Montagne");
    auto* rock = o->AddComponent<game::Montagne>();
    rock->Maxtaille = c.maxTaille;
    rock->rationGrossi = c.rationGrossi;
    rock->rationTaille = c.rationTaille;
    Build();
    // Growth stops when taille / rationGrossi equals Maxtaille: for 0.5 and 4 that is at 2.
    const float settled = c.rationGrossi * c.maxTaille;
    EXPECT_FLOAT_EQ(rock->SettledSize(), settled);

    // The closed form of taille += Maxtaille - taille / rationGrossi from 0.
    auto after = [&](int n) {
        // Each tick leaves 1 - 1 / rationGrossi of the distance to the settled size. With 0.5 and
        // 4 the first tick gives 2 * (1 - 0.75) = 0.5, which is Maxtaille.
        return settled * (1 - std::pow(1 - 1 / c.rationGrossi, static_cast<float>(n)));
    };
    // The second round begins with the switching on at the end of the first and must repeat it
    // exactly.
    for (int round = 0; round < 2; ++round) {
        Frame();
        // Each tick shows the size before its growth: nothing on the first.
        EXPECT_EQ(o->transform().localScale(), eng::Vec3(0, 0, 0));
        EXPECT_NEAR(rock->taille, c.maxTaille, 1e-5f);
        world->RunFixedFrames(9);
        EXPECT_NEAR(rock->taille, after(10), 1e-3f * settled);
        // The scale is set before the growth, so after ten ticks it shows the size of nine.
        const float shown = after(9);
        EXPECT_NEAR(o->transform().localScale().x, shown / c.rationTaille, 1e-3f * settled);
        EXPECT_NEAR(o->transform().localScale().y, shown, 1e-3f * settled);
        // With a ratio of 10, 0.9 to the power of 410 is far below the tolerance.
        world->RunFixedFrames(400);
        EXPECT_NEAR(rock->taille, settled, 1e-3f * settled);

        // Off: gone at once; on again: it rises afresh.
        o->SetActive(false);
        // No step runs between the switching off and these checks, so the reset has to happen in
        // the switching off itself.
        EXPECT_EQ(rock->taille, 0);
        EXPECT_EQ(o->transform().localScale(), eng::Vec3(0, 0, 0));
        o->SetActive(true);
    }
}

INSTANTIATE_TEST_SUITE_P(Rocks, backdrop_rock_growth,
                         ::testing::Values(GrowthCase{1, 10, 1}, GrowthCase{0.32f, 10, 0.75f},
                                           GrowthCase{0.5f, 4, 2}));

// ---- The trigger ----

struct RiseCase {
    const char* name;
    int pieceLayer;
    bool rises;
};

class backdrop_terrain_trigger : public BackdropTest, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(backdrop_terrain_trigger, ARockRisesOnceWhereASolidMapPieceReachesTheTrigger) {
    const RiseCase& c = GetParam();
    auto* arena = world->CreateObject("Arena");
    auto* piece = world->CreateObject("Ground", arena);
    piece->SetLayer(c.pieceLayer);
    // Every case carries this tag, so the layer alone decides whether the rock rises.
    piece->SetTag("sol");
    piece->transform().SetPosition({0, -1, 0});
    // Two high around y = -1, the piece has its top at y = 0.
    piece->AddComponent<eng::BoxCollider2D>()->SetSize({20, 2});

    // The rock and its collision start elsewhere, tilted, switched off.
    auto* rock = world->CreateObject("Montagne");
    rock->transform().SetPosition({40, 40, 0});
    rock->transform().SetRotation(30);
    auto* grow = rock->AddComponent<game::Montagne>();
    rock->SetActive(false);
    auto* solid = world->CreateObject("MontagneCollision");
    solid->SetLayer(game::layers::kMap);
    solid->AddComponent<eng::BoxCollider2D>()->SetSize({2, 2});
    solid->SetActive(false);

    auto* trigger = world->CreateObject("MontagneApp", arena);
    const eng::Vec2 at{4, -0.2f};
    trigger->transform().SetPosition(at);
    // Without gravity the trigger stays where it was put while the steps run.
    trigger->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    auto* box = trigger->AddComponent<eng::BoxCollider2D>();
    // Around y = -0.2 the box reaches from -0.5 to 0.1 and so overlaps the top of the piece from
    // the start.
    box->SetSize({1, 0.6f});
    box->SetTrigger(true);
    auto* app = trigger->AddComponent<game::MontagneApp>();
    app->Montagne = rock;
    app->MontagneCollision = solid;
    Build();
    // At creation the rock and its collision go beside the trigger.
    EXPECT_EQ(rock->transform().parent(), &arena->transform());
    EXPECT_EQ(solid->transform().parent(), &arena->transform());

    world->RunFixedFrames(3);
    EXPECT_EQ(rock->activeSelf(), c.rises);
    EXPECT_EQ(solid->activeSelf(), c.rises);
    // Raising the rock switches the trigger off, while a piece on another layer leaves it waiting.
    EXPECT_EQ(trigger->activeSelf(), !c.rises);
    if (!c.rises) return;
    // The rock started at 40, 40 with a tilt of 30, so both its place and its upright stand come
    // from the trigger.
    ExpectNear(rock->transform().position(), at);
    EXPECT_NEAR(rock->transform().signedRotation(), 0, 1e-4f);
    ExpectNear(solid->transform().position(), at);
    EXPECT_NEAR(solid->transform().signedRotation(), 0, 1e-4f);
    // A size above zero shows that the rock's own ticks began once it was switched on.
    EXPECT_GT(grow->taille, 0);

    // Once risen, the trigger is gone: a second piece reaching its place raises nothing more.
    rock->transform().SetPosition({40, 40, 0});
    auto* second = world->CreateObject("Block");
    second->SetLayer(game::layers::kMap);
    second->transform().SetPosition(at);
    second->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    second->AddComponent<eng::BoxCollider2D>()->SetSize({1, 1});
    world->RunFixedFrames(3);
    // The rock was moved away above; a second raise would have brought it back to the trigger's
    // place.
    ExpectNear(rock->transform().position(), {40, 40});
}

INSTANTIATE_TEST_SUITE_P(Pieces, backdrop_terrain_trigger,
                         ::testing::Values(RiseCase{"MapPiece", game::layers::kMap, true},
                                           RiseCase{"Hazard", game::layers::kEnd, false},
                                           RiseCase{"Default", game::layers::kDefault, false},
                                           RiseCase{"FighterBody", game::layers::kBody[0], false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackdropTest, ATriggerWithoutItsRockOrCollisionStillSwitchesItselfOff) {
    auto* piece = world->CreateObject("Ground");
    piece->SetLayer(game::layers::kMap);
    piece->AddComponent<eng::BoxCollider2D>()->SetSize({10, 2});
    auto* trigger = world->CreateObject("MontagneApp");
    // The trigger spans y from 0.3 to 1.3 and the ground's top is at 1, so the two overlap at
    // once.
    trigger->transform().SetPosition({0, 0.8f, 0});
    trigger->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    auto* box = trigger->AddComponent<eng::BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetTrigger(true);
    // Montagne and MontagneCollision stay unset here, so neither the creation calls nor the
    // contact may rely on them.
    trigger->AddComponent<game::MontagneApp>();
    Build();
    world->RunFixedFrames(3);
    EXPECT_FALSE(trigger->activeSelf());
}

}  // namespace
