// The mace's leap and slam, tick by tick, and its ice path. A fighter floats far from everything
// with its own movement off, so that the head's contacts are stand-in reports handed to the
// ability; an ice path made on its own slides over the test arena's ground (or over a stand-in
// surface far above it) to show when it probes and where it drops spikes.
#include "weapons/melee/mace/mace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/melee/mace/mace_template.h"

namespace {

namespace layers = game::layers;

constexpr float kStep = 0.02f;

class MaceTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        Weightless();
        me = Spawn({0, 200}, 0, 1);
        mace = dynamic_cast<game::MaceCont*>(ArmNumber(me, 43, 1));
        ASSERT_NE(mace, nullptr);
        slam = mace->GetComponent<game::MaceAb>();
        Step(game::WeaponController::kStartTicks);
        me.pd->SetEnabled(false);
    }

    void Fire(eng::Vec2 aim, int duration = 90) {
        data = {{duration}, {1000}, {eng::Color::White()}};
        mace->weapData = &data;
        me.pd->direction = {};
        me.pd->dirPower = aim;
        mace->activePower(0, 1);
    }
    eng::Vec2 Tick() {
        const eng::Vec2 before = me.Momentum();
        Step();
        return me.Momentum() - before;
    }
    // The head's contact with a still surface of normal n at point p (or without a point).
    void Touch(eng::Vec2 n, bool withPoint = true) {
        eng::Collision2D c = ContactWith("sol", layers::kMap);
        if (withPoint) c.contacts.push_back({.point = mace->rbMace->position(), .normal = n});
        slam->OnCollisionEnter2D(c);
    }
    bool Launched() const { return slam->icePath && slam->icePath->gameObject()->activeSelf(); }

    weapons_test::Fighter me;
    game::MaceCont* mace = nullptr;
    game::MaceAb* slam = nullptr;
    game::WeaponData data;
};

// Ticks 1 to 9 lift the fighter, every later tick holds it up a little while the head is driven
// down (the fighter's momentum takes both: the head is one of its bodies). The head cannot turn
// and the mace is on its team's ability layer until the run's last tick.
TEST_F(MaceTest, NineTicksOfLeapThenTheSlamAndTheRestoreOnTheLastTick) {
    const float push = mace->maniment * kStep * kStep;
    const int run = 14;
    Fire({1, 0}, run);
    for (int k = 1; k <= run + 1; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        me.pd->direction = {0.5f, 0};
        const eng::Vec2 dp = Tick();
        const float lift = k <= 9 ? 1000 * kStep : 100 * kStep - 1000 * kStep;
        EXPECT_NEAR(dp.y, k <= run ? lift : 0, 1e-3f);
        EXPECT_NEAR(dp.x, (k <= run ? 0.5f * 150 * kStep : 0) + 0.5f * push, 1e-3f);
        EXPECT_EQ(slam->IcePower, std::min(k, run));
        const bool on = k < run;
        EXPECT_EQ(slam->enabled(), on);
        EXPECT_EQ((mace->rbMace->constraints() & eng::FreezeRotation) != 0, on);
        EXPECT_EQ(mace->gameObject()->layer(), on ? layers::kAbility[1] : layers::kWeapon[1]);
    }
}

// A contact in the leap launches nothing; one after k ticks (the leap's included) launches the
// path at floor(k / 2), logs it, frees the head's rotation and ends the run on the next tick. A
// second contact launches nothing more, and so does a contact reported without a point.
TEST_F(MaceTest, AContactAfterTheLeapLaunchesThePathAtHalfTheTicksTaken) {
    struct Case {
        int k;
        bool point;
        bool launches;
    };
    for (const Case c : std::vector<Case>{{1, true, false},
                                          {9, true, false},
                                          {10, true, true},
                                          {11, true, true},
                                          {25, true, true},
                                          {25, false, false}}) {
        SCOPED_TRACE("contact after " + std::to_string(c.k) + (c.point ? "" : ", no point"));
        SetUp();
        eng::Log::Clear();
        Fire({1, -0.5f});
        for (int i = 0; i < c.k; ++i) Step();
        Touch({0, 1}, c.point);
        EXPECT_EQ(Launched(), c.launches);
        EXPECT_EQ(weapons_test::LogLinesStartingWith("IcePower = "), c.launches ? 1 : 0);
        if (!c.launches) {
            EXPECT_GT(slam->time, 1);
            continue;
        }
        EXPECT_TRUE(eng::Log::Contains("IcePower = " + std::to_string(c.k)));
        const eng::Vec2 v = slam->icePath->velocity();
        EXPECT_NEAR(v.x, static_cast<float>(c.k / 2), 1e-4f);
        EXPECT_NEAR(v.y, 0, 1e-4f);
        EXPECT_NEAR(slam->icePath->position().x, mace->rbMace->position().x, 1e-4f);
        EXPECT_EQ(slam->time, 1);
        EXPECT_EQ(mace->rbMace->constraints() & eng::FreezeRotation, 0);
        Touch({0, 1});
        EXPECT_EQ(weapons_test::LogLinesStartingWith("IcePower = "), 1) << "one launch per run";
        Step();
        EXPECT_FALSE(slam->enabled());
    }
}

