// The charged jump and the energy shield: how long the charge takes, the impulse, when the
// charge may grow, the shield's shrinking lifetime and size when raised again soon, its
// recovery, and its growth stopped by weapon hits.
#include <gtest/gtest.h>

#include <cmath>

#include "fighter/bouclier_ability.h"
#include "fighter/health/health_fixture.h"
#include "platform/render/sprite_renderer.h"

namespace {

using health_test::HealthTest;
using health_test::Mortal;
namespace bp = game::blueprint;

// A fighter floating in the sky with no gravity of its own and no steering, whose ground
// timer the test sets: the moves can be watched without contacts.
class health_ability : public HealthTest {
  protected:
    void SetUp() override {
        HealthTest::SetUp();
        Weightless();
        gm->Gravity = false;
        gm->EnergyShield = true;
    }
    Mortal Float() {
        Mortal f = JoinAt(kSky, 0, 0);
        f.pd->speed = 0;
        return f;
    }
    // One tick with the aim and, when given, the ground timer as a recent ground contact leaves it.
    void Tick(const Mortal& f, eng::Vec2 aim, int colTime = -1) {
        f.Aim(aim);
        if (colTime >= 0) f.pd->ColTime = colTime;
        Step(1);
    }
    // Past the first 150 ticks, in which the charge may grow in the air.
    void PastStart(const Mortal& f) {
        for (int i = 0; i < 150; ++i) Tick(f, {}, 0);
    }
    static eng::Vec2 Momentum(const Mortal& f) {
        eng::Vec2 p;
        for (auto* rb : f.hp->allRb)
            if (rb->gameObject()->activeInHierarchy()) p += rb->velocity() * rb->mass();
        return p;
    }
    static eng::GameObject* Shield(const Mortal& f) { return f.ability->Shield.get(); }
    static game::BouclierAbility* Bouclier(const Mortal& f) { return f.ability->bouclier; }
    static game::ShieldLifetime* Life(const Mortal& f) { return f.ability->des; }
};

// ---- Charged jump ----

struct JumpCase {
    const char* name;
    float jumpTime;
    int ticksToFire;
};

class health_jump : public health_ability, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(health_jump, FiresAtTheFirstWholeChargeWithTheImpulseAlongTheAim) {
    const JumpCase& c = GetParam();
    gm->jumpTime = c.jumpTime;
    Mortal f = Float();
    PastStart(f);
    const eng::Vec2 aim = eng::Vec2{0.6f, 0.8f};
    for (int t = 1; t < c.ticksToFire; ++t) {
        Tick(f, aim, 60);
        ASSERT_FALSE(f.ability->delay) << "fired early, at tick " << t;
        EXPECT_FLOAT_EQ(f.ability->jumpTime, static_cast<float>(t));
        EXPECT_FLOAT_EQ(f.ability->skillBar->localScale().x, 2.0f * static_cast<float>(t) / c.jumpTime);
    }
    const eng::Vec2 before = Momentum(f);
    Tick(f, aim, 60);
    EXPECT_TRUE(f.ability->delay);
    EXPECT_EQ(f.ability->jumpTime, 0);
    EXPECT_EQ(f.ability->skillBar->localScale().x, 0);
    EXPECT_EQ(f.pd->ColTime, 0) << "the jump leaves the ground";
    const eng::Vec2 gained = Momentum(f) - before;
    EXPECT_NEAR(gained.x, 175 * aim.x, 175 * 0.03f);
    EXPECT_NEAR(gained.y, 175 * aim.y, 175 * 0.03f);

