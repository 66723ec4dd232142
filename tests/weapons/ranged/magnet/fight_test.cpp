// Scripted magnet fights in the test arena, one per power: an enemy dragged by the grab field; an
// enemy pulled in by the polarised field and, once the magnet touched it, pushed away; a launched
// head stuck on the wall for its field's life, then back in the hand. And portals carrying a
// flying magnet head and a thrown boomerang alone, their holders staying where they are.
#include <gtest/gtest.h>

#include <algorithm>

#include "magnet_fixture.h"
#include "weapons/ranged/boomerang/boomerang.h"
#include "weapons/ranged/portal_gun/portal_fixture.h"

namespace {

using magnet_test::MagnetTest;
namespace magnet = game::magnet;
namespace bp = weapons_test::bp;

float Gap(const weapons_test::Fighter& f, eng::Vec2 to) {
    return (f.Body(bp::kChest)->position() - to).Length();
}

TEST_F(MagnetTest, TheGrabFieldDragsAnEnemyToThePoles) {
    const weapons_test::Fighter enemy = Enter({-15, 0}, 1, 1);
    Step(5);
    const float startX = enemy.Body(bp::kChest)->position().x;
    const float health = enemy.Health();
    Fire(magnet::kGrab, {1, 0});
    float nearest = startX, held = 100;
    while (grab->enabled()) {
        Release(holder);
        nearest = std::min(nearest, enemy.Body(bp::kChest)->position().x);
        held = std::min(held, Gap(enemy, grab->PosGrab->position()));
    }
    EXPECT_LT(nearest, startX - 0.5f) << "the enemy was not dragged towards the holder";
    EXPECT_LT(held, 0.8f) << "never held at the grab point";
    EXPECT_LT(enemy.Health(), health);
    EXPECT_FLOAT_EQ(holder.Health(), 1);
}

TEST_F(MagnetTest, ThePolarisedFieldPullsAnEnemyInThenPushesItAway) {
    const weapons_test::Fighter enemy = Enter({-15, 0}, 1, 1);
    Step(5);
    Fire(magnet::kPolarise, {1, 0});
    const eng::Vec2 holderAt = holder.Body(bp::kChest)->position();
    const float start = Gap(enemy, holderAt);
    float nearest = start, farthest = 0;
    int flippedAt = -1;
    for (int t = 0; polarise->enabled(); ++t) {
        Release(holder);
        const float gap = Gap(enemy, holderAt);
        if (flippedAt < 0 && polarise->aef->forceMagnitude > 0) flippedAt = t;
        if (flippedAt < 0)
            nearest = std::min(nearest, gap);
        else
            farthest = std::max(farthest, gap);
    }
    ASSERT_GE(flippedAt, 0) << "the magnet never touched anything";
    EXPECT_LT(nearest, start - 0.5f) << "not pulled in";
    EXPECT_GT(farthest, nearest + 2) << "not pushed away";
}

class MagnetAtTheWall : public MagnetTest {
  protected:
    MagnetAtTheWall() { holderAt = {48, 0}; }
};

TEST_F(MagnetAtTheWall, TheLaunchedHeadSticksToTheWallThenComesBack) {
    Fire(magnet::kLaunch, eng::Vec2(1, 0.2f).Normalized());
    int stuckAt = -1, backAt = -1;
    eng::Vec2 stuck;
    float drift = 0;
    for (int t = 0; t < 300 && backAt < 0; ++t) {
        Release(holder);
        if (stuckAt < 0 && launch->Contact) {
            stuckAt = t;
            stuck = Body().position();
        }
        if (stuckAt >= 0 && launch->Flying()) drift = std::max(drift, (Body().position() - stuck).Length());
        if (!launch->Flying()) backAt = t;
    }
    ASSERT_GE(stuckAt, 0) << "the head never hit";
    EXPECT_GT(stuck.x, game::test_arena::kHalfWidth - 3) << "stuck short of the wall";
    EXPECT_LT(drift, 0.5f) << "the stuck head moved";
    EXPECT_NEAR(backAt, stuckAt + magnet::kHeadFieldTicks, 2);
    EXPECT_LT(GripGap(), 0.2f);
    Step(30);
    EXPECT_LT(GripGap(), 0.2f) << "it stays in the hand";
}

// A portal pair opened by a gunner far off; holders of a magnet and a boomerang throw through it.
class ThrownThroughPortals : public portal_test::PortalFixture {};

TEST_F(ThrownThroughPortals, AFlyingMagnetHeadAndAThrownBoomerangPassAlone) {
    Weightless();
    const struct {
        const char* what;
        int weapon;
        eng::Vec2 at;
        int slot;
    } cases[] = {
        {"magnet head", magnet_test::kMagnet, {-10, 0}, 1},
        {"boomerang", 8, {15, 0}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const weapons_test::Fighter holder = Enter(c.at, c.slot, 1);
        game::WeaponController* weapon = ArmNumber(holder, c.weapon, 1);
        ASSERT_NE(weapon, nullptr);
        auto* body = weapon->GetComponent<eng::Rigidbody2D>();
        Step();
        WaitReady(*weapon);
        if (auto* m = dynamic_cast<game::magnetCont*>(weapon)) m->AbilityActive = magnet::kLaunch;
        Flick(holder, {1, 0});
        ASSERT_FALSE(weapon->hj->enabled()) << "not thrown";
        const eng::Vec2 exit = c.at + eng::Vec2{0, 25};
        Open(body->position() + eng::Vec2{3.5f, 0}, exit);
        const eng::Vec2 holderAt = holder.Body(bp::kChest)->position();
        bool carried = false;
        for (int t = 0; t < 30 && !carried; ++t) {
            const eng::Vec2 before = body->position();
            Release(holder);
            carried = (body->position() - before).Length() > 10;
        }
        ASSERT_TRUE(carried) << "never went through";
        EXPECT_LT((body->position() - exit).Length(), 3) << "came out away from the other portal";
        EXPECT_LT((holder.Body(bp::kChest)->position() - holderAt).Length(), 1) << "the holder was dragged";
        ExpectWhole(holder);
        // Put the pair away for the next case.
        for (int k = 0; k < 2; ++k) PortalAt(k).gameObject()->SetActive(false);
    }
}

}  // namespace
