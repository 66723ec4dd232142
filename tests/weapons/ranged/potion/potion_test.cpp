// The potion: the punches of the giant potion and the holder's balance through them, the giant's
// growth, the potion bombs' fuse and size, the power draw and the label, and both powers hurting an
// enemy in scripted fights.
#include "weapons/ranged/potion/potion.h"

#include <gtest/gtest.h>

#include <set>

#include "fighter/equilibre.h"
#include "fighter/pied.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/ranged/potion/potion_template.h"

namespace {

using weapons_test::Fighter;
namespace bp = game::blueprint;

constexpr int kPotion = 35;

class PotionTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        me = Enter({-20, 0}, 0, 0);
        cont = static_cast<game::PotionCont*>(ArmNumber(me, kPotion, 0));
        ASSERT_NE(cont, nullptr);
        giant = cont->GetComponent<game::PotionGeant>();
        bombs = cont->GetComponent<game::InstantReUsed>();
        ASSERT_TRUE(giant && bombs);
        Step();
    }

    // The holder's two feet and two balance components all on (1), all off (0), or mixed (-1).
    int Balance() const {
        int on = 0;
        for (std::size_t k = 0; k < 2; ++k) on += me.pd->pieds[k]->enabled() + me.pd->corps[k]->enabled();
        return on == 4 ? 1 : (on == 0 ? 0 : -1);
    }

    // Waits until ready, makes `power` the one drawn and flicks the stick along aim.
    void Use(int power, eng::Vec2 aim) {
        WaitReady(*cont);
        cont->AbilityActive = power;
        Flick(me, aim);
    }

    float HeadScale() const { return me.Part(bp::kHead)->transform().localScale().x; }

    Fighter me;
    game::PotionCont* cont = nullptr;
    game::PotionGeant* giant = nullptr;
    game::InstantReUsed* bombs = nullptr;
};

TEST_F(PotionTest, EachPunchWindsUpForFourTicksThenDrivesOnWithTheBalanceOffFromTick5To20) {
    Weightless();
    me.pd->dirPower = {1, 0};
    giant->activated(60, me.pd, 0, 0);
    const eng::Vec2 aim = me.pd->dirPower;
    eng::Vec2 was = giant->rbPotion->position();
    float back = 0, forth = 0;
    for (int t = 1; t <= 45; ++t) {
        SCOPED_TRACE(t);
        Step();
        const int inPunch = (t - 1) % 20 + 1;
        EXPECT_EQ(giant->punchTime, inPunch % 20);
        // Off from the drive's first tick to the punch's last, on again on its last.
        EXPECT_EQ(Balance(), inPunch >= 5 && inPunch < 20 ? 0 : 1);
        const eng::Vec2 now = giant->rbPotion->position();
        // The move asked on a tick is carried out in the next step.
        const int moved = (t - 2 + 20) % 20 + 1;
        (moved <= 4 ? back : forth) += eng::Vec2::Dot(now - was, aim);
        was = now;
    }
    EXPECT_LT(back, 0) << "the wind-up pulls the flask back";
    EXPECT_GT(forth, 0) << "the drive sends it along the aim";
}

TEST_F(PotionTest, ARunGivesTheBalanceBackWhereverItEnds) {
    struct Case {
        int duration;
        int ticks;  // the run's length
    };
    // Mid-punch, at a punch's end, at the first tick of a drive, and runs given no time at all,
    // which last one tick.
    for (const Case c : {Case{12, 12}, Case{20, 20}, Case{25, 25}, Case{1, 1}, Case{0, 1}}) {
        SCOPED_TRACE(c.duration);
        giant->activated(c.duration, me.pd, 0, 0);
        int ran = 0;
        while (giant->enabled() && ran < 100) {
            Step();
            ++ran;
        }
        EXPECT_EQ(ran, c.ticks);
        EXPECT_EQ(Balance(), 1);
        EXPECT_EQ(giant->punchTime, 0);
        EXPECT_FALSE(giant->Flow->activeSelf());
        // Its growth ends by its own timer.
        Step(260);
    }
}

