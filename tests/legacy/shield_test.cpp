// The shield and the staff: their powers' timelines and the edge cases that matter.
#include "legacy/baton.h"
#include "legacy/bouclier.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/timers.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// ---------------- Bouclier ----------------

class ShieldTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-shield");
        shield = &Script<Bouclier>();
        PastFirstAttackDelay();
    }
    // The next power is normally drawn by the shield, so the test writes the one it wants before
    // flicking. The ASSERT leaves just this helper when it fails; the calling test carries on.
    void FirePower(int power, eng::Vec2 d = {1, 0}) {
        shield->Power = power;
        Flick(d);
        ASSERT_EQ(shield->Cooldown, Bouclier::kCooldown);
        EXPECT_EQ(shield->ImageIsReady->color, colours::kBlack);
    }
    void StepTo(int cooldown) {
        while (shield->Cooldown > cooldown) Step();
    }
    // The four bodies whose rotation a charge locks; the same list is checked at the start, on the
    // last locked tick and after the release.
    std::vector<eng::Rigidbody2D*> Held() {
        return {shield->rb, shield->Bras->GetComponent<eng::Rigidbody2D>(),
                shield->avantBras->GetComponent<eng::Rigidbody2D>(),
                shield->Corps->GetComponent<eng::Rigidbody2D>()};
    }
    Bouclier* shield = nullptr;
};

TEST_F(ShieldTest, GrowAndChargeSwellsDrivesFiftyTicksAndHoldsTheArmStraightUntil120) {
    const eng::Vec3 scale = shield->transform().localScale();
    FirePower(Bouclier::kCharge);
    EXPECT_NEAR(shield->transform().localScale().x, scale.x * Bouclier::kGrowth, 1e-5f);
    EXPECT_EQ(shield->rb->drag(), Bouclier::kChargeDrag);
    for (auto* body : Held()) EXPECT_TRUE(body->freezeRotation()) << body->name();
    const float start = shield->rb->position().x;
    StepTo(Bouclier::kChargeFrom);
    EXPECT_GT(shield->rb->position().x - start, 3) << "driven along the flick, into the target";
    // Stops one tick short of the end, so the single Step after the loop is the tick on which
    // size, drag and constraints must come back together.
    StepTo(Bouclier::kChargeEndsAt + 1);
    for (auto* body : Held()) EXPECT_TRUE(body->freezeRotation()) << body->name() << " still held at 121";
    Step();
    EXPECT_NEAR(shield->transform().localScale().x, scale.x, 1e-5f);
    EXPECT_EQ(shield->rb->drag(), 0);
    for (auto* body : Held()) EXPECT_EQ(body->constraints(), eng::FreezeNone) << body->name();
}

TEST_F(ShieldTest, TheShockWaveFliesOffAlongTheFlick) {
    FirePower(Bouclier::kShockWave, {0, 1});
    ASSERT_TRUE(shield->Shockwave->activeSelf());
    // An upward flick is an angle of 90 and the wave's rotation is that less 90. DeltaAngle wraps
    // the result, so 359.5 counts as half a degree off.
    EXPECT_NEAR(eng::math::DeltaAngle(shield->Shockwave->transform().rotation(), 0), 0, 1) << "90 - 90";
    EXPECT_GT(shield->Shockwave->GetComponent<eng::Rigidbody2D>()->velocity().y, 50);
}

struct ThrowCase {
    const char* what;
    bool pinned;  // kept far from the arm
};

class ShieldThrow : public ShieldTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(ShieldThrow, AThrownShieldFliesFreeFiftyTicksThenIsCaughtNearTheArmOrByForceAt60) {
    FirePower(Bouclier::kThrow);
    EXPECT_TRUE(shield->Throw);
    EXPECT_FALSE(shield->GetComponent<eng::HingeJoint2D>()->enabled());
    EXPECT_EQ(shield->rb->mass(), Bouclier::kThrownMass);
    EXPECT_EQ(shield->gameObject()->layer(), game::layers::kAbility[0]);
    EXPECT_TRUE(shield->GetComponent<game::teleportable>()->enabled());
    // -1 stands for not yet caught. If the cooldown ran out without a catch it would stay -1,
    // which fails both checks after the loop.
    int caughtAt = -1;
    while (shield->Cooldown > 0 && caughtAt < 0) {
        // Put back 20 above the chest ahead of each tick, the shield cannot come near the arm, so
        // the forced catch is the one way left for it to return.
        if (GetParam().pinned) shield->rb->SetPosition(Position(carrier, bp::kChest) + eng::Vec2{0, 20});
        Step();
        if (!shield->Throw) caughtAt = shield->Cooldown;
        if (shield->Cooldown > Bouclier::kFreeAbove) {
            EXPECT_TRUE(shield->Throw) << "flying free";
        }
    }
    if (GetParam().pinned) {
        EXPECT_EQ(caughtAt, Bouclier::kForcedCatchAt);
    } else {
        EXPECT_GT(caughtAt, Bouclier::kForcedCatchAt);
    }
    // On the catch the object is switched off with its layer and mass already back to the held
    // values; the hinge is checked after the delay, once the object is on again.
    EXPECT_FALSE(shield->gameObject()->activeSelf());
    EXPECT_EQ(shield->gameObject()->layer(), game::layers::kWeapon[0]);
    EXPECT_EQ(shield->rb->mass(), Bouclier::kHeldMass);
    EXPECT_FALSE(shield->GetComponent<game::teleportable>()->enabled());
    Step(static_cast<int>(Bouclier::kReactivateDelay * 50) + 1);
    EXPECT_TRUE(shield->gameObject()->activeSelf());
    EXPECT_TRUE(shield->GetComponent<eng::HingeJoint2D>()->enabled());
}

