// The guitar: the draw of the next power from the last, the rosette that shows it, the rotation lock
// of ATTACK counted whatever runs meanwhile, and each power acting on an enemy in a scripted fight.
#include "weapons/ranged/guitar/guitar.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "support/tag_damage.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/switches.h"
#include "weapons/ranged/guitar/guitar_template.h"

namespace {

using weapons_test::Fighter;
using Power = game::GuitareAbilities::Power;

constexpr int kGuitar = 13;

class GuitarTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        Rearm();
    }

    // A fresh guitarist at the left of the arena.
    void Rearm() {
        if (me.root) {
            world->Destroy(me.root);
            world->Frame(0);
        }
        me = Enter({-20, 0}, 0, 0);
        cont = static_cast<game::GuitareCont*>(ArmNumber(me, kGuitar, 0));
        ASSERT_NE(cont, nullptr);
        player = cont->GetComponent<game::GuitareAbilities>();
        ASSERT_NE(player, nullptr);
        Step();
    }

    // One tick, noting what the watched enemy lost in it.
    void Tick() {
        Step();
        Record();
    }
    void Record() {
        const float now = watched ? watched->Health() : 0;
        if (now < health) losses.push_back(health - now);
        health = now;
    }

    eng::Color Colour(int power) const {
        return game::GuitarColours().Colors[static_cast<std::size_t>(power)];
    }

    Fighter me;
    game::GuitareCont* cont = nullptr;
    game::GuitareAbilities* player = nullptr;
    const Fighter* watched = nullptr;
    float health = 0;
    std::vector<float> losses;
};

TEST_F(GuitarTest, EachCooldownEndDrawsTheNextPowerFromTheLastAndTheRosetteShowsIt) {
    std::set<int> first;
    std::map<int, std::set<int>> after;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        eng::Random::Seed(seed);
        eng::Log::Clear();
        Fighter f = Enter({10, 0}, 1, 1);
        auto* c = static_cast<game::GuitareCont*>(ArmNumber(f, kGuitar, 1));
        Step();
        // Drawn at the first frame, before any cooldown.
        first.insert(c->AbilityActive);
        EXPECT_EQ(weapons_test::LogLinesWith("colorAbility = " + std::to_string(c->AbilityActive)), 1);
        EXPECT_EQ(c->sp->color, Colour(c->AbilityActive));
        for (int use = 0; use < 12; ++use) {
            WaitReady(*c);
            const int last = c->AbilityActive;
            Flick(f, {-1, 0});
            EXPECT_EQ(c->sp->color, eng::Color::White()) << "white while cooling";
            EXPECT_GE(weapons_test::LogLinesWith("numAbility " + std::to_string(last)), 1);
            EXPECT_EQ(c->GetComponent<game::GuitareAbilities>()->numAb, last) << "the power is the number";
            WaitReady(*c);
            after[last].insert(c->AbilityActive);
            EXPECT_EQ(c->sp->color, Colour(c->AbilityActive));
        }
        world->Destroy(f.root);
        world->Frame(0);
    }
    EXPECT_EQ(first, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(after[Power::ATTACK], (std::set<int>{0, 1, 2}));
    EXPECT_EQ(after[Power::MONTE], (std::set<int>{0, 2}));
    EXPECT_EQ(after[Power::STAGNE], (std::set<int>{0, 1}));
}

TEST_F(GuitarTest, TheAttackLockLiftsSeventyNineTicksAfterTheAttackWhateverRunsMeanwhile) {
    struct Case {
        const char* what;
        // Something played before a tick of the count (after the one before), or nothing.
        int at;
        int power;
        // The tick, counted from the first ATTACK, on which the lock is lifted.
        int lifted;
    };
    const Case cases[] = {
        {"a short ATTACK alone", -1, 0, 79},
        {"MONTE played during the count", 30, Power::MONTE, 79},
        {"STAGNE played during the count", 50, Power::STAGNE, 79},
        {"a second ATTACK starts the count again", 40, Power::ATTACK, 39 + 79},
    };
    static_assert(game::guitar::kAttackTicks < 79, "ATTACK runs shorter than its lock");
    auto* rb = cont->Rb;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A constraint of the guitar's own stays through the lock and after it.
        rb->SetConstraints(eng::FreezePositionY);
        player->activated(game::guitar::kAttackTicks, me.pd, Power::ATTACK, 0);
        EXPECT_TRUE(rb->freezeRotation());
        int lifted = -1;
        for (int t = 1; t <= 200 && lifted < 0; ++t) {
            if (t == c.at) player->activated(20, me.pd, c.power, 0);
            Step();
            if (!rb->freezeRotation()) lifted = t;
        }
        EXPECT_EQ(lifted, c.lifted);
        EXPECT_FALSE(player->enabled());
        EXPECT_EQ(rb->constraints(), eng::FreezePositionY);
        rb->SetConstraints(eng::FreezeNone);
        Step(120);
    }
}

