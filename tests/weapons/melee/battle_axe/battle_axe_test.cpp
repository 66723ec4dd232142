// The battle axe: the draw of the next ability, the binding (the handle moved up to the fighter,
// the head hanging below the hand), the mirroring by the side of the aim, a hit with no aim, the
// cooldown a throw leaves when it is caught before or after its duration, the catch of an axe
// that cannot come back, and the shock wave that only the way out sets off.
#include "weapons/melee/battle_axe/battle_axe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle_axe_fixture.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/timers.h"

namespace {

using battle_axe_test::BattleAxeFixture;
using game::BattleAxedCont;
using game::BattleAxeLaunch;
namespace ba = game::battle_axe;
namespace bp = weapons_test::bp;

// ---- The draw ----

// How often each ability follows `used`, over many draws of a seeded source.
std::array<double, 3> Frequencies(int used, int draws) {
    eng::Random::Seed(7 + static_cast<std::uint64_t>(used));
    std::array<int, 3> seen{};
    for (int k = 0; k < draws; ++k) ++seen.at(static_cast<std::size_t>(BattleAxedCont::DrawNext(used)));
    return {seen[0] / double(draws), seen[1] / double(draws), seen[2] / double(draws)};
}

TEST(BattleAxeDraw, TheWindNeverTwiceAfterTheThrowTwoNinthsAfterTheHitAThird) {
    struct Case {
        int used;
        std::array<double, 3> odds;
    };
    const Case cases[] = {{ba::kHit, {1 / 3.0, 1 / 3.0, 1 / 3.0}},
                          {ba::kThrow, {7 / 18.0, 7 / 18.0, 2 / 9.0}},
                          {ba::kWind, {0.5, 0.5, 0}}};
    constexpr int kDraws = 36000;
    for (const Case& c : cases) {
        SCOPED_TRACE("after " + std::to_string(c.used));
        const auto got = Frequencies(c.used, kDraws);
        for (std::size_t n = 0; n < 3; ++n) EXPECT_NEAR(got[n], c.odds[n], 0.01) << "ability " << n;
    }
    EXPECT_EQ(Frequencies(ba::kWind, kDraws)[ba::kWind], 0) << "never the wind after the wind";
}

class BattleAxeTest : public BattleAxeFixture {};

// The first ready ability is drawn as the axe starts, shown on the blade and logged; each one is
// the first for some seed.
TEST_F(BattleAxeTest, TheFirstReadyAbilityIsDrawnShownAndLogged) {
    const auto& colours = game::BattleAxeAbilityColours().Colors;
    for (int ability : {ba::kHit, ba::kThrow, ba::kWind}) {
        SCOPED_TRACE(ability);
        eng::Log::Clear();
        StartFight(ability);
        EXPECT_EQ(axe->sp->color, colours[static_cast<std::size_t>(ability)]);
        EXPECT_EQ(weapons_test::LogLinesWith("colorAbility = " + std::to_string(ability)), 1);
    }
}

// On the tick the cooldown ends the next ability is drawn from the one fired, shown and logged;
// the blade is white while the cooldown runs.
TEST_F(BattleAxeTest, TheNextAbilityIsDrawnOnTheTickTheCooldownEnds) {
    StartFight(ba::kWind);
    Fire({1, 0});
    EXPECT_EQ(axe->sp->color, eng::Color::White());
    EXPECT_EQ(weapons_test::LogLinesWith("numAbility 2"), 1);
    while (axe->TimeAbilityActive > 1) Step();
    eng::Log::Clear();
    Step();
    ASSERT_EQ(axe->TimeAbilityActive, 0);
    EXPECT_NE(axe->AbilityActive, ba::kWind);
    EXPECT_EQ(weapons_test::LogLinesStartingWith("colorAbility = "), 1);
    EXPECT_EQ(axe->sp->color,
              game::BattleAxeAbilityColours().Colors[static_cast<std::size_t>(axe->AbilityActive)]);
    Step();
    EXPECT_EQ(weapons_test::LogLinesStartingWith("colorAbility = "), 1) << "once";
}

// ---- Binding ----

TEST_F(BattleAxeTest, BindingHangsTheHeadBelowTheHandAndMovesTheHandleToTheFighter) {
    StartFight(ba::kHit);
    eng::GameObject* handle = axe->hj->gameObject();
    EXPECT_EQ(handle->transform().parent(), &me.root->transform());
    EXPECT_EQ(handle->layer(), game::layers::kWeapon[0]);
    EXPECT_EQ(axe->hj->connectedBody(), me.pd->mainsR[0]);
    for (game::CollisionWeapon* part : {axe->colWeap, axe->colWeapManche}) {
        EXPECT_EQ(part->teamEffect, 0);
        EXPECT_EQ(part->PlayerBout2.get(), me.pd);
    }
    EXPECT_FLOAT_EQ(axe->colWeap->impact->forceMagnitude, BattleAxedCont::kImpactForce);
    for (game::teleportable* t : axe->tele) EXPECT_FALSE(t->enabled());
    EXPECT_FLOAT_EQ(axe->posXHj, axe->hj->anchor().x);

    // As bound, before anything moved it: the grip on the hand, the head 2.5 below.
    SetUp();
    me = Enter({-22, 0}, 0, 0);
    Weightless();
    axe = dynamic_cast<BattleAxedCont*>(ArmNumber(me, battle_axe_test::kBattleAxe, 0));
    const eng::Vec2 hand = me.pd->mainsR[0]->position();
    EXPECT_LT((axe->rbManche->position() - hand).Length(), 1e-3f);
    EXPECT_LT((axe->Rb->position() - (hand - eng::Vec2{0, BattleAxedCont::kHangDrop})).Length(), 1e-3f);
}

// ---- Mirroring ----

struct Mirrored {
    float anchorX, bladeY, spikeY, haftY;
    bool bladeFlipped, spikeFlipped, haftFlipped;
};

Mirrored MirrorState(const BattleAxedCont& a) {
    return {a.hj->anchor().x,
            a.sp->transform().localPosition().y,
            a.spSkin->transform().localPosition().y,
            a.spManche->transform().localPosition().y,
            a.sp->flipY,
            a.spSkin->flipY,
            a.spManche->flipX};
}

TEST_F(BattleAxeTest, ThePicturesAndGripMirrorToTheSideOfTheAimAndStayForAnAimStraightUp) {
    StartFight(ba::kHit);
    const float x = axe->posXHj, blade = axe->posSp, spike = axe->posspIndic, haft = axe->mancheSpPos;
    ASSERT_NE(x, 0);
    ASSERT_NE(blade, 0);
    const Mirrored right{x, blade, spike, haft, false, true, false};
    const Mirrored left{-x, -blade, -spike, -haft, true, false, true};
    struct Case {
        eng::Vec2 aim;
        Mirrored want;
    };
    const Case cases[] = {{{1, 0}, right}, {{0, 1}, right},      {{-0.3f, 0.9f}, left}, {{0, -1}, left},
                          {{0, 1}, left},  {{0.02f, -1}, right}, {{-1, 0}, left}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.aim.x) + ", " + std::to_string(c.aim.y));
        Push(me, c.aim);
        const Mirrored got = MirrorState(*axe);
        EXPECT_FLOAT_EQ(got.anchorX, c.want.anchorX);
        EXPECT_FLOAT_EQ(got.bladeY, c.want.bladeY);
        EXPECT_FLOAT_EQ(got.spikeY, c.want.spikeY);
        EXPECT_FLOAT_EQ(got.haftY, c.want.haftY);
        EXPECT_EQ(got.bladeFlipped, c.want.bladeFlipped);
        EXPECT_EQ(got.spikeFlipped, c.want.spikeFlipped);
        EXPECT_EQ(got.haftFlipped, c.want.haftFlipped);
        EXPECT_FLOAT_EQ(axe->spManche->transform().localPosition().x, axe->sp->transform().localPosition().x);
    }
}

