// The sabers' binding, the aim force on saber 2 alone, the dash's phases by its length, and the
// pass that makes the fighter opaque again without touching its see-through parts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "fighter/barre.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_look.h"
#include "fighter/player_ability.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "saber_fixture.h"
#include "weapons/kit/kit_helpers.h"

namespace {

using saber_test::SaberFixture;
namespace bp = weapons_test::bp;

// ---- Binding ----

class SaberBinding : public SaberFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SaberBinding, EachHandHoldsASaberOnItsTeamsLayerWithTheGemsReady) {
    const int team = GetParam();
    const weapons_test::Fighter f = Enter({-3, 0}, 0, team);
    auto* c = dynamic_cast<game::SaberCont*>(ArmNumber(f, game::saber::kWeaponNumber, team));
    ASSERT_NE(c, nullptr);
    Step();
    EXPECT_TRUE(f.pd->main1eq && f.pd->main2eq) << "both hands claimed";
    EXPECT_FALSE(f.pd->pied1eq || f.pd->pied2eq);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("saber " + std::to_string(i + 1));
        ASSERT_NE(c->hj[i], nullptr);
        EXPECT_EQ(c->hj[i]->connectedBody(), f.pd->mainsR[i]) << "saber i in hand i";
        EXPECT_LT((c->rbgloves[i]->position() - f.pd->mainsR[i]->position()).Length(), 0.3f);
        EXPECT_EQ(c->rbgloves[i]->gameObject()->layer(), game::layers::WeaponLayer(team));
        EXPECT_EQ(c->sp[i]->color, game::SabersWeaponData().col[0]);
        EXPECT_TRUE(c->sp[i]->enabled());
        auto* glow = c->Flux[i]->transform().Find("Glow")->gameObject()->GetComponent<eng::SpriteRenderer>();
        EXPECT_EQ(glow->color, game::SeeThroughTeamColors().Colors[static_cast<std::size_t>(team)]);
    }
    // Saber 2 hangs from the fighter beside the weapon, not from saber 1.
    EXPECT_EQ(c->rbgloves[1]->transform().parent(), &f.root->transform());
}

INSTANTIATE_TEST_SUITE_P(Teams, SaberBinding, ::testing::Values(0, 1, 3));

// ---- The aim force ----

// The sabers out of the hands, far from everything and weightless, so that a tick's change of
// their speed is the aim force alone.
class SaberAim : public SaberFixture {
  protected:
    void FreeTheSabers() {
        Weightless();
        for (int i = 0; i < 2; ++i) {
            sabers->hj[static_cast<std::size_t>(i)]->SetEnabled(false);
            Saber(i)->SetPosition({40.0f + 10.0f * static_cast<float>(i), 40});
        }
        dash->reculForce = dash->brasForce = 0;
    }
    // The change of both sabers' speeds over one tick of the stick at aim (or let go).
    std::pair<eng::Vec2, eng::Vec2> OneTick(eng::Vec2 aim) {
        for (int i = 0; i < 2; ++i) {
            Saber(i)->SetVelocity({});
            Saber(i)->SetAngularVelocity(0);
        }
        if (aim.x == 0 && aim.y == 0)
            Release(me);
        else
            Push(me, aim);
        return {Saber(0)->velocity(), Saber(1)->velocity()};
    }
};

