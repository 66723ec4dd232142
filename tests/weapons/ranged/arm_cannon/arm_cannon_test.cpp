// The arm cannon: the colour of the ability it holds and black while it cools down, the red
// laser's brace and shot, the green ball that is never stopped, and the plasma that sticks to the
// first body part it meets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "arm_cannon_fixture.h"
#include "fighter/fighter_blueprint.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/timers.h"

namespace {

using arm_cannon_test::ArmCannonFixture;
namespace bp = weapons_test::bp;

// Each of the fifteen uses checks the ready colour, fires with a flick, checks the black, then
// waits out the cooldown so that the next pass meets a newly drawn ability.
TEST_F(ArmCannonFixture, TheCannonShowsTheDrawnAbilitysColourAndBlackWhileItCools) {
    const game::ColorSheme& colours = *cannon->colSch;
    Step(game::WeaponController::kStartTicks);
    std::set<int> drawn;
    for (int use = 0; use < 15; ++use) {
        WaitReady(*cannon);
        SCOPED_TRACE(use);
        // Kept before the flick because the end of the cooldown draws a new number, while the
        // colour and the cooldown checked below belong to the ability that was fired.
        const int held = cannon->AbilityActive;
        ASSERT_TRUE(held >= 0 && held < 3);
        drawn.insert(held);
        // The ability's own colour, not the weapon data's.
        EXPECT_EQ(cannon->sp->color, colours.Colors[static_cast<std::size_t>(held)]);
        // Cleared on every use, so the single "colorAbility" line counted below can only be this
        // cooldown's draw.
        eng::Log::Clear();
        Flick(gunner, {1, 0});
        EXPECT_EQ(cannon->TimeAbilityActive, cannon->weapData->Cooldown[static_cast<std::size_t>(held)]);
        EXPECT_EQ(cannon->sp->color, eng::Color(0, 0, 0, 1));
        // The next draw comes when the cooldown ends, with its log line.
        while (cannon->TimeAbilityActive > 0) Release(gunner);
        EXPECT_EQ(weapons_test::LogLinesStartingWith("colorAbility = "), 1);
        EXPECT_TRUE(eng::Log::Contains("colorAbility = " + std::to_string(cannon->AbilityActive)));
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

// The laser comes on at tick 39 of a run. A run of 38 ends one tick too early and shows none, a
// run of 39 shows it on its last tick, and a longer run of 45 still shows it at 39.
TEST_F(ArmCannonFixture, ARedLaserShorterThanItsChargeOnlyBraces) {
    Step(2);
    struct Case {
        int duration;
        int laserTick;  // -1: no laser
    };
    for (const Case c : {Case{30, -1}, Case{38, -1}, Case{39, 39}, Case{45, 39}}) {
        SCOPED_TRACE(c.duration);
        // The ability is started directly, with no stick released, so the test sets the direction
        // itself.
        gunner.pd->dirPower = {1, 0};
        laser->activated(c.duration, gunner.pd, 0, 0);
        int fired = -1, ran = 0;
        // Counting from 1 makes t the number of the tick being run. The bound of 100 ends the loop
        // if the ability never switches itself off, and the count of ticks then fails.
        for (int t = 1; laser->enabled() && t < 100; ++t) {
            // The shot is the tick on which the laser object goes from inactive to active, so its
            // state is read on both sides of the step. The pointer can still be null before the
            // first one.
            const bool before = laser->Laser && laser->Laser->gameObject()->activeSelf();
            Step();
            ++ran;
            if (!before && laser->Laser->gameObject()->activeSelf() && fired < 0) fired = t;
        }
        EXPECT_EQ(ran, c.duration);
        EXPECT_EQ(fired, c.laserTick);
        // Left active, the laser would already be on when the next case starts, and its switching
        // on would go unseen.
        if (laser->Laser) laser->Laser->gameObject()->SetActive(false);
    }
}

// The brace, on three weightless bodies standing in for the gunner's body point, body and head:
// every tick of the charge each keeps two thirds of its velocity, and only during the charge.
TEST_F(ArmCannonFixture, TheBraceSlowsTheGunnerToTwoThirdsEveryTick) {
    Weightless();
    Step(2);
    eng::Rigidbody2D* stand[3] = {};
    for (int k = 0; k < 3; ++k) {
        auto* o = world->CreateObject("StandIn");
        o->transform().SetPosition({10.0f * static_cast<float>(k), 200, 0});
        stand[k] = o->AddComponent<eng::Rigidbody2D>();
        stand[k]->SetGravityScale(0);
    }
    Step();
    // The brace reaches the gunner through these three pointers. Free bodies take their place so
    // that no joint between body parts changes the velocities being compared.
    gunner.pd->AvanceCorps = stand[0];
    gunner.pd->rb2 = stand[1];
    gunner.pd->tete = stand[2];
    for (auto* b : stand) b->SetVelocity({30, -12});
    gunner.pd->dirPower = {1, 0};
    laser->activated(game::arm_cannon::kLaserTicks, gunner.pd, 0, 0);
    // Two ticks past the end of the run, to show that the velocity also stays as it is once the
    // ability is over.
    for (int t = 1; t <= game::arm_cannon::kLaserTicks + 2; ++t) {
        SCOPED_TRACE(t);
        eng::Vec2 before[3];
        for (int k = 0; k < 3; ++k) before[k] = stand[k]->velocity();
        Step();
        // Each tick is compared with the one before it, so rounding does not add up: {30, -12}
        // becomes {20, -8}, then about {13.3, -5.3}, and after the last brace tick nothing
        // changes.
        const bool bracing = t <= game::ArmCannonRedLaser::kBraceTicks;
        for (int k = 0; k < 3; ++k) {
            const eng::Vec2 want = bracing ? before[k] / 1.5f : before[k];
            EXPECT_NEAR(stand[k]->velocity().x, want.x, 1e-4f);
            EXPECT_NEAR(stand[k]->velocity().y, want.y, 1e-4f);
        }
    }
}

// The same ball is fired twice. The second impulse must add to the speed it still has; a ball
// stopped first would end with the kick alone.
TEST_F(ArmCannonFixture, AGreenBallStillFlyingIsNotStoppedBeforeItsNextImpulse) {
    Weightless();
    Step(2);
    gunner.pd->dirPower = {1, 0};
    green->activated(10, gunner.pd, 0, 0);
    eng::Rigidbody2D* ball = green->bullets[0].get();
    ASSERT_NE(ball, nullptr);
    Step();
    const eng::Vec2 first = ball->velocity();
    ASSERT_GT(first.x, 1);
    green->activated(10, gunner.pd, 0, 0);
    Step();
    // An impulse divided by the mass is the gain in speed. The constant is negative, and the minus
    // makes the kick positive, as the tolerance below needs.
    const float kick = -game::arm_cannon::kGreenSpeed / ball->mass();
    EXPECT_NEAR(ball->velocity().x, first.x + kick, 0.01f * kick);
}

class PlasmaTest : public weapons_test::WeaponsTest {
  protected:
    // Makes a plasma with no owner, floating high above the fighters. The step at the end already
    // uses up one tick of its flight, which tests that count ticks must include.
    game::plasma* Loose() {
        eng::GameObject* obj = world->Instantiate(game::kArmCannonPlasmaTemplate);
        obj->GetComponent<game::Effect>()->Init(nullptr, nullptr, 0);
        auto* rb = obj->GetComponent<eng::Rigidbody2D>();
        rb->SetGravityScale(0);
        rb->SetPosition({0, 300});
        Step();
        return obj->GetComponent<game::plasma>();
    }
    // Calls the contact handler directly, so a touch takes no tick and several can follow one
    // another on the same plasma in a chosen order.
    static void Touch(game::plasma& p, eng::GameObject& other) {
        eng::Collision2D c;
        c.gameObject = &other;
        c.rigidbody = other.GetComponent<eng::Rigidbody2D>();
        p.OnCollisionEnter2D(c);
    }
};

// A weapon or the ground neither holds the plasma nor uses up its one chance to stick; the first
// body part does, and a later one changes nothing.
TEST_F(PlasmaTest, ItSticksOnceAndOnlyToABodyPart) {
    const weapons_test::Fighter a = Enter({10, 0}, 1, 1), b = Enter({20, 0}, 2, 1);
    auto* shield = world->CreateObject("Shield");
    shield->SetTag("arme");
    shield->SetLayer(game::layers::kWeapon[1]);
    shield->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Static);
    auto* floor = world->CreateObject("Floor");
    floor->SetTag("sol");
    floor->SetLayer(game::layers::kMap);
    struct Case {
        const char* what;
        std::vector<eng::GameObject*> touches;
        eng::GameObject* stuckTo;
    };
    const Case cases[] = {
        {"a weapon alone", {shield}, nullptr},
        {"the ground alone", {floor}, nullptr},
        {"a weapon, then a body", {shield, a.Part(bp::kChest)}, a.Part(bp::kChest)},
        {"the ground, then a body", {floor, a.Part(bp::kLeg1)}, a.Part(bp::kLeg1)},
        {"a body, then another", {a.Part(bp::kHead), b.Part(bp::kChest)}, a.Part(bp::kHead)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::plasma* p = Loose();
        for (eng::GameObject* o : c.touches) Touch(*p, *o);
        EXPECT_EQ(p->Connect, c.stuckTo != nullptr);
        EXPECT_EQ(p->Joint->enabled(), c.stuckTo != nullptr);
        EXPECT_EQ(p->dit->enabled(), c.stuckTo != nullptr);
        if (c.stuckTo) {
            EXPECT_EQ(p->Joint->connectedBody(), c.stuckTo->GetComponent<eng::Rigidbody2D>());
        }
        world->Destroy(p->gameObject());
        Step();
    }
}

// Stuck or loose, the plasma ends by going inactive, after the fuse or after the flight time, and
// leaves its explosion active at the same spot.
TEST_F(PlasmaTest, ItExplodesWhereItEndsStuckOrNot) {
    const weapons_test::Fighter a = Enter({10, 0}, 1, 1);
    struct Case {
        bool stuck;
        int ticks;
    };
    for (const Case c :
         {Case{true, game::arm_cannon::kPlasmaFuse}, Case{false, game::arm_cannon::kPlasmaFlight}}) {
        SCOPED_TRACE(c.stuck);
        game::plasma* p = Loose();
        // A loose plasma has already flown one tick inside Loose, so its count starts at 1. The
        // fuse runs from the touch, so a stuck one starts again at 0.
        int t = 1;
        if (c.stuck) {
            Touch(*p, *a.Part(bp::kChest));
            t = 0;
        }
        while (p->gameObject()->activeSelf() && t < 500) {
            Step();
            ++t;
        }
        EXPECT_EQ(t, c.ticks);
        EXPECT_TRUE(p->explosion->activeSelf());
        EXPECT_LT(
            (eng::Vec2(p->explosion->transform().position()) - eng::Vec2(p->transform().position())).Length(),
            0.01f);
        // Also checked for the stuck case: going off must release the body it was attached to.
        EXPECT_FALSE(p->Connect);
        EXPECT_FALSE(p->Joint->enabled());
    }
}

// Going inactive is also how a plasma explodes, so one that was never initialised must be told
// apart when it is merely switched off.
TEST_F(PlasmaTest, APoolPuttingAFreshPlasmaAwayShowsNoExplosion) {
    eng::GameObject* obj = world->Instantiate(game::kArmCannonPlasmaTemplate);
    auto* p = obj->GetComponent<game::plasma>();
    obj->SetActive(false);
    Step();
    EXPECT_FALSE(p->explosion->activeSelf());
}

}  // namespace