// ---- The hit with no aim ----

// A hit fired with a zero ability aim pushes nothing: the axe moves exactly as in the same
// scene where the stick is let go with a finger still on it (nothing fires); its shock still
// shows at tick 22.
TEST_F(BattleAxeTest, AHitWithNoAimPushesNothingButItsShockStillShowsAtTick22) {
    const auto path = [this](bool fire) {
        StartFight(ba::kHit, {-22, 0}, 30);
        for (int k = 0; k < 12; ++k) Push(me, {1, 0});
        me.pd->direction = {};
        me.pd->dirPower = {};
        me.pd->JoystickTouch = !fire;
        std::vector<eng::Vec2> heads;
        std::vector<bool> shown;
        auto* hit = AbilityOf<game::BatteAxeHit>(ba::kHit);
        for (int k = 0; k <= 30; ++k) {
            Step();
            heads.push_back(axe->Rb->position());
            shown.push_back(hit->Flow && hit->Flow->activeSelf());
        }
        EXPECT_EQ(hit->enabled() || hit->FirstTime, fire);
        return std::pair{heads, shown};
    };
    const auto [still, none] = path(false);
    const auto [fired, shown] = path(true);
    for (std::size_t k = 0; k < still.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(fired[k].x, still[k].x, 1e-3f);
        EXPECT_NEAR(fired[k].y, still[k].y, 1e-3f);
        // The release tick fires; tick 1 of the run is the next one.
        const int tick = static_cast<int>(k);
        EXPECT_EQ(shown[k], tick >= game::BatteAxeHit::kShockTick);
        EXPECT_FALSE(none[k]);
    }
}

