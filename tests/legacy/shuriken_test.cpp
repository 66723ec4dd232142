// The shuriken and its stars: the stars' figures from the weapon's power level, what a star does
// on each kind of contact, an empty pool, and the fire dash.
#include "legacy/shuriken.h"

#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

TEST(StarFigures, PowerLevel2GivesKnockBack8Damage028SixHitsSpeed1472AndABounceOf37) {
    const float kb = ColPerfect::KnockBackFor(2);
    // The knock-back comes from the level and then feeds damage, struck speed and bounce, so a
    // wrong 8 here would upset those three; health is worked out from the level itself.
    EXPECT_FLOAT_EQ(kb, 8);
    EXPECT_FLOAT_EQ(ColPerfect::DamageFor(kb), 0.28f);
    EXPECT_EQ(ColPerfect::HealthFor(2), 6);
    EXPECT_FLOAT_EQ(ColPerfect::StruckSpeed(kb), 147.2f);
    EXPECT_FLOAT_EQ(ColPerfect::BounceFactor(kb), 37);
}

class ShurikenTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-shuriken");
        weapon = &Script<Shuriken>();
        PastFirstAttackDelay();
        InTheAir();
    }
    // Clears the cooldown so that throws can follow one another, then looks for the star by its
    // speed. The search begins at 1, passing over the pool's first star, and gives null when no
    // active star moves right faster than 10.
    eng::Rigidbody2D* Throw() {
        weapon->Cooldown = 0;
        Flick({1, 0});
        for (std::size_t i = 1; i < weapon->Shuriks.size(); ++i)
            if (weapon->Shuriks[i]->gameObject()->activeSelf() && weapon->Shuriks[i]->velocity().x > 10)
                return weapon->Shuriks[i];
        return nullptr;
    }
    eng::Collision2D Touch(eng::GameObject* o) {
        eng::Collision2D c;
        c.gameObject = o;
        return c;
    }
    eng::GameObject* Thing(const char* tag) {
        auto* o = world->CreateObject("Thing");
        o->SetTag(tag);
        return o;
    }
    Shuriken* weapon = nullptr;
};

TEST_F(ShurikenTest, AThrownStarTakesItsFiguresFromTheWeaponAndKnocksAStruckBodyAlongItsFlight) {
    eng::Rigidbody2D* star = Throw();
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(weapon->NumberShuriken, 1);
    auto* perfect = star->GetComponent<ColPerfect>();
    EXPECT_FLOAT_EQ(perfect->knockBack, 8);
    EXPECT_FLOAT_EQ(perfect->colData->DAMAGE, 0.28f);
    EXPECT_EQ(perfect->Health, 6);
    EXPECT_EQ(perfect->rb, star) << "its own body, not the pool's first star";
    Step();
    // The contact marks the star and takes one hit (6 to 5); the star's removal and the body's new
    // speed are looked for after the Step that follows.
    perfect->OnCollisionEnter2D(Touch(target.Part(bp::kChest)));
    EXPECT_TRUE(perfect->contact);
    EXPECT_EQ(perfect->Health, 5);
    // A weapon met now neither bounces it nor costs it a hit.
    perfect->OnCollisionEnter2D(Touch(Thing("arme")));
    EXPECT_EQ(perfect->Health, 5);
    Step();
    EXPECT_FALSE(star->gameObject()->activeSelf());
    const eng::Vec2 v = target.Body(bp::kChest)->velocity();
    EXPECT_GT(v.x, 50) << "sent along the star's flight";
}

TEST_F(ShurikenTest, AWeaponBouncesAStarSixTimesAndTheGroundBreaksItAtOnce) {
    eng::Rigidbody2D* star = Throw();
    ASSERT_NE(star, nullptr);
    auto* perfect = star->GetComponent<ColPerfect>();
    // Five bounces bring Health from 6 to 1 and the star must survive them; the sixth, after the
    // loop, takes it to 0.
    for (int hit = 1; hit <= 5; ++hit) {
        perfect->OnCollisionEnter2D(Touch(Thing("arme")));
        ASSERT_TRUE(star->gameObject()->activeSelf()) << hit;
    }
    perfect->OnCollisionEnter2D(Touch(Thing("arme")));
    EXPECT_FALSE(star->gameObject()->activeSelf());
    // A new throw starts with its full 6 hits, so breaking on the ground cannot be put down to
    // earlier bounces.
    eng::Rigidbody2D* next = Throw();
    ASSERT_NE(next, nullptr);
    next->GetComponent<ColPerfect>()->OnCollisionEnter2D(Touch(Thing("sol")));
    EXPECT_FALSE(next->gameObject()->activeSelf());
}

