// The boxing gloves, the crystal gauntlet with its meteor spawner, and the boot: their powers'
// timelines and the edge cases that matter.
#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "legacy/boot.h"
#include "legacy/gauntlet.h"
#include "legacy/infinity_gauntlet.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// ---------------- Gauntlet ----------------

class GauntletTest : public LegacyBench {
  protected:
    // The first-attack delay is already over when a test starts, so its first flick can fire.
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-gloves");
        gloves = &Script<Gauntlet>();
        PastFirstAttackDelay();
    }
    // Shown means that both the sprite on the "Fist" child and the collider on the glove itself
    // are on. A glove with just one of them off counts as hidden.
    bool GloveShown(eng::GameObject* glove) {
        return glove->transform()
                   .Find("Fist")
                   ->gameObject()
                   ->GetComponent<eng::SpriteRenderer>()
                   ->enabled() &&
               glove->GetComponent<eng::CircleCollider2D>()->enabled();
    }
    // UltTime runs down during the flight, so this stops at the first tick at or below u and does
    // nothing when the timeline is already there.
    void StepToUlt(int u) {
        while (gloves->UltTime > u) Step();
    }
    Gauntlet* gloves = nullptr;
};

TEST_F(GauntletTest, TheGlovesFlyThenHideWhileThePunchJetsFlyAndComeBackAt80) {
    Flick({1, 0});
    // The flight's first tick is the firing tick's own.
    ASSERT_EQ(gloves->UltTime, Gauntlet::kUltTicks - 1);
    EXPECT_EQ(gloves->Cooldown, Gauntlet::kCooldown);
    EXPECT_EQ(gloves->imageGant->color, colours::kWhite);
    eng::GameObject* other = gloves->AutreGloves;
    // Taken one tick into the flight, so the distance checked below leaves out the firing tick's
    // own movement.
    const float startX = other->transform().position().x;
    StepToUlt(Gauntlet::kFliesFrom);
    EXPECT_TRUE(gloves->Propulse1->activeSelf() && gloves->Propulse2->activeSelf());
    EXPECT_GT(other->transform().position().x - startX, 5) << "flown along the flick";
    EXPECT_TRUE(GloveShown(gloves->gameObject()) && GloveShown(other));
    StepToUlt(Gauntlet::kJetsAt);
    EXPECT_FALSE(GloveShown(gloves->gameObject()) || GloveShown(other));
    EXPECT_FALSE(gloves->Propulse1->activeSelf());
    ASSERT_TRUE(gloves->PunchJet1->activeSelf() && gloves->PunchJet2->activeSelf());
    // Set off where the other glove was, one physics step ago.
    EXPECT_LT(
        (eng::Vec2(gloves->PunchJet2->transform().position()) - eng::Vec2(other->transform().position()))
            .Length(),
        2.2f);
    // The jets are switched on in the tick just checked; their speed is read one tick later.
    Step();
    EXPECT_GT(gloves->PunchJet1->GetComponent<eng::Rigidbody2D>()->velocity().x, 50);
    StepToUlt(Gauntlet::kDimAt);
    EXPECT_EQ(gloves->imageGant->color, Gauntlet::kDim);
    EXPECT_FALSE(GloveShown(other)) << "still away at 110";
    StepToUlt(Gauntlet::kBackAt);
    EXPECT_TRUE(GloveShown(gloves->gameObject()) && GloveShown(other));
    // Ready once the cooldown is down to 1, 238 ticks after the flick.
    EXPECT_GT(gloves->Cooldown, Gauntlet::kReadyAt);
    // Counts from the flick: the ticks that UltTime has already run through, from kUltTicks - 1
    // down to kBackAt. The loop adds the rest, and the total must match the drop in the cooldown,
    // which shows that the two counters run in step from the same tick.
    int ticks = Gauntlet::kUltTicks - 1 - Gauntlet::kBackAt;
    while (gloves->Cooldown > Gauntlet::kReadyAt) {
        Step();
        ++ticks;
    }
    EXPECT_EQ(ticks, Gauntlet::kCooldown - Gauntlet::kReadyAt);
    EXPECT_EQ(gloves->autreImageGant->color, colours::kWhite);
}