    // Not re-armed before a fresh ground contact.
    for (int t = 0; t < 10; ++t) Tick(f, aim, 60);
    EXPECT_EQ(f.ability->jumpTime, 0);
    EXPECT_FALSE(f.ability->delay) << "0.1 s after the jump";
    Tick(f, aim, 99);  // a new contact: the feet set 100 and it counts down to 98
    Tick(f, aim, 98);
    Tick(f, aim, 97);
    EXPECT_GE(f.ability->jumpTime, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, health_jump,
                         ::testing::Values(JumpCase{"Default", 30, 30}, JumpCase{"NotWhole", 30.5f, 31},
                                           JumpCase{"Short", 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ChargeCase {
    const char* name;
    bool pastStart;
    int colTime;
    bool expectCharge;
};

class health_jump_charge : public health_ability, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(health_jump_charge, GrowsOnRecentGroundOrEarlyInTheMatch) {
    const ChargeCase& c = GetParam();
    Mortal f = Float();
    if (c.pastStart) PastStart(f);
    for (int t = 0; t < 10; ++t) Tick(f, {0, 1}, c.colTime);
    EXPECT_EQ(f.ability->jumpTime > 0, c.expectCharge) << f.ability->jumpTime;
}

INSTANTIATE_TEST_SUITE_P(Table, health_jump_charge,
                         ::testing::Values(ChargeCase{"InTheAirEarly", false, 0, true},
                                           ChargeCase{"InTheAirLater", true, 0, false},
                                           // ColTime must exceed the jump time (30).
                                           ChargeCase{"OldContact", true, 30, false},
                                           ChargeCase{"RecentContact", true, 32, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(health_ability, ReleasingTheStickEmptiesBothCharges) {
    Mortal f = Float();
    PastStart(f);
    for (int t = 0; t < 10; ++t) Tick(f, {0, 1}, 60);
    ASSERT_EQ(f.ability->jumpTime, 10);
    EXPECT_NEAR(f.ability->skillInt->color.a, 20.0f / 30, 1e-5f);
    Tick(f, {}, 60);
    EXPECT_EQ(f.ability->jumpTime, 0);
    EXPECT_EQ(f.ability->skillBar->localScale().x, 0);
    EXPECT_EQ(f.ability->skillInt->color.a, 0);

    for (int t = 0; t < 10; ++t) Tick(f, {0, -1}, 60);
    ASSERT_EQ(f.ability->shieldTime, 10);
    // Sideways is released for both moves.
    Tick(f, {1, 0}, 60);
    EXPECT_EQ(f.ability->shieldTime, 0);
    EXPECT_FALSE(Shield(f)->activeSelf());
}

// ---- Energy shield ----

TEST_F(health_ability, ShieldsInARowLiveShorterAndAreSmallerUntilARest) {
    Mortal f = Float();
    PastStart(f);  // also past the first 100 ticks down: full strength
    ASSERT_EQ(Life(f)->timeToDesactive, 140);
    ASSERT_FLOAT_EQ(Bouclier(f)->sizeMax, 6);

    for (int t = 1; t < 45; ++t) Tick(f, {0, -1}, 60);
    EXPECT_FALSE(Shield(f)->activeSelf());
    f.Body(bp::kChest)->SetPosition(kSky + eng::Vec2{1, 2});
    Tick(f, {0, -1}, 60);
    ASSERT_TRUE(Shield(f)->activeSelf()) << "45 ticks down on the ground";
    EXPECT_EQ(Life(f)->timeToDesactive, 100);
    EXPECT_FLOAT_EQ(Bouclier(f)->sizeMax, 6 / 1.4f);
    EXPECT_NEAR(eng::Vec2(Shield(f)->transform().position()).x, kSky.x + 1, 0.5f);
    EXPECT_TRUE(eng::Log::Contains("-1.000000")) << "the aim's y";

    // Raised again right away: a restart, shorter-lived and smaller.
    for (int t = 0; t < 45; ++t) Tick(f, {0, -1}, 60);
    EXPECT_EQ(Life(f)->timeToDesactive, 71);
    EXPECT_FLOAT_EQ(Bouclier(f)->sizeMax, 6 / 1.4f / 1.4f);
    EXPECT_LT(Bouclier(f)->size, 2) << "grows again from its base size";

    // It is up for its 71 ticks, the one it was raised in included; 100 ticks down bring the
    // strength back.
    for (int t = 0; t < 69; ++t) Tick(f, {}, 60);
    EXPECT_TRUE(Shield(f)->activeSelf());
    Tick(f, {}, 60);
    EXPECT_FALSE(Shield(f)->activeSelf());
    for (int t = 0; t < 99; ++t) Tick(f, {}, 60);
    EXPECT_EQ(Life(f)->timeToDesactive, 71);
    Tick(f, {}, 60);
    EXPECT_EQ(Life(f)->timeToDesactive, 140);
    EXPECT_FLOAT_EQ(Bouclier(f)->sizeMax, 6);
}

struct ShieldRuleCase {
    const char* name;
    bool rule;
    int colTime;
    bool expectShield;
};

class health_shield_rule : public health_ability, public ::testing::WithParamInterface<ShieldRuleCase> {};

TEST_P(health_shield_rule, NeedsTheRuleAndARecentGroundContact) {
    const ShieldRuleCase& c = GetParam();
    gm->EnergyShield = c.rule;
    Mortal f = Float();
    PastStart(f);
    for (int t = 0; t < 45; ++t) Tick(f, {0, -1}, c.colTime);
    EXPECT_EQ(Shield(f)->activeSelf(), c.expectShield);
}

INSTANTIATE_TEST_SUITE_P(Table, health_shield_rule,
                         ::testing::Values(ShieldRuleCase{"On", true, 46, true},
                                           ShieldRuleCase{"OldContact", true, 45, false},
                                           ShieldRuleCase{"RuleOff", false, 60, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(health_ability, AGrownShieldStopsGrowingAtTheFirstWeaponHitAndShrinksWithEach) {
    Mortal f = Float();
    Step(1);
    auto* b = Bouclier(f);
    auto* arme = world->CreateObject("Lame");
    arme->SetTag("arme");
    auto* mur = world->CreateObject("Mur");
    auto hit = [&](eng::GameObject* o) {
        eng::Collision2D c;
        c.gameObject = o;
        b->OnCollisionEnter2D(c);
    };
    Shield(f)->SetActive(true);
    EXPECT_FLOAT_EQ(b->size, 1);
    Step(2);
    hit(arme);
    EXPECT_FALSE(b->attackedShield) << "not yet grown: hits do nothing";
    EXPECT_FLOAT_EQ(b->size, 1.5f);

    while (!b->reachMaxSize) Step(1);
    EXPECT_GT(b->size, 6 / 1.2f);
    hit(mur);
    EXPECT_FALSE(b->attackedShield) << "only weapons";
    const float grown = b->size;
    hit(arme);
    EXPECT_TRUE(b->attackedShield);
    EXPECT_FLOAT_EQ(b->size, grown - 1);
    Step(5);
    EXPECT_FLOAT_EQ(b->size, grown - 1) << "it grows no more";
    EXPECT_FLOAT_EQ(Shield(f)->transform().localScale().x, grown - 1);
    for (int i = 0; i < 10; ++i) hit(arme);
    EXPECT_LE(b->size, 0);
    EXPECT_GT(b->size, -1) << "no hit once the scale is down to 0";

    // Raised afresh: base size, growing, not attacked.
    Shield(f)->SetActive(false);
    Shield(f)->SetActive(true);
    EXPECT_FLOAT_EQ(b->size, 1);
    EXPECT_FALSE(b->attackedShield);
    EXPECT_FALSE(b->reachMaxSize);
}

}  // namespace
