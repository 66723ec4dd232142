// The cards: the red card's blast by how long it flew, the green card's one tether, the magenta
// card that passes everything and swaps once with a fighter only, every kind on ability 0's
// numbers, and a card thrown again that is not ended by its earlier flight's call.
#include "weapons/ranged/cards/cards.h"

#include <gtest/gtest.h>

#include <string>

#include "fighter/fighter_blueprint.h"
#include "platform/physics/physics.h"
#include "state/layers.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/ranged/cards/cards_template.h"

namespace {

namespace bp = weapons_test::bp;
constexpr int kCards = 33;

// Each test begins with a thrower on team 0 already armed with the cards. The tests mostly call
// the card's contact handlers directly with made-up contacts, so the moment of a hit is exact and
// does not depend on aim or physics.
class CardsTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        thrower = Enter({-30, 0}, 0, 0);
        // The dynamic_cast gives null for a weapon of another type, so the assertion below also
        // checks that this number arms the cards.
        held = dynamic_cast<game::CardCont*>(ArmNumber(thrower, kCards, 0));
        ASSERT_NE(held, nullptr);
        ability = held->GetComponent<game::CardAbility>();
        ASSERT_NE(ability, nullptr);
        Step(2);
    }
    // Calls the ability directly, past the stick and the controller's cooldown, then looks for the
    // card that just left. A fresh card is active and simulated, of the asked kind, with no flight
    // ticks counted, no tether and no swap pending. If several fit, the last in the pool wins.
    game::carteTrow* Throw(int kind, eng::Vec2 aim = {1, 0.2f}) {
        thrower.pd->dirPower = aim;
        ability->activated(game::cards::kThrowTicks, thrower.pd, kind, 0);
        for (auto& b : ability->bullets) {
            auto* c = b->GetComponent<game::carteTrow>();
            if (b->gameObject()->activeSelf() && c->TimeExplose == 0 && c->CartType == kind && !c->Lien &&
                !c->interchangeable && b->simulated())
                last = c;
        }
        return last;
    }
    eng::Collision2D Hit(const char* tag, int layer) {
        eng::Collision2D c = ContactWith(tag, layer);
        c.rigidbody = c.gameObject->AddComponent<eng::Rigidbody2D>();
        c.gameObject->AddComponent<eng::CircleCollider2D>()->SetTrigger(true);
        world->Frame(0);
        return c;
    }
    weapons_test::Fighter thrower;
    game::CardCont* held = nullptr;
    game::CardAbility* ability = nullptr;
    game::carteTrow* last = nullptr;
};

