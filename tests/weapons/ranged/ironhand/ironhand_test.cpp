// The iron hand and the lantern: how each draws its next power, the hand's facing, the
// flamethrower's rhythm, the jet's thrust, and scripted fights of each power.
#include "weapons/ranged/ironhand/ironhand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/ranged/ironhand/ironhand_template.h"

namespace {

using game::IronHandAbilities;
using weapons_test::Fighter;

constexpr int kIronHand = 29;
constexpr int kLantern = 39;

class PowerHandTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        holder = Enter({-20, 0}, 0, 0);
    }
    // Arms the holder at index 0, the same index Fire later hands to activePower. The step gives
    // the new weapon one tick before a test reads its fields.
    game::PowerHandCont* ArmHolder(int number) {
        auto* c = static_cast<game::PowerHandCont*>(ArmNumber(holder, number, 0));
        Step();
        return c;
    }
    // Fires power p now, whatever was drawn.
    void Fire(game::PowerHandCont& c, int power, eng::Vec2 aim) {
        // The aim and the active power are both written before the power is played, so it starts
        // from these values and not from an earlier push or draw.
        holder.pd->dirPower = aim;
        c.AbilityActive = power;
        c.activePower(power, 0);
    }
    Fighter holder;
};

// Each weapon makes 20 seeds times 30 draws, 600 in all. Fixed seeds make the sequence the same on
// every run, so the limits below can't fail by chance from one run to the next.
TEST_F(PowerHandTest, TheLanternNeverOffersTheSamePowerTwiceTheIronHandMay) {
    struct Case {
        int weapon;
        bool mayRepeat;
    };
    for (const Case c : {Case{kLantern, false}, Case{kIronHand, true}}) {
        SCOPED_TRACE(c.weapon);
        const game::ColorSheme& colours =
            c.weapon == kIronHand ? game::IronHandColours() : game::LanternColours();
        int repeats = 0, draws = 0;
        std::vector<int> seen(3, 0);
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            eng::Random::Seed(seed);
            Fighter f = Enter({10, 0}, 1, 1);
            auto* cont = static_cast<game::PowerHandCont*>(ArmNumber(f, c.weapon, 1));
            Step();
            for (int k = 0; k < 30; ++k) {
                // Read before the step, because the draw made in that step overwrites
                // AbilityActive.
                const int last = cont->AbilityActive;
                cont->TimeAbilityActive = 1;  // the cooldown ends on the next tick
                Step();
                ++draws;
                repeats += cont->AbilityActive == last;
                seen[static_cast<std::size_t>(cont->AbilityActive)] += 1;
                // The indicator's colour has to follow the draw on the same tick.
                ASSERT_EQ(cont->sp->color, colours.Colors[static_cast<std::size_t>(cont->AbilityActive)]);
            }
            world->Destroy(f.root);
        }
        // With 600 draws the limit is 100, while a free draw among three powers should repeat
        // about 200 times, so there is wide room for chance. The lantern gets no such room: a
        // single repeat fails.
        if (c.mayRepeat)
            EXPECT_GT(repeats, draws / 6) << "a free draw repeats about one time in three";
        else
            EXPECT_EQ(repeats, 0);
        for (int n : seen) EXPECT_GT(n, draws / 6) << "every power comes up";
    }
}

