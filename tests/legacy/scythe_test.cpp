// The scythe and the circular saw: their powers' timelines and the edge cases that matter.
#include "fighter/equilibre.h"
#include "fighter/pied.h"
#include "legacy/faux.h"
#include "legacy/sci.h"
#include "legacy_bench.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/kit/homing.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// ---------------- Faux ----------------

class FauxTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-scythe");
        faux = &Script<Faux>();
    }
    int Gathered() {
        int n = 0;
        for (auto* spirit : faux->Fire) n += spirit->activeSelf() ? 1 : 0;
        return n;
    }
    eng::CircleCollider2D* Circle() { return faux->ObjectEnvoi->GetComponent<eng::CircleCollider2D>(); }
    // The world runs 50 ticks a second. Adding 0.5 rounds to the nearest tick: from 2.9 s to 3.1 s
    // the float difference times 50 falls just short of 10, and a bare cast would run 9 ticks.
    void StepSeconds(float s) { Step(static_cast<int>(s * 50 + 0.5f)); }
    Faux* faux = nullptr;
};

// The beats sit 0.1 s either side of 3 s and 7 s to pin the arrivals. One spirit every 4 s makes
// four by 15 s (3, 7, 11, 15); at 23.1 s, when two more would have been due, the count must still
// be 4.
TEST_F(FauxTest, SpiritsGatherOneEveryFourSecondsUpToTheListAndWaitInert) {
    struct Beat {
        float at;
        int spirits;
    };
    float now = 0;
    for (const Beat b :
         {Beat{2.9f, 0}, Beat{3.1f, 1}, Beat{6.9f, 1}, Beat{7.1f, 2}, Beat{15.1f, 4}, Beat{23.1f, 4}}) {
        StepSeconds(b.at - now);
        now = b.at;
        EXPECT_EQ(Gathered(), b.spirits) << "at " << b.at << " s";
    }
    for (auto* spirit : faux->Fire) {
        EXPECT_FALSE(spirit->GetComponent<game::Follow>()->enabled());
        EXPECT_EQ(spirit->GetComponent<game::ColisionAera>()->DAMAGE, 0);
    }
}

TEST_F(FauxTest, APowerSendsTheShrinkingCircleAndTurnsOnlyTheGatheredSpiritsIntoHomingAreas) {
    // Just past 3 s one spirit is out and the others are not, so the loop below meets both a
    // gathered spirit and ungathered ones.
    StepSeconds(3.1f);
    ASSERT_EQ(Gathered(), 1);
    Flick({1, 0});
    ASSERT_EQ(faux->Cooldown, Faux::kCooldown);
    EXPECT_TRUE(faux->ObjectEnvoi->activeSelf());
    // The tick that fires the power already takes one step off the radius: 15 - 0.16 = 14.84.
    EXPECT_NEAR(Circle()->radius(), Faux::kCircleRadius - Faux::kShrinkStep, 1e-4f);
    EXPECT_EQ(faux->symboleUlt->color, colours::kBlack);
    for (auto* spirit : faux->Fire) {
        const bool gathered = spirit->activeSelf();
        EXPECT_EQ(spirit->GetComponent<game::Follow>()->enabled(), gathered);
        EXPECT_EQ(spirit->GetComponent<game::ColisionAera>()->DAMAGE, gathered ? Faux::kSpiritDamage : 0);
        EXPECT_EQ(spirit->GetComponent<eng::AreaEffector2D>()->forceMagnitude,
                  gathered ? Faux::kSpiritPush : 0);
    }
    // The circle shrinks 0.16 a tick and stops touching anything once no radius is left.
    float last = Circle()->radius();
    // Starts at 1 for the step taken on the firing tick. After 93 steps the radius is 15 - 93 *
    // 0.16 = 0.12; a 94th would make it negative, so that tick switches the circle off and leaves
    // 0.12 in place, which gives the 94 expected below.
    int shrinking = 1;
    while (faux->ObjectEnvoi->activeSelf()) {
        Step();
        // The small allowance lets the last tick through, on which the radius stays as it was.
        // Being fatal, the check also ends the loop if the circle starts growing.
        ASSERT_LT(Circle()->radius(), last + 1e-5f);
        last = Circle()->radius();
        ++shrinking;
        ASSERT_GT(last, 0);
    }
    EXPECT_EQ(shrinking, 94) << "15 / 0.16, the last positive radius kept";
    EXPECT_FALSE(Circle()->enabled());
    EXPECT_GE(faux->Cooldown, Faux::kShrinksFrom);
}

