// The boots' rules, away from any ground: how they are put on (each on its own foot, on the
// ability layer, both feet claimed), which kicks drive them and for how long, what each boot's
// first touch in a kick sets off, and when the fighter gets its balance back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boots_fixture.h"
#include "fighter/char_hp.h"
#include "platform/render/particle_system.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/timers.h"

namespace {

using boots_test::BootsFixture;
using game::BootsCont;
using game::BootsDash;
namespace layers = game::layers;
constexpr float kStep = 0.02f;

class BootsTest : public BootsFixture {
  protected:
    // The wearer floats far above the arena with nothing to touch, its own steering and gravity
    // push left out so that only the boots move it.
    void SetUp() override {
        WeaponsTest::SetUp();
        Weightless();
        me = Enter({0, 200}, 0, 1);
        boots = Wear(me, 1);
        kick = Kick(*boots);
        Step(game::WeaponController::kStartTicks);
        me.pd->SetEnabled(false);
    }
    // Fires a kick of `duration` ticks along aim, the stick at the centre.
    void Fire(int duration, eng::Vec2 aim = {1, 0}) {
        data = {{duration}, {1000}, {eng::Color::White()}};
        boots->weapData = &data;
        me.pd->dirPower = aim;
        me.pd->direction = {};
        boots->activePower(0, 1);
    }
    eng::Vec2 Tick() {
        const eng::Vec2 before = me.Momentum();
        Step();
        return me.Momentum() - before;
    }
    // A contact of boot 1 or 2 with a piece of ground.
    void Touch(int boot) {
        auto* relay = boots->rbBoots[static_cast<std::size_t>(boot - 1)]->GetComponent<game::BootsCol>();
        relay->OnCollisionEnter2D(ContactWith("sol", layers::kMap));
    }
    // The explosion was set off just now (its timer restarted) at boot 1 or 2.
    bool JustSetOffAt(int boot) const {
        eng::GameObject* blast = kick->ExplosionBoots.get();
        if (!blast || !blast->activeSelf() || blast->GetComponent<game::DestroyInTime>()->time != 0)
            return false;
        const eng::Vec2 at = boots->rbBoots[static_cast<std::size_t>(boot - 1)]->position();
        return eng::Vec2::Distance(eng::Vec2(blast->transform().position()), at) < 1e-3f;
    }

