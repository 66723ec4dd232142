// Contact damage and knockback of a weapon part: the strength by the part's speed and the
// touched tag, the team filter, the two gates and the impact burst. Contacts are handed to the
// part as the physics layer reports them, so that speed and contact point are exact.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fighter/player_direction.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/knock_back_weapon.h"

namespace {

namespace layers = game::layers;

class ContactTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        Weightless();
        owner = world->CreateObject("bout1")->AddComponent<game::PlayerDirection>();
        owner->SetEnabled(false);
    }

    // A blade at `at` and a free body `tag` three units to its right, both born.
    void Build(const std::string& tag, int targetLayer = layers::kBody[1], eng::Vec2 at = {0, 200}) {
        auto* b = world->CreateObject("Blade");
        b->transform().SetPosition(at);
        b->SetLayer(layers::kWeapon[0]);
        bladeBody = b->AddComponent<eng::Rigidbody2D>();
        bladeBody->SetMass(0.5f);
        b->AddComponent<eng::BoxCollider2D>()->SetSize({0.2f, 1});
        blade = b->AddComponent<game::CollisionWeapon>();
        blade->PlayerBout2 = owner;
        target = world->CreateObject("Target");
        target->SetTag(tag);
        target->SetLayer(targetLayer);
        target->transform().SetPosition(at + eng::Vec2{3, 0});
        targetBody = target->AddComponent<eng::Rigidbody2D>();
        targetBody->SetMass(1);
        target->AddComponent<eng::CircleCollider2D>()->SetRadius(0.3f);
        Step();
    }

    // The blade, moving at `speed`, touches the target at a point one unit to its right.
    void Touch(float speed = 2, eng::Vec2 offset = {1, 0}) {
        bladeBody->SetVelocity({speed, 0});
        eng::Collision2D c;
        c.gameObject = target;
        c.transform = &target->transform();
        c.rigidbody = targetBody;
        c.contacts = {{eng::Vec2(bladeBody->position()) + offset, {-1, 0}}};
        blade->OnCollisionEnter2D(c);
    }

    // The strength of the push the target got over the next step, per unit of knockback factor.
    float PushStrength() {
        targetBody->SetVelocity({});
        Step();
        return targetBody->velocity().x * targetBody->mass() / eng::Time::fixedDeltaTime();
    }

    game::PlayerDirection* owner = nullptr;
    game::CollisionWeapon* blade = nullptr;
    eng::Rigidbody2D* bladeBody = nullptr;
    eng::GameObject* target = nullptr;
    eng::Rigidbody2D* targetBody = nullptr;
};

