// The spear, the lollipop and the ice cream: their powers' timelines and the edge cases that
// matter.
#include "fighter/char_hp.h"
#include "fighter/equilibre.h"
#include "fighter/pied.h"
#include "legacy/ice_cream.h"
#include "legacy/lancier.h"
#include "legacy/lollipop.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/timers.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// ---------------- Lancier ----------------

TEST(SpearSpin, TheFirstImpulseFollowsTheTurnAndASpearAtRestSpinsClockwise) {
    EXPECT_EQ(Lancier::SpinSense(40), 1);
    EXPECT_EQ(Lancier::SpinSense(-40), -1);
    // 0 has no sign to follow, so it shares the result of a negative turn, -1.
    EXPECT_EQ(Lancier::SpinSense(0), -1);
}

class SpearTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-spear");
        spear = &Script<Lancier>();
        PastFirstAttackDelay();
    }
    Lancier* spear = nullptr;
};

TEST_F(SpearTest, TheSpinElectrifiesTheSpearAndStunsTheArmForItsFirst100Ticks) {
    // Written directly, so a Step has to run before the indicators show the chosen power.
    spear->PowerDiff = Lancier::kSpin;
    Step();
    EXPECT_TRUE(spear->ElectricIndic->activeSelf());
    EXPECT_EQ(spear->symboleUlt2->color, colours::kCyan);
    Stick({1, 0});
    Step(3);
    // The power fires on the release: three ticks with the stick held, then the tick after letting
    // go.
    Stick({});
    Step();
    ASSERT_EQ(spear->Cooldown, Lancier::kSpinCooldown);
    EXPECT_TRUE(spear->rot);
    EXPECT_TRUE(spear->ElectricPatch->activeSelf());
    EXPECT_FALSE(spear->ElectricIndic->activeSelf());
    EXPECT_EQ(spear->symboleUlt2->color, colours::kBlack);
    int stunned = 0;
    while (spear->Cooldown > Lancier::kSpinsAbove) {
        Step();
        // Counts the ticks that end with the stun at full strength. The loop runs 100 ticks and
        // the last, which brings the cooldown to kSpinsAbove, no longer renews it, so 99 are
        // counted.
        if (carrier.pd->stunBras >= Lancier::kArmStun) ++stunned;
    }
    EXPECT_EQ(stunned, 99) << "every tick of the spin but the last";
    EXPECT_FALSE(spear->rot);
}

TEST_F(SpearTest, TheBlockIsLaunchedFromTheSpearAlongTheFlick) {
    spear->PowerDiff = Lancier::kBlock;
    Step();
    EXPECT_EQ(spear->symboleUlt->color, colours::kCyan);
    Stick({0.6f, 0.8f});
    Step(3);
    Stick({});
    // Read between the release and the firing tick, since the launch point must be compared with
    // where the spear was when it fired.
    const eng::Vec2 from = spear->symboleUlt->transform().position();
    Step();
    ASSERT_EQ(spear->Cooldown, Lancier::kCooldown);
    ASSERT_TRUE(spear->Montagne->activeSelf());
    EXPECT_LT((eng::Vec2(spear->Montagne->transform().position()) - from).Length(), 1);
    const eng::Vec2 v = spear->Montagne->GetComponent<eng::Rigidbody2D>()->velocity();
    EXPECT_GT(v.x, 3);
    EXPECT_GT(v.y, 3);
}

// ---------------- Lollipop ----------------

class LollipopTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        OpenForTeam(0);
    }
    // Ends with a dash already under way, so the tests start in mid-dash. Called from SetUp for
    // team 0 and again by a test that needs another team, which also points lolly at the new
    // scene's script.
    void OpenForTeam(int team) {
        Open("legacy-lollipop", kHuman, kStill, team);
        lolly = &Script<Lollipop>();
        PastFirstAttackDelay();
        InTheAir();
        Flick({1, 0});
        ASSERT_TRUE(lolly->Dash);
    }
    // True with the first entry of pieds and the first two of corps on, so a false result means
    // that at least one of the three is off.
    bool LegsOn() {
        return carrier.pd->pieds[0]->enabled() && carrier.pd->corps[0]->enabled() &&
               carrier.pd->corps[1]->enabled();
    }
    eng::Collision2D Touch(eng::GameObject* o) {
        eng::Collision2D c;
        c.gameObject = o;
        return c;
    }
    Lollipop* lolly = nullptr;
};