// Scale is 5 + ticks / 6 and damage 0.017 + ticks / 2400, where ticks is the length of the flight.
// 120 ticks give 5 + 20 = 25 and 0.017 + 0.05 = 0.067. At 150 the scale still grows to 30, but the
// damage stays at 0.067.
TEST_F(CardsTest, ARedCardsBlastGrowsWithItsFlight) {
    Weightless();
    struct Case {
        const char* what;
        int ticks;
        bool hit;
        float scale, damage;
    };
    const Case cases[] = {
        {"a hit at once", 1, true, 5 + 1.0f / 6, 0.017f + 1.0f / 2400},
        {"a hit after 120 ticks", 120, true, 25, 0.067f},
        {"no hit: by itself at 150", 150, false, 30, 0.067f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::carteTrow* card = Throw(0);
        ASSERT_NE(card, nullptr);
        Step(c.ticks);
        if (c.hit) card->OnCollisionEnter2D(Hit("membre", game::layers::kBody[1]));
        ASSERT_TRUE(card->explose->activeSelf());
        // The counter stops at the blast and so records the length of the flight.
        EXPECT_EQ(card->TimeExplose, c.ticks);
        EXPECT_NEAR(card->explose->transform().localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(card->colArea->DAMAGE, c.damage, 1e-5f);
        EXPECT_FALSE(card->card->simulated());
        // One blast only: inert until it goes a second later.
        Step(game::carteTrow::kBlastAt - c.ticks + 2);
        // The steps above run past kBlastAt, when a card that hit nothing blasts by itself.
        // Unchanged damage shows that an early hit cancels that second blast.
        EXPECT_NEAR(card->colArea->DAMAGE, c.damage, 1e-5f);
        Step(60);
        EXPECT_FALSE(card->gameObject()->activeSelf());
    }
}

// Both contacts arrive with no tick between them, so only the card's own state can make it refuse
// the second one.
TEST_F(CardsTest, AGreenCardTethersOnePartOnly) {
    Weightless();
    game::carteTrow* card = Throw(1);
    Step(3);
    eng::Collision2D first = Hit("membre", game::layers::kBody[1]);
    eng::Collision2D second = Hit("arme", game::layers::kWeapon[1]);
    card->OnCollisionEnter2D(first);
    card->OnCollisionEnter2D(second);
    EXPECT_TRUE(card->Lien);
    EXPECT_EQ(card->attracBody.get(), first.rigidbody);
    EXPECT_FALSE(card->card->simulated());
    // The part is pulled towards the card for 2 seconds, then the card goes.
    first.rigidbody->SetPosition(eng::Vec2(card->transform().position()) + eng::Vec2(3, 0));
    first.rigidbody->SetGravityScale(0);
    Step(10);
    // The part was put 3 to the right of the card, so a pull towards the card is a negative x
    // velocity.
    EXPECT_LT(first.rigidbody->velocity().x, -0.5f);
    // With the 10 ticks above this makes 110 since the contact, just past the tether's 2 seconds.
    Step(100);
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

TEST_F(CardsTest, AMagentaCardPassesEverythingAndSwapsOnceWithAFighter) {
    Weightless();
    const weapons_test::Fighter enemy = Enter({-10, 8}, 1, 1);
    game::carteTrow* card = Throw(2);
    // Being a trigger is what lets the card pass through things, and it is why its touches come
    // through OnTriggerEnter2D, unlike the other two kinds.
    EXPECT_TRUE(card->bx->isTrigger());
    eng::Collider2D* wall = nullptr;
    {
        auto* o = world->CreateObject("Wall");
        o->SetLayer(game::layers::kMap);
        o->SetTag("mur");
        wall = o->AddComponent<eng::BoxCollider2D>();
    }
    Step();
    card->OnTriggerEnter2D(*wall);
    EXPECT_FALSE(card->interchangeable) << "a wall starts no swap";
    // Both places are read before the swap, as it moves both fighters.
    const eng::Vec2 thrownFrom = thrower.Body(bp::kChest)->position();
    const eng::Vec2 enemyAt = enemy.Body(bp::kChest)->position();
    // It flew to the enemy, through the wall.
    card->rb->SetPosition(enemyAt + eng::Vec2(0.5f, 0));
    // Stopped here because the swap uses the card's place. If it flew on during the ticks below,
    // the thrower would land away from the enemy's old position.
    card->rb->SetVelocity({});
    card->OnTriggerEnter2D(*enemy.Collider(bp::kHead));
    ASSERT_TRUE(card->interchangeable);
    EXPECT_TRUE(card->telepSignal[0]->activeSelf() && card->telepSignal[1]->activeSelf());
    // The swap is not done in the contact itself: interchangeable stays true while it is pending
    // and drops once it is over.
    Step(4);
    EXPECT_FALSE(card->interchangeable);
    // Places swapped (by the card, which is where the enemy was met).
    EXPECT_LT((thrower.Body(bp::kChest)->position() - enemyAt).Length(), 3);
    // The fighters entered about 21.5 apart (20 across, 8 up), so being within 3 of the other's
    // old place cannot pass without a swap.
    EXPECT_LT((enemy.Body(bp::kChest)->position() - thrownFrom).Length(), 3);
    // Once only: another touch of a fighter does nothing more.
    card->OnTriggerEnter2D(*enemy.Collider(bp::kChest));
    EXPECT_FALSE(card->interchangeable);
    // No body part of the thrower may be left with its rotation locked after the swap, or the
    // fighter would stay stiff.
    for (auto* rb : thrower.root->GetComponentsInChildren<eng::Rigidbody2D>())
        EXPECT_FALSE(rb->freezeRotation());
}

TEST_F(CardsTest, EveryKindTakesAbilityZerosCooldownAndDuration) {
    const game::WeaponData& data = game::CardsWeaponData();
    for (int kind = 0; kind < game::CardCont::kKinds; ++kind) {
        SCOPED_TRACE(kind);
        // Cleared so that the cooldown read below was set by this use and is not a remainder from
        // the previous kind.
        held->TimeAbilityActive = 0;
        held->activePower(kind, 0);
        EXPECT_EQ(held->TimeAbilityActive, data.Cooldown[0]);
        EXPECT_EQ(ability->time, data.ActiveDuration[0]);
        EXPECT_EQ(ability->numAb, kind);
        Step(3);
    }
}

// The contact schedules the card's end 2 seconds later. The second throw comes 30 ticks after it,
// and the check 90 ticks after that: 120 ticks from the contact, past the old call, yet short of
// the 150 at which a red card blasts by itself. Only a leftover call could have ended the card by
// then.
TEST_F(CardsTest, ACardThrownAgainOutlivesItsEarlierFlightsCall) {
    Weightless();
    game::carteTrow* card = Throw(1);
    Step(2);
    card->OnCollisionEnter2D(Hit("membre", game::layers::kBody[1]));
    // Ended early (a hazard), then thrown again before the tether's call would have come.
    card->gameObject()->SetActive(false);
    Step(30);
    // With the other cards all active, this one is the only free card in the pool, so the next
    // throw has to reuse it.
    for (auto& b : ability->bullets)
        if (b->GetComponent<game::carteTrow>() != card) b->gameObject()->SetActive(true);
    game::carteTrow* again = Throw(0);
    ASSERT_EQ(again, card);
    Step(90);
    EXPECT_TRUE(card->gameObject()->activeSelf()) << "ended by the earlier flight's call";
}

}  // namespace
