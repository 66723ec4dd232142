// The flail tick by tick: a fighter floating far from everything, its own movement switched off,
// so that the change of its momentum (the ball included) is exactly what the flail gave it from
// outside; joints, the chain among them, only pass momentum around.
#include "weapons/melee/flail/flail.h"

#include <gtest/gtest.h>

#include <string>

#include "fighter/char_hp.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/flail/flail_template.h"

namespace {

namespace layers = game::layers;
constexpr float kStep = 0.02f;

class FlailTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        Weightless();
        me = Spawn({0, 200}, 0, 1);
        template_ = world->Instantiate(game::kFlailTemplate, me.root);
        placed = template_->transform().position();
        flail = template_->GetComponent<game::FlailCont>();
        flail->InitWeapon(me.pd->mainsR[0], 0, me.pd, 1, 0);
        blow = flail->exploseFlail;
        Step(game::WeaponController::kStartTicks);
        // Its movement along the aim and its own gravity would hide what the flail does.
        me.pd->SetEnabled(false);
    }
    // Fires a run of `duration` ticks along aim, the stick at the centre.
    void Fire(int duration, eng::Vec2 aim = {1, 0}) {
        data = {{duration}, {1000}, {eng::Color::White()}};
        flail->weapData = &data;
        me.pd->dirPower = aim;
        me.pd->direction = {};
        flail->activePower(0, 1);
    }
    eng::Vec2 Tick() {
        const eng::Vec2 before = me.Momentum();
        Step();
        return me.Momentum() - before;
    }
    bool Frozen() const { return flail->rb->constraints() == eng::FreezeAll; }
    bool Exploding() const {
        return blow->explose1 && blow->explose1->activeSelf() && blow->explose2 &&
               blow->explose2->activeSelf();
    }
    // The ball put at `offset` from the fighter's body, the body left where it is.
    void BallAt(eng::Vec2 offset) {
        flail->rb->SetPosition(me.pd->AvanceCorps->position() + offset);
        flail->rb->SetVelocity({});
    }

    weapons_test::Fighter me;
    eng::GameObject* template_ = nullptr;
    eng::Vec3 placed{};
    game::FlailCont* flail = nullptr;
    game::FlailExplosion* blow = nullptr;
    game::WeaponData data;
};

TEST_F(FlailTest, BindingTiesTheBallWhereTheTemplateHungIt) {
    SetUp();
    EXPECT_EQ(flail->dj->connectedBody(), me.pd->mainsR[0]);
    EXPECT_EQ(flail->gameObject()->layer(), layers::kWeapon[1]);
    for (auto* spike : flail->Pic) EXPECT_EQ(spike->gameObject()->layer(), layers::kWeapon[1]);
    EXPECT_FLOAT_EQ(flail->colWeap->impact->forceMagnitude, game::FlailCont::kImpactForce);
    EXPECT_FLOAT_EQ(flail->colWeap->impact->GetComponent<eng::CircleCollider2D>()->radius(),
                    game::FlailCont::kImpactRadius);
    // Bound far from the hand, the ball is not brought to it.
    WeaponsTest::SetUp();
    const weapons_test::Fighter other = Spawn({5, 0}, 0, 0);
    auto* obj = world->Instantiate(game::kFlailTemplate, other.root);
    const eng::Vec2 at = obj->transform().position();
    obj->GetComponent<game::FlailCont>()->InitWeapon(other.pd->mainsR[0], 0, other.pd, 0, 0);
    EXPECT_LT(eng::Vec2::Distance(obj->GetComponent<game::FlailCont>()->rb->position(), at), 1e-4f);
    EXPECT_GT(eng::Vec2::Distance(at, other.pd->mainsR[0]->position()), 1.0f);
}

