// The arm cannon: the red laser's charge and line, the rising shot's turn, the bolts' pool and the
// switching of the legs.
#include <cmath>

#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "legacy/arm_cannon.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/timers.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

class CannonTest : public LegacyBench {
  protected:
    // The cannon is fired from the air, so the ground can't disturb the shots or the fighter's
    // turning.
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-arm-cannon");
        cannon = &Script<ArmCannon>();
        PastFirstAttackDelay();
        InTheAir();
    }
    eng::Rigidbody2D* Body(eng::GameObject* o) { return o->GetComponent<eng::Rigidbody2D>(); }
    ArmCannon* cannon = nullptr;
};

TEST_F(CannonTest, TheRedLaserChargesThenFiresAlongTheFlicksLineWhateverTheStickDoes) {
    cannon->Ability = ArmCannon::kRedLaser;
    Flick({1, 0});
    ASSERT_TRUE(cannon->RedAbility);
    // The flick's direction is stored at the release. The laser must fire along it later, even
    // though the stick is turned upwards in the meantime.
    EXPECT_EQ(cannon->PowerRed, (eng::Vec2{1, 0}));
    EXPECT_TRUE(cannon->PlasmaRedLaunch->activeSelf());
    // Held up while it charges: no bolt, the laser keeps its line.
    Stick({0, 1});
    while (cannon->Cooldown > ArmCannon::kLaserAt) {
        EXPECT_FALSE(cannon->SuperBullet1->activeSelf());
        // The body's rotation is held from kFreezeAt until the laser leaves, so the fighter can't
        // turn the shot away from its line. The tick that fires lets it go again.
        if (cannon->Cooldown <= ArmCannon::kFreezeAt) {
            EXPECT_TRUE(cannon->rb->freezeRotation()) << cannon->Cooldown;
        }
        Step();
    }
    ASSERT_TRUE(cannon->SuperBullet1->activeSelf());
    EXPECT_FALSE(cannon->rb->freezeRotation());
    EXPECT_TRUE(cannon->PlasmaRedLaunchExpl->activeSelf());
    const eng::Vec2 v = Body(cannon->SuperBullet1)->velocity();
    // Below -0.95 the flight lies within about 18 degrees of straight left, opposite to the flick
    // to the right.
    EXPECT_LT(v.Normalized().x, -0.95f) << "along the flick's line, out of the cannon's back";
    EXPECT_NEAR(eng::math::DeltaAngle(cannon->SuperBullet1->transform().rotation(), 90), 0, 1);
    // No bolt while the red laser holds, whatever the stick.
    int longest = 0;
    // The draw goes on counting under the laser but may not fire. The longest count passing
    // kShotEvery shows that a bolt was due and held back.
    while (cannon->Cooldown > ArmCannon::kRedEndsAt + 1) {
        ASSERT_TRUE(cannon->RedAbility);
        Step();
        longest = std::max(longest, cannon->CoolDownShoot);
    }
    EXPECT_GT(longest, ArmCannon::kShotEvery) << "drawn but held";
    Step();
    EXPECT_FALSE(cannon->RedAbility);
    // A count already past kShotEvery fires at once when the laser ends, and the shot sets it back
    // to zero.
    EXPECT_EQ(cannon->CoolDownShoot, 0) << "a bolt in the tick the laser lets go";
}

TEST_F(CannonTest, ARisingShotBeforeAnyLaserIsTurnedStraightUpWhateverItsFlight) {
    cannon->Ability = ArmCannon::kRising;
    // The flick is slanted by about 17 degrees, so a shot turned along its own flight would not
    // stand at 90. No laser has stored a direction before it in this test.
    Flick({1, 0.3f});
    ASSERT_TRUE(cannon->SuperBullet2->activeSelf());
    EXPECT_NEAR(eng::math::DeltaAngle(cannon->SuperBullet2->transform().rotation(), 90), 0, 1);
    EXPECT_LT(Body(cannon->SuperBullet2)->velocity().x, -3) << "flies against the flick";
}

TEST_F(CannonTest, WithEveryBoltOutTheShotIsSkippedButTheCounterRestarts) {
    // With each bolt active and its timed removal switched off, none becomes free during the test.
    // One taken for a shot would leave the place where it is parked.
    for (const auto& a : cannon->arrow) {
        a->SetActive(true);
        a->GetComponent<game::DestroyInTime>()->SetEnabled(false);
        Body(a.get())->SetPosition({-20, 30});
        Body(a.get())->SetVelocity({});
    }
    cannon->CoolDownShoot = 0;
    cannon->Cooldown = 50;
    Stick({0, 1});
    Step(ArmCannon::kShotEvery);
    EXPECT_EQ(cannon->CoolDownShoot, 0);
    for (const auto& a : cannon->arrow)
        EXPECT_LT((Body(a.get())->position() - eng::Vec2{-20, 30}).Length(), 0.1f);
}

TEST_F(CannonTest, SwitchingTheLegsWalksOnlyTheIndexesEveryListHas) {
    // Cutting one list to a single entry leaves index 0 as the only one all three share, so the
    // second foot and body must stay enabled.
    cannon->JambeScriptDesactive.resize(1);
    cannon->setAttack(false);
    EXPECT_FALSE(cannon->PiedScriptDesactive[0]->enabled());
    EXPECT_FALSE(cannon->CorpsScriptDesactive[0]->enabled());
    EXPECT_FALSE(cannon->JambeScriptDesactive[0]->enabled());
    EXPECT_TRUE(cannon->PiedScriptDesactive[1]->enabled());
    EXPECT_TRUE(cannon->CorpsScriptDesactive[1]->enabled());
    cannon->setAttack(true);
    EXPECT_TRUE(cannon->PiedScriptDesactive[0]->enabled());
}

TEST_F(CannonTest, ThePlasmaGrenadeIsTakenBackAtCooldown2) {
    cannon->Ability = ArmCannon::kGrenade;
    Flick({0, 1});
    ASSERT_TRUE(cannon->SuperBullet->activeSelf());
    // Kept still out of the way, so that it meets nothing.
    Body(cannon->SuperBullet)->SetPosition({-20, 30});
    // Without speed the grenade stays away from the fighters and the ground, so a hit can't take
    // it back before the cooldown does.
    Body(cannon->SuperBullet)->SetVelocity({});
    Step();
    EXPECT_EQ(cannon->gunsprite->color, colours::kBlack) << "cooling";
    while (cannon->Cooldown > ArmCannon::kGrenadeEndsAt + 1) Step();
    Body(cannon->SuperBullet)->SetVelocity({});
    // One tick before the end it must still be there, so the step below shows that the cooldown
    // alone removes it.
    EXPECT_TRUE(cannon->SuperBullet->activeSelf());
    Step();
    EXPECT_FALSE(cannon->SuperBullet->activeSelf());
}

}  // namespace
}  // namespace legacy_test