// Scripted: an enemy stands beside the holder; a flick drinks the giant potion.
TEST_F(PotionTest, TheGiantGrowsForFiveSecondsAndPunchesTheEnemyItFaces) {
    Fighter enemy = Enter({-17, 0}, 1, 1);
    const float flask = cont->transform().localScale().x, head = HeadScale();
    Use(game::potion::kGiant, {1, 0});
    EXPECT_TRUE(giant->enabled());
    EXPECT_TRUE(giant->BIG);
    EXPECT_FLOAT_EQ(cont->transform().localScale().x, flask * game::PotionGeant::kFlaskGrowth);
    EXPECT_GT(HeadScale(), head) << "the holder is a giant";
    EXPECT_TRUE(cont->fluidEffect->activeSelf());
    EXPECT_EQ(cont->sp->color.a, 0) << "the label hides once used";

    const float before = enemy.Health();
    Step(game::potion::kGiantTicks + 1);
    EXPECT_FALSE(giant->enabled());
    EXPECT_LT(enemy.Health(), before) << "punches landed";
    EXPECT_GE(weapons_test::LogLinesWith("Punch Potion"), 1);
    EXPECT_FLOAT_EQ(me.Health(), 1);
    EXPECT_TRUE(giant->BIG) << "the growth outlasts the punches";

    // Five seconds after drinking, flask and holder are back to their size.
    Step(static_cast<int>(game::PotionGeant::kGiantSeconds * 50) - game::potion::kGiantTicks);
    EXPECT_FALSE(giant->BIG);
    EXPECT_FLOAT_EQ(cont->transform().localScale().x, flask);
    EXPECT_FLOAT_EQ(HeadScale(), head);
}

TEST_F(PotionTest, APunchBurstShowsOneAtATime) {
    giant->activated(40, me.pd, 0, 0);
    Step();
    const eng::Collision2D touch = ContactWith("membre", game::layers::kBody[1]);
    giant->OnCollisionEnter2D(touch);
    ASSERT_TRUE(giant->Flow->activeSelf());
    giant->OnCollisionEnter2D(touch);
    EXPECT_EQ(weapons_test::LogLinesWith("Punch Potion"), 1) << "a burst still showing shows nothing new";
    // Once it has ended, the next punch shows one again; nothing but fighters and weapons does.
    Step(game::potion::kPunchBurstTicks + 1);
    ASSERT_FALSE(giant->Flow->activeSelf());
    giant->OnCollisionEnter2D(ContactWith("mur", game::layers::kMap));
    EXPECT_FALSE(giant->Flow->activeSelf());
    giant->OnCollisionEnter2D(touch);
    EXPECT_TRUE(giant->Flow->activeSelf());
}

class PotionBombTest : public weapons_test::WeaponsTest {
  protected:
    // A potion bomb switched on far above the arena, weightless, its fuse at `at`.
    game::PotionExpose* Loose(int at) {
        auto* obj = world->Instantiate(game::kPotionBombTemplate);
        obj->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        obj->transform().SetPosition({0, 300, 0});
        Step();
        auto* fuse = obj->GetComponent<game::PotionExpose>();
        fuse->time = at;
        return fuse;
    }
};