TEST_F(FauxTest, APowerWithNoSpiritSendsOnlyTheCircleAndLaterSpiritsWaitForTheNext) {
    PastFirstAttackDelay();
    Flick({1, 0});
    ASSERT_EQ(faux->Cooldown, Faux::kCooldown);
    EXPECT_EQ(Gathered(), 0);
    StepSeconds(1.2f);
    ASSERT_EQ(Gathered(), 1);
    auto* spirit = faux->Fire.front();
    EXPECT_FALSE(spirit->GetComponent<game::Follow>()->enabled());
    EXPECT_EQ(spirit->GetComponent<game::ColisionAera>()->DAMAGE, 0);
}

TEST_F(FauxTest, TheGhostModeFadesAndFreesTheOwnerOnceAndRestoresItsLayers) {
    // Both teams are run because the layers to restore are indexed by team; a fixed index would
    // pass for one team and fail for the other.
    for (int team : {0, 1}) {
        SCOPED_TRACE(team);
        Open("legacy-scythe", kHuman, kStill, team);
        faux = &Script<Faux>();
        Step(2);
        eng::SpriteRenderer* head = carrier.Part(bp::kHead)->GetComponent<eng::SpriteRenderer>();
        faux->qw();
        EXPECT_EQ(carrier.Part(bp::kHead)->layer(), game::layers::kBody[static_cast<std::size_t>(team)])
            << "no ghost mode to end";
        faux->rt();
        EXPECT_FLOAT_EQ(head->color.a, Faux::kGhostAlpha);
        EXPECT_EQ(carrier.Part(bp::kHead)->layer(), game::layers::kIntangible);
        EXPECT_EQ(faux->gameObject()->layer(), game::layers::kWeapon[static_cast<std::size_t>(team)])
            << "weapons stay as they are";
        // A hand-set alpha acts as a marker: were the fade applied a second time, it would be
        // overwritten with kGhostAlpha.
        head->color.a = 0.5f;
        faux->rt();
        EXPECT_FLOAT_EQ(head->color.a, 0.5f) << "already a ghost";
        // Seconds turned into ticks, plus one so that the tick on which the mode runs out has been
        // played too. The alpha must then be 1, not the 0.5 written above.
        Step(static_cast<int>(Faux::kGhostSeconds * 50) + 1);
        EXPECT_FALSE(faux->gle);
        EXPECT_FLOAT_EQ(head->color.a, 1);
        EXPECT_EQ(carrier.Part(bp::kHead)->layer(), game::layers::kBody[static_cast<std::size_t>(team)]);
    }
}

// ---------------- SCi ----------------

class SawTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-saw");
        saw = &Script<SCi>();
        PastFirstAttackDelay();
    }
    bool BalanceOn() { return carrier.pd->corps[0]->enabled() && carrier.pd->corps[1]->enabled(); }
    eng::Collision2D Touch(const char* object, eng::Vec2 point) {
        eng::Collision2D c;
        c.gameObject = world->Find(object);
        c.contacts.push_back({point, {0, 1}});
        return c;
    }
    // Cooldown counts down, so this runs forward to the given value and does nothing if it is
    // already at or below it.
    void StepTo(int cooldown) {
        while (saw->Cooldown > cooldown) Step();
    }
    SCi* saw = nullptr;
};

TEST(SawAim, APowerCountsAsDownwardOnlyStrictlyBetween45And135Degrees) {
    struct Case {
        eng::Vec2 power;
        bool down;
    };
    for (const Case c : {Case{{0, -1}, true}, Case{{0.5f, -1}, true}, Case{{-0.5f, -1}, true},
                         Case{{1, -1}, false}, Case{{1, 0}, false}, Case{{0, 1}, false}}) {
        // DeltaAngle to 0 turns the sign over: straight down is -90 degrees and gives 90, inside
        // the range, while straight up gives -90. {1, -1} gives 45, the bound itself, and so is
        // not downward.
        const float ler = eng::math::DeltaAngle(std::atan2(c.power.y, c.power.x) * eng::kRad2Deg, 0);
        EXPECT_EQ(SCi::Downward(ler), c.down) << c.power.x << "," << c.power.y;
    }
}