TEST_F(PowerHandTest, TheIronHandFacesTheSideOfTheAimAndAReleasedStickTheNegativeOne) {
    auto* hand = static_cast<game::IronHandCont*>(ArmHolder(kIronHand));
    // A zero offset would equal its own mirror image, and the side checks below would then pass
    // whatever the hand did.
    ASSERT_NE(hand->posYHj, 0);
    ASSERT_NE(hand->posIndicY, 0);
    struct Case {
        eng::Vec2 aim;
        bool flipped;
    };
    // The two nearly upright aims bracket the switch: x of 0.06 still faces the positive side, x
    // of 0.05 already flips. A level aim to the left and a stick at rest both count as flipped.
    const Case cases[] = {{{1, 0}, false}, {{0.06f, 1}, false}, {{0.05f, 1}, true},
                          {{0, 0}, true},  {{-1, 0}, true},     {{0.7f, -0.7f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aim.x);
        // A zero aim stands for letting go, so it goes through Release and not through a push of
        // no length.
        if (c.aim == eng::Vec2{})
            Release(holder);
        else
            Push(holder, c.aim);
        const float s = c.flipped ? -1.0f : 1.0f;
        EXPECT_EQ(hand->spSkin->flipX, c.flipped);
        EXPECT_FLOAT_EQ(hand->hj->anchor().y, hand->posYHj * s);
        EXPECT_FLOAT_EQ(hand->sp->transform().localPosition().y, hand->posIndicY * s);
    }
}

TEST_F(PowerHandTest, TheFlameFiresOnEveryTenthRemainingTickAndStopsWithItsFlame) {
    Weightless();
    auto* hand = static_cast<game::IronHandCont*>(ArmHolder(kIronHand));
    auto* flame = static_cast<IronHandAbilities*>(hand->Abilities[0]);
    Fire(*hand, 0, {0, 1});
    ASSERT_TRUE(flame->obj[0] && flame->bullets[0]);
    // One pooled ball serves every shot, so this reference stays good through both runs.
    eng::Rigidbody2D& ball = *flame->bullets[0];
    const int run = game::IronHandWeaponData().ActiveDuration[0];
    std::vector<int> firedAt;
    for (int t = 0; t < run; ++t) {
        // Position and active state are taken before the step, since a shot fired while the ball
        // is still flying shows only as a jump of more than 2 units back to the hand. Ordinary
        // flight must stay below that distance per tick.
        const eng::Vec2 before = ball.position();
        const bool wasOn = ball.gameObject()->activeSelf();
        Step();
        // A new shot starts back at the hand.
        if (ball.gameObject()->activeSelf() && (!wasOn || (ball.position() - before).Length() > 2))
            firedAt.push_back(flame->time);
    }
    // The time left after the first step is run - 1, and a shot is due whenever it divides by ten,
    // zero included. A run of 35 ticks, for example, would fire at 30, 20, 10 and 0.
    std::vector<int> expected;
    for (int r = run - 1; r >= 0; --r)
        if (r % 10 == 0) expected.push_back(r);
    EXPECT_EQ(firedAt, expected);

    // Again, and the flame put out half way: the fireball goes with it at once.
    WaitReady(*hand);
    Fire(*hand, 0, {0, 1});
    // Any ten ticks in a row hold one firing tick, so twelve are enough for a ball to be out.
    Step(12);
    ASSERT_TRUE(ball.gameObject()->activeSelf());
    flame->obj[0]->SetActive(false);
    Step();
    EXPECT_FALSE(ball.gameObject()->activeSelf());
    Step(20);
    EXPECT_FALSE(ball.gameObject()->activeSelf()) << "no more shots";
}

// The jet pushes the owner's pelvis; here a free body stands in for it, so that only the jet's
// force moves it.
TEST_F(PowerHandTest, TheJetThrustsAgainstTheVerticalAimAndALevelAimGivesNone) {
    Weightless();
    gm->Gravity = false;
    auto* hand = static_cast<game::IronHandCont*>(ArmHolder(kIronHand));
    auto* jet = static_cast<IronHandAbilities*>(hand->Abilities[0]);
    auto* free = world->CreateObject("Free")->AddComponent<eng::Rigidbody2D>();
    // With unit mass and no gravity, the velocity gained is simply force times time.
    free->SetMass(1);
    free->SetGravityScale(0);
    eng::Rigidbody2D* pelvis = holder.pd->AvanceCorps;
    struct Case {
        float aimY;
        float thrust;  // the force's y
    };
    const float full = IronHandAbilities::kJetThrust;
    for (const Case c : {Case{0, 0}, Case{-1, full}, Case{1, -full}, Case{-0.5f, full * 0.5f}}) {
        SCOPED_TRACE(c.aimY);
        WaitReady(*hand);
        // The power is played with the real pelvis in place, and the free body is swapped in only
        // for the ticks that are measured. The body is shared by all cases, so its velocity is
        // cleared each time.
        holder.pd->AvanceCorps = pelvis;
        // The jet is fired with a level aim in every case, so the thrust expected below can come
        // only from the direction set on each tick.
        Fire(*hand, 1, {1, 0});
        holder.pd->AvanceCorps = free;
        free->SetVelocity({});
        const int ticks = 5;
        for (int t = 0; t < ticks; ++t) {
            holder.pd->direction = {std::sqrt(1 - c.aimY * c.aimY), c.aimY};
            holder.pd->JoystickTouch = true;
            Step();
        }
        ASSERT_TRUE(jet->obj[1]->activeSelf());
        // Five ticks of 0.02 s make 0.1 s: an aim of -0.5 gives half the full thrust and so a
        // speed of 0.05 times full. Sideways nothing may be gained, even when the aim is level.
        EXPECT_NEAR(free->velocity().y, c.thrust * 0.02f * ticks, 1e-3f * full);
        EXPECT_NEAR(free->velocity().x, 0, 1e-3f);
        // The pelvis goes back before the release, so the stick acts on the holder's own body
        // again.
        holder.pd->AvanceCorps = pelvis;
        Release(holder);
    }
}

// Two holders falling side by side, both aiming down: the one whose jet burns stays higher.
TEST_F(PowerHandTest, TheJetAimedDownLiftsItsHolder) {
    Fighter me = Enter({-30, 14}, 2, 2), twin = Enter({-10, 14}, 3, 2);
    auto* hand = static_cast<game::IronHandCont*>(ArmNumber(me, kIronHand, 2));
    // The twin carries the same weapon and gets the same stick input, which leaves the burning jet
    // as the only intended difference between the two falls.
    ArmNumber(twin, kIronHand, 2);
    Step(2);
    me.pd->dirPower = {0, -1};
    hand->AbilityActive = 1;
    hand->activePower(1, 2);
    for (int t = 0; t < 30; ++t) {
        me.pd->direction = twin.pd->direction = {0, -1};
        me.pd->JoystickTouch = twin.pd->JoystickTouch = true;
        Step();
    }
    const float mine = me.pd->AvanceCorps->position().y, theirs = twin.pd->AvanceCorps->position().y;
    EXPECT_GT(mine, theirs + 2) << "lifted against its twin";
}

// An enemy ahead of each holder: the flamethrower and the laser of the iron hand, the fire shot,
// the wisp and the laser of the lantern each hurt it.
TEST_F(PowerHandTest, EachPowerDoesWhatItSaysInAFight) {
    // The iron hand's power 1, the jet, is left out here, as the two tests above judge it by
    // movement.
    struct Case {
        const char* what;
        int weapon;
        int power;
    };
    const Case cases[] = {{"flamethrower", kIronHand, 0},
                          {"laser", kIronHand, 2},
                          {"fire shot", kLantern, 0},
                          {"wisp", kLantern, 1},
                          {"laser", kLantern, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fighter me = Enter({-40, 0}, 2, 2);
        // Power 1, the wisp, starts 1.5 units from its enemy; the others start 4 units away.
        Fighter enemy = Enter(c.power == 1 ? eng::Vec2{-38.5f, 0} : eng::Vec2{-36, 0}, 3, 3);
        auto* cont = static_cast<game::PowerHandCont*>(ArmNumber(me, c.weapon, 2));
        Step(game::WeaponController::kStartTicks);
        // The aim is worked out afresh on each tick because both fighters can move, and the hand
        // needs some ticks to swing round to it.
        for (int t = 0; t < 20; ++t) {
            const eng::Vec2 to = enemy.pd->corpsR->position() - cont->Rb->position();
            Push(me, to.Normalized());
        }
        me.pd->dirPower = (enemy.pd->corpsR->position() - cont->Rb->position()).Normalized();
        // Replaces whatever was drawn just before the release plays it; a running cooldown
        // afterwards shows that the power was really played.
        cont->AbilityActive = c.power;
        Release(me);
        ASSERT_GT(cont->TimeAbilityActive, 0);
        for (int t = 0; t < 60; ++t) {
            const eng::Vec2 to = enemy.pd->corpsR->position() - cont->Rb->position();
            // Keeps the stick on the enemy after the release, for powers that go on following the
            // aim while they last.
            me.pd->direction = to.Normalized();
            me.pd->JoystickTouch = true;
            Step();
        }
        EXPECT_LT(enemy.Health(), 1);
        EXPECT_FLOAT_EQ(me.Health(), 1);
        world->Destroy(me.root);
        world->Destroy(enemy.root);
        Step();
    }
}

}  // namespace
