// Growth of explosions and fields, bounded, and the knockback switch.
#include "weapons/kit/growth.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/kit_fixture.h"

namespace {

class GrowthTest : public kit_test::KitTest {
  protected:
    float Scale(const eng::Component* c) const { return c->transform().localScale().x; }
    // Steps first and samples after, so the first entry is the scale after one tick, not the
    // authored one.
    std::vector<float> Scales(const eng::Component* c, int ticks) {
        std::vector<float> out;
        for (int i = 0; i < ticks; ++i) {
            Step();
            out.push_back(Scale(c));
        }
        return out;
    }
};

// The scale is set from taille and taille grows afterwards, so the starting value is itself shown
// for one tick. The wait is timeToReset - 1 ticks: with 3 the authored 1 stays for two ticks, then
// come 0.5 and 1.5.
TEST_F(GrowthTest, ExplosionWaitsThenGrowsByOnePerTick) {
    struct Case {
        int timeToReset;
        float taille;
        std::vector<float> scales;
    };
    const Case cases[] = {
        {1, 0, {0, 1, 2, 3}}, {3, 0.5f, {1, 1, 0.5f, 1.5f}},  // two waiting ticks leave the scale as authored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeToReset);
        auto* e = Make<game::explosion>("Explosion");
        e->timeToReset = c.timeToReset;
        e->taille = c.taille;
        world->Frame(0);
        EXPECT_EQ(Scales(e, 4), c.scales);
    }
}

TEST_F(GrowthTest, ReusedExplosionCarriesOnFromItsLastSizeButStaysBounded) {
    auto* e = Make<game::explosion>("Explosion");
    world->Frame(0);
    Step(10);
    e->gameObject()->SetActive(false);
    e->gameObject()->SetActive(true);
    Step();
    // Ten ticks showed 0 to 9 and left 10 in taille; switching off and on did not reset it, so the
    // next tick shows 10.
    EXPECT_FLOAT_EQ(Scale(e), 10);
    Step(200);
    EXPECT_FLOAT_EQ(Scale(e), game::kit::kMaxEffectScale);
    // The stored size is capped as well as the scale, so it does not run on while the effect stays
    // at its largest.
    EXPECT_FLOAT_EQ(e->taille, game::kit::kMaxEffectScale);
}

TEST_F(GrowthTest, HitBoxRestartsFromItsFixedSizeWhenSwitchedOnOrOff) {
    auto* h = Make<game::explosionHitBox>("HitBox");
    h->tailleFixe = 2;
    h->Inc = 0.5f;
    world->Frame(0);
    EXPECT_EQ(Scales(h, 3), (std::vector<float>{2, 2.5f, 3}));
    h->gameObject()->SetActive(false);
    // The size goes back at the moment of switching off, without waiting for a tick.
    EXPECT_FLOAT_EQ(Scale(h), 2);
    EXPECT_FLOAT_EQ(h->taille, 2);
    h->gameObject()->SetActive(true);
    Step(1000);
    EXPECT_LE(Scale(h), game::kit::kMaxEffectScale);
}

TEST_F(GrowthTest, ExpandSpeedsUpAndReturnsToItsStartScale) {
    auto* x = Make<game::expandT>("Field");
    x->transform().SetLocalScale({1, 2, 1});
    x->grow = 2;
    world->Frame(0);
    // expand 1, 2, 3 added in turn.
    EXPECT_EQ(Scales(x, 3), (std::vector<float>{2, 4, 7}));
    // The same 1, 2 and 3 are added to y, which began at 2: 2 + 6 = 8. The authored proportions
    // therefore change during growth, and the return needs the whole starting scale.
    EXPECT_FLOAT_EQ(x->transform().localScale().y, 8);
    x->gameObject()->SetActive(false);
    EXPECT_EQ(x->transform().localScale(), (eng::Vec3{1, 2, 1}));
    EXPECT_FLOAT_EQ(x->expand, 0);
    x->gameObject()->SetActive(true);
    Step(100);
    EXPECT_LE(x->transform().localScale().y, game::kit::kMaxEffectScale);
}

// Switching off restores the scale remembered at the start. Here nothing has been remembered yet,
// so the authored 3 must be left alone.
TEST_F(GrowthTest, ExpandSwitchedOffBeforeItStartedKeepsItsScale) {
    auto* o = world->CreateObject("Field");
    o->transform().SetLocalScale({3, 3, 3});
    auto* x = o->AddComponent<game::expandT>();
    x->grow = 1;
    o->SetActive(false);
    world->Frame(0);
    EXPECT_EQ(o->transform().localScale(), (eng::Vec3{3, 3, 3}));
}

TEST_F(GrowthTest, KnockBackSwitchActivatesItsBurst) {
    auto* burst = world->CreateObject("KnockBack");
    burst->SetActive(false);
    auto* k = world->CreateObject("Explosion")->AddComponent<game::explsionActiveKnockBack>();
    k->KnockBack = burst;
    world->Frame(0);
    EXPECT_TRUE(burst->activeSelf());
    // Without its burst it says so once and does nothing else.
    eng::Log::Clear();
    auto* lone = Make<game::explsionActiveKnockBack>("Lone");
    world->Frame(0);
    lone->gameObject()->SetActive(false);
    lone->gameObject()->SetActive(true);
    // Switched on twice, reported once.
    EXPECT_EQ(kit_test::LogLinesWith("no knockback object"), 1);
}

}  // namespace