// The path leaves along the surface, towards the side of its normal the ability aim lies on; an
// aim along the normal, or none, counts as the counter-clockwise side. The path is turned so
// that its own down axis points into the surface.
TEST_F(MaceTest, TheLaunchSideFollowsTheAimAcrossTheNormal) {
    struct Case {
        eng::Vec2 n, aim, want;
    };
    const std::vector<Case> cases = {
        {{0, 1}, {1, -0.4f}, {1, 0}}, {{0, 1}, {-1, -0.4f}, {-1, 0}}, {{0, 1}, {0.2f, 1}, {1, 0}},
        {{0, 1}, {0, 0}, {-1, 0}},    {{0, 1}, {0, 1}, {-1, 0}},      {{1, 0}, {0, 1}, {0, 1}},
        {{1, 0}, {0, -1}, {0, -1}},   {{-1, 0}, {0, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        const eng::Vec2 d = game::MaceAb::LaunchDirection(c.n, c.aim);
        EXPECT_NEAR(d.x, c.want.x, 1e-5f) << c.n.x << "," << c.n.y << " aim " << c.aim.x << "," << c.aim.y;
        EXPECT_NEAR(d.y, c.want.y, 1e-5f) << c.n.x << "," << c.n.y << " aim " << c.aim.x << "," << c.aim.y;
    }
    // Through the slam: the same floor, aims on either side, opposite launches.
    for (float side : {1.0f, -1.0f}) {
        SetUp();
        Fire({side, -1});
        Step(12);
        Touch({0, 1});
        ASSERT_TRUE(Launched());
        EXPECT_GT(slam->icePath->velocity().x * side, 0);
        EXPECT_NEAR(slam->icePath->rotation(), 0, 1e-3f);
    }
    SetUp();
    Fire({0, 1});
    Step(12);
    Touch({1, 0});
    ASSERT_TRUE(Launched());
    EXPECT_NEAR(slam->icePath->rotation(), -90, 1e-3f) << "a wall on the left: down points right, into it";
}

class IcePathTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        Weightless();
        owner = Spawn({-50, 0}, 0, 1);
    }
    // A path bound to team 1, shown at `at` sliding at squared speed s along +x without drag.
    game::IcePath* Slide(eng::Vec2 at, float s, int timeScan) {
        auto* obj = world->Instantiate(game::kIcePathTemplate);
        obj->GetComponent<game::EFFECT_CLASS>()->Init(nullptr, owner.pd, 1);
        auto* path = obj->GetComponent<game::IcePath>();
        path->TimeScan = timeScan;
        path->rb->SetDrag(0);
        obj->SetActive(true);
        game::kit::Place(*obj, at, 0);
        path->rb->SetVelocity({std::sqrt(s), 0});
        return path;
    }
    static int Standing(const game::IcePath& p) {
        int n = 0;
        for (const auto& s : p.spykes) n += s && s->activeSelf();
        return n;
    }
    // The ticks (1, 2, ...) in which a spike was dropped.
    std::vector<int> DropTicks(game::IcePath& p, int ticks) {
        std::vector<int> at;
        for (int k = 1; k <= ticks; ++k) {
            const int before = Standing(p);
            Step();
            if (Standing(p) > before) at.push_back(k);
        }
        return at;
    }

    weapons_test::Fighter owner;
};

// Probes come once the count of squared speed (truncated, tenths per tick) reaches TimeScan, and
// never at a squared speed of 30 or less.
TEST_F(IcePathTest, ProbesAreGatedBySquaredSpeedAndTheScanCount) {
    struct Case {
        float s;
        int timeScan;
        std::vector<int> drops;
    };
    const std::vector<Case> cases = {
        {29.99f, 0, {}},
        {25, 10, {}},
        {30.01f, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {31, 10, {5, 9}},
        {60, 10, {3, 5, 7, 9}},
        {100, 10, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {60, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("squared speed " + std::to_string(c.s) + ", TimeScan " + std::to_string(c.timeScan));
        SetUp();
        game::IcePath* p = Slide({-30, 0.4f}, c.s, c.timeScan);
        EXPECT_EQ(DropTicks(*p, 10), c.drops);
    }
}

// Spikes stand where they were dropped while the path slides on; they fight for the path's
// owner. A hazard below, or nothing within reach, drops nothing and logs "nothing".
TEST_F(IcePathTest, SpikesOnlyOnGroundThatIsNotAHazard) {
    struct Case {
        const char* what;
        int layer;  // of the stand-in surface; -1 for none
        bool spikes;
    };
    for (const Case& c : std::vector<Case>{{"map ground", layers::kMap, true},
                                           {"hazard", layers::kEnd, false},
                                           {"nothing below", -1, false}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        eng::Log::Clear();
        const eng::Vec2 at{0, 300};
        if (c.layer >= 0) {
            auto* floor = world->CreateObject("Floor");
            floor->SetLayer(c.layer);
            floor->SetTag("sol");
            floor->transform().SetPosition({0, at.y - 1.5f, 0});
            floor->AddComponent<eng::BoxCollider2D>()->SetSize({40, 1});
        }
        Step();
        game::IcePath* p = Slide(at, 100, 10);
        Step(6);
        EXPECT_EQ(Standing(*p) > 0, c.spikes);
        // The probe looks at the map layer only: a hazard is not ground to it.
        EXPECT_EQ(eng::Log::Contains("nothing"), !c.spikes);
        if (!c.spikes) continue;
        for (const auto& s : p->spykes) {
            if (!s || !s->activeSelf()) continue;
            EXPECT_LT(s->transform().position().x, p->transform().position().x - 0.1f) << "left behind";
            EXPECT_EQ(s->layer(), layers::kAbility[1]);
            auto* area = s->GetComponent<game::ColisionAera>();
            EXPECT_TRUE(area->ContactBlue && !area->ContactRed) << "hurts team 1's enemies";
        }
    }
}

}  // namespace