// The text becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores, so a new case needs a one-word label.
INSTANTIATE_TEST_SUITE_P(Catches, ShieldThrow,
                         ::testing::Values(ThrowCase{"returning", false}, ThrowCase{"pinned", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ShieldTest, TheNextPowerIsDrawnAndShownWhenTheCooldownRunsOut) {
    FirePower(Bouclier::kShockWave);
    while (shield->Cooldown > 1) Step();
    EXPECT_EQ(shield->ImageIsReady->color, colours::kBlack);
    Step();
    // The draw is not fixed by the test, so the expected colour is worked out from whichever power
    // the shield now holds.
    EXPECT_EQ(shield->ImageIsReady->color, Bouclier::PowerColour(shield->Power));
}

// ---------------- baton ----------------

class StaffTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-staff");
        staff = &Script<baton>();
        PastFirstAttackDelay();
        // Up in the air: only what a test touches it with pauses the growth.
        InTheAir();
    }
    float Length() { return staff->transform().localScale().x; }
    eng::Collision2D Touch(const char* what, eng::Vec2 point) {
        eng::Collision2D c;
        c.gameObject = world->Find(what);
        c.contacts.push_back({point, {0, 1}});
        return c;
    }
    baton* staff = nullptr;
};

TEST_F(StaffTest, TheStaffGrowsSeventyTicksShrinksTenAndIsResetAt120WithItsValuesExactly) {
    game::CollisionWeapon& hit = *staff->dataWeapon;
    // Copied before the flick, because the growth raises these values in place on the weapon's own
    // data. The array after the reset lists them in the same order.
    const float before[5] = {hit.DAMAGE, hit.chocpowerMember, hit.chocpowerSmallMember, hit.chocpowerTete,
                             hit.chocpowerWeapon};
    Flick({1, 0});
    ASSERT_TRUE(staff->abilityElarg);
    EXPECT_EQ(staff->gameObject()->layer(), game::layers::kAbility[0]);
    EXPECT_EQ(staff->rb->constraints(), eng::FreezeRotation);
    while (staff->Cooldown > 131) Step();
    // The flick's own tick grows the staff too, so 70 steps are complete when the cooldown reaches
    // 131, and damage and head knock have each risen by 70 of their own steps.
    EXPECT_NEAR(Length(), baton::kRestScale + 70 * baton::kGrowStep, 1e-3f)
        << "70 growth ticks, the firing one too";
    EXPECT_NEAR(hit.DAMAGE, before[0] + 70 * baton::kDamageStep, 1e-5f);
    EXPECT_NEAR(hit.chocpowerTete, before[3] + 70 * baton::kHeadKnockStep, 1e-3f);
    const float grown = Length();
    Step();
    // A shrinking tick covers a fifth of what separates the staff from its rest length: 5 too long
    // becomes 4 too long. It nears the rest length without reaching it, so the reset at 120 is
    // what makes it exact.
    EXPECT_NEAR(Length(), grown + (baton::kRestScale - grown) / 5, 1e-4f)
        << "shrinking toward the old length";
    while (staff->Cooldown > 120) Step();
    EXPECT_FALSE(staff->abilityElarg);
    EXPECT_FLOAT_EQ(Length(), baton::kRestScale);
    EXPECT_EQ(staff->jointMain1->anchor(), eng::Vec2{});
    EXPECT_EQ(staff->rb->constraints(), eng::FreezeNone);
    EXPECT_EQ(staff->gameObject()->layer(), game::layers::kWeapon[0]);
    const float after[5] = {hit.DAMAGE, hit.chocpowerMember, hit.chocpowerSmallMember, hit.chocpowerTete,
                            hit.chocpowerWeapon};
    // Compared exactly: taking 70 float steps off again could leave a rounding error that would
    // build up from power to power.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(after[i], before[i]) << "value " << i;
}

TEST_F(StaffTest, ASurfacePausesTheNextTickOnlyAndVaultsTheBodyAFighterPausesFor02Seconds) {
    Flick({1, 0});
    Step(3);
    const eng::Vec2 at = staff->transform().position();
    // A step of contact with the ground below: the next tick does not grow, the one after does.
    const eng::Vec2 chest = Position(carrier, bp::kChest);
    staff->OnCollisionStay2D(Touch("Ground", at + eng::Vec2{0, -1}));
    float length = Length();
    Step();
    EXPECT_FLOAT_EQ(Length(), length);
    EXPECT_FALSE(staff->soundReady) << "a contact sound played";
    EXPECT_GT(Position(carrier, bp::kChest).y, chest.y) << "vaulted off the ground";
    length = Length();
    Step();
    EXPECT_NEAR(Length(), length + baton::kGrowStep, 1e-4f);
    // Another surface step within 0.2 s plays no second sound.
    staff->OnCollisionStay2D(Touch("Ground", at + eng::Vec2{0, -1}));
    Step();
    EXPECT_FALSE(staff->soundReady);
    Step(static_cast<int>(baton::kPauseSeconds * 50));
    EXPECT_TRUE(staff->soundReady);

    // A fighter touched pauses it until 0.2 s after that touch.
    staff->OnCollisionStay2D(Touch("Corps", at));
    length = Length();
    const int pause = static_cast<int>(baton::kPauseSeconds * 50);
    // At 0.2 s the pause is 10 ticks: nine are checked one by one for no growth, then two more
    // run, which leaves a tick of leeway over when growth resumes.
    for (int i = 0; i < pause - 1; ++i) {
        Step();
        EXPECT_FLOAT_EQ(Length(), length) << "tick " << i;
    }
    Step(2);
    EXPECT_GT(Length(), length);
}

}  // namespace
}  // namespace legacy_test