TEST_F(GauntletTest, TheOtherHandFollowsTheStickOnlyWhileTheFighterHasTouchedGroundLately) {
    // Weightless with the body held by an arm stun: only the glove's pull moves the hand.
    Weightless();
    auto* hand = gloves->AutreMain->GetComponent<eng::Rigidbody2D>();
    // Index 0 is the round in the air, index 1 the one with recent ground contact.
    float moved[2] = {};
    for (int grounded = 0; grounded < 2; ++grounded) {
        Stick({0, 1});
        Step();
        // Measured after one tick with the stick already up, so the distance covers just the ten
        // controlled ticks below.
        const float from = hand->position().y;
        for (int i = 0; i < 10; ++i) {
            // Set again before each tick, so that nothing the fighter does to its own contact time
            // or arm stun carries over into the next one.
            carrier.pd->ColTime = grounded ? 100 : 0;
            carrier.pd->stunBras = 1e9f;
            // Stopping all the bodies before each tick keeps speed from building up. The distance
            // is then the sum of ten separate pulls and not the coasting after one.
            for (auto* rb : carrier.root->GetComponentsInChildren<eng::Rigidbody2D>()) rb->SetVelocity({});
            Step();
        }
        moved[grounded] = hand->position().y - from;
        Stick({});
        // Lets the hand settle with the stick at rest before the next round.
        Step(20);
    }
    EXPECT_LT(std::fabs(moved[0]), 0.1f) << "in the air the hand hangs free";
    EXPECT_GT(moved[1], 0.3f);
}

// ---------------- InfinityGauntlet ----------------

class CrystalTest : public LegacyBench {
  protected:
    // The first-attack delay is left to the tests that flick; the spawner test needs none.
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-crystal-gauntlet");
        crystal = &Script<InfinityGauntlet>();
    }
    InfinityGauntlet* crystal = nullptr;
};

TEST_F(CrystalTest, TheCrystalShowsThePowerThatFiresAndItsReflectionGlowsWhileReady) {
    EXPECT_EQ(crystal->DirPlayer, carrier.pd) << "found on \"bout2\"";
    PastFirstAttackDelay();
    for (int power = 0; power < InfinityGauntlet::kPowers; ++power) {
        SCOPED_TRACE(power);
        while (crystal->Cooldown > 0) Step();
        // Gives the reflection time to follow the end of the cooldown before its colour is
        // compared.
        Step(2);
        EXPECT_EQ(crystal->ImageReflet->color,
                  crystal->ImageCrystale->color.WithAlpha(InfinityGauntlet::kReflection));
        // Choosing the power by hand makes the loop reach each branch of the switch once, whatever
        // the script would have picked next. The step after it lets the crystal take the new
        // colour.
        crystal->StatePower = power;
        Step();
        EXPECT_EQ(crystal->ImageCrystale->color, InfinityGauntlet::PowerColour(power));
        Stick({1, 0});
        Step(3);
        Stick({});
        // Noted before the firing tick, because the gauntlet itself may move during that tick
        // while the effects are placed from where it was.
        const eng::Vec2 at = crystal->transform().position();
        Step();
        ASSERT_EQ(crystal->Cooldown, InfinityGauntlet::kCooldown);
        EXPECT_EQ(crystal->ImageCrystale->color, colours::kWhite);
        switch (power) {
            case InfinityGauntlet::kShield:
                EXPECT_TRUE(crystal->Protection->activeSelf());
                EXPECT_LT((eng::Vec2(crystal->Protection->transform().position()) - at).Length(), 1);
                break;
            case InfinityGauntlet::kBlackHole:
                ASSERT_TRUE(crystal->TrouNoir->activeSelf());
                EXPECT_GT(crystal->TrouNoir->GetComponent<eng::Rigidbody2D>()->velocity().Length(), 5);
                break;
            case InfinityGauntlet::kMeteors:
                EXPECT_TRUE(crystal->MeteorLOL->Enable);
                // The glow is checked one tick after the shot, once the reflection has been
                // updated for the running cooldown.
                Step();
                EXPECT_EQ(crystal->ImageReflet->color.a, 0) << "no glow while the power cools down";
                while (crystal->Cooldown > InfinityGauntlet::kShowerEndsAt) Step();
                EXPECT_FALSE(crystal->MeteorLOL->Enable) << "the shower lasts 170 ticks";
                break;
            case InfinityGauntlet::kSlowField:
                EXPECT_TRUE(crystal->Ralentissement->activeSelf());
                break;
            // Takes the one power left over, so a power added to kPowers would land here and be
            // checked as a beam until it gets a case of its own.
            default:
                ASSERT_TRUE(crystal->Rayon->activeSelf());
                EXPECT_GT(crystal->Rayon->transform().position().x - at.x, 1) << "shot along the flick";
        }
    }
}

