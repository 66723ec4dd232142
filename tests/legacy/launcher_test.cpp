// The bomb launcher and the potion: which pooled bombs are free, the mega bomb's draw, throws from
// a pool that is all exploding, the giant drink and the punch dash.
#include "fighter/char_hp.h"
#include "fighter/equilibre.h"
#include "fighter/pied.h"
#include "legacy/bomb_launcher.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/ranged/bomb/bomb.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// The component is dereferenced unchecked, so only objects that carry a BombExplosion may be
// passed.
game::BombExplosion& Fuse(eng::GameObject* b) {
    return *b->GetComponent<game::BombExplosion>();
}

class BombTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-bomb");
        launcher = &Script<bomb>();
        PastFirstAttackDelay();
        InTheAir();
    }
    // A pooled bomb mid-blast: thrown, burnt out and still showing its blast.
    void Exploding(eng::GameObject* b) {
        b->SetActive(true);
        // The spot is far from the carrier, so a bomb that was thrown after all would show up by
        // its position.
        b->GetComponent<eng::Rigidbody2D>()->SetPosition({-20, 30});
        Fuse(b).sp->SetEnabled(false);
        Fuse(b).Explosion->SetActive(true);
        Fuse(b).explose = true;
    }
    bomb* launcher = nullptr;
};

TEST_F(BombTest, ThePoolAndTheMegaBombRestFreeAndABombIsFreeOnlyOnceItsBlastIsOver) {
    for (const auto& b : launcher->SuperBullet) EXPECT_TRUE(BombFree(*b));
    EXPECT_TRUE(BombFree(*launcher->MegaBomb));
    eng::GameObject* b = launcher->SuperBullet[0].get();
    Flick({1, 0.5f});
    ASSERT_TRUE(b->activeSelf()) << "the first free bomb is thrown";
    EXPECT_GT(b->GetComponent<eng::Rigidbody2D>()->velocity().x, 3);
    EXPECT_FALSE(BombFree(*b)) << "burning";
    // Setting the fuse one short of its limit makes the next tick the one that explodes, without
    // waiting for the whole burn.
    Fuse(b).time = Fuse(b).timeToDesactive - 1;
    Step();
    ASSERT_TRUE(Fuse(b).Explosion->activeSelf());
    EXPECT_FALSE(BombFree(*b)) << "exploding";
    while (b->activeSelf()) Step();
    EXPECT_TRUE(BombFree(*b));
}

TEST_F(BombTest, WithEveryBombExplodingNothingIsThrownButThePowerStillCoolsDown) {
    for (const auto& b : launcher->SuperBullet) Exploding(b.get());
    // A readied mega bomb would be thrown in place of a pooled one, so it is ruled out here.
    launcher->MegaBombReady = false;
    Flick({1, 0});
    EXPECT_EQ(launcher->Cooldown, bomb::kCooldown);
    for (const auto& b : launcher->SuperBullet)
        EXPECT_LT((b->GetComponent<eng::Rigidbody2D>()->position() - eng::Vec2{-20, 30}).Length(), 0.5f);
    EXPECT_FALSE(launcher->MegaBomb->activeSelf());
}

TEST_F(BombTest, TheMegaBombIsReadiedOnlyWhenTheDieShowsTwoAndItIsFree) {
    int megaDraws[2] = {0, 0};
    // Odd rounds make the mega bomb look busy by showing its sprite, so both outcomes of a winning
    // draw come up in one run.
    for (int round = 0; round < 80; ++round) {
        const bool busy = round % 2 == 1;
        Fuse(launcher->MegaBomb).sp->SetEnabled(busy);
        // With one tick of cooldown left, the next Step ends it, and that is when the die is
        // thrown.
        launcher->Cooldown = 1;
        Step();
        if (launcher->MegaBombChance != bomb::kMegaDraw) {
            EXPECT_FALSE(launcher->MegaBombReady);
            continue;
        }
        ++megaDraws[busy ? 1 : 0];
        EXPECT_EQ(launcher->MegaBombReady, !busy);
        EXPECT_EQ(launcher->MegaBombsprite->activeSelf(), !busy);
        EXPECT_EQ(launcher->gunsprite->color.a, busy ? 1 : 0) << "the held bomb hides behind the sign";
        // The sign is hidden by hand so that finding it shown in a later round proves that round's
        // own draw.
        launcher->MegaBombsprite->SetActive(false);
    }
    // Without a winning draw of each kind, the checks above would have passed without testing
    // anything.
    EXPECT_GT(megaDraws[0], 0);
    EXPECT_GT(megaDraws[1], 0);
}

TEST_F(BombTest, AReadiedMegaBombIsTheNextThrow) {
    launcher->MegaBombReady = true;
    launcher->MegaBombsprite->SetActive(true);
    Flick({1, 0.3f});
    EXPECT_TRUE(launcher->MegaBomb->activeSelf());
    EXPECT_FALSE(launcher->MegaBombReady);
    EXPECT_FALSE(launcher->MegaBombsprite->activeSelf());
    for (const auto& b : launcher->SuperBullet) EXPECT_FALSE(b->activeSelf());
}

// ---------------- Potion ----------------

class PotionTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-potion");
        potion = &Script<Potion>();
        PastFirstAttackDelay();
        InTheAir();
    }
    // Waiting out the cooldown leaves the power ready, so the caller's next flick can fire.
    void Giant() {
        potion->ability = Potion::kGiant;
        Flick({1, 0});
        ASSERT_TRUE(potion->BIG);
        while (potion->Cooldown > 0) Step();
    }
    Potion* potion = nullptr;
};

TEST_F(PotionTest, TheGiantDrinkGrowsTheFighterForFiveSecondsAndHidesTheLiquidUntilItEnds) {
    const float before = carrier.Part(bp::kChest)->transform().localScale().x;
    potion->ability = Potion::kGiant;
    Flick({1, 0});
    ASSERT_TRUE(potion->BIG);
    EXPECT_EQ(potion->Cooldown, Potion::kGiantCooldown);
    EXPECT_TRUE(potion->blurp->activeSelf());
    EXPECT_GT(carrier.Part(bp::kChest)->transform().localScale().x, before * 1.2f) << "a giant";
    Step(30);
    EXPECT_FALSE(potion->liquideSp->enabled()) << "the liquid is drunk";
    // With five seconds this makes 250 - 40 = 210 ticks, which puts the checks 240 ticks after the
    // drink, just before the end. The 15 ticks that follow reach 255, just past it.
    Step(static_cast<int>(Potion::kGiantSeconds * 50) - 40);
    EXPECT_TRUE(potion->BIG);
    EXPECT_FALSE(potion->liquideSp->enabled()) << "not refilled while a giant";
    Step(15);
    EXPECT_FALSE(potion->BIG);
    EXPECT_TRUE(potion->liquideSp->enabled() && potion->potionSpr->enabled());
    EXPECT_LE(potion->Cooldown, 0) << "ready at once";
}

// hitAt is the punchTime at which the fighter is met, and endsAt the tick count at which the dash
// must be over.
struct PunchCase {
    const char* what;
    int hitAt;  // 0: nothing met
    int endsAt;
};

class PotionPunch : public PotionTest, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PotionPunch, ADashThatMeetsAFighterBlastsOnceAndEndsTheNextTick) {
    const PunchCase c = GetParam();
    Giant();
    Flick({1, 0});
    ASSERT_TRUE(potion->punch);
    EXPECT_EQ(potion->Cooldown, Potion::kPunchCooldown);
    EXPECT_EQ(potion->punchTime, 1);
    int blasts = 0;
    // The count starts at 1 because the last tick of Flick has already started the dash, which
    // keeps it level with punchTime.
    int ticks = 1;
    eng::Collision2D touch;
    touch.gameObject = target.Part(bp::kChest);
    // The limit of 40 ends the loop if a dash never stops, and the tick count then fails.
    while (potion->punch && ticks < 40) {
        // The legs must be switched off by the end of the wind-up; the checks after the loop make
        // sure they come back.
        if (potion->punchTime == Potion::kWindUp) {
            EXPECT_FALSE(carrier.pd->pieds[0]->enabled() || carrier.pd->corps[0]->enabled());
        }
        // With hitAt 8 the touch comes before the Step that raises ticks to 9, which is why that
        // case expects the dash to end at 9. A dash that meets nobody runs on to 15.
        if (c.hitAt && potion->punchTime == c.hitAt) {
            // Met twice: only the first blasts.
            for (int k = 0; k < 2; ++k) {
                const bool was = potion->explose->activeSelf();
                potion->OnCollisionEnter2D(touch);
                // Only a change from hidden to shown counts as a blast, so the second touch adds
                // nothing while the first blast is still out.
                if (!was && potion->explose->activeSelf()) ++blasts;
            }
        }
        Step();
        ++ticks;
    }
    EXPECT_EQ(ticks, c.endsAt);
    EXPECT_EQ(blasts, c.hitAt ? 1 : 0);
    EXPECT_TRUE(carrier.pd->pieds[0]->enabled() && carrier.pd->corps[0]->enabled()) << "legs back";
    // The bottle must be back at its usual mass after the dash, whether or not it met anyone.
    EXPECT_FLOAT_EQ(potion->rb->mass(), Potion::kMass);
}

INSTANTIATE_TEST_SUITE_P(Dashes, PotionPunch,
                         ::testing::Values(PunchCase{"HitsAtTick8", 8, 9}, PunchCase{"HitsNothing", 0, 15}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PotionTest, ABombPotionIsThrownAndTheBottleRefillsWhenThePowerIsBack) {
    potion->ability = Potion::kBombPotion;
    Flick({1, 0.4f});
    EXPECT_TRUE(potion->SuperBullet[0]->activeSelf());
    EXPECT_FALSE(potion->potionSpr->enabled() || potion->liquideSp->enabled());
    // The colour is compared with the ability as it stands after the throw, not with the bomb
    // potion set above, so the check holds even if a new ability has been drawn.
    EXPECT_EQ(potion->liquideSp->color, Potion::LiquidColour(potion->ability));
    while (potion->Cooldown > 0) Step();
    EXPECT_TRUE(potion->potionSpr->enabled() && potion->liquideSp->enabled());
}

}  // namespace
}  // namespace legacy_test