    weapons_test::Fighter me;
    BootsCont* boots = nullptr;
    BootsDash* kick = nullptr;
    game::WeaponData data;
};

TEST_F(BootsTest, EachBootGoesOnItsOwnFootOnTheTeamsAbilityLayer) {
    for (int team = 0; team < layers::kTeamCount; ++team) {
        SCOPED_TRACE("team " + std::to_string(team));
        const weapons_test::Fighter f = Spawn({10.0f * static_cast<float>(team), 100}, team, team);
        BootsCont* c = Wear(f, team);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(f.pd->pied1eq && f.pd->pied2eq) << "both feet claimed";
        EXPECT_FALSE(f.pd->main1eq || f.pd->main2eq) << "the hands stay free";
        for (std::size_t i = 0; i < BootsCont::kBoots; ++i) {
            SCOPED_TRACE("boot " + std::to_string(i + 1));
            EXPECT_EQ(c->hj[i]->connectedBody(), f.pd->PiedsR[i]);
            EXPECT_LT(eng::Vec2::Distance(c->rbBoots[i]->position(), f.pd->PiedsR[i]->position()), 1e-3f);
            EXPECT_EQ(c->rbBoots[i]->gameObject()->layer(), layers::kAbility[static_cast<std::size_t>(team)]);
            // Both boots hang under the fighter, so the fighter carries them as one.
            EXPECT_EQ(c->rbBoots[i]->transform().parent(), &f.root->transform());
            EXPECT_EQ(c->bootPied[i]->rg, f.pd->tete);
            EXPECT_EQ(c->bootPied[i]->DirectionJoueur, f.pd);
            EXPECT_FLOAT_EQ(c->colWeap[i]->impact->forceMagnitude, BootsCont::kImpactForce);
            EXPECT_FLOAT_EQ(c->colWeap[i]->impact->GetComponent<eng::CircleCollider2D>()->radius(),
                            BootsCont::kImpactRadius);
        }
        for (auto* leg : f.pd->jambes) EXPECT_FLOAT_EQ(leg->revSpeed, BootsCont::kLegSwing);
    }
}

// A kick of D ticks drives the boots along its aim, and pulls the head back, during its first
// D - 141 ticks: each such tick adds the drive once to the fighter's momentum (twice on the boots,
// once back on the head). Nothing drives them while the stick is held before, or after the kick.
// Touching nothing, the fighter stays limp for the whole run and stands again when it ends.
TEST_F(BootsTest, KicksDriveForTheirTicksPast141AndTheLimpEndsWithTheRun) {
    struct Case {
        int duration;
        int driven;
    };
    const eng::Vec2 aim = eng::Vec2{1, 0.5f}.Normalized();
    const float drive = game::boots::kSpeedDash * kStep;
    for (const Case c : std::vector<Case>{{1, 0}, {100, 0}, {141, 0}, {142, 1}, {150, 9}, {175, 34}}) {
        SCOPED_TRACE("duration " + std::to_string(c.duration));
        SetUp();
        for (int k = 0; k < 5; ++k) {
            me.pd->direction = aim;
            EXPECT_LT(Tick().Length(), drive * 0.1f) << "no push along the held stick";
        }
        Fire(c.duration, aim);
        ASSERT_TRUE(kick->enabled());
        EXPECT_TRUE(Limp(me));
        int driven = 0, ticks = 0;
        while (kick->enabled() && ticks < c.duration + 5) {
            const eng::Vec2 dp = Tick();
            ++ticks;
            const float along = dp.x * aim.x + dp.y * aim.y;
            if (along > drive * 0.5f) {
                ++driven;
                EXPECT_NEAR(along, drive, drive * 0.05f) << "tick " << ticks;
                EXPECT_EQ(driven, ticks) << "driven from the first tick on";
            } else {
                EXPECT_LT(dp.Length(), drive * 0.1f) << "tick " << ticks;
            }
            if (kick->enabled()) {
                EXPECT_TRUE(Limp(me)) << "tick " << ticks;
            }
        }
        EXPECT_EQ(ticks, std::max(1, c.duration));
        EXPECT_EQ(driven, c.driven);
        EXPECT_FALSE(kick->GoOn1 || kick->GoOn2);
        EXPECT_TRUE(Standing(me)) << "the balance comes back at the end of a kick that touched nothing";
        for (int k = 0; k < 5; ++k) EXPECT_LT(Tick().Length(), drive * 0.1f) << "no drive after the kick";
    }
}

// Each boot's first touch in a run may set off the explosion, at that boot, but not while the
// explosion is still showing; later touches of the same boot in the run, and touches outside a
// run, set off nothing. The first touch of either boot gives the fighter its balance back.
TEST_F(BootsTest, EachBootsFirstTouchSetsOffTheExplosionUnlessItIsStillShowing) {
    constexpr int kHidden = 0;  // wait until the explosion has hidden itself
    constexpr int kRunOver = -1;
    struct Case {
        const char* what;
        std::vector<int> steps;  // boot 1 or 2 touches, or a wait
        std::vector<bool> setsOff;
    };
    const std::vector<Case> cases = {
        {"boot 1", {1}, {true}},
        {"boot 2", {2}, {true}},
        {"boot 1, then boot 2 while it shows", {1, 2}, {true, false}},
        {"boot 1, then boot 2 once it is gone", {1, kHidden, 2}, {true, true}},
        {"boot 2, then boot 1 once it is gone", {2, kHidden, 1}, {true, true}},
        {"boot 1 twice", {1, kHidden, 1}, {true, false}},
        {"both, then both again", {1, kHidden, 2, kHidden, 1, 2}, {true, true, false, false}},
        {"after the run", {kRunOver, 1, 2}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Fire(100);
        ASSERT_NE(kick->ExplosionBoots.get(), nullptr);
        EXPECT_FALSE(kick->ExplosionBoots->activeSelf()) << "hidden until a boot lands";
        std::size_t touch = 0;
        bool first = true;
        for (int step : c.steps) {
            if (step == kHidden) {
                for (int k = 0; k < 100 && kick->ExplosionBoots->activeSelf(); ++k) Step();
                ASSERT_FALSE(kick->ExplosionBoots->activeSelf());
                continue;
            }
            if (step == kRunOver) {
                while (kick->enabled()) Step();
                first = false;
                continue;
            }
            if (first) {
                EXPECT_TRUE(Limp(me));
            }
            Touch(step);
            EXPECT_EQ(JustSetOffAt(step), c.setsOff[touch]) << "touch " << touch;
            EXPECT_TRUE(Standing(me)) << "touch " << touch;
            first = false;
            ++touch;
            Step();
        }
        ASSERT_EQ(touch, c.setsOff.size());
    }
}

// A boot that lands after its wearer was knocked out leaves the body lying: neither its touch nor
// the end of the kick switches the feet, balance and legs back on.
TEST_F(BootsTest, AKnockedOutWearerStaysDownWhenItsBootsLand) {
    Fire(100);
    me.hp->ApplyDamage(game::CharHP::kKillThreshold + 1);
    ASSERT_TRUE(me.hp->death);
    Touch(1);
    EXPECT_TRUE(JustSetOffAt(1)) << "the explosion still goes off";
    EXPECT_TRUE(Limp(me));
    SetUp();
    Fire(100);
    me.hp->ApplyDamage(game::CharHP::kKillThreshold + 1);
    while (kick->enabled()) Step();
    EXPECT_TRUE(Limp(me));
}

// The trails show the kick: the ready colour from the start, white once fired, the ready colour
// again on the tick the cooldown ends.
TEST_F(BootsTest, TheTrailsTurnWhiteWhenFiredAndTakeTheReadyColourWhenTheCooldownEnds) {
    // The trail's colour, its fading left aside.
    const auto colour = [this](std::size_t i) {
        eng::Color c = boots->sp[i]->trailColor.Evaluate(0.5f);
        c.a = 1;
        return c;
    };
    const eng::Color ready = game::BootsWeaponData().col[0];
    for (std::size_t i = 0; i < BootsCont::kBoots; ++i) EXPECT_EQ(colour(i), ready) << i;
    boots->weapData = &game::BootsWeaponData();
    me.pd->dirPower = {1, 0};
    boots->activePower(0, 1);
    const int cooldown = boots->TimeAbilityActive;
    for (int k = 1; k < cooldown; ++k) {
        Step();
        for (std::size_t i = 0; i < BootsCont::kBoots; ++i) ASSERT_EQ(colour(i), eng::Color::White()) << k;
    }
    Step();
    EXPECT_EQ(boots->TimeAbilityActive, 0);
    for (std::size_t i = 0; i < BootsCont::kBoots; ++i) EXPECT_EQ(colour(i), ready) << i;
}

// The boots claim both feet: a second weapon for a foot is refused beside them, and they are
// refused on a fighter whose first foot holds a weapon. A refused pair goes whole, boot 2 too.
TEST_F(BootsTest, ASecondFootWeaponIsRefused) {
    constexpr int kSword = 1, kHammer = 2, kWheels = 45;
    struct Case {
        const char* what;
        int first, firstPart, second, secondPart;
        bool secondRefused;
    };
    const std::vector<Case> cases = {
        {"a weapon for the first foot beside the boots", boots_test::kBoots, 0, kHammer, 2, true},
        {"a weapon for the second foot beside the boots", boots_test::kBoots, 0, kHammer, 3, true},
        {"a weapon for both feet beside the boots", boots_test::kBoots, 0, kHammer, 5, true},
        {"a second pair of boots", boots_test::kBoots, 0, boots_test::kBoots, 0, true},
        {"wheels beside the boots", boots_test::kBoots, 0, kWheels, 0, true},
        {"boots beside wheels", kWheels, 0, boots_test::kBoots, 0, true},
        {"a sword beside the boots", boots_test::kBoots, 0, kSword, 0, false},
        {"boots where the first foot holds a weapon", kHammer, 2, boots_test::kBoots, 0, true},
        {"boots where only the second foot holds one", kHammer, 3, boots_test::kBoots, 0, false},
        {"boots beside a sword", kSword, 0, boots_test::kBoots, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeaponsTest::SetUp();
        const weapons_test::Fighter f = Enter({0, 0}, 0, 0);
        const auto arm = [&](int number, int part) {
            eng::Rigidbody2D* limb = part >= 2 ? f.pd->PiedsR[part == 3 ? 1 : 0] : f.pd->mainsR[part];
            return game::ArmFighter(*world, {.weaponNumber = number,
                                             .fighter = f.root,
                                             .owner = f.pd,
                                             .limb = limb,
                                             .part = part,
                                             .team = 0});
        };
        auto* first = arm(c.first, c.firstPart);
        ASSERT_NE(first, nullptr);
        world->Frame(0);
        auto* second = arm(c.second, c.secondPart);
        ASSERT_NE(second, nullptr);
        eng::Ref<eng::GameObject> secondRoot(second->gameObject()), secondBoot2;
        if (auto* pair = dynamic_cast<BootsCont*>(second)) secondBoot2 = pair->rbBoots[1]->gameObject();
        eng::Ref<eng::GameObject> firstRoot(first->gameObject());
        world->Frame(0);
        EXPECT_TRUE(firstRoot) << "the first weapon stays";
        EXPECT_EQ(!secondRoot, c.secondRefused);
        if (c.second == boots_test::kBoots) {
            EXPECT_EQ(!secondBoot2, c.secondRefused) << "boot 2 goes with its pair";
        }
    }
}

}  // namespace