TEST(ContactStrength, BySquaredSpeed) {
    const float cases[][2] = {{0, 0},    {4, 12},    {15, 45},   {16, 49},
                              {100, 91}, {238, 160}, {300, 170}, {1000, 380}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(game::CollisionWeapon::ContactStrength(c[0]), c[1]) << c[0];
}

TEST_F(ContactTest, KnockbackByTagAndSpeed) {
    struct Case {
        const char* tag;
        float squaredSpeed;
        float strength;
        float ownerStun;  // arm stun of the weapon's owner after the contact
    };
    const Case cases[] = {
        {"tete", 4, 54, 0},
        {"tete", 1000, 350.0f / 3, 0},
        {"membre", 4, 14, 0},
        {"membre", 16, 79.0f / 3, 0},
        {"membre", 1000, 40, 0},
        {"pointfaible", 4, 137.0f / 3, 0},
        {"pointfaible", 1000, 325.0f / 3, 0},
        {"arme", 4, 42, 6},
        {"arme", 1000, 80, 100},
        {"sol", 1000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at squared speed " + std::to_string(c.squaredSpeed));
        owner->stunBras = 0;
        Build(c.tag);
        Touch(std::sqrt(c.squaredSpeed));
        EXPECT_NEAR(PushStrength(), c.strength, c.strength * 0.01f + 1e-3f);
        EXPECT_FLOAT_EQ(owner->stunBras, c.ownerStun);
        EXPECT_EQ(blade->TimeCollision, 5 - 1);
        EXPECT_FLOAT_EQ(blade->TimeReCollision, 10 - 1);
    }
}

TEST_F(ContactTest, KnockbackFactorsScaleThePushByTag) {
    Build("tete");
    blade->chocpowerTete = 2.5f;
    Touch(2);
    EXPECT_NEAR(PushStrength(), 54 * 2.5f, 0.5f);
}

TEST_F(ContactTest, TeamFilterIgnoresOtherTeamsEntirely) {
    Build("tete", layers::kBody[0]);
    blade->AttackOnlyEnnemy = true;
    blade->RedContact = true;
    Touch();
    EXPECT_FLOAT_EQ(PushStrength(), 0);
    EXPECT_LT(blade->TimeReCollision, 0);  // no gate closed either
    EXPECT_LT(blade->TimeCollision, 0);

    target->SetLayer(layers::kBody[1]);
    Touch();
    EXPECT_NEAR(PushStrength(), 54, 0.5f);
}

TEST_F(ContactTest, GatesAfterAContact) {
    Build("tete");
    Touch();  // closes both gates: damage for 5 ticks, knockback for 10
    PushStrength();
    Step(5);
    Touch();  // 6 ticks later: the knockback gate is still closed, nothing re-arms
    EXPECT_FLOAT_EQ(PushStrength(), 0);
    EXPECT_LT(blade->TimeCollision, 0);
    Step(3);
    Touch();  // 10 ticks after the first: still closed
    EXPECT_FLOAT_EQ(PushStrength(), 0);
    Touch();  // 11 ticks after the first
    EXPECT_NEAR(PushStrength(), 54, 0.5f);
}

TEST_F(ContactTest, AWeakPointRestartsTheBurstOtherHitsLeaveItPlaying) {
    Build("membre");
    blade->ChangeExplosMask(owner);
    ASSERT_TRUE(blade->collision);
    EXPECT_FALSE(blade->collision->activeSelf());
    Touch(10, {1, 0});
    ASSERT_TRUE(blade->collision->activeSelf());
    const eng::Vec2 first = blade->collision->transform().position();
    EXPECT_FLOAT_EQ(blade->ls->startLifetime.max, 40.0f / 50);
    Step(11);
    Touch(10, {1, 0.5f});
    EXPECT_EQ(eng::Vec2(blade->collision->transform().position()), first);
    Step(11);
    target->SetTag("pointfaible");
    Touch(10, {1, 0.5f});
    EXPECT_NE(eng::Vec2(blade->collision->transform().position()), first);
    // The burst switches itself off once its sparks have lived out.
    Step(200);
    EXPECT_FALSE(blade->collision->activeSelf());
}

TEST_F(ContactTest, TheBurstTakesTheOwnersTeamTint) {
    const eng::Color tints[] = {{0, 1, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}};
    for (int team = 0; team < 4; ++team) {
        Build("tete");
        owner->ImpactDedic.reset();
        blade->teamEffect = team;
        blade->ChangeExplosMask(owner);
        ASSERT_TRUE(blade->ls);
        EXPECT_EQ(blade->ls->startColor, tints[team]);
    }
}

TEST_F(ContactTest, AKnockBackBurstGoesOffAtBodiesAndOnlyShowsAtWeapons) {
    Build("membre");
    auto* burst = world->CreateObject("Burst");
    auto* push = burst->AddComponent<eng::PointEffector2D>();
    burst->SetActive(false);
    auto* knock = blade->gameObject()->AddComponent<game::KnockBackWeapon>();
    knock->explosion = burst;
    auto* bodyObj = world->CreateObject("Body");
    bodyObj->transform().SetPosition({-2, 200});
    auto* body = bodyObj->AddComponent<eng::Rigidbody2D>();
    bodyObj->AddComponent<eng::CircleCollider2D>();
    knock->corps = body;
    Step();

    eng::Collision2D c;
    c.gameObject = target;
    c.rigidbody = targetBody;
    c.contacts = {{{1, 200.5f}, {-1, 0}}};
    knock->OnCollisionEnter2D(c);
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_FLOAT_EQ(push->forceMagnitude, 1000);
    EXPECT_EQ(eng::Vec2(burst->transform().position()), (eng::Vec2{1, 200.5f}));

    target->SetTag("arme");
    bladeBody->SetVelocity({});
    body->SetVelocity({});
    knock->OnCollisionEnter2D(c);
    EXPECT_FLOAT_EQ(push->forceMagnitude, 0);
    // Both the part and the owner's body recoil away from the other weapon (to the right).
    EXPECT_LT(bladeBody->velocity().x, 0);
    EXPECT_LT(body->velocity().x, 0);

    // A weapon sitting exactly on the recoil origin: no direction, no recoil, nothing broken.
    knock->bras = &target->transform();
    body->SetVelocity({});
    knock->OnCollisionEnter2D(c);
    EXPECT_EQ(body->velocity(), eng::Vec2{});
}

TEST_F(ContactTest, ProjectilesMeetWallsOnTheirAbilityLayerWhenTheRuleIsOn) {
    struct Case {
        bool rule;
        int authored;
        int flies;
    };
    const Case cases[] = {{false, 24, 24}, {true, 24, 26}, {true, 9, 18}, {true, 10, 10}};
    for (const auto& c : cases) {
        gm->bulletColWall = c.rule;
        auto* shot = world->CreateObject("Shot");
        shot->SetLayer(c.authored);
        shot->AddComponent<game::AdaptCollision>();
        Step(2);
        EXPECT_EQ(shot->layer(), c.flies) << c.authored;
    }
    EXPECT_TRUE(eng::Log::Contains("Awake layer = 24"));
}

}  // namespace
