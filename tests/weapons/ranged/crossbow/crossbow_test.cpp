// The crossbow: the charge that grows only while the stick is held (its volley starting at
// SHOT_TIME, its bolts leaving at 50), the string and the sight that show it, a release that
// freezes it, an empty rack, the two special abilities the indicator announces, and a SHOT_TIME
// that would divide by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "crossbow_fixture.h"
#include "platform/core/log.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/weapon_assets.h"

namespace {

using crossbow_test::CrossbowFixture;

TEST_F(CrossbowFixture, TheVolleyStartsAtShotTimeAndItsFirstBoltLeavesAtFifty) {
    Step(game::WeaponController::kStartTicks);
    EXPECT_EQ(crossbow->CoolDownShoot, 0) << "no charge while the stick was let go";
    // The special cools down all along: letting go fires nothing.
    crossbow->TimeAbilityActive = 100000;
    for (int shotTime : {40, 50, 60}) {
        SCOPED_TRACE(shotTime);
        while (volley->enabled()) Release(hunter);
        crossbow->CoolDownShoot = 0;
        crossbow->SHOT_TIME = shotTime;
        int startedAt = -1, startCounter = -1, boltAt = -1, boltCounter = -1;
        for (int t = 0; t < 80 && boltAt < 0; ++t) {
            const int counter = crossbow->CoolDownShoot;
            const bool running = volley->enabled();
            const auto before = Flying();
            Push(hunter, {1, 0});
            if (!running && volley->enabled()) {
                startedAt = t;
                startCounter = counter;
            }
            if (Left(before)) {
                boltAt = t;
                boltCounter = counter;
            }
        }
        // The volley starts in the tick the charge reaches SHOT_TIME.
        EXPECT_EQ(startCounter + 1, shotTime);
        if (shotTime < 50) {
            // Its bolt waits for the charge of 50.
            EXPECT_EQ(boltCounter, 49);
        } else {
            // Already at 50: the bolt leaves as the volley starts (the volley's first step comes
            // in the same tick or the next one, as the engine orders the two components).
            EXPECT_LE(boltAt - startedAt, 1);
            EXPECT_GE(boltAt, startedAt);
        }
        EXPECT_EQ(crossbow->CoolDownShoot, 0);
    }
}

TEST_F(CrossbowFixture, TheStringAndSightShowTheChargeAndALetGoFreezesItAndHidesTheSight) {
    // All within the start, when nothing can fire: the charge grows with the stick all the same.
    const int shotTime = crossbow->SHOT_TIME;
    for (int t = 0; t < shotTime / 2; ++t) Push(hunter, {1, 0});
    // Half the charge, in real arithmetic: the string half cyan, the sight at a quarter.
    const float e = static_cast<float>(crossbow->CoolDownShoot) / static_cast<float>(shotTime);
    EXPECT_NEAR(e, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(crossbow->ArcFil->startColor.g, e);
    EXPECT_FLOAT_EQ(crossbow->ArcFil->startColor.b, e);
    EXPECT_FLOAT_EQ(crossbow->ArcFil->startColor.r, 0);
    EXPECT_FLOAT_EQ(crossbow->viseur->color.a, e * 0.5f);
    // The drawn point is that far from its rest towards the latch.
    const eng::Vec2 rest = crossbow->AttachFil[2]->position(), latch = crossbow->AttachFil[3]->position();
    const eng::Vec2 drawn = crossbow->ArcFil->GetPosition(1);
    EXPECT_NEAR((drawn - rest).Length(), (latch - rest).Length() * e, 0.05f);

    const int held = crossbow->CoolDownShoot;
    for (int t = 0; t < 40; ++t) {
        Release(hunter);
        EXPECT_EQ(crossbow->CoolDownShoot, held);
        EXPECT_FLOAT_EQ(crossbow->viseur->color.a, 0);
    }
    ASSERT_GT(crossbow->StartGame, 0);
    Push(hunter, {1, 0});
    EXPECT_EQ(crossbow->CoolDownShoot, held + 1) << "the charge goes on from where it was";
    EXPECT_GT(crossbow->viseur->color.a, 0);
}

TEST_F(CrossbowFixture, WithEveryBoltFlyingTheShotStillSoundsAndTheChargeStartsAgain) {
    Weightless();
    Step(game::WeaponController::kStartTicks);
    crossbow->TimeAbilityActive = 100000;
    while (!volley->FirstTime) Push(hunter, {1, 0});
    for (std::size_t k = 0; k < volley->bullets.size(); ++k) {
        volley->bullets[k]->gameObject()->SetActive(true);
        volley->bullets[k]->SetPosition({200 + 5 * static_cast<float>(k), 100});
        volley->bullets[k]->SetVelocity({});
    }
    crossbow->CoolDownShoot = 0;
    sounds->Clear();
    int restarts = 0, left = 0;
    for (int t = 0; t < 60; ++t) {
        const int counter = crossbow->CoolDownShoot;
        const auto before = Flying();
        Push(hunter, {1, 0});
        left += Left(before);
        restarts += crossbow->CoolDownShoot < counter;
    }
    EXPECT_EQ(left, 0);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(sounds->Count("attack"), 1) << "the due bolt sounds with no bolt to shoot";
}

TEST_F(CrossbowFixture, TheIndicatorShowsTheSpecialTheNextReleaseFires) {
    const game::WeaponData& data = *crossbow->weapData;
    Step(game::WeaponController::kStartTicks);
    std::set<int> fired;
    for (int use = 0; use < 12; ++use) {
        WaitReady(*crossbow);
        SCOPED_TRACE(use);
        const int shown = crossbow->AbilityActive;
        ASSERT_TRUE(shown == 0 || shown == 1);
        EXPECT_EQ(crossbow->sp->color, data.col[static_cast<std::size_t>(shown)]);
        eng::Log::Clear();
        Flick(hunter, {1, 0});
        EXPECT_TRUE(eng::Log::Contains("Ability Power =" + std::to_string(shown)));
        EXPECT_EQ(crossbow->TimeAbilityActive, data.Cooldown[static_cast<std::size_t>(shown)]);
        EXPECT_EQ(crossbow->sp->color, eng::Color(0.2f, 0.2f, 0.2f, 1));
        // Either special puts the crossbow in multishot mode.
        EXPECT_TRUE(crossbow->multishot);
        fired.insert(shown);
    }
    EXPECT_EQ(fired, (std::set<int>{0, 1}));
}

TEST_F(CrossbowFixture, MultishotLastsUntilAVolleyRunEnds) {
    Step(game::WeaponController::kStartTicks);
    crossbow->AbilityActive = 1;
    Flick(hunter, {1, 0});
    ASSERT_TRUE(crossbow->multishot);
    ASSERT_FALSE(volley->enabled()) << "the blast bolt is no volley";
    for (int t = 0; t < 150; ++t) Release(hunter);
    EXPECT_TRUE(crossbow->multishot) << "nothing ends it while no volley runs";
    // A volley: it starts at 0.3 of SHOT_TIME ticks of pushing and ends the mode with its run.
    int ticks = 0;
    while (!volley->enabled() && ticks < 100) {
        Push(hunter, {1, 0});
        ++ticks;
    }
    ASSERT_TRUE(volley->enabled());
    EXPECT_NEAR(ticks, crossbow->SHOT_TIME * 0.3f, 2);
    while (volley->enabled() && ticks++ < 400) Release(hunter);
    EXPECT_FALSE(crossbow->multishot);
    EXPECT_FLOAT_EQ(crossbow->reduce, 1);
}

class CrossbowShotTime : public weapons_test::WeaponsTest {};

TEST_F(CrossbowShotTime, ZeroOrLessIsRefusedWithALogLine) {
    for (int bad : {0, -10}) {
        SCOPED_TRACE(bad);
        eng::Log::Clear();
        auto* obj = world->Instantiate(game::kCrossbowTemplate);
        auto* cb = obj->GetComponent<game::CrossBowCont>();
        cb->SHOT_TIME = bad;
        const weapons_test::Fighter f = Enter({static_cast<float>(bad) * 2, 0}, 0, 0);
        cb->InitWeapon(f.pd->mainsR[0], 0, f.pd, 0, 0);
        EXPECT_EQ(
            weapons_test::LogLinesStartingWith("Crossbow SHOT_TIME refused: " + std::to_string(bad) + ","),
            1);
        EXPECT_EQ(cb->SHOT_TIME, static_cast<int>(game::ChargedShooter::kShotAt));
        EXPECT_TRUE(std::isfinite(cb->Spanned()));
        EXPECT_TRUE(std::isfinite(cb->viseur->color.a));
    }
}

}  // namespace