// Beyond a squared distance of 60 from the fighter's body, the ball pulls the body towards it with
// a force 70 times the distance between them; nearer, not at all.
TEST_F(FlailTest, TheLeashPullsOnlyBeyondItsThresholdAndGrowsWithTheDistance) {
    struct Case {
        float distance;
        bool pulls;
    };
    for (const Case c : {Case{5, false}, Case{7.74f, false}, Case{7.76f, true}, Case{10, true}}) {
        SCOPED_TRACE("distance " + std::to_string(c.distance));
        SetUp();
        const eng::Vec2 offset = eng::Vec2{1, 0.5f}.Normalized() * c.distance;
        BallAt(offset);
        const eng::Vec2 dp = Tick();
        EXPECT_NEAR(flail->distyoyo, c.distance * c.distance, 0.05f);
        const eng::Vec2 pull = c.pulls ? offset * (game::FlailCont::kLeashPull * kStep) : eng::Vec2{};
        EXPECT_NEAR(dp.x, pull.x, 1e-2f);
        EXPECT_NEAR(dp.y, pull.y, 1e-2f);
    }
}

// A clash with a weapon slows the ball by 1.3 at once, then by 1.4 on each of the next three
// ticks; a second clash within those ticks starts the three over.
TEST_F(FlailTest, AClashSlowsTheBallForThreeTicksAndASecondClashRestartsTheCount) {
    struct Case {
        const char* what;
        int secondAt;  // tick of a second clash, 0 for none
        int slowTicks;
    };
    for (const Case c : {Case{"one clash", 0, 3}, Case{"a second one on tick 2", 2, 5}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        BallAt({0.5f, 0.5f});
        eng::GameObject* blade = world->CreateObject("Blade");
        blade->SetTag("arme");
        eng::Collision2D clash;
        clash.gameObject = blade;
        flail->rb->SetVelocity({8, 0});
        flail->OnCollisionEnter2D(clash);
        float v = 8 / game::FlailCont::kClashSlow;
        EXPECT_NEAR(flail->rb->velocity().x, v, 1e-3f);
        for (int k = 1; k <= c.slowTicks + 2; ++k) {
            SCOPED_TRACE("tick " + std::to_string(k));
            Step();
            if (k <= c.slowTicks) v /= game::FlailCont::kSlowDown;
            EXPECT_NEAR(flail->rb->velocity().x, v, 2e-2f);
            if (k == c.secondAt) {
                flail->OnCollisionEnter2D(clash);
                v /= game::FlailCont::kClashSlow;
            }
        }
    }
    // Anything else it meets leaves it alone.
    SetUp();
    BallAt({0.5f, 0.5f});
    eng::Collision2D ground;
    ground.gameObject = world->CreateObject("Ground");
    ground.gameObject->SetTag("sol");
    flail->rb->SetVelocity({8, 0});
    flail->OnCollisionEnter2D(ground);
    EXPECT_EQ(flail->stopCounter, 0);
    EXPECT_NEAR(flail->rb->velocity().x, 8, 1e-3f);
}

// The run by its length: the ball is pushed for up to 5 ticks; on the fifth both explosions show
// and the ball is frozen, until the 50th tick or, for a shorter run, the run's last tick lets it go.
// A run of less than 5 ticks never explodes.
TEST_F(FlailTest, PushExplodeFreezeAndReleaseByTheRunsLength) {
    struct Case {
        int duration;
        bool explodes;
        int releasedAfter;  // the last tick the ball is held after; 0 when never held
    };
    const Case cases[] = {{1, false, 0},  {4, false, 0},  {5, true, 0},
                          {20, true, 19}, {50, true, 49}, {70, true, 49}};
    const eng::Vec2 aim = eng::Vec2{1, 1}.Normalized();
    for (const auto& c : cases) {
        SCOPED_TRACE("duration " + std::to_string(c.duration));
        SetUp();
        BallAt({0.5f, 0.5f});
        Fire(c.duration, aim);
        eng::Vec2 heldAt;
        for (int k = 1; k <= std::max(c.duration, 1) + 2; ++k) {
            SCOPED_TRACE("tick " + std::to_string(k));
            const eng::Vec2 dp = Tick();
            if (k < 5 && k <= c.duration) {
                const eng::Vec2 push = aim * (flail->exploseFlail->SpeedBeforeExplose * kStep);
                EXPECT_NEAR(dp.x, push.x, 1e-2f) << "pushed along the aim";
                EXPECT_NEAR(dp.y, push.y, 1e-2f);
            }
            if (k == 5) {
                EXPECT_EQ(Exploding(), c.explodes);
                heldAt = flail->rb->position();
            }
            const bool held = c.releasedAfter > 0 && k >= 5 && k <= c.releasedAfter;
            EXPECT_EQ(Frozen(), held);
            if (held) {
                // Frozen where it exploded, the aim pushing it or not.
                me.pd->direction = {-1, 0};
                EXPECT_LT(eng::Vec2::Distance(flail->rb->position(), heldAt), 1e-2f);
            }
        }
        EXPECT_FALSE(blow->enabled());
        EXPECT_EQ(flail->rb->constraints(), eng::FreezeNone) << "never left frozen";
        if (!c.explodes) {
            EXPECT_FALSE(blow->explose1) << "nothing made";
        }
    }
}

TEST_F(FlailTest, TheExplosionsAreMadeOnceAtTheBallInTheTeamsColours) {
    Fire(60);
    Step(5);
    ASSERT_TRUE(Exploding());
    eng::GameObject* first = blow->explose1.get();
    eng::GameObject* second = blow->explose2.get();
    for (eng::GameObject* e : {first, second}) {
        EXPECT_EQ(e->transform().parent(), &flail->transform());
        EXPECT_EQ(e->transform().localPosition(), eng::Vec3{});
        EXPECT_EQ(e->layer(), layers::kAbility[1]);
    }
    EXPECT_EQ(first->name(), game::kFlailBlastTemplate);
    EXPECT_EQ(second->name(), game::kFlailShockTemplate);
    // They end themselves; the next run shows the same two again.
    Step(game::flail::kBlastTicks);
    EXPECT_FALSE(first->activeSelf() || second->activeSelf());
    Step(60);
    Fire(60);
    Step(5);
    EXPECT_TRUE(Exploding());
    EXPECT_EQ(blow->explose1.get(), first);
    EXPECT_EQ(blow->explose2.get(), second);
}

// The chain runs from the ball to the hand after every frame; it is hidden for good once the
// owner's health is below zero, not at zero.
TEST_F(FlailTest, TheChainFollowsTheBallAndTheHandAndGoesBelowZeroHealth) {
    Step();
    ASSERT_NE(flail->filDuYoyo, nullptr);
    EXPECT_EQ(eng::Vec2(flail->filDuYoyo->GetPosition(0)), eng::Vec2(flail->transform().position()));
    EXPECT_EQ(eng::Vec2(flail->filDuYoyo->GetPosition(1)),
              eng::Vec2(me.pd->mainsR[0]->transform().position()));
    me.pd->CharData->Hp = 0;
    Step();
    EXPECT_TRUE(flail->filDuYoyo->gameObject()->activeSelf());
    me.pd->CharData->Hp = -0.01f;
    Step();
    EXPECT_FALSE(flail->filDuYoyo->gameObject()->activeSelf());
    me.pd->CharData->Hp = 1;
    Step();
    EXPECT_FALSE(flail->filDuYoyo->gameObject()->activeSelf());
}

TEST_F(FlailTest, TheIndicatorIsGreyWhileCoolingAndTakesTheReadyColourWhenItEnds) {
    Fire(60);
    const int cooldown = data.Cooldown[0];
    for (int k = 1; k < cooldown; ++k) {
        flail->sp->color = eng::Color::White();  // something else painted it
        Step();
        ASSERT_EQ(flail->sp->color, eng::Color(0.2f, 0.2f, 0.2f, 1)) << "tick " << k;
    }
    Step();
    EXPECT_EQ(flail->sp->color, data.col[0]);
}

}  // namespace
