// The cards, the paint brush and the portal gun: which card leaves, the brush's frozen aim and the
// portal gun's turn of bullets.
#include <set>

#include "legacy/cards.h"
#include "legacy/lamp.h"
#include "legacy/pinceau.h"
#include "legacy/portal_gun.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// Drives the card pack, the brush and the portal gun through the shared bench: open a weapon, let
// its first-attack delay pass, flick, then read the script's counters, colours and bodies. The
// fixture opens the cards before each test. The brush and portal gun tests then open their own
// weapon and work through the reference they fetch for it, not through the fixture's pointer.
class CardsTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-cards");
        cards = &Script<Cards>();
        PastFirstAttackDelay();
        InTheAir();
    }
    // Zeroing the cooldown lets throws follow each other without waiting. Finding it at exactly
    // kCooldown afterwards proves that the flick fired in the last tick stepped.
    void Throw() {
        cards->Cooldown = 0;
        Flick({1, 0});
        ASSERT_EQ(cards->Cooldown, Cards::kCooldown);
    }
    Cards* cards = nullptr;
};

TEST_F(CardsTest, APackOfNHoldsTheScenesCardAndNMinusOneCopiesAllLoose) {
    ASSERT_EQ(cards->Cardstr.size(), 5u);
    EXPECT_EQ(cards->Cardstr[0].get(), cards->CardOne);
    std::set<eng::GameObject*> distinct;
    for (const auto& c : cards->Cardstr) {
        ASSERT_TRUE(c);
        // Five entries must give five different pointers, so a pack that listed one card twice
        // would fall short in the final size check.
        distinct.insert(c.get());
        EXPECT_EQ(c->transform().parent(), nullptr);
        EXPECT_FALSE(c->activeSelf());
    }
    EXPECT_EQ(distinct.size(), 5u);
}

TEST_F(CardsTest, EachThrowTakesTheFirstCardNotFlyingAlongTheFlick) {
    Throw();
    EXPECT_TRUE(cards->Cardstr[0]->activeSelf());
    EXPECT_GT(cards->Cardstr[0]->GetComponent<eng::Rigidbody2D>()->velocity().x, 20);
    EXPECT_GT(cards->Cardstr[0]->GetComponent<eng::Rigidbody2D>()->angularVelocity(), 0)
        << "thrown right, it spins the positive way";
    Throw();
    EXPECT_TRUE(cards->Cardstr[1]->activeSelf());
    EXPECT_FALSE(cards->Cardstr[2]->activeSelf());
    // The first card back in the pack is the next one thrown.
    cards->Cardstr[0]->SetActive(false);
    // Card 2 has not flown yet, so a pack that went round in turn would throw it here. Taking card
    // 0 again shows that the search starts from the front on each throw.
    Throw();
    EXPECT_TRUE(cards->Cardstr[0]->activeSelf());
    EXPECT_FALSE(cards->Cardstr[2]->activeSelf());
}

TEST_F(CardsTest, WithEveryCardFlyingNothingIsThrownButTheCooldownAndTheRedrawStillCome) {
    // An active card counts as flying. Parking each one at rest far from the fighter makes any
    // card the throw reused stand out by its distance from the parking spot.
    for (const auto& c : cards->Cardstr) {
        c->SetActive(true);
        c->GetComponent<eng::Rigidbody2D>()->SetPosition({-20, 30});
        c->GetComponent<eng::Rigidbody2D>()->SetVelocity({});
    }
    Throw();
    EXPECT_EQ(cards->image->color.a, 0) << "hidden until the power is back";
    for (const auto& c : cards->Cardstr)
        EXPECT_LT((c->GetComponent<eng::Rigidbody2D>()->position() - eng::Vec2{-20, 30}).Length(), 0.1f);
    EXPECT_TRUE(cards->IsInvoking("newPower"));
    Step(Cards::kCooldown);
    EXPECT_FALSE(cards->IsInvoking("newPower"));
    EXPECT_EQ(cards->image->color, PowerTrio::PowerColour(cards->StatePower, 1));
}

TEST_F(CardsTest, ThePinceauFreezesItsAimFor75TicksAfterAShot) {
    Open("legacy-paint-brush");
    auto& brush = Script<Pinceau>();
    PastFirstAttackDelay();
    Flick({1, 0});
    ASSERT_EQ(brush.Cooldown, Pinceau::kCooldown);
    EXPECT_GT(brush.Encre->GetComponent<eng::Rigidbody2D>()->velocity().x, 20);
    EXPECT_EQ(brush.ImageIsReady->color, colours::kWhite);
    // Turned a quarter away from the shot, so a brush that still followed the stick would show it
    // on the very next tick.
    Stick({0, 1});
    for (int tick = 1; tick <= 75; ++tick) {
        Step();
        ASSERT_EQ(brush.YoyoPower, (eng::Vec2{1, 0})) << tick;
    }
    Step();
    EXPECT_EQ(brush.Cooldown, Pinceau::kAimFrom);
    EXPECT_EQ(brush.YoyoPower, (eng::Vec2{0, 1}));
    // No second shot before the cooldown is over.
    Stick({});
    // With the 76 ticks stepped above this makes kCooldown - 4, so the check falls just before the
    // cooldown runs out.
    Step(Pinceau::kCooldown - 80);
    EXPECT_GT(brush.Cooldown, 0);
    EXPECT_FALSE(brush.PowerhitReady);
}

TEST_F(CardsTest, ThePortalGunShootsBullet2ThenBullet1InTurnAgainstTheFlick) {
    Open("legacy-portal-gun");
    auto& gun = Script<PortalGun>();
    PastFirstAttackDelay();
    InTheAir();
    EXPECT_EQ(gun.gunsprite->color, colours::kRed) << "ready";
    std::vector<eng::Rigidbody2D*> order;
    for (int shot = 0; shot < 3; ++shot) {
        // Both bullets are put away before each flick, so the one found active afterwards is the
        // one this shot used.
        gun.SuperBullet1->gameObject()->SetActive(false);
        gun.SuperBullet2->gameObject()->SetActive(false);
        gun.Cooldown = 0;
        Flick({-1, 0});
        ASSERT_EQ(gun.Cooldown, PortalGun::kCooldown);
        EXPECT_EQ(gun.BulletSpeed.x, -gun.Speed);
        for (auto* b : {gun.SuperBullet1, gun.SuperBullet2})
            if (b->gameObject()->activeSelf()) {
                order.push_back(b);
                EXPECT_GT(b->velocity().x, 5) << "against the flick";
            }
        Step();
        EXPECT_EQ(gun.gunsprite->color, colours::kWhite) << "cooling";
    }
    // The third shot is needed to show that the turn comes back to bullet 2 after bullet 1.
    EXPECT_EQ(order, (std::vector<eng::Rigidbody2D*>{gun.SuperBullet2, gun.SuperBullet1, gun.SuperBullet2}));
}

}  // namespace
}  // namespace legacy_test