TEST_F(PotionBombTest, ContactsSpeedTheFuseByWhatWasTouched) {
    struct Case {
        const char* what;
        bool mega, insta;
        int at;
        const char* tag;
        int layer;
        int after;
    };
    const Case cases[] = {
        {"off a wall at tick 10", false, false, 10, "mur", 10, 30},
        {"off a fighter", false, false, 7, "membre", 11, 21},
        {"a hit at tick 0 stays at 0", false, false, 0, "mur", 10, 0},
        {"ground of the map does not speed it", false, false, 10, "sol", 10, 10},
        {"\"sol\" on another layer does", false, false, 10, "sol", 3, 30},
        {"an InstaExplose bomb off a wall", false, true, 2, "mur", 10, 60},
        {"an InstaExplose bomb on the ground", false, true, 2, "sol", 10, 20},
        {"an InstaExplose bomb on \"sol\" of another layer", false, true, 2, "sol", 3, 600},
        {"a mega bomb ignores hits", true, false, 10, "mur", 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::PotionExpose* fuse = Loose(c.at);
        fuse->MegaBomb = c.mega;
        fuse->InstaExplose = c.insta;
        fuse->OnCollisionEnter2D(ContactWith(c.tag, c.layer));
        EXPECT_EQ(fuse->time, c.after);
        world->Destroy(fuse->gameObject());
        world->Frame(0);
    }
}

TEST_F(PotionBombTest, AFuseFiresAtItsLengthOrTheTickAfterAJumpPastItAndTheBombStaysThroughItsSplash) {
    for (int jumpTo : {-1, game::potion::kFuse + 50}) {
        SCOPED_TRACE(jumpTo);
        game::PotionExpose* fuse = Loose(0);
        int ticks = 0;
        if (jumpTo > 0) fuse->time = jumpTo;
        while (!fuse->explose && ticks < 500) {
            Step();
            ++ticks;
        }
        EXPECT_EQ(ticks, jumpTo > 0 ? 1 : game::potion::kFuse);
        EXPECT_TRUE(fuse->Explosion->activeSelf());
        EXPECT_TRUE(fuse->sp[0]->enabled() && fuse->sp[1]->enabled()) << "still seen while it splashes";
        Step(game::potion::kSplashTicks + 2);
        EXPECT_FALSE(fuse->Explosion->activeSelf());
        EXPECT_FALSE(fuse->gameObject()->activeSelf());
        world->Destroy(fuse->gameObject());
        world->Frame(0);
    }
}

// Scripted: the enemy stands a throw away; bombs are thrown at it, before and during a giant
// potion.
TEST_F(PotionTest, ThrownBombsSplashTheEnemyAndAGiantsAreBigger) {
    Fighter enemy = Enter({-13, 0}, 1, 1);
    Use(game::potion::kBombs, eng::Vec2{1, 0.05f}.Normalized());
    ASSERT_TRUE(bombs->FirstTime);
    eng::GameObject* bomb = bombs->bullets[0]->gameObject();
    ASSERT_TRUE(bomb->activeSelf());
    EXPECT_NE(bomb->transform().parent(), &cont->transform()) << "bombs do not live under the flask";
    Step(2);
    const float flask = cont->transform().localScale().x;
    EXPECT_FLOAT_EQ(bomb->transform().localScale().x, game::PotionExpose::kSizeOfThrower * flask);
    const float before = enemy.Health();
    Step(game::potion::kFuse + game::potion::kSplashTicks);
    EXPECT_LT(enemy.Health(), before);
    EXPECT_FLOAT_EQ(me.Health(), 1);
    EXPECT_FALSE(bomb->activeSelf()) << "put away after its splash";

    Use(game::potion::kGiant, {1, 0});
    WaitReady(*cont);
    ASSERT_TRUE(giant->BIG) << "the cooldown is shorter than the growth";
    cont->AbilityActive = game::potion::kBombs;
    Flick(me, {1, 0.5f});
    Step(2);
    EXPECT_FLOAT_EQ(bombs->bullets[1]->transform().localScale().x,
                    game::PotionExpose::kSizeOfThrower * flask * game::PotionGeant::kFlaskGrowth);
}

TEST_F(PotionTest, APowerIsDrawnAtSetUpAndWhenEachCooldownEndsAndTheLabelShowsIt) {
    const auto& data = game::PotionWeaponData();
    std::set<int> first;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        eng::Random::Seed(seed);
        Fighter f = Enter({10, 0}, 1, 1);
        auto* c = static_cast<game::PotionCont*>(ArmNumber(f, kPotion, 1));
        first.insert(c->AbilityActive);
        EXPECT_EQ(c->sp->color, data.col[static_cast<std::size_t>(c->AbilityActive)]);
        world->Destroy(f.root);
        world->Frame(0);
    }
    EXPECT_EQ(first, (std::set<int>{0, 1}));

    std::set<int> later;
    for (int use = 0; use < 10; ++use) {
        Use(game::potion::kBombs, {1, 1});
        EXPECT_EQ(cont->sp->color.a, 0);
        WaitReady(*cont);
        later.insert(cont->AbilityActive);
        EXPECT_EQ(cont->sp->color, data.col[static_cast<std::size_t>(cont->AbilityActive)]);
    }
    EXPECT_EQ(later, (std::set<int>{0, 1}));
}

TEST_F(PotionTest, FlaskAndLabelFaceTheSideOfTheAim) {
    const float side = cont->posSpIndic;
    ASSERT_GT(side, 0);
    struct Case {
        eng::Vec2 aim;
        bool asDrawn;
    };
    // The aim copied in the previous tick counts; up to x 0.1 the flask is mirrored.
    for (const Case c : {Case{{1, 0}, true}, Case{{-1, 0}, false}, Case{{0.1f, 0.99f}, false},
                         Case{{0.2f, 0.98f}, true}, Case{{0, 1}, false}}) {
        SCOPED_TRACE(c.aim.x);
        Push(me, c.aim);
        Push(me, c.aim);
        EXPECT_EQ(cont->spSkin->flipY, !c.asDrawn);
        EXPECT_EQ(cont->sp->flipY, !c.asDrawn);
        EXPECT_FLOAT_EQ(cont->sp->transform().localPosition().y, c.asDrawn ? side : -side);
    }
}

}  // namespace
