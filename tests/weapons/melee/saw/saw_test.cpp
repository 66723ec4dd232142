// The circular saw's motor, growth and ride, tick by tick: a fighter floating far from
// everything with its own movement off, the disc handed stand-in contact reports to show what
// starts, extends and stops a ride.
#include "weapons/melee/saw/saw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/equilibre.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/saw/saw_template.h"

namespace {

namespace layers = game::layers;

// Runs after every component made before it (the fighter and its saw) and before the physics
// step: it sees the velocities the ride set in the tick, before the joints share them out.
class AfterSaw : public eng::Behaviour<AfterSaw> {
  public:
    const game::PlayerDirection* pd = nullptr;
    const game::CircularSawCont* saw = nullptr;
    eng::Vec2 body, front, disc;

  protected:
    void FixedUpdate() override {
        body = pd->corpsR->velocity();
        front = pd->AvanceCorps->velocity();
        disc = saw->Rb->velocity();
    }
};

class SawTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        Weightless();
        me = Spawn({0, 200}, 0, 1);
        saw = dynamic_cast<game::CircularSawCont*>(ArmNumber(me, 18, 1));
        ASSERT_NE(saw, nullptr);
        grow = saw->GetComponent<game::CircularSawGrow>();
        Step(game::WeaponController::kStartTicks);
        me.pd->SetEnabled(false);
    }

    void Fire(eng::Vec2 aim, int duration) {
        data = {{duration}, {1000}, {eng::Color::White()}};
        saw->weapData = &data;
        me.pd->direction = {};
        me.pd->dirPower = aim;
        saw->activePower(0, 1);
    }
    // A contact of the disc with a new object of that tag, the surface's normal n at its point.
    void Touch(const char* tag, eng::Vec2 n = {0, 1}) {
        eng::Collision2D c = ContactWith(tag, std::string(tag) == "arme" ? layers::kWeapon[0] : layers::kMap);
        c.contacts.push_back({.point = saw->Rb->position(), .normal = n});
        grow->OnCollisionEnter2D(c);
    }
    eng::Vec2 Scale(const eng::Transform& t) const { return t.localScale(); }
    bool BalanceOn() const { return me.pd->corps[0]->enabled() && me.pd->corps[1]->enabled(); }

    weapons_test::Fighter me;
    game::CircularSawCont* saw = nullptr;
    game::CircularSawGrow* grow = nullptr;
    game::WeaponData data;
};

// Right turns the disc forwards and shows it flipped, left backwards and unflipped; an aim within
// 0.1 of upright changes neither.
TEST_F(SawTest, TheMotorAndTheFlipFollowTheSideOfTheAim) {
    struct Case {
        float x;
        float speed;
        bool flip;
    };
    const std::vector<Case> cases = {{0.5f, 1000, true},    {0.1f, 1000, true},    {0, 1000, true},
                                     {-0.5f, -1000, false}, {-0.1f, -1000, false}, {0.05f, -1000, false},
                                     {0.11f, 1000, true}};
    for (const Case& c : cases) {
        me.pd->direction = {c.x, 0};
        Step();
        EXPECT_FLOAT_EQ(saw->hjRot->motor().motorSpeed, c.speed) << c.x;
        EXPECT_EQ(saw->sp->flipX, c.flip) << c.x;
    }
}

// Grown by 1.2 (disc and teeth), the disc's collider at radius 1 and the saw on its team's
// ability layer for the run; at its end the sizes are divided back, the collider is 0.63 again,
// the disc dark grey and the balance back on. The handle is cyan until then, dark blue once fired.
TEST_F(SawTest, TheRunGrowsTheDiscAndItsEndGivesTheSizesBack) {
    const eng::Vec2 disc = Scale(saw->Rb->transform()), tooth = Scale(saw->scie[0]->transform());
    EXPECT_EQ(saw->sp->color, eng::Color::White());
    EXPECT_EQ(saw->spManche->color, game::CircularSawCont::kHandleReady);
    Fire({0, -1}, 20);
    EXPECT_NEAR(Scale(saw->Rb->transform()).x, disc.x * 1.2f, 1e-5f);
    EXPECT_NEAR(Scale(saw->Rb->transform()).y, disc.y * 1.2f, 1e-5f);
    EXPECT_NEAR(Scale(saw->scie[0]->transform()).x, tooth.x * 1.2f, 1e-5f);
    EXPECT_FLOAT_EQ(grow->cc->radius(), 1);
    EXPECT_EQ(saw->gameObject()->layer(), layers::kAbility[1]);
    EXPECT_EQ(saw->sp->color, eng::Color(0, 1, 1, 1));
    EXPECT_EQ(saw->spManche->color, game::CircularSawCont::kHandleUsed);
    EXPECT_TRUE(grow->AimsDown());
    EXPECT_FALSE(BalanceOn()) << "an aim straight down lets the balance go";
    Step(20);
    EXPECT_FALSE(grow->enabled());
    EXPECT_NEAR(Scale(saw->Rb->transform()).x, disc.x, 1e-5f);
    EXPECT_NEAR(Scale(saw->scie[0]->transform()).y, tooth.y, 1e-5f);
    EXPECT_FLOAT_EQ(grow->cc->radius(), 0.63f);
    EXPECT_EQ(saw->gameObject()->layer(), layers::kWeapon[1]);
    EXPECT_EQ(saw->sp->color, eng::Color(0.2f, 0.2f, 0.2f, 1));
    EXPECT_TRUE(BalanceOn());
}

