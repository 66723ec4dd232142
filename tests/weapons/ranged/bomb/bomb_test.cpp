// The bomb: the fuse and what speeds it up, the blast that switches itself off and puts the bomb
// away, and the die between ordinary and mega throws.
#include "weapons/ranged/bomb/bomb.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/ranged/bomb/bomb_template.h"

namespace {

using weapons_test::Fighter;

class BombTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
    }

    // A bomb of the template, switched on far above the arena, weightless, its fuse at `at`.
    game::BombExplosion* Loose(std::string_view templ, int at) {
        auto* obj = world->Instantiate(templ);
        obj->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        obj->transform().SetPosition({0, 300, 0});
        Step();
        auto* fuse = obj->GetComponent<game::BombExplosion>();
        fuse->time = at;
        return fuse;
    }

    // A contact with an object of that tag and layer.
    void Touch(game::BombExplosion& fuse, const char* tag, int layer) {
        auto* other = world->CreateObject("Other");
        other->SetTag(tag);
        other->SetLayer(layer);
        eng::Collision2D c;
        c.gameObject = other;
        fuse.OnCollisionEnter2D(c);
    }
};

TEST_F(BombTest, ContactsSpeedTheFuseByWhatWasTouched) {
    struct Case {
        const char* what;
        std::string_view templ;
        bool insta;
        int at;
        const char* tag;
        int layer;
        int after;
    };
    const std::string_view ordinary = game::kThrownBombTemplate, mega = game::kThrownMegaBombTemplate;
    const Case cases[] = {
        {"an ordinary bomb off a wall", ordinary, false, 30, "mur", 10, 60},
        {"an ordinary bomb off a fighter", ordinary, false, 12, "membre", 11, 24},
        {"a hit at tick 0 stays at 0", ordinary, false, 0, "mur", 10, 0},
        {"ground of the map does not speed it", ordinary, false, 30, "sol", 10, 30},
        {"\"sol\" on another layer does", ordinary, false, 30, "sol", 3, 60},
        {"an InstaExplose bomb off a wall", ordinary, true, 3, "mur", 10, 60},
        {"an InstaExplose bomb on \"sol\" of another layer", ordinary, true, 3, "sol", 3, 600},
        {"a mega bomb ignores hits", mega, true, 30, "mur", 10, 30},
        {"a mega InstaExplose bomb on the ground", mega, true, 30, "sol", 10, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::BombExplosion* fuse = Loose(c.templ, c.at);
        fuse->InstaExplose = c.insta;
        Touch(*fuse, c.tag, c.layer);
        EXPECT_EQ(fuse->time, c.after);
        world->Destroy(fuse->gameObject());
        world->Frame(0);
    }
}

TEST_F(BombTest, AFuseFiresAtItsLengthOrOnTheTickAfterAJumpPastIt) {
    for (int jumpTo : {-1, game::bomb::kFuse + 40}) {
        SCOPED_TRACE(jumpTo);
        game::BombExplosion* fuse = Loose(game::kThrownBombTemplate, 0);
        int ticks = 0;
        if (jumpTo > 0) {
            fuse->time = jumpTo;
            Step();
            ticks = 1;
        } else {
            while (!fuse->explose && ticks < 500) {
                Step();
                ++ticks;
            }
        }
        EXPECT_TRUE(fuse->explose);
        if (jumpTo < 0) {
            EXPECT_EQ(ticks, game::bomb::kFuse);
        }
        EXPECT_TRUE(fuse->Explosion->activeSelf());
        EXPECT_FALSE(fuse->sp->enabled());
        // Invisible but still there until its blast has switched itself off.
        Step(game::bomb::kBlastTicks - 2);
        EXPECT_TRUE(fuse->gameObject()->activeSelf());
        Step(4);
        EXPECT_FALSE(fuse->Explosion->activeSelf());
        EXPECT_FALSE(fuse->gameObject()->activeSelf());
        world->Destroy(fuse->gameObject());
        world->Frame(0);
    }
}

TEST_F(BombTest, TheFirstThrowIsOrdinaryThenTheDieDecides) {
    std::set<int> kinds;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        eng::Random::Seed(seed);
        Fighter me = Enter({-20, 0}, 0, 0);
        auto* cont = static_cast<game::BombCont*>(ArmNumber(me, 15, 0));
        Step();
        WaitReady(*cont);
        EXPECT_TRUE(cont->spBomb[0]->gameObject()->activeSelf());
        Flick(me, {1, 1});
        EXPECT_FALSE(cont->spBomb[0]->gameObject()->activeSelf());
        EXPECT_TRUE(static_cast<game::InstantReUsed*>(cont->bomb)->FirstTime) << "the first throw";
        WaitReady(*cont);
        const bool mega = cont->MegaBombChance == game::BombCont::kMegaFace;
        kinds.insert(mega);
        EXPECT_EQ(cont->spBomb[1]->gameObject()->activeSelf(), mega);
        EXPECT_EQ(cont->spBomb[0]->gameObject()->activeSelf(), !mega);
        world->Destroy(me.root);
        world->Frame(0);
    }
    EXPECT_TRUE(kinds.count(false));
}

}  // namespace

namespace {

// A scripted fight: the thrower on team 0 flicks the stick up and towards the enemy of team 1;
// the bomb flies along the aim, its fuse burns (faster once it strikes something), the blast goes
// off where it lies and the enemy in it loses health. The thrower stands outside it, unhurt.
TEST_F(BombTest, AThrownBombBlowsUpAfterItsFuseAndHurtsTheEnemyInTheBlast) {
    eng::Random::Seed(1);
    Fighter me = Enter({-6, 0}, 0, 0);
    Fighter enemy = Enter({2, 0}, 1, 1);
    auto* cont = static_cast<game::BombCont*>(ArmNumber(me, 15, 0));
    Step();
    WaitReady(*cont);
    Flick(me, {1, 0.4f});
    auto* throwAbility = static_cast<game::InstantReUsed*>(cont->bomb);
    ASSERT_FALSE(throwAbility->bullets.empty());
    eng::Rigidbody2D* bomb = throwAbility->bullets[0].get();
    ASSERT_NE(bomb, nullptr);
    auto* fuse = bomb->GetComponent<game::BombExplosion>();
    float farthest = 0;
    bool blew = false;
    for (int t = 0; t < 400 && !blew; ++t) {
        Step();
        farthest = std::max(farthest, bomb->position().x - me.Body(weapons_test::bp::kChest)->position().x);
        blew = fuse->Explosion && fuse->Explosion->activeSelf();
    }
    ASSERT_TRUE(blew) << "the fuse burnt down";
    EXPECT_GT(farthest, 3) << "thrown along the aim";
    Step(game::bomb::kBlastTicks);
    EXPECT_LT(enemy.Health(), 1);
    EXPECT_FLOAT_EQ(me.Health(), 1);
}

}  // namespace