TEST_F(SaberAim, OnlySaberTwoIsPushedAlongTheAimReadyCoolingAndDashing) {
    StartFight({-22, 0}, 30);
    FreeTheSabers();
    const eng::Vec2 aim = eng::Vec2{0.6f, 0.8f};
    // A force of the aim times speedMain / 1.7 for one step on saber 2's mass.
    const float gain = game::saber::kSpeedMain / 1.7f / Saber(1)->mass() * eng::Time::fixedDeltaTime();
    struct Case {
        const char* when;
        std::function<void()> before;
        eng::Vec2 aim;
    };
    const Case cases[] = {
        {"ready", [] {}, aim},
        {"dashing",
         [&] {
             Release(me);
             ASSERT_TRUE(dash->enabled());
             RunTo(game::saberRotate::kDashFrom + 2);
         },
         aim},
        {"cooling",
         [&] {
             while (dash->enabled()) Step();
             ASSERT_GT(sabers->TimeAbilityActive, 0);
         },
         {-1, 0}},
        {"let go", [] {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        c.before();
        const auto [first, second] = OneTick(c.aim);
        EXPECT_NEAR(first.Length(), 0, 1e-5f) << "saber 1 never feels the aim";
        EXPECT_NEAR(second.x, c.aim.x * gain, 1e-3f);
        EXPECT_NEAR(second.y, c.aim.y * gain, 1e-3f);
    }
}

// ---- The dash's phases by its length ----

struct PhaseCase {
    int ticks;
    // The flows are lit at tick 19, and still lit when the dash is over (it ended before 39).
    bool lit, litAfter;
    // Every body of the fighter is held still from tick 50.
    bool held;
};

void PrintTo(const PhaseCase& c, std::ostream* os) {
    *os << "a dash of " << c.ticks << " ticks";
}

class SaberPhases : public SaberFixture, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(SaberPhases, FollowTheTickCountAndTheEndGivesEverythingBack) {
    const PhaseCase& c = GetParam();
    StartFight({-22, 0}, 30);
    DashOf(c.ticks);
    Fire({1, 0});
    const int run = std::max(c.ticks, 1);
    bool lit = false, held = true, moving = false;
    int frozenFrom = 0, ran = 0;
    while (dash->enabled() && ran < run + 5) {
        Step();
        const int k = ++ran;
        SCOPED_TRACE("tick " + std::to_string(k));
        lit |= FlowOn(0) && FlowOn(1);
        if (k < game::saberRotate::kFlowsOn || k >= game::saberRotate::kOpaqueAt) {
            EXPECT_FALSE(FlowOn(0));
        }
        if (k >= game::saberRotate::kStillFrom) held &= FastestBody() < 3;
        if (k == run - 1) moving = FastestBody() > 5;
        if (k == run) break;
        EXPECT_FALSE(BalanceOn()) << "balance off while it runs";
        for (int i = 0; i < 2; ++i)
            EXPECT_FLOAT_EQ(sabers->hj[static_cast<std::size_t>(i)]->limits().max, 0) << "locked in the hand";
        // Saber 1, once within reach of its set direction, stops turning until the end.
        if (!frozenFrom && Saber(0)->freezeRotation()) {
            frozenFrom = k;
            const float off = game::kit::AngleOf(game::saberRotate::BladeDirection(*Saber(0))) -
                              game::kit::AngleOf(dash->bladePos1);
            EXPECT_LT(std::fabs(eng::math::DeltaAngle(0, off)), game::saberRotate::kHoldWithin + 2);
        }
        if (frozenFrom) {
            EXPECT_TRUE(Saber(0)->freezeRotation());
        }
    }
    EXPECT_EQ(ran, run) << "the dash runs its whole length, and no longer";
    if (run >= game::saberRotate::kStillFrom) {
        EXPECT_GT(frozenFrom, 0) << "saber 1 reached its set direction";
    }
    EXPECT_EQ(lit, c.lit);
    if (c.held) {
        EXPECT_TRUE(held) << "the fighter is held still from tick 50";
    }
    if (c.ticks >= game::saberRotate::kDashFrom && !c.held) {
        EXPECT_TRUE(moving) << "a dash ended before 50 leaves the fighter moving";
    }
    EXPECT_FALSE(dash->enabled());
    EXPECT_EQ(FlowOn(0) && FlowOn(1), c.litAfter);
    EXPECT_TRUE(BalanceOn());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE("saber " + std::to_string(i + 1));
        const eng::HingeJoint2D& h = *sabers->hj[static_cast<std::size_t>(i)];
        EXPECT_TRUE(h.useLimits());
        EXPECT_FLOAT_EQ(h.limits().min, -45);
        EXPECT_FLOAT_EQ(h.limits().max, 45);
        EXPECT_EQ(Saber(i)->constraints(), eng::FreezeNone);
    }
    if (!c.litAfter) return;
    // Flows left lit by a short dash go out at the next dash's tick 39.
    DashOf(60);
    WaitReady(*sabers);
    Fire({1, 0});
    RunTo(game::saberRotate::kOpaqueAt - 1);
    EXPECT_TRUE(FlowOn(0));
    RunTo(game::saberRotate::kOpaqueAt);
    EXPECT_FALSE(FlowOn(0) || FlowOn(1));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, SaberPhases,
    ::testing::Values(PhaseCase{0, false, false, false}, PhaseCase{18, false, false, false},
                      PhaseCase{19, true, true, false}, PhaseCase{24, true, true, false},
                      PhaseCase{38, true, true, false}, PhaseCase{39, true, false, false},
                      PhaseCase{49, true, false, false}, PhaseCase{60, true, false, true},
                      PhaseCase{90, true, false, true}),
    [](const auto& info) { return "ticks" + std::to_string(info.param.ticks); });

// ---- The opaque pass ----

TEST_F(SaberFixture, TheOpaquePassLeavesTheFightersSeeThroughPartsAlone) {
    StartFight({-22, 0}, 30, /*healthBars=*/false);
    game::AddFighterLook(me.root);
    // Nothing else writes the skill glow while the pass is watched.
    auto* skills = me.root->GetComponent<game::PlayerAbility>();
    ASSERT_NE(skills, nullptr);
    skills->SetEnabled(false);
    const auto sprite = [this](eng::GameObject* o) { return o->GetComponent<eng::SpriteRenderer>(); };
    struct Case {
        const char* part;
        eng::SpriteRenderer* s;
        float alpha, after;
    };
    auto* bar = me.root->GetComponentInChildren<game::barre>(true);
    ASSERT_NE(bar, nullptr);
    const Case cases[] = {
        {"the chest, hidden by a mate's shot", sprite(me.Part(bp::kChest)), 0.1f, 1},
        {"a blade, hidden with it", sprite(Saber(0)->transform().Find("Look/Blade")->gameObject()), 0.1f, 1},
        {"the health bar, hidden by the rules", bar->bar[0], 0, 0},
        {"the health bar's track", bar->bar[1], 0, 0},
        {"the energy shield", sprite(skills->Shield.get()), 0.35f, 0.35f},
        {"the skill glow", skills->skillInt, 0.4f, 0.4f},
        {"a blade flow's glow", sprite(sabers->Flux[1]->transform().Find("Glow")->gameObject()), 0.3f, 0.3f},
    };
    Fire({1, 0});
    for (const Case& c : cases) {
        ASSERT_NE(c.s, nullptr) << c.part;
        c.s->color.a = c.alpha;
    }
    RunTo(game::saberRotate::kOpaqueAt - 1);
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.s->color.a, c.alpha) << c.part << " before the pass";
    RunTo(game::saberRotate::kOpaqueAt);
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.s->color.a, c.after) << c.part;
}

}  // namespace