// Only an aim within 45 degrees of straight down lets the balance go at the start.
TEST_F(SawTest, TheBalanceGoesForAnAimNearlyStraightDown) {
    struct Case {
        eng::Vec2 aim;
        bool goes;
    };
    for (const Case& c : std::vector<Case>{{{0, -1}, true},
                                           {{0.9f, -1}, true},
                                           {{-0.9f, -1}, true},
                                           {{1, -0.9f}, false},
                                           {{1, 0}, false},
                                           {{0, 1}, false},
                                           {{0, 0}, false}}) {
        SetUp();
        Fire(c.aim, 20);
        EXPECT_EQ(BalanceOn(), !c.goes) << c.aim.x << "," << c.aim.y;
    }
}

// A surface contact starts a ride of 40 ticks, a further one adds 40 to a fifth of the ticks left;
// a weapon stops it and the next surface starts afresh. Walls and bouncy surfaces count too.
TEST_F(SawTest, SurfacesStartAndExtendTheRideAndAWeaponStopsIt) {
    Fire({0.6f, 0.8f}, 200);
    Touch("sol");
    EXPECT_EQ(saw->secondControl, 40);
    EXPECT_FALSE(BalanceOn());
    Step(10);
    EXPECT_EQ(saw->secondControl, 30);
    Touch("mur", {1, 0});
    EXPECT_EQ(saw->secondControl, 46);
    Touch("arme");
    EXPECT_EQ(saw->secondControl, 0);
    Touch("rebond");
    EXPECT_EQ(saw->secondControl, 40);
    // A report without a point has no surface: nothing changes.
    eng::Collision2D bare = ContactWith("sol", layers::kMap);
    grow->OnCollisionEnter2D(bare);
    EXPECT_EQ(saw->secondControl, 40);
    // Outside a run a contact does nothing.
    Step(200);
    Touch("sol");
    EXPECT_EQ(saw->secondControl, 0);
}

// The ride goes along the surface towards the side of the aim: reversed when the counter-clockwise
// quarter turn of the normal is 90 degrees or more from it, never for a zero aim.
TEST_F(SawTest, TheRideGoesAlongTheSurfaceTowardsTheAim) {
    struct Case {
        eng::Vec2 n, aim, want;
    };
    const std::vector<Case> cases = {
        {{0, 1}, {0.6f, 0.8f}, {0.8f, 0}}, {{0, 1}, {-0.6f, 0.8f}, {-0.8f, 0}},
        {{0, 1}, {0, 1}, {0.8f, 0}},       {{0, 1}, {0, 0}, {-0.8f, 0}},
        {{1, 0}, {0, 1}, {0, 0.8f}},       {{1, 0}, {0.3f, -1}, {0, -0.8f}},
    };
    for (const Case& c : cases) {
        const eng::Vec2 d = game::CircularSawGrow::RideDirection(c.n, c.aim);
        EXPECT_NEAR(d.x, c.want.x, 1e-5f) << c.aim.x << "," << c.aim.y;
        EXPECT_NEAR(d.y, c.want.y, 1e-5f) << c.aim.x << "," << c.aim.y;
    }
}

// While 16 or more ride ticks are left the bodies' velocities are set along the ride (the torso
// 30, the front body -5, the disc 40 times the ride direction); below that they are pushed by
// forces instead.
TEST_F(SawTest, TheRideSetsVelocitiesThenPushes) {
    auto* probe = world->CreateObject("Probe")->AddComponent<AfterSaw>();
    probe->pd = me.pd;
    probe->saw = saw;
    Fire({0.6f, 0.8f}, 200);
    Touch("sol");
    for (int k = 1; k <= 40; ++k) {
        SCOPED_TRACE("ride tick " + std::to_string(k));
        Step();
        EXPECT_EQ(saw->secondControl, 40 - k);
        const bool set = saw->secondControl >= 16;
        const auto at = [](eng::Vec2 v, eng::Vec2 want) { return eng::Vec2::Distance(v, want) < 1e-4f; };
        EXPECT_EQ(at(probe->body, {24, 0}), set) << probe->body.x << "," << probe->body.y;
        EXPECT_EQ(at(probe->front, {-4, 0}), set) << probe->front.x << "," << probe->front.y;
        EXPECT_EQ(at(probe->disc, {32, 0}), set) << probe->disc.x << "," << probe->disc.y;
    }
    EXPECT_EQ(saw->secondControl, 0);
}

// Over the run's first ticks, while 130 or more are left, the handle is pushed along the ride
// (4 per tick); a run of 130 ticks or less gets no push at all.
TEST_F(SawTest, OnlyARunLongerThan130TicksPushesTheHandle) {
    for (int duration : {120, 130, 131, 135}) {
        SCOPED_TRACE("duration " + std::to_string(duration));
        SetUp();
        Fire({0.6f, 0.8f}, duration);
        // A surface gives the ride's direction; a weapon then stops the ride itself.
        Touch("sol");
        Touch("arme");
        for (int k = 1; k <= 8; ++k) {
            const eng::Vec2 before = me.Momentum();
            Step();
            const eng::Vec2 dp = me.Momentum() - before;
            const bool pushed = duration - k >= 130;
            EXPECT_NEAR(dp.x, pushed ? 0.8f * 4 : 0, 1e-3f) << "tick " << k;
        }
    }
}

}  // namespace
