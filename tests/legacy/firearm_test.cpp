// The bazooka, the gun and the sniper: the fresh aim, the big shot's recoil or rocket jump, the
// gun's magazine rhythm, empty pools and the crosshair.
#include <cmath>

#include "legacy/firearms.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// Feeds stick positions to the three firearm scripts tick by tick and reads back their counters,
// bullets and body velocities. Checks shared by several weapons reach the script through its
// Firearm base and take the scene name as a parameter, while those peculiar to one weapon fetch
// its own type. Two counters pace the tests: Cooldown for the big shot that a flick releases, and
// CoolDownShoot for the small shots that leave while the stick is held. The big-shot tests let the
// first-attack delay pass first, because a flick before it does nothing.
class FirearmTest : public LegacyBench, public ::testing::WithParamInterface<const char*> {};

TEST_P(FirearmTest, TheAimForceUsesThisTicksStick) {
    Open(GetParam());
    InTheAir();
    auto& gun = dynamic_cast<Firearm&>(Any());
    // From a standstill, one tick of force is all that can give the gun speed. A script that used
    // the previous tick's stick, still at rest, would leave it near zero.
    gun.rb->SetVelocity({});
    Stick({1, 0});
    Step();
    EXPECT_GT(gun.rb->velocity().x, 0.1f) << "pushed in the tick the stick was read";
}

INSTANTIATE_TEST_SUITE_P(All, FirearmTest, ::testing::Values("legacy-bazooka", "legacy-gun", "legacy-sniper"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "legacy-gun" becomes "legacygun".
                             std::erase(name, '-');
                             return name;
                         });

struct RecoilCase {
    const char* what;
    // The vertical part of a unit-length aim; the horizontal part is worked out in the test. The
    // two cases, -0.71 and -0.69, sit close on either side of the limit for a rocket jump.
    float aimY;
    int recul;
};

class BazookaRecoil : public LegacyBench, public ::testing::WithParamInterface<RecoilCase> {};

TEST_P(BazookaRecoil, ABigShotAimedSteeplyDownRocketJumpsOtherwiseItKicksBack) {
    const RecoilCase c = GetParam();
    Open("legacy-bazooka");
    auto& bazooka = Script<Bazouka>();
    PastFirstAttackDelay();
    InTheAir();
    // Keeps the aim at length 1 and pointing right: an aimY of -0.71 gives an x of about 0.70, and
    // -0.69 gives about 0.72.
    const eng::Vec2 aim{std::sqrt(1 - c.aimY * c.aimY), c.aimY};
    Flick(aim);
    ASSERT_EQ(bazooka.Cooldown, Bazouka::kCooldown);
    EXPECT_EQ(bazooka.PowerRecul, c.recul);
    EXPECT_TRUE(bazooka.rb->freezeRotation());
    EXPECT_TRUE(bazooka.SuperBullet->gameObject()->activeSelf());
    EXPECT_GT(eng::Vec2::Dot(bazooka.SuperBullet->velocity(), aim), 0) << "along the flick";
    // The peaks are kept over the whole push because the body's speed changes from tick to tick.
    // Upward speed starts from a value far below any expected one, and backward speed from 0,
    // since the shot goes right and a kick shows as negative x.
    float topUp = -100, topBack = 0;
    // Runs a little past kJumpAbove, so the ticks just after that mark are sampled too.
    while (bazooka.Cooldown > Bazouka::kJumpAbove - 2) {
        Step();
        topUp = std::max(topUp, bazooka.Corps->velocity().y);
        topBack = std::min(topBack, bazooka.Corps->velocity().x);
    }
    if (c.recul == Bazouka::kRocketJump) {
        EXPECT_GT(topUp, 10) << "lifted";
    } else {
        EXPECT_LT(topBack, -5) << "kicked back against the shot";
    }
    while (bazooka.Cooldown > Bazouka::kUnfreezeAt) Step();
    EXPECT_FALSE(bazooka.rb->freezeRotation());
}