TEST_F(ShurikenTest, WithEveryCopyInFlightAFlickThrowsNothingAndTheCountStays) {
    // Out in the air, where they meet nothing.
    for (std::size_t i = 1; i < weapon->Shuriks.size(); ++i) {
        weapon->Shuriks[i]->gameObject()->transform().SetPosition({-20, 30, 0});
        weapon->Shuriks[i]->gameObject()->SetActive(true);
    }
    weapon->Cooldown = 0;
    Flick({1, 0});
    // The flick still costs the full cooldown; the unchanged count shows that a failed throw
    // brings the dash no nearer.
    EXPECT_EQ(weapon->Cooldown, Shuriken::kCooldown);
    EXPECT_EQ(weapon->NumberShuriken, 0);
}

TEST_F(ShurikenTest, TheFourthFlickIsAFireDashThatHidesAndFreesTheFighterAndPutsEverythingBack) {
    for (int k = 0; k < 3; ++k) ASSERT_NE(Throw(), nullptr);
    // Throw sets the cooldown to 0 directly. Here it is left at 1 and run down by a tick, so that
    // the weapon itself passes through the moment of becoming ready and lights the indicator.
    weapon->Cooldown = 1;
    Step();
    EXPECT_TRUE(weapon->FireCooldownIndic->activeSelf()) << "the dash is ready";
    Flick({1, 0});
    EXPECT_EQ(weapon->FireCooldown, 60) << "set after the tick's countdown";
    EXPECT_EQ(weapon->Cooldown, 100);
    // The factor of 20 is temporary: after the dash maniment must be back at kManimentAfterDash.
    EXPECT_FLOAT_EQ(weapon->maniment, Shuriken::kManimentAfterDash * 20);
    EXPECT_TRUE(weapon->fire->activeSelf());
    EXPECT_EQ(weapon->NumberShuriken, 0);
    auto* chest = carrier.Part(bp::kChest);
    EXPECT_EQ(chest->layer(), game::layers::kIntangible);
    EXPECT_EQ(chest->GetComponentInChildren<eng::SpriteRenderer>(true)->color.a, 0);
    for (auto* s : weapon->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true))
        EXPECT_NE(s->color.a, 0) << s->gameObject()->name() << ": the weapon lies outside the fighter";
    EXPECT_FALSE(weapon->gameObject()->GetComponent<eng::Collider2D>()->enabled());
    // The firing tick has already hidden the fighter, hence the 1; 57 more ticks must find the
    // chest intangible, and by the end of the loop its layer is back.
    int hidden = 1;
    while (weapon->FireCooldown > Shuriken::kDashEndsAt) {
        Step();
        if (chest->layer() == game::layers::kIntangible) ++hidden;
    }
    EXPECT_EQ(hidden, 58);
    EXPECT_EQ(chest->layer(), game::layers::kBody[0]);
    EXPECT_EQ(chest->GetComponentInChildren<eng::SpriteRenderer>(true)->color.a, 1);
    EXPECT_FLOAT_EQ(weapon->maniment, Shuriken::kManimentAfterDash);
    EXPECT_TRUE(weapon->gameObject()->GetComponent<eng::Collider2D>()->enabled());
    EXPECT_FALSE(weapon->fire->activeSelf());
}

TEST_F(ShurikenTest, TheDashFadesTheWeaponsOwnSpritesTooWhenTheyLieUnderTheFadedObject) {
    // Places the weapon under the faded object, the opposite of the previous test, where its
    // sprites had to stay visible. Setting the count by hand stands in for the three throws.
    weapon->PlayerParent = weapon->gameObject();
    weapon->NumberShuriken = Shuriken::kThrowsBeforeDash;
    Flick({1, 0});
    ASSERT_GT(weapon->FireCooldown, 0);
    for (auto* s : weapon->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true))
        EXPECT_EQ(s->color.a, 0) << s->gameObject()->name();
}

}  // namespace
}  // namespace legacy_test
