// The lance: the pick of its next ability and its indicators, the lever force and its pause while
// the orb runs, the orb's kick and spin, and a scripted fight in the test arena in which the orb
// and the thrown sparks hurt the enemy.
#include "weapons/melee/lance/lance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "support/thrown_fight.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/melee/lance/lance_template.h"

namespace {

namespace layers = game::layers;

class LanceTest : public weapons_test::ThrownFight {
  protected:
    // A lance on a fighter floating far from everything, its own movement off, past its start.
    void Float() {
        Weightless();
        f = Spawn({0, 200}, 0, 1);
        lance = dynamic_cast<game::LanceCont*>(ArmNumber(f, 20, 1));
        ASSERT_NE(lance, nullptr);
        orb = dynamic_cast<game::LanceRotOrb*>(lance->Abilities[1]);
        ASSERT_NE(orb, nullptr);
        Step(game::WeaponController::kStartTicks);
        f.pd->SetEnabled(false);
    }
    void Fire(int ability, eng::Vec2 aim = {1, 0}) {
        f.pd->direction = {};
        f.pd->dirPower = aim;
        lance->activePower(ability, 1);
    }
    int Cyan() const {
        int n = 0;
        for (auto* i : lance->indicators) n += i->color == game::LanceCont::kReady;
        return n;
    }
    bool Black(int i) const {
        return lance->indicators[static_cast<std::size_t>(i)]->color == game::LanceCont::kDark;
    }
    // The first hand's velocity after one tick with the stick at `stick`, from the same start.
    eng::Vec2 HandAfter(int ability, eng::Vec2 stick, int ticksIntoRun) {
        SetUp();
        Float();
        Fire(ability);
        Step(ticksIntoRun);
        f.pd->direction = stick;
        Step();
        return f.pd->mainsR[0]->velocity();
    }