TEST_F(LollipopTest, ADashThatMeetsNothingEndsAfter40TicksWithTheLegsBack) {
    EXPECT_EQ(lolly->CooldownUlt, Lollipop::kSwingTicks + 10);
    EXPECT_TRUE(lolly->effectPunch->activeSelf());
    EXPECT_FALSE(LegsOn());
    EXPECT_EQ(carrier.pd->stunBras, Lollipop::kArmStun);
    while (lolly->Dash) {
        Step();
        // The legs may come back on the very tick that ends the dash, so they count as wrong just
        // while Dash is still set.
        EXPECT_FALSE(LegsOn() && lolly->Dash);
    }
    EXPECT_EQ(lolly->PowerAb, lolly->TimeEndDash);
    EXPECT_TRUE(LegsOn());
    EXPECT_FALSE(lolly->effectPunch->activeSelf());
}

struct GrabCase {
    const char* what;
    // The owner's factor before the grab, during the swing and after it.
    float damRedu, holding, after;
};

class LollipopGrab : public LollipopTest, public ::testing::WithParamInterface<GrabCase> {};

TEST_P(LollipopGrab, AGrabSwingsTheFighterNinetyTicksWithTheOwnersDamageFactorLowered) {
    const GrabCase c = GetParam();
    // Has to be set before the grab, which lowers it from this value and later puts it back.
    carrier.hp->damRedu = c.damRedu;
    Step(2);
    lolly->OnCollisionEnter2D(Touch(target.Part(bp::kChest)));
    ASSERT_TRUE(lolly->Attack);
    EXPECT_TRUE(lolly->grab);
    EXPECT_EQ(lolly->grabStick, target.hp);
    EXPECT_EQ(lolly->RotateTime, Lollipop::kSwingTicks);
    EXPECT_FLOAT_EQ(lolly->weapData->DAMAGE, Lollipop::kHoldingDamage);
    EXPECT_FLOAT_EQ(carrier.hp->damRedu, c.holding);
    EXPECT_TRUE(LegsOn());
    // A weapon met now starts no recoil: one thing per dash.
    eng::GameObject* blade = world->CreateObject("Blade");
    blade->SetTag("arme");
    // Dash is raised again by hand, so that the swing under way is the one thing left to keep the
    // blade from starting a recoil.
    lolly->Dash = true;
    lolly->OnCollisionEnter2D(Touch(blade));
    EXPECT_FALSE(lolly->recul);
    Step(10);
    EXPECT_LT((target.hp->corps->position() - lolly->rb->position()).Length(), 3)
        << "carried with the lollipop";
    while (lolly->Attack) Step();
    EXPECT_FLOAT_EQ(lolly->weapData->DAMAGE, Lollipop::kDamage);
    EXPECT_FLOAT_EQ(carrier.hp->damRedu, c.after);
}

// A factor of 1 is lowered for the swing and then restored. One already at 0.1 stays at 0.1, and 0
// must stay 0 rather than be lifted to the floor.
INSTANTIATE_TEST_SUITE_P(DamageFactors, LollipopGrab,
                         ::testing::Values(GrabCase{"bars", 1, Lollipop::kHoldingDamRedu, 1},
                                           GrabCase{"at the floor", 0.1f, 0.1f, 0.1f},
                                           GrabCase{"no bars", 0, 0, 0}),
                         [](const auto& info) {
                             std::string n = info.param.what;
                             // GoogleTest rejects spaces in these names, so "at the floor" becomes
                             // "atthefloor".
                             std::erase(n, ' ');
                             return n;
                         });