INSTANTIATE_TEST_SUITE_P(Aims, BazookaRecoil,
                         ::testing::Values(RecoilCase{"SteepDown", -0.71f, Bazouka::kRocketJump},
                                           RecoilCase{"JustAbove", -0.69f, Bazouka::kRecoil}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(LegacyBench, GunHeldFromTheFirstTickFiresAtTick101Then40ApartAndReloads110AfterTheFourth) {
    Open("legacy-gun");
    auto& gun = Script<Gun>();
    Weightless();
    Stick({-1, 0});
    std::vector<int> shots;
    // The six shots are 101, 141, 181 and 221, then 221 + 110 = 331 after the reload, then 371.
    // Stopping at 380 comes before a seventh could leave, with two shots of the second magazine
    // spent.
    while (gun.timeFirsAtt < 380) {
        const int before = gun.CoolDownShoot;
        Step();
        // The counter climbs between shots and restarts when one leaves, so a drop across a tick
        // marks a shot.
        if (gun.CoolDownShoot < before) shots.push_back(gun.timeFirsAtt);
    }
    EXPECT_EQ(shots, (std::vector<int>{101, 141, 181, 221, 331, 371}));
    EXPECT_EQ(gun.ShootNumber, 2);
}

TEST_F(LegacyBench, GunFanLeavesAgainstTheFlickWithTwoBullets17DegreesEitherSide) {
    Open("legacy-gun");
    auto& gun = Script<Gun>();
    PastFirstAttackDelay();
    InTheAir();
    Flick({-1, 0});
    ASSERT_EQ(gun.Cooldown, Gun::kCooldown);
    const float mid = game::kit::AngleOf(gun.SuperBullet->velocity());
    EXPECT_NEAR(mid, 0, 3) << "against the flick";
    const float one = game::kit::AngleOf(gun.SuperBullet1->velocity());
    const float two = game::kit::AngleOf(gun.SuperBullet2->velocity());
    // The absolute difference leaves open which bullet turns which way, and the average below
    // makes sure that they lie evenly around the middle one. Shooting to the right keeps the
    // angles around 0, clear of the wrap at half a turn.
    EXPECT_NEAR(std::fabs(one - two), 2 * Gun::kFanTurn, 3);
    EXPECT_NEAR((one + two) / 2, mid, 3);
}

struct EmptyPoolCase {
    const char* script;
    // Ticks the shot counter takes from zero to its next shot, for this script.
    int every;
};

class EmptyMagazine : public LegacyBench, public ::testing::WithParamInterface<EmptyPoolCase> {};

TEST_P(EmptyMagazine, FiresNothingButStillRestartsTheShotCounter) {
    Open(GetParam().script);
    auto& gun = dynamic_cast<Firearm&>(Any());
    PastFirstAttackDelay();
    InTheAir();
    // Marks the whole pool as in flight and parks it at rest, so there is no arrow left to take
    // and any that was fired after all would have moved.
    for (const auto& a : gun.arrow) {
        a->SetActive(true);
        a->GetComponent<eng::Rigidbody2D>()->SetPosition({-20, 30});
        a->GetComponent<eng::Rigidbody2D>()->SetVelocity({});
    }
    gun.CoolDownShoot = 0;
    Stick({0, 1});
    // Exactly one interval from zero: the counter reaches its limit on the last tick and must read
    // zero again, although no arrow left.
    Step(GetParam().every);
    EXPECT_EQ(gun.CoolDownShoot, 0);
    for (const auto& a : gun.arrow)
        EXPECT_LT((a->GetComponent<eng::Rigidbody2D>()->position() - eng::Vec2{-20, 30}).Length(), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Pools, EmptyMagazine,
                         ::testing::Values(EmptyPoolCase{"legacy-bazooka", Bazouka::kRocketEvery},
                                           EmptyPoolCase{"legacy-gun", Gun::kShotEvery}),
                         [](const auto& info) {
                             std::string name = info.param.script;
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(LegacyBench, SniperShowsItsCrosshairOnlyWhileReadyAndAimedAlongTheShot) {
    Open("legacy-sniper");
    auto& sniper = Script<Sniper>();
    PastFirstAttackDelay();
    InTheAir();
    Step();
    EXPECT_FALSE(sniper.viseur->gameObject()->activeSelf()) << "ready but the stick at rest";
    Stick({0, 1});
    Step();
    ASSERT_TRUE(sniper.viseur->gameObject()->activeSelf());
    // The difference is taken as an angle, so a rotation reported as 270 passes as well as -90.
    EXPECT_NEAR(std::fabs(eng::math::DeltaAngle(sniper.viseur->rotation(), -90)), 0, 1)
        << "the shot goes down";
    Stick({});
    Step();
    ASSERT_EQ(sniper.Cooldown, Sniper::kCooldown) << "the release fired";
    EXPECT_FALSE(sniper.viseur->gameObject()->activeSelf());
    EXPECT_LT(sniper.SuperBullet->velocity().y, -10) << "against the pulled stick";
    // Aiming again during the cooldown separates the two conditions: the stick is pushed, yet the
    // crosshair must stay hidden.
    Stick({1, 0});
    Step(10);
    EXPECT_FALSE(sniper.viseur->gameObject()->activeSelf()) << "cooling";
    EXPECT_EQ(sniper.gunsprite->color, colours::kBlack);
}

}  // namespace
}  // namespace legacy_test