TEST_F(CrystalTest, OnlyTheFirstPowerConfusesTheOthersAndOnlyForItsFirst50Ticks) {
    for (bool confuse : {false, true}) {
        SCOPED_TRACE(confuse);
        // A fresh weapon for each round, because the confusion depends on whether a power is the
        // first one the script fires. The pointer must be fetched again, since it would otherwise
        // still refer to the weapon opened before.
        Open("legacy-crystal-gauntlet");
        crystal = &Script<InfinityGauntlet>();
        crystal->ChangePlayer = confuse;
        PastFirstAttackDelay();
        for (int power = 0; power < 2; ++power) {
            // The same power both times, so the order of firing is the only difference between the
            // two passes.
            crystal->StatePower = InfinityGauntlet::kSlowField;
            Flick({1, 0});
            int confused = 0;
            // The count is taken before each step, so the state left by the firing tick is the
            // first one counted. The loop has to run longer than the 50 ticks expected, or a
            // confusion that lasted too long would go unnoticed.
            while (crystal->Cooldown > 140) {
                if (target.pd->Devx != 0) ++confused;
                EXPECT_EQ(carrier.pd->Devx, 0) << "the owner is spared";
                Step();
            }
            // The condition groups as (confuse && power == 0), so 50 is expected in one of the
            // four combinations and 0 in the other three.
            EXPECT_EQ(confused, confuse && power == 0 ? 50 : 0) << "power " << power;
            EXPECT_EQ(target.pd->Devx, 0);
            EXPECT_EQ(target.pd->Devy, 0);
            while (crystal->Cooldown > 0) Step();
        }
    }
}

TEST_F(CrystalTest, TheSpawnerKeepsAtMostItsPoolOfMeteorsAndSkipsADropWithAllFalling) {
    MeteoreApparition& spawner = *crystal->MeteorLOL;
    // One tick lets the spawner fill its pool before the size is read.
    Step();
    ASSERT_EQ(static_cast<int>(spawner.blocs.size()), spawner.pooledAmount);
    spawner.Enable = true;
    int most = 0, seen = 0;
    for (int tick = 0; tick < 4 * 50; ++tick) {
        Step();
        int falling = 0;
        // Counts over the spawner's own list, so a pool that grew to meet demand would push the
        // maximum past pooledAmount.
        for (auto* meteor : spawner.blocs) falling += meteor->activeSelf() ? 1 : 0;
        most = std::max(most, falling);
        // A rise in the count means that a meteor was switched on in this tick. A drop that
        // coincides with another meteor ending leaves the count level and is passed over.
        if (falling > seen) {
            // A fresh drop: high above, within the offset range of the spawner.
            for (auto* meteor : spawner.blocs) {
                const eng::Vec2 p = meteor->transform().position();
                // Leaves just the active meteors within 1 of the drop height or above it; those
                // lower down are from earlier drops and may have drifted.
                if (!meteor->activeSelf() || p.y < MeteoreApparition::kDropHeight - 1) continue;
                EXPECT_GE(p.x, spawner.transform().position().x + spawner.MinPosition - 0.5f);
                EXPECT_LE(p.x, spawner.transform().position().x + spawner.MaxPosition + 0.5f);
            }
        }
        seen = falling;
    }
    // Equality checks both sides: the whole pool gets used, and once it is all falling the next
    // drop adds nothing.
    EXPECT_EQ(most, spawner.pooledAmount) << "drops every 0.5 s against meteors that fall for longer";
}

// ---------------- Boot ----------------

