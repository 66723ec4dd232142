// Body parts that keep bumping into other fighters turn passable for a while, and weapon hits
// suspend the fighter's balance, longer for faster hits.
#include <gtest/gtest.h>

#include <cmath>

#include "fighter/equilibre.h"
#include "fighter/health/health_fixture.h"
#include "fighter/traverse_col.h"
#include "state/layers.h"

namespace {

using health_test::HealthTest;
using health_test::Mortal;
namespace bp = game::blueprint;

// Puts a fighter in the sky with an enemy 20 units to its right and a loose weapon, so that
// contacts come only from the test. The derived weapon suite shares this scene.
class health_traverse : public HealthTest {
  protected:
    void SetUp() override {
        HealthTest::SetUp();
        Weightless();
        me = JoinAt(kSky, 0, 0);
        enemy = JoinAt(kSky + eng::Vec2{20, 0}, 1, 1);
        arme = world->CreateObject("Lame");
        arme->SetTag("arme");
        arme->SetLayer(game::layers::kWeapon[1]);
        Step(3);  // past the 0.04 s that records each part's layer
        part = me.On<game::TraverseCol>(bp::kArm1);
    }
    // Calls the part's collision handler directly with a hand-made contact, so the number of hits
    // and their speed are exact. Only the three fields set here are filled in.
    void Touch(eng::GameObject* other, eng::Vec2 relativeVelocity = {}) {
        eng::Collision2D c;
        c.gameObject = other;
        c.transform = &other->transform();
        c.relativeVelocity = relativeVelocity;
        part->OnCollisionEnter2D(c);
    }
    // Reads the layer of the same arm that carries the part under test.
    int Layer() const { return me.Part(bp::kArm1)->layer(); }

    Mortal me, enemy;
    eng::GameObject* arme = nullptr;
    game::TraverseCol* part = nullptr;
};

TEST_F(health_traverse, FourBodyHitsMakeThePartIntangibleForEightyTicks) {
    ASSERT_EQ(part->layer, game::layers::kBody[0]);
    for (int hit = 1; hit <= 3; ++hit) {
        Touch(enemy.Part(bp::kChest));
        // Ten ticks between hits would lower the counter if it ran down already. It must still
        // read 20, 40 and 60.
        Step(10);  // counting does not run down while the part is solid
        EXPECT_EQ(part->invincib, 20 * hit);
        EXPECT_EQ(Layer(), game::layers::kBody[0]);
        EXPECT_FALSE(part->enabled());
    }
    // Contacts with the map or an own team mate do not count.
    Touch(world->Find("Ground"));
    EXPECT_EQ(part->invincib, 60);

    // The fourth hit takes the counter from 60 to 80, which switches the layer and enables the
    // component that counts down.
    Touch(enemy.Part(bp::kHead));
    EXPECT_EQ(part->invincib, 80);
    EXPECT_EQ(Layer(), game::layers::kIntangible);
    EXPECT_TRUE(part->enabled());
    // One tick is left of the 80, so the part must still be passable. The next step restores the
    // recorded layer and clears the counter.
    Step(79);
    EXPECT_EQ(Layer(), game::layers::kIntangible);
    Step(1);
    EXPECT_EQ(Layer(), game::layers::kBody[0]);
    EXPECT_FALSE(part->enabled());
    EXPECT_EQ(part->invincib, 0);
}

TEST_F(health_traverse, ABotPartStaysIntangible) {
    part->AiPart = true;
    for (int hit = 0; hit < 4; ++hit) Touch(enemy.Part(bp::kChest));
    // 100 ticks are well past the 80 after which an ordinary part turns solid again.
    Step(100);
    EXPECT_EQ(Layer(), game::layers::kIntangible);
    EXPECT_FALSE(part->enabled());
}

struct WeaponHitCase {
    const char* name;
    eng::Vec2 relativeVelocity;
    // The amount added to each balance's stun, not the final value.
    float expectStun;
};

class health_traverse_weapon : public health_traverse, public ::testing::WithParamInterface<WeaponHitCase> {};

TEST_P(health_traverse_weapon, SuspendsBothBalancesBySpeed) {
    const WeaponHitCase& c = GetParam();
    me.pd->corps[0]->stun = 0;
    // Starting at 5 shows that the hit adds to a stun already running instead of replacing it.
    me.pd->corps[1]->stun = 5;
    Touch(arme, c.relativeVelocity);
    EXPECT_NEAR(me.pd->corps[0]->stun, c.expectStun, 1e-3f);
    EXPECT_NEAR(me.pd->corps[1]->stun, 5 + c.expectStun, 1e-3f);
    EXPECT_EQ(part->invincib, 0) << "a weapon is not a body";
}

// The expected values follow 136 plus the squared speed divided by 29, held at 340. A squared
// speed of 1450 gives 136 + 50 = 186, while 8700 would give 436 and is cut to 340.
INSTANTIATE_TEST_SUITE_P(Table, health_traverse_weapon,
                         ::testing::Values(WeaponHitCase{"AtRest", {0, 0}, 136},
                                           // 29 x 50 = 1450 = (30, 23.85..)^2: 50 more.
                                           WeaponHitCase{"Medium", {30, std::sqrt(1450.0f - 900.0f)}, 186},
                                           WeaponHitCase{"PastTheCap", {0, std::sqrt(29.0f * 300)}, 340},
                                           WeaponHitCase{"Fast", {200, -200}, 340}),
                         [](const auto& info) { return std::string(info.param.name); });

// On the arena: two fighters walking into each other keep bumping until their parts go through.
class health_traverse_arena : public HealthTest {};

TEST_F(health_traverse_arena, FightersPushingIntoEachOtherPassThrough) {
    Mortal a = JoinAt({-4, 0}, 0, 0);
    Mortal b = JoinAt({4, 0}, 1, 1);
    Step(20);
    bool wentThrough = false;
    int intangibleTicks = 0;
    // Gives the fighters at most 12 s and stops as soon as they have changed sides.
    for (int t = 0; t < 600 && !wentThrough; ++t) {
        a.Aim({1, 0});
        b.Aim({-1, 0});
        Step(1);
        // Counts each passable part of the left fighter in each tick, so the sum can exceed the
        // number of ticks. Only zero or not matters.
        for (auto* part : a.root->GetComponentsInChildren<game::TraverseCol>())
            if (part->gameObject()->layer() == game::layers::kIntangible) ++intangibleTicks;
        // The left fighter starts 8 units behind, so being more than 1 ahead means it has truly
        // passed.
        wentThrough = a.Pos(bp::kPelvis).x > b.Pos(bp::kPelvis).x + 1;
    }
    EXPECT_GT(intangibleTicks, 0);
    EXPECT_TRUE(wentThrough);
}

}  // namespace