TEST_F(LollipopTest, ADashIntoABodyOfNoFighterSwingsHoldingNobody) {
    eng::GameObject* dummy = world->CreateObject("Dummy");
    // The body layer is enough for the dash to count this as a hit; with no fighter behind it
    // grabStick is null, and running the swing to its end checks that nothing logs an error over
    // it.
    dummy->SetLayer(game::layers::kBody[1]);
    lolly->OnCollisionEnter2D(Touch(dummy));
    EXPECT_TRUE(lolly->Attack);
    EXPECT_FALSE(lolly->grab);
    EXPECT_EQ(lolly->grabStick, nullptr);
    while (lolly->Attack) Step();
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(LollipopTest, AWeaponMetRecoilsFortyTicksThenFiresTheBlastAndNothingElseStarts) {
    eng::GameObject* blade = world->CreateObject("Blade");
    blade->SetTag("arme");
    lolly->OnCollisionEnter2D(Touch(blade));
    ASSERT_TRUE(lolly->recul);
    EXPECT_EQ(lolly->RotateTime, Lollipop::kRecoilTicks);
    EXPECT_TRUE(lolly->effectShot->activeSelf());
    EXPECT_FALSE(lolly->effectPunch->activeSelf());
    // Raised by hand so that the recoil is what refuses the grab, and lowered again before the
    // ticks are counted.
    lolly->Dash = true;
    lolly->OnCollisionEnter2D(Touch(target.Part(bp::kChest)));
    EXPECT_FALSE(lolly->Attack) << "no grab during a recoil";
    lolly->Dash = false;
    // The blast must be absent for kRecoilTicks - 1 ticks and appear on the next one, which also
    // ends the recoil and gives the legs back.
    for (int i = 0; i < Lollipop::kRecoilTicks - 1; ++i) {
        Step();
        EXPECT_FALSE(lolly->blast->gameObject()->activeSelf());
    }
    Step();
    EXPECT_FALSE(lolly->recul);
    ASSERT_TRUE(lolly->blast->gameObject()->activeSelf());
    EXPECT_GT(lolly->blast->velocity().x, 50);
    EXPECT_FALSE(lolly->effectShot->activeSelf());
    EXPECT_TRUE(LegsOn());
    EXPECT_EQ(lolly->RotateTime, 0);
}

TEST_F(LollipopTest, TheSwingPutsTheFightersLayersBackForEitherTeam) {
    for (int team : {0, 1}) {
        SCOPED_TRACE(team);
        OpenForTeam(team);
        Step(6);  // the layer is read 0.1 s after start
        lolly->OnCollisionEnter2D(Touch(target.Part(bp::kChest)));
        // Both layers are moved away from their normal values by hand, so finding them right after
        // the swing proves that they were written back.
        carrier.Part(bp::kHead)->SetLayer(game::layers::kIntangible);
        lolly->gameObject()->SetLayer(game::layers::kAbility[static_cast<std::size_t>(team)]);
        while (lolly->Attack) Step();
        EXPECT_EQ(carrier.Part(bp::kHead)->layer(), game::layers::kBody[static_cast<std::size_t>(team)]);
        EXPECT_EQ(lolly->gameObject()->layer(), game::layers::kWeapon[static_cast<std::size_t>(team)]);
    }
}

// ---------------- IceCream ----------------

TEST_F(LegacyBench, IceCreamThrowsOneBlockAndAThrowTakesTheEarlierOneBack) {
    Open("legacy-ice-cream");
    auto& cone = Script<IceCream>();
    EXPECT_EQ(cone.symboleUlt->color, colours::kCyan);
    PastFirstAttackDelay();
    // Lasting longer than the cooldown, so that a second throw finds it still flying.
    cone.Montagne->GetComponent<game::DestroyInTime>()->timeToDesactive = 10000;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Stick({0.5f, 0.9f});
        Step(3);
        Stick({});
        // Position and rotation are taken before the firing tick; the block must appear at the one
        // and face opposite the other, with 20 degrees of leeway.
        const eng::Vec2 from = cone.transform().position();
        const float turn = cone.transform().rotation();
        Step();
        ASSERT_EQ(cone.Cooldown, IceCream::kCooldown);
        EXPECT_EQ(cone.symboleUlt->color, colours::kWhite);
        ASSERT_TRUE(cone.Montagne->activeSelf());
        EXPECT_LT((eng::Vec2(cone.Montagne->transform().position()) - from).Length(), 1)
            << "taken back to the cone";
        EXPECT_NEAR(eng::math::DeltaAngle(cone.Montagne->transform().rotation(), turn + 180), 0, 20);
        EXPECT_TRUE(cone.Montagne->GetComponent<eng::Collider2D>()->enabled());
        EXPECT_GT(cone.Montagne->GetComponent<eng::Rigidbody2D>()->velocity().y, 15);
        while (cone.Cooldown > 0) Step();
        EXPECT_EQ(cone.symboleUlt->color, colours::kCyan);
        // If the block did go out during the cooldown it is switched on again, so the second round
        // throws with an earlier block still active.
        if (!cone.Montagne->activeSelf()) cone.Montagne->SetActive(true);
    }
}

}  // namespace
}  // namespace legacy_test