TEST_F(SawTest, TheTeethGrowOnThePowerLayerAndReturnExactlyAt135) {
    std::vector<eng::Vec3> rest;
    for (auto* tooth : saw->DentDeScie) rest.push_back(tooth->transform().localScale());
    Flick({1, 0});
    ASSERT_EQ(saw->Cooldown, SCi::kCooldown);
    EXPECT_EQ(saw->gameObject()->layer(), game::layers::kAbility[0]);
    EXPECT_FLOAT_EQ(saw->GetComponent<eng::CircleCollider2D>()->radius(), SCi::kPowerRadius);
    EXPECT_TRUE(saw->GetComponent<eng::BoxCollider2D>()->enabled());
    EXPECT_EQ(saw->symboleUltLame->color, colours::kGrey);
    EXPECT_EQ(saw->symboleUlt->color, SCi::kUsedBlue);
    EXPECT_FLOAT_EQ(saw->DentDeScie.front()->transform().localScale().y, rest.front().y * SCi::kToothGrowth);
    EXPECT_FLOAT_EQ(saw->DentDeScie.back()->transform().localScale().x, rest.back().x * SCi::kRimGrowth);
    StepTo(SCi::kBackAt);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const eng::Vec3 now = saw->DentDeScie[i]->transform().localScale();
        EXPECT_NEAR(now.x, rest[i].x, 1e-5f);
        EXPECT_NEAR(now.y, rest[i].y, 1e-5f);
    }
    EXPECT_EQ(saw->gameObject()->layer(), game::layers::kWeapon[0]);
    EXPECT_FLOAT_EQ(saw->GetComponent<eng::CircleCollider2D>()->radius(), SCi::kRestRadius);
}

TEST_F(SawTest, ADownwardPowerKeepsTheBalanceOffForItsFirst21TicksAndItReturnsAt135) {
    Flick({0, -1});
    EXPECT_FALSE(BalanceOn());
    EXPECT_FALSE(carrier.pd->pieds[0]->haut || carrier.pd->pieds[1]->haut);
    StepTo(205);
    // Switched on by hand in the middle of the kick: if the saw cleared the balance just once, at
    // the flick, it would still be on after the next tick.
    for (auto* b : carrier.pd->corps) b->SetEnabled(true);
    Step();
    EXPECT_FALSE(BalanceOn()) << "switched off again while the kick lasts";
    StepTo(199);
    // By now the kick no longer holds the balance off. Turning it off by hand makes sure that
    // finding it on at kBackAt is the saw's own doing.
    for (auto* b : carrier.pd->corps) b->SetEnabled(false);
    StepTo(SCi::kBackAt);
    EXPECT_TRUE(BalanceOn());
}

TEST_F(SawTest, SurfaceTouchesStartAndExtendARideAndAWeaponClashEndsItAndBlocksTouches) {
    // Up, so that the rides lead away from the target's sword.
    Flick({0, 1});
    const eng::Vec2 at = saw->transform().position();
    struct Case {
        const char* what;
        const char* object;
        int before;  // secondControl before the touch
        eng::Vec2 point;
        int after;
        bool newSurface;
    };
    // The second and third cases bracket the threshold: 25 ticks left becomes 40 with no new
    // surface taken, 20 becomes 39 with one.
    const Case cases[] = {
        {"a first touch of the ground", "Ground", 0, at + eng::Vec2{0, -1}, SCi::kRide, true},
        {"a touch with 25 ticks left keeps the surface", "Wall R", 25, at + eng::Vec2{1, 0}, 40, false},
        {"a touch with fewer takes the new one", "Wall R", 20, at + eng::Vec2{1, 0}, 39, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saw->secondControl = c.before;
        // Zeroed before the touch, so a non-zero value afterwards shows that this touch chose the
        // surface.
        saw->aderance = {0, 0};
        saw->OnCollisionEnter2D(Touch(c.object, c.point));
        EXPECT_EQ(saw->secondControl, c.after);
        EXPECT_EQ(saw->aderance != eng::Vec2{}, c.newSurface);
        EXPECT_FALSE(BalanceOn());
    }
    // While the ride is driven, the body goes along the flick.
    Step();
    EXPECT_GT(saw->Corps->velocity().y, 5);

    eng::GameObject* blade = world->CreateObject("Blade");
    blade->SetTag("arme");
    eng::Collision2D clash;
    clash.gameObject = blade;
    saw->OnCollisionEnter2D(clash);
    EXPECT_EQ(saw->secondControl, 0);
    EXPECT_EQ(saw->unable, SCi::kBlocked);
    // The block lasts kBlocked ticks: after kBlocked - 1 steps a touch is still refused, and one
    // more step lets it start a ride.
    for (int i = 0; i < SCi::kBlocked - 1; ++i) {
        Step();
        saw->OnCollisionEnter2D(Touch("Ground", at));
        EXPECT_EQ(saw->secondControl, 0) << "blocked " << i;
    }
    Step();
    saw->OnCollisionEnter2D(Touch("Ground", at));
    EXPECT_EQ(saw->secondControl, SCi::kRide);
    // No ride starts once the teeth are back, and one running is cut at 70.
    StepTo(SCi::kBackAt);
    saw->secondControl = 0;
    saw->OnCollisionEnter2D(Touch("Ground", at));
    EXPECT_EQ(saw->secondControl, 0);
    saw->secondControl = 30;
    StepTo(SCi::kRideCutAt);
    EXPECT_EQ(saw->secondControl, 0);
}

}  // namespace
}  // namespace legacy_test