// ---- The throw ----

// Throws at `aim` with no enemy near and follows the throw to its catch (at most `limit` ticks).
struct ThrowRun {
    int caughtAt = 0;
    int cooldownAtCatch = 0;
};

class BattleAxeThrow : public BattleAxeFixture {
  protected:
    ThrowRun ThrowAndFollow(eng::Vec2 aim, int limit, const std::function<void()>& eachTick = {}) {
        Fire(aim);
        BattleAxeLaunch* launch = AbilityOf<BattleAxeLaunch>(ba::kThrow);
        EXPECT_TRUE(launch->Throw);
        ThrowRun r;
        for (int k = 1; k <= limit && launch->Throw; ++k) {
            if (eachTick) eachTick();
            Step();
            if (!launch->Throw) {
                r.caughtAt = k;
                r.cooldownAtCatch = axe->TimeAbilityActive;
            }
        }
        return r;
    }
};

// Caught before its duration, the cooldown runs from the data's; caught after, from about 50.
TEST_F(BattleAxeThrow, TheCooldownAtTheCatchIsTheDatasBeforeTheDurationAndAbout50After) {
    struct Case {
        int duration;
        bool caughtLate;
    };
    const auto& base = game::BattleAxeWeaponData();
    for (const Case c : {Case{200, false}, Case{30, true}, Case{5, true}}) {
        SCOPED_TRACE(c.duration);
        StartFight(ba::kThrow, {-22, 0}, 40);
        game::WeaponData data = base;
        data.ActiveDuration[ba::kThrow] = c.duration;
        data.Cooldown[ba::kThrow] = std::max(c.duration, base.Cooldown[ba::kThrow]);
        axe->weapData = &data;
        const ThrowRun r = ThrowAndFollow(eng::Vec2{1, 0.4f}.Normalized(), 400);
        ASSERT_GT(r.caughtAt, 0) << "caught";
        EXPECT_EQ(r.caughtAt > c.duration, c.caughtLate);
        if (c.caughtLate) {
            EXPECT_NEAR(r.cooldownAtCatch, BattleAxeLaunch::kHeldCooldown, 1);
        } else {
            EXPECT_EQ(r.cooldownAtCatch, data.Cooldown[ba::kThrow] - r.caughtAt);
        }
        // After the catch the cooldown runs down to the next ability.
        Step(r.cooldownAtCatch + 1);
        EXPECT_LE(axe->TimeAbilityActive, 0);
    }
}