class BootTest : public LegacyBench {
  protected:
    // Opening is kept apart from SetUp so that a test can start again with a fresh boot between
    // its rounds.
    void SetUp() override {
        LegacyBench::SetUp();
        OpenInTheAir();
    }
    // Weightless and up in the air, so that the kick meets only what a test puts in its way.
    void OpenInTheAir() {
        Open("legacy-boot");
        boot = &Script<Boot>();
        PastFirstAttackDelay();
        InTheAir(14);
    }
    // True when the feet, the balance scripts and the legs are all on. It is not the opposite of
    // ScriptsOff: with some on and some off both return false, so a half-done switch fails either
    // check.
    bool ScriptsOn() {
        bool on = true;
        for (auto* p : carrier.pd->pieds) on = on && p->enabled();
        for (auto* b : carrier.pd->corps) on = on && b->enabled();
        for (auto* j : carrier.pd->jambes) on = on && j->enabled();
        return on;
    }
    bool ScriptsOff() {
        bool off = true;
        for (auto* p : carrier.pd->pieds) off = off && !p->enabled();
        for (auto* b : carrier.pd->corps) off = off && !b->enabled();
        for (auto* j : carrier.pd->jambes) off = off && !j->enabled();
        return off;
    }
    Boot* boot = nullptr;
};

TEST_F(BootTest, AKickTurnsTheLegsOffUntilItsFirstTouchBlastsOrElseUntilTheCooldownEnds) {
    EXPECT_EQ(carrier.pd->jambes[0]->revSpeed, Boot::kLegSwing);
    for (bool touches : {true, false}) {
        SCOPED_TRACE(touches);
        OpenInTheAir();
        Flick({1, 0.5f});
        ASSERT_EQ(boot->Cooldown, Boot::kCooldown);
        EXPECT_TRUE(boot->GoOn);
        EXPECT_TRUE(ScriptsOff());
        EXPECT_EQ(boot->TrailYOYO->trailColor.colorKeys[0].color, colours::kWhite);
        // Switched off by hand, so finding it active later can only come from what happens after
        // this point.
        boot->ExplosionYoyo->SetActive(false);
        Step(5);
        EXPECT_GT(boot->pied->velocity().Length(), 5) << "the kick drives the boot";
        if (touches) {
            // The collision is built by hand and given straight to the handler, so the touch comes
            // at a known tick and does not depend on the bodies really meeting.
            eng::Collision2D touch;
            touch.gameObject = target.Part(bp::kChest);
            boot->OnCollisionEnter2D(touch);
            EXPECT_FALSE(boot->GoOn);
            EXPECT_TRUE(boot->ExplosionYoyo->activeSelf());
            EXPECT_TRUE(ScriptsOn());
        } else {
            // Stops with one tick of cooldown left. The legs must still be off there, and the
            // single step after the loop brings them back.
            while (boot->Cooldown > 1) {
                Step();
                // Stopped once the push is over, so that it does not drift into a wall.
                if (boot->Cooldown == Boot::kKickFrom - 1)
                    for (auto* rb : carrier.root->GetComponentsInChildren<eng::Rigidbody2D>())
                        rb->SetVelocity({});
                ASSERT_TRUE(ScriptsOff()) << "cooldown " << boot->Cooldown;
            }
            // Without a touch the kick still counts as going on, even at the end of the cooldown.
            EXPECT_TRUE(boot->GoOn);
            Step();
            EXPECT_TRUE(ScriptsOn()) << "back once the cooldown runs out";
        }
        while (boot->Cooldown > 0) Step();
        EXPECT_EQ(boot->TrailYOYO->trailColor.colorKeys[0].color, colours::kBlue);
    }
}

TEST_F(BootTest, ABalanceListLongerThanTheLegListSwitchesOnlyTheIndexesBothHave) {
    // Cuts the boot's own leg list to one entry and leaves its balance list alone. The fighter's
    // lists keep their length, which is why index 1 can still be read below.
    boot->JambeScriptDesactive.resize(1);
    boot->setAttack(false);
    EXPECT_FALSE(carrier.pd->corps[0]->enabled());
    EXPECT_FALSE(carrier.pd->jambes[0]->enabled());
    // The second balance script has no partner in the shortened leg list, so the switch must pass
    // it by and not read beyond that list's end.
    EXPECT_TRUE(carrier.pd->corps[1]->enabled()) << "no leg at that index";
    EXPECT_TRUE(carrier.pd->jambes[1]->enabled());
    boot->setAttack(true);
    // Index 0 is switched back on and the higher indexes were not turned off, so the whole body is
    // on again.
    EXPECT_TRUE(ScriptsOn());
}

}  // namespace
}  // namespace legacy_test
