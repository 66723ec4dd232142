// What weapons take from a fighter's health: contact damage by the touched part's tag and the
// damage rule, its gate, the team filter, and area damage, on a fighter-shaped dummy (a root
// carrying the health, with tagged parts as children).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/collision_weapon.h"

namespace {

namespace layers = game::layers;
// Expected contact losses are multiples of this value. The largest, a head hit with damageMult 2,
// is 0.2 * 0.83 * 2 = 0.332, so one touch cannot empty a health of 1.
constexpr float kDamage = 0.2f;

class DamageTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        Weightless();
        dummy = world->CreateObject("Dummy");
        hp = dummy->AddComponent<game::CharHP>();
        torso = Part("Corps", "pointfaible", {3, 200});
        hp->corps = torso->GetComponent<eng::Rigidbody2D>();
        auto* b = world->CreateObject("Blade");
        b->transform().SetPosition({0, 200});
        bladeBody = b->AddComponent<eng::Rigidbody2D>();
        b->AddComponent<eng::BoxCollider2D>();
        blade = b->AddComponent<game::CollisionWeapon>();
        blade->DAMAGE = kDamage;
        Step();
        // Set after the step, so nothing the components do on their first tick can change the
        // starting health or damRedu that the expected losses are worked out from.
        hp->Hp = 1;
        hp->damRedu = 1;
    }

    // A null parent means the dummy, which puts the part under the object with the CharHP. The
    // layer is team 1's body layer, so a test of the team filter has to change it itself.
    eng::GameObject* Part(const char* name, const char* tag, eng::Vec2 at,
                          eng::GameObject* parent = nullptr) {
        auto* o = world->CreateObject(name, parent ? parent : dummy);
        o->SetTag(tag);
        o->SetLayer(layers::kBody[1]);
        o->transform().SetPosition(at);
        o->AddComponent<eng::Rigidbody2D>();
        o->AddComponent<eng::CircleCollider2D>()->SetRadius(0.3f);
        return o;
    }

    // Calls the weapon's handler directly, so a hit does not depend on the bodies meeting in the
    // simulation. The contact point lies one part radius to the left of the centre: a part at {3,
    // 203} is touched at {2.7, 203}.
    void Touch(eng::GameObject* part) {
        eng::Collision2D c;
        c.gameObject = part;
        c.transform = &part->transform();
        c.rigidbody = part->GetComponent<eng::Rigidbody2D>();
        c.contacts = {{eng::Vec2(part->transform().position()) - eng::Vec2{0.3f, 0}, {-1, 0}}};
        blade->OnCollisionEnter2D(c);
    }

    eng::GameObject* dummy = nullptr;
    game::CharHP* hp = nullptr;
    eng::GameObject* torso = nullptr;
    eng::Rigidbody2D* bladeBody = nullptr;
    game::CollisionWeapon* blade = nullptr;
};

TEST_F(DamageTest, ContactDamageByTagAndTheDamageRule) {
    struct Case {
        const char* tag;
        float damageMult;
        float loss;
    };
    // The loss is DAMAGE times a factor for the tag times damageMult. The head row with damageMult
    // 2 gives 0.332, and the tags arme and sol cost nothing even on a child of the fighter.
    const Case cases[] = {{"pointfaible", 1, kDamage * 0.66f},
                          {"membre", 1, kDamage * 0.5f},
                          {"tete", 1, kDamage * 0.83f},
                          {"tete", 2, kDamage * 0.83f * 2},
                          {"arme", 1, 0},
                          {"sol", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " x" + std::to_string(c.damageMult));
        gm->damageMult = c.damageMult;
        hp->Hp = 1;
        auto* part = Part("Part", c.tag, {3, 202});
        // Eleven ticks outlast both the wait of 10 that a contact starts and the five-tick damage
        // gate. With fewer, the touch of the previous row could swallow this one.
        Step(11);  // both gates open again
        Touch(part);
        EXPECT_NEAR(1 - hp->Hp, c.loss, 1e-6f);
    }
}