// An axe that cannot come back (carried off to the far end of the arena every tick, as a portal
// would) is caught at once kCatchBound ticks after its duration: back in the hand, held as before.
TEST_F(BattleAxeThrow, AnAxeThatCannotComeBackIsCaughtAtOnceAfterTheBound) {
    StartFight(ba::kThrow, {-22, 0}, 40);
    const int duration = game::BattleAxeWeaponData().ActiveDuration[ba::kThrow];
    const eng::Vec2 faraway{50, 30};
    const ThrowRun r = ThrowAndFollow({1, 0}, 1000, [this, faraway] {
        axe->Rb->SetPosition(faraway);
        axe->rbManche->SetPosition(faraway + eng::Vec2{0, BattleAxedCont::kHangDrop});
        if (axe->TimeAbilityActive <= BattleAxeLaunch::kHeldCooldown + 1) {
            EXPECT_GE(axe->TimeAbilityActive, BattleAxeLaunch::kHeldCooldown - 1) << "held while out";
        }
    });
    EXPECT_EQ(r.caughtAt, duration + BattleAxeLaunch::kCatchBound);
    EXPECT_NEAR(r.cooldownAtCatch, BattleAxeLaunch::kHeldCooldown, 1);
    EXPECT_TRUE(axe->hj->enabled());
    const eng::Vec2 hand = me.pd->mainsR[0]->position();
    EXPECT_LT((axe->rbManche->position() - hand).Length(), 0.5f) << "in the hand";
    EXPECT_LT((axe->Rb->position() - hand).Length(), BattleAxedCont::kHangDrop + 0.5f);
    Step(3);
    EXPECT_FLOAT_EQ(axe->colWeap->DAMAGE, BattleAxeLaunch::kHeldHeadDamage);
    EXPECT_TRUE(axe->hj->useLimits());
    Step(BattleAxeLaunch::kHeldCooldown);
    EXPECT_LE(axe->TimeAbilityActive, 0) << "the cooldown ends: the axe is ready again";
    for (game::teleportable* t : axe->tele) EXPECT_FALSE(t->enabled());
}

// The shock wave goes off at the first contact on the way out, once; contacts while the axe is
// pulled back set off nothing.
TEST_F(BattleAxeThrow, TheShockWaveGoesOffOnceAndOnlyOnTheWayOut) {
    struct Case {
        const char* what;
        eng::Vec2 aim;
        bool wave;
    };
    const Case cases[] = {{"into the ground", eng::Vec2{0.5f, -1}.Normalized(), true},
                          {"up, then into the enemy on the way back", {0, 1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartFight(ba::kThrow, {-22, 0}, 30);
        BattleAxeLaunch* launch = nullptr;
        int shows = 0, shownAt = 0;
        bool was = false, movedEnemy = false;
        int tick = 0;
        ThrowAndFollow(c.aim, 400, [&] {
            ++tick;
            launch = AbilityOf<BattleAxeLaunch>(ba::kThrow);
            const bool on = launch->Flow && launch->Flow->activeSelf();
            if (on && !was) {
                ++shows;
                shownAt = tick;
                EXPECT_FALSE(launch->Return) << "on the way out";
            }
            was = on;
            // Once the pull has begun, the enemy is put in the axe's way.
            if (launch->Return && !movedEnemy) {
                movedEnemy = true;
                const eng::Vec2 to = axe->Rb->position() - foe.Body(bp::kChest)->position();
                for (auto* rb : foe.root->GetComponentsInChildren<eng::Rigidbody2D>())
                    rb->SetPosition(rb->position() + to);
            }
        });
        EXPECT_EQ(shows, c.wave ? 1 : 0);
        if (c.wave) {
            EXPECT_LT(shownAt, 10) << "at the first contact, soon after the throw";
        }
    }
}

}  // namespace