    weapons_test::Fighter f;
    game::LanceCont* lance = nullptr;
    game::LanceRotOrb* orb = nullptr;
};

// When it starts and whenever its cooldown ends, one ability is picked and its indicator alone is
// cyan (the orb's also shows the sign); once fired both are black and the sign hidden until the
// cooldown ends. Over several starts both abilities come up.
TEST_F(LanceTest, TheIndicatorsShowThePickedAbility) {
    bool seen[2] = {};
    for (int seed = 1; seed <= 8; ++seed) {
        SetUp();
        eng::Random::Seed(static_cast<std::uint64_t>(seed));
        Float();
        const int picked = lance->AbilityActive;
        ASSERT_TRUE(picked == 0 || picked == 1);
        seen[picked] = true;
        EXPECT_TRUE(eng::Log::Contains("colorAbility = " + std::to_string(picked)));
        EXPECT_EQ(Cyan(), 1);
        EXPECT_TRUE(Black(1 - picked));
        EXPECT_EQ(lance->ElectricIndic->activeSelf(), picked == 1);
        Fire(picked);
        EXPECT_TRUE(eng::Log::Contains("numAbility " + std::to_string(picked)));
        EXPECT_TRUE(Black(0) && Black(1));
        EXPECT_FALSE(lance->ElectricIndic->activeSelf());
        Step(lance->TimeAbilityActive - 1);
        EXPECT_TRUE(Black(0) && Black(1)) << "still cooling";
        Step();
        EXPECT_EQ(Cyan(), 1) << "ready again";
        EXPECT_EQ(lance->ElectricIndic->activeSelf(), lance->AbilityActive == 1);
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

// The stick works the lever (the first hand moves differently with it than without) while ability
// 0 runs; while the orb runs it does not, and once the orb's run is over it does again.
TEST_F(LanceTest, TheOrbPausesTheLeverForItsRunOnly) {
    struct Case {
        int ability;
        int ticksIntoRun;
        bool lever;
    };
    const int orbRun = game::LanceWeaponData().ActiveDuration[1];
    for (const Case c : std::vector<Case>{
             {0, 0, true}, {0, 5, true}, {1, 0, false}, {1, orbRun - 2, false}, {1, orbRun + 1, true}}) {
        SCOPED_TRACE("ability " + std::to_string(c.ability) + ", " + std::to_string(c.ticksIntoRun) +
                     " ticks in");
        const eng::Vec2 pushed = HandAfter(c.ability, {0, 1}, c.ticksIntoRun);
        const eng::Vec2 still = HandAfter(c.ability, {}, c.ticksIntoRun);
        EXPECT_EQ(eng::Vec2::Distance(pushed, still) > 1e-4f, c.lever);
    }
}

// The orb kicks the lance on the side it was turning, counter-clockwise only for a positive spin
// (none counts as clockwise), leaving it at +30 or -30 degrees per second; then every tick keeps
// the arms slack and drives the lance towards the side of the ability aim (an aim with x 0 counts
// as the negative side). The orb shows at the tip, on the wielder's team.
TEST_F(LanceTest, TheOrbsKickAndSpin) {
    struct Kick {
        float w;
        float after;
    };
    for (const Kick k : std::vector<Kick>{{5, 30}, {0, -30}, {-5, -30}, {400, 30}}) {
        SetUp();
        Float();
        lance->Rb->SetAngularVelocity(k.w);
        Fire(1);
        EXPECT_FLOAT_EQ(lance->Rb->angularVelocity(), k.after) << k.w;
        EXPECT_FLOAT_EQ(game::LanceRotOrb::SpinAfterKick(k.w), k.after);
    }
    ASSERT_TRUE(orb->orb);
    EXPECT_TRUE(orb->orb->activeSelf());
    EXPECT_EQ(orb->orb->transform().localPosition(), game::LanceRotOrb::kTip);
    EXPECT_EQ(orb->orb->layer(), layers::kAbility[1]);

    struct Spin {
        float x;
        float sign;
    };
    float spun[3] = {};
    int i = 0;
    for (const Spin s : std::vector<Spin>{{1, 1}, {0, -1}, {-1, -1}}) {
        SetUp();
        Float();
        lance->Rb->SetAngularVelocity(0);
        Fire(1, {s.x, 1});
        for (int t = 0; t < 5; ++t) {
            f.pd->stunBras = 0;
            Step();
            EXPECT_FLOAT_EQ(f.pd->stunBras, 100);
        }
        spun[i++] = lance->Rb->angularVelocity();
    }
    EXPECT_GT(spun[0], spun[1] + 1) << "an aim to the right turns it the other way";
    EXPECT_FLOAT_EQ(spun[1], spun[2]) << "x 0 is the negative side";
}

// Driven as a human: the stick pushed to the right until the lance points there, an enemy
// standing at its tip; then at every ready moment the stick is flicked at the enemy when the
// picked ability is the one wanted, and away from it otherwise. The orb shows at the tip (the spin
// has turned the lance by then, so that it seldom meets the enemy: the next test puts one there);
// then the sparks thrown along the aim hurt it.
TEST_F(LanceTest, TheOrbAndTheSparksHurtTheEnemy) {
    gm->HealthBar = true;
    eng::Random::Seed(4);
    me = WeaponsTest::Enter({-30, 0}, 0, 0);
    auto* lanceCont = dynamic_cast<game::LanceCont*>(ArmNumber(me, 20, 0));
    ASSERT_NE(lanceCont, nullptr);
    auto* rotOrb = dynamic_cast<game::LanceRotOrb*>(lanceCont->Abilities[1]);
    auto* spark = dynamic_cast<game::InstantReUsed*>(lanceCont->Abilities[0]);
    for (int k = 0; k < 120; ++k) Push(me, {1, 0.1f});
    for (int k = 0; k < 30; ++k) Release(me);
    const eng::Vec2 tip = lanceCont->transform().TransformPoint(eng::Vec2(game::LanceRotOrb::kTip));
    ASSERT_GT(tip.x, me.pd->AvanceCorps->position().x + 3) << "the lance points right";
    foe = WeaponsTest::Enter({tip.x, 0}, 1, 1);
    const auto hits = [](const eng::GameObject* o) {
        return o && o->activeSelf() && o->GetComponent<game::ColisionAera>()->time > 0;
    };
    // Ticks in which each ability's area was waiting after a hit, by the ability wanted.
    int struck[2] = {};
    bool orbAtTip = false;
    for (int wanted : {1, 0}) {
        for (int use = 0; use < 12 && struck[wanted] == 0; ++use) {
            WaitReady(*lanceCont);
            const bool at = lanceCont->AbilityActive == wanted;
            const eng::Vec2 towards =
                (foe.pd->AvanceCorps->position() - me.pd->AvanceCorps->position()).Normalized();
            Flick(me, at ? towards : -towards);
            if (at && wanted == 1) {
                const eng::Vec2 end =
                    lanceCont->transform().TransformPoint(eng::Vec2(game::LanceRotOrb::kTip));
                orbAtTip = eng::Vec2::Distance(rotOrb->orb->transform().position(), end) < 1e-3f;
            }
            for (int k = 0; k < game::lance::kOrbTicks; ++k) {
                Release(me);
                if (!at) continue;
                if (wanted == 1) struck[1] += hits(rotOrb->orb.get());
                for (const auto& b : spark->bullets)
                    if (wanted == 0 && b) struck[0] += hits(b->gameObject());
            }
        }
    }
    EXPECT_TRUE(orbAtTip) << "the orb shows at the tip";
    EXPECT_GT(struck[0], 0) << "a spark struck";
    EXPECT_GT(weapons_test::LogLinesStartingWith("numObj = "), 0) << "sparks thrown";
    EXPECT_LT(foe.Health(), 1);
    EXPECT_FLOAT_EQ(me.Health(), 1);
    std::printf("orb struck for %d ticks, sparks for %d, enemy at %.3f\n", struck[1], struck[0],
                foe.Health());
}

// An enemy standing at the tip when the orb comes is hurt by it at once, the orb's area then
// waiting before it can hit again.
TEST_F(LanceTest, TheOrbHurtsAnEnemyAtTheTip) {
    Float();
    gm->HealthBar = true;
    Fire(1);
    const eng::Vec2 tip = orb->orb->transform().position();
    const weapons_test::Fighter target = WeaponsTest::Enter({tip.x, tip.y - 2}, 1, 0);
    Step();
    EXPECT_LT(target.Health(), 1);
    EXPECT_GT(orb->orb->GetComponent<game::ColisionAera>()->time, 0);
    EXPECT_FLOAT_EQ(f.Health(), 1);
}

}  // namespace