// Scripted: the enemy stands close in front; the stick is held towards it for a moment so that the
// guitar swings its way, then let go, which plays the power drawn. The guitar's own blows are taken
// out so that the enemy's losses are the power's.
TEST_F(GuitarTest, EachPowerHurtsTheEnemyByTagAndActsOnIt) {
    struct Case {
        Power power;
        float damage;
        // What the power does to the enemy beyond the hurt: an extra check run during the fight.
        std::function<void(const Fighter& enemy, eng::GameObject& effect, eng::Vec2 enemyStart)> acts;
    };
    const Case cases[] = {
        {Power::ATTACK, game::guitar::kChordDamage,
         [this](const Fighter& enemy, eng::GameObject& effect, eng::Vec2 start) {
             EXPECT_EQ(effect.transform().parent(), &cont->transform()) << "rings out from the guitar";
             for (int k = 0; k < 10; ++k) Tick();
             EXPECT_GT(enemy.pd->rb2->position().x, start.x) << "pushed back";
         }},
        {Power::MONTE, game::guitar::kRiseDamage,
         [this](const Fighter& enemy, eng::GameObject& effect, eng::Vec2 start) {
             EXPECT_EQ(effect.transform().parent(), nullptr);
             float highest = start.y;
             for (int k = 0; k < game::guitar::kRiseTicks - 5; ++k) {
                 const eng::Vec2 hole = player->SpawnPoint->position();
                 Tick();
                 EXPECT_LT((eng::Vec2(effect.transform().position()) - hole).Length(), 0.5f)
                     << "follows the guitar";
                 highest = std::max(highest, enemy.pd->rb2->position().y);
             }
             EXPECT_GT(highest, start.y + 1) << "lifted";
         }},
        {Power::STAGNE, game::guitar::kDroneDamage,
         [this](const Fighter& /*enemy*/, eng::GameObject& effect, eng::Vec2 /*start*/) {
             // The pluck leaves its cloud where it was.
             for (int k = 0; k < 3; ++k) Tick();
             eng::GameObject& cloud = *effect.GetComponent<game::activeWhenDesactivate>()->ObjectActivable;
             ASSERT_TRUE(cloud.activeSelf());
             EXPECT_EQ(cloud.transform().parent(), nullptr);
             const eng::Vec2 at = cloud.transform().position();
             // The guitarist walks away; the drone stays where it was played.
             for (int k = 0; k < 40; ++k) {
                 Push(me, {-1, 0});
                 Record();
             }
             Release(me);
             Record();
             EXPECT_LT((eng::Vec2(cloud.transform().position()) - at).Length(), 0.05f);
             EXPECT_GT((eng::Vec2(player->SpawnPoint->position()) - at).Length(), 1.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.power));
        Rearm();
        cont->colWeap->DAMAGE = 0;
        Fighter enemy = Enter({-17.5f, 0}, 1, 1);
        WaitReady(*cont);
        for (int k = 0; k < 12; ++k) Push(me, {1, 0.3f});
        cont->AbilityActive = c.power;
        const eng::Vec2 start = enemy.pd->rb2->position();
        watched = &enemy;
        health = enemy.Health();
        losses.clear();
        Release(me);
        // The power may land on the tick it is played.
        Record();
        ASSERT_TRUE(player->FirstTime);
        eng::GameObject& effect = *player->bullets[static_cast<std::size_t>(c.power)];
        EXPECT_TRUE(effect.activeSelf());
        c.acts(enemy, effect, start);
        for (int k = 0; k < 60; ++k) Tick();
        EXPECT_FALSE(losses.empty()) << "the enemy was hurt";
        for (float loss : losses) EXPECT_TRUE(test_support::IsTagHits(loss, c.damage)) << loss;
        EXPECT_FLOAT_EQ(me.Health(), 1);
        world->Destroy(enemy.root);
        world->Frame(0);
        Step(150);
    }
}

}  // namespace