TEST_F(DamageTest, TheGroundClosesTheDamageGateForFiveTicks) {
    auto* ground = world->CreateObject("Ground");
    ground->SetTag("sol");
    auto* head = Part("Tete", "tete", {3, 203});
    Touch(ground);
    Step(3);
    // This touch comes 3 ticks after the ground and is refused. It must not restart the count
    // either: the gate opens 3 + 2 + 1 = 6 ticks after the ground touch, not after this one.
    Touch(head);
    EXPECT_FLOAT_EQ(hp->Hp, 1);
    Step(2);
    Touch(head);  // 5 ticks after: still closed
    EXPECT_FLOAT_EQ(hp->Hp, 1);
    Step();
    Touch(head);  // 6 ticks after: damage, though the knockback gate is still closed
    EXPECT_NEAR(1 - hp->Hp, kDamage * 0.83f, 1e-6f);
}

TEST_F(DamageTest, AFilteredWeaponHurtsOnlyTheTeamsItNames) {
    auto* head = Part("Tete", "tete", {3, 203});
    blade->AttackOnlyEnnemy = true;
    blade->RedContact = true;
    head->SetLayer(layers::kBody[0]);
    // The layer is team 0's while only RedContact is set, so the touch is refused. No step follows
    // before the next touch, which shows that a filtered contact closes no gate.
    Touch(head);
    EXPECT_FLOAT_EQ(hp->Hp, 1);
    head->SetLayer(layers::kBody[1]);
    Touch(head);
    EXPECT_NEAR(1 - hp->Hp, kDamage * 0.83f, 1e-6f);
}

TEST_F(DamageTest, ALimbHitPushesTheTorsoToo) {
    auto* arm = Part("Bras", "membre", {3, 198});
    // Starting from rest in a weightless world, any speed the torso has after the step comes from
    // the touch on the arm.
    hp->corps->SetVelocity({});
    Touch(arm);
    Step();
    EXPECT_GT(hp->corps->velocity().x, 0.1f);
    EXPECT_EQ(blade->CorpsDeAutreStick.get(), hp->corps);
}

TEST_F(DamageTest, APartOfNoFighterTakesNothingAndBreaksNothing) {
    auto* loose = world->CreateObject("Loose");
    loose->SetTag("tete");
    loose->AddComponent<eng::Rigidbody2D>();
    // The part has a damaging tag but no CharHP above it, so the weapon finds no health to lower
    // and still starts its wait.
    Touch(loose);
    EXPECT_FLOAT_EQ(hp->Hp, 1);
    EXPECT_EQ(blade->AuJoueurHp, nullptr);
    EXPECT_EQ(blade->TimeReCollision, 10);  // the contact still counts
}

TEST_F(DamageTest, AreasHurtPartsOfAFighterByTag) {
    auto* area = world->CreateObject("Blast")->AddComponent<game::ColisionAera>();
    area->DAMAGE = 0.3f;
    auto* head = Part("Tete", "tete", {3, 205});
    Step();
    area->OnTriggerEnter2D(*head->GetComponent<eng::Collider2D>());
    EXPECT_NEAR(1 - hp->Hp, 0.3f * 0.83f, 1e-6f);

    // A part with no fighter above it: nobody is hurt and the area stays ready.
    hp->Hp = 1;
    // The first hit started the area's wait. Clearing it makes the next call a real attempt, and
    // the zero checked afterwards shows that this attempt started no wait.
    area->time = 0;
    auto* loose = world->CreateObject("Loose");
    loose->SetTag("tete");
    auto* looseCollider = loose->AddComponent<eng::CircleCollider2D>();
    Step();
    area->OnTriggerEnter2D(*looseCollider);
    EXPECT_FLOAT_EQ(hp->Hp, 1);
    EXPECT_EQ(area->time, 0);

    // A solid area on a limb.
    area->time = 0;
    auto* leg = Part("Jambe", "membre", {3, 195});
    eng::Collision2D c;
    c.gameObject = leg;
    c.transform = &leg->transform();
    // The collision carries no contact points and no rigidbody, so the damage has to be found from
    // the object alone: 0.3 * 0.5 = 0.15. Health is still 1 here because the loose part took
    // nothing.
    area->OnCollisionEnter2D(c);
    EXPECT_NEAR(1 - hp->Hp, 0.3f * 0.5f, 1e-6f);
}

}  // namespace
