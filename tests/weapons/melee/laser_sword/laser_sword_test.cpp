// The laser sword's edge cases: where the thrown sword spins and is caught, the indicators through
// the start, a use and the cooldown's end, and the throw that cannot come back (held far off, as a
// sword wedged in the map or carried away by a portal) caught by the bound.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "laser_sword_fixture.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/weapon_assets.h"

namespace {

using game::LaserswordLaunch;
using laser_sword_test::LaserSwordFixture;
namespace ls = game::laser_sword;

class LaserSwordEdges : public LaserSwordFixture {
  protected:
    // Puts the thrown sword at rest `squared` (squared distance) straight above the hand and runs
    // one tick with the throw `launched` ticks old before it.
    void OneTickAt(float squared, float launched) {
        Launch()->TimeLaunched = launched;
        const eng::Vec2 at = Hand() + eng::Vec2{0, std::sqrt(squared)};
        sword->Rb->SetPosition(at);
        sword->Rb->SetRotation(0);
        sword->Rb->SetVelocity({});
        sword->Rb->SetAngularVelocity(0);
        Step();
    }
};

TEST_F(LaserSwordEdges, TheThrownSwordSpinsBeyondAbout4Point5UnitsAndIsCaughtWithin5AfterTick20) {
    struct Case {
        float squared;
        float launched;  // ticks before this one
        bool spins, caught;
    };
    const Case cases[] = {
        {19, 20, false, true},    {21, 20, true, true},     {24.5f, 20, true, true},
        {25.5f, 20, true, false}, {24.5f, 19, true, false}, {19, 19, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("squared distance " + std::to_string(c.squared) + ", tick " +
                     std::to_string(c.launched + 1));
        StartFight(ls::kThrow, {-22, 0}, 14);
        Fire({0, 1});
        ASSERT_TRUE(Launch()->enabled());
        Step(3);
        OneTickAt(c.squared, c.launched);
        EXPECT_NEAR(sword->Distance, c.squared, 0.05f);
        EXPECT_EQ(!Launch()->enabled(), c.caught);
        EXPECT_EQ(sword->hj->enabled(), c.caught);
        if (!c.caught) {
            const float turned = std::abs(sword->Rb->rotation());
            EXPECT_NEAR(turned, c.spins ? Launch()->RotSpeed * 0.02f : 0, 1) << "turned by one tick of spin";
        }
    }
}

TEST_F(LaserSwordEdges, OneIndicatorAfterTheStartNoneAfterAUseAndTheNewOneAtTheCooldownsEnd) {
    for (const int ability : {ls::kForceShot, ls::kElectricShot, ls::kThrow}) {
        SCOPED_TRACE("ability " + std::to_string(ability));
        StartFight(ability, {-22, 0}, 14);
        EXPECT_EQ(sword->ShownIndicators(), 1);
        EXPECT_TRUE(sword->Indic[static_cast<std::size_t>(ability)]->activeSelf());
        Fire({0.2f, 1});
        EXPECT_EQ(sword->ShownIndicators(), 0) << "none while cooling";
        EXPECT_EQ(sword->sp->color, eng::Color::White());
        EXPECT_EQ(sword->TimeAbilityActive,
                  game::LaserSwordWeaponData().Cooldown[static_cast<std::size_t>(ability)]);
        while (sword->TimeAbilityActive > 1) {
            Step();
            ASSERT_EQ(sword->ShownIndicators(), 0);
        }
        Step();
        EXPECT_EQ(sword->ShownIndicators(), 1) << "the new draw shown on the tick the cooldown ends";
        EXPECT_TRUE(sword->Indic[static_cast<std::size_t>(sword->AbilityActive)]->activeSelf());
    }
}

TEST_F(LaserSwordEdges, AThrowThatCannotComeBackIsCaughtByTheBoundAndTheSwordWorksOn) {
    StartFight(ls::kThrow, {-22, 0}, 14);
    Fire({1, 0.3f});
    auto* launch = Launch();
    const int bound = static_cast<int>(LaserswordLaunch::kCatchBound);
    for (int k = 1; k < bound; ++k) {
        // Held far off the hand: it never comes within reach.
        sword->Rb->SetPosition(Hand() + eng::Vec2{30, 20});
        sword->Rb->SetVelocity({});
        Step();
        ASSERT_TRUE(launch->enabled()) << "tick " << k;
    }
    sword->Rb->SetPosition(Hand() + eng::Vec2{30, 20});
    Step();
    EXPECT_FALSE(launch->enabled()) << "caught at the bound";
    EXPECT_TRUE(sword->hj->enabled());
    EXPECT_FLOAT_EQ(sword->Rb->gravityScale(), LaserswordLaunch::kHeldGravity);
    Step(3);
    EXPECT_LT((sword->Rb->position() - Hand()).Length(), 0.6f) << "back in the hand";
    // And the sword fires again once ready.
    WaitReady(*sword);
    const int before = weapons_test::LogLinesStartingWith("numAbility ");
    Fire({1, 0});
    EXPECT_EQ(weapons_test::LogLinesStartingWith("numAbility "), before + 1);
}

}  // namespace
