// Projectile parts: the fused ball and its burst, the radial burst, the shot that hides a team
// mate, and the two steering projectiles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "support/kit_fixture.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/kit/ball.h"
#include "weapons/kit/divid_bullet.h"
#include "weapons/kit/homing.h"
#include "weapons/kit/proj_autour.h"

namespace {

using Part = kit_test::bp::Part;

// The tests call the contact handlers directly with made-up collisions, so the tick of each
// contact is known and no bodies have to be steered into each other.
class ProjectileTest : public kit_test::KitTest {
  protected:
    // A ball with its burst child.
    game::ball* Ball() {
        // The burst begins as an inactive child; the frame starts the ball, which detaches it. It
        // can then stay visible after the ball is put away.
        auto* o = world->CreateObject("Ball");
        auto* burst = world->CreateObject("Burst", o);
        auto* ps = burst->AddComponent<eng::ParticleSystem>();
        burst->SetActive(false);
        auto* b = o->AddComponent<game::ball>();
        b->shootExplosion = ps;
        world->Frame(0);
        return b;
    }
    // Only the object touched is filled in. A test whose handler needs the other body must set it
    // as well.
    static eng::Collision2D Touching(eng::GameObject* other) {
        eng::Collision2D c;
        c.gameObject = other;
        return c;
    }
    eng::GameObject* Tagged(const char* tag) {
        auto* o = world->CreateObject(tag);
        o->SetTag(tag);
        return o;
    }
};

// What is touched first picks the fuse: 4 ticks for sol and tete, 3 for arme, and 1 with
// InstantDestroy. When it runs out the ball is put away and its burst is switched on in its place,
// with the ball's colour and size.
TEST_F(ProjectileTest, BallVanishesAfterItsFuseAndLeavesItsBurst) {
    struct Case {
        const char* tag;
        bool instant;
        int ticks;
    };
    const Case cases[] = {{"sol", false, 4}, {"tete", false, 4}, {"arme", false, 3}, {"arme", true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.instant ? " instant" : ""));
        auto* b = Ball();
        b->InstantDestroy = c.instant;
        b->col = {0, 0, 1, 1};
        b->sizeChild = 3;
        auto* burst = b->shootExplosion->gameObject();
        EXPECT_EQ(burst->transform().parent(), nullptr);
        // The burst is already detached here and does not follow this move, so finding it at x = 5
        // later shows that it was brought to the ball.
        b->transform().SetPosition({5, 7, 0});
        b->OnCollisionEnter2D(Touching(Tagged(c.tag)));
        // Later contacts do not restart the fuse.
        b->OnCollisionEnter2D(Touching(Tagged("sol")));
        int ticks = 0;
        // The limit of 10 ends the loop if the fuse never burns down; the count then differs from
        // the expected one and the test fails instead of hanging.
        while (b->gameObject()->activeSelf() && ticks < 10) {
            Step();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks);
        ASSERT_TRUE(burst->activeSelf());
        EXPECT_EQ(b->shootExplosion->startColor, (eng::Color{0, 0, 1, 1}));
        EXPECT_EQ(burst->transform().localScale(), (eng::Vec3{3, 3, 1}));
        EXPECT_NEAR(burst->transform().position().x, 5, 1e-4f);
    }
}

// With xTimeShot, a touch of mur puts the ball away at once, with no fuse. A violet ball still
// goes, within five ticks, but does not show its burst.
TEST_F(ProjectileTest, BallEndsSilentlyOnTheMapOrWhenViolet) {
    auto* quick = Ball();
    quick->xTimeShot = true;
    quick->OnCollisionEnter2D(Touching(Tagged("mur")));
    EXPECT_FALSE(quick->gameObject()->activeSelf());
    Step(5);
    EXPECT_FALSE(quick->shootExplosion->gameObject()->activeSelf());

    auto* violet = Ball();
    violet->IsViolet = true;
    violet->OnCollisionEnter2D(Touching(Tagged("sol")));
    Step(5);
    EXPECT_FALSE(violet->gameObject()->activeSelf());
    EXPECT_FALSE(violet->shootExplosion->gameObject()->activeSelf());

    // A ball reused starts with no fuse: it flies until it touches something.
    violet->gameObject()->SetActive(true);
    // Twenty ticks are far longer than the longest fuse above, so a fuse left from the ball's
    // first use would have put it away by now.
    Step(20);
    EXPECT_TRUE(violet->gameObject()->activeSelf());
}

class BurstTest : public ProjectileTest {
  protected:
    // A burst of n projectiles bound to a team-2 owner.
    game::projAutour* Burst(int n) {
        auto* owner = world->CreateObject("OwnerWeapon");
        ownerBody = FloatingBody(owner, {0, 40});
        auto* root = world->CreateObject("Burst");
        root->SetActive(false);
        root->transform().SetPosition({0, 30, 0});
        auto* eff = root->AddComponent<game::Effect>();
        auto* shot = world->Instantiate(kit_test::kShot, root);
        shot->SetActive(false);
        // Heavy enough that the launch stays below the physics' top speed.
        shot->GetComponent<eng::Rigidbody2D>()->SetMass(kBurstShotMass);
        auto* p = root->AddComponent<game::projAutour>();
        p->eff = eff;
        // The number of slots sets the number of directions, so n must be at least 1 for the
        // original to have a place.
        p->proj.resize(static_cast<std::size_t>(n));
        p->proj[0] = shot->GetComponent<eng::Rigidbody2D>();
        // Done before the burst is switched on, because the copies take their owner and team from
        // this binding.
        eff->Init(ownerBody, nullptr, 2);
        world->Frame(0);
        return p;
    }
    static constexpr float kBurstShotMass = 4;
    eng::Rigidbody2D* ownerBody = nullptr;
};

// The spacing is 360 / n cut to whole degrees, and the last gap takes what is left: for 7 it is
// 51, since 360 / 7 = 51.4, and the last is 360 - 6 x 51 = 54. For 6 it divides evenly.
TEST_F(BurstTest, FiresEveryProjectileAroundInWholeDegrees) {
    Weightless();
    struct Case {
        int n;
        std::vector<float> gaps;
    };
    const Case cases[] = {{6, {60, 60, 60, 60, 60, 60}}, {7, {51, 51, 51, 51, 51, 51, 54}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        auto* p = Burst(c.n);
        p->gameObject()->SetActive(true);
        // By now the projectiles are made and bound but not launched: they wait inactive and
        // without a parent, so putting the root away does not take them with it.
        Step(2);
        EXPECT_EQ(kit_test::LogLinesWith("eff.rbLink = OwnerWeapon"), c.n);
        for (const auto& slot : p->proj) {
            eng::Rigidbody2D* pr = slot.get();
            ASSERT_NE(pr, nullptr);
            EXPECT_FALSE(pr->gameObject()->activeSelf());
            EXPECT_EQ(pr->transform().parent(), nullptr);
            auto* e = pr->GetComponent<game::Effect>();
            EXPECT_EQ(e->teamEffect, 2);
            EXPECT_EQ(e->rbLink.get(), ownerBody);
            // Each copy's own object went to the owner's ability layer, not the original's.
            EXPECT_EQ(pr->gameObject()->layer(), game::layers::kAbility[2]);
        }
        // With the two ticks above this makes 42, or 0.84 s, just past the moment of firing.
        Step(40);  // 0.8 s after switched on
        EXPECT_FALSE(p->gameObject()->activeSelf());
        std::vector<float> angles;
        for (const auto& slot : p->proj) {
            eng::Rigidbody2D* pr = slot.get();
            ASSERT_TRUE(pr->gameObject()->activeSelf());
            // Wrapped to 0 to 360 so that the angles rise from slot to slot. Taking 90 off shifts
            // them together and leaves the gaps as they are.
            angles.push_back(eng::math::Wrap360(game::kit::AngleOf(pr->velocity()) - 90));
        }
        for (std::size_t i = 0; i < angles.size(); ++i) {
            // The last gap closes the circle: the first angle is counted once more, a full turn
            // later.
            const float next = i + 1 < angles.size() ? angles[i + 1] : angles[0] + 360;
            EXPECT_NEAR(next - angles[i], c.gaps[i], 0.05f);
        }
        // The launch impulse of 400 on a mass of 4 gives a speed of 100.
        EXPECT_NEAR(p->proj[0]->velocity().Length(), 400 / kBurstShotMass, 0.5f);
        // The next case counts its binding lines from zero.
        eng::Log::Clear();
    }
}

// Without an original there is nothing to copy. The burst still lives out its 0.8 s, 45 ticks
// being 0.9 s, and puts itself away.
TEST_F(BurstTest, BurstWithNothingToFireSaysSoAndGoes) {
    auto* root = world->CreateObject("Burst");
    auto* p = root->AddComponent<game::projAutour>();
    world->Frame(0);
    Step(45);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(kit_test::LogLinesWith("no projectile to copy"), 1);
    EXPECT_TRUE(p->FirstTime);
}

// Put away after 0.2 s, with the wait then run well past 0.8 s. The projectiles are no longer
// children of the root, so being idle here means that the launch itself was called off.
TEST_F(BurstTest, BurstPutAwayBeforeItFiresFiresNothing) {
    auto* p = Burst(3);
    p->gameObject()->SetActive(true);
    Step(10);
    p->gameObject()->SetActive(false);
    Step(50);
    for (const auto& pr : p->proj) EXPECT_FALSE(pr->gameObject()->activeSelf());
}

// The fade is read from sprites, so body parts that have none are given one. The shot belongs to
// team 1 like the mate and starts switched off; a touch of a team mate switches it on for one
// tick, which does the hiding.
class HideTest : public ProjectileTest {
  protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        mate = Spawn(game::test_arena::kSpawn, 0, 1);
        enemy = Spawn({-10, 0}, 2, 2);
        for (auto* f : {&mate, &enemy})
            for (auto* rb : f->root->GetComponentsInChildren<eng::Rigidbody2D>())
                if (!rb->GetComponent<eng::SpriteRenderer>())
                    rb->gameObject()->AddComponent<eng::SpriteRenderer>();
        auto* o = world->CreateObject("HideShot");
        auto* eff = o->AddComponent<game::Effect>();
        eff->teamEffect = 1;
        cc = o->AddComponent<eng::CircleCollider2D>();
        shot = o->AddComponent<game::dividBullet>();
        shot->eff = eff;
        shot->SetEnabled(false);
        world->Frame(0);
    }
    kit_test::Fighter mate, enemy;
    game::dividBullet* shot = nullptr;
    eng::CircleCollider2D* cc = nullptr;
};

// The touch itself turns off the shot's collider and sets fcont; the next tick changes the mate's
// layers and alpha. A held weapon fades with the body but keeps its layer.
TEST_F(HideTest, TeamMateTurnsTranslucentAndIntangibleForAMoment) {
    auto* weaponPart = world->CreateObject("Held", mate.root);
    weaponPart->SetTag("arme");
    weaponPart->SetLayer(game::layers::kWeapon[1]);
    auto* weaponSprite = weaponPart->AddComponent<eng::SpriteRenderer>();
    shot->OnTriggerEnter2D(*mate.Collider(Part::kChest));
    EXPECT_FALSE(cc->enabled());
    EXPECT_TRUE(shot->fcont);
    Step();
    EXPECT_FALSE(shot->enabled());
    EXPECT_FALSE(cc->enabled());
    EXPECT_EQ(mate.Part(Part::kHead)->layer(), game::layers::kIntangible);
    EXPECT_FLOAT_EQ(mate.Part(Part::kHead)->GetComponent<eng::SpriteRenderer>()->color.a, 0.1f);
    EXPECT_EQ(weaponPart->layer(), game::layers::kWeapon[1]);
    EXPECT_FLOAT_EQ(weaponSprite->color.a, 0.1f);
    // A second touch while hidden does nothing.
    shot->OnTriggerEnter2D(*mate.Collider(Part::kHead));
    EXPECT_FALSE(shot->enabled());
    // The mate comes back although the component is switched off, so the return does not depend on
    // its per-tick code. Both flags are cleared too, which makes the shot ready for another touch.
    Step(30);  // 0.6 s
    EXPECT_EQ(mate.Part(Part::kHead)->layer(), game::layers::kBody[1]);
    EXPECT_FLOAT_EQ(mate.Part(Part::kHead)->GetComponent<eng::SpriteRenderer>()->color.a, 1);
    EXPECT_EQ(weaponPart->layer(), game::layers::kWeapon[1]);
    EXPECT_TRUE(cc->enabled());
    EXPECT_FALSE(shot->contact || shot->fcont);
}

// The return must cope with parts that no longer exist, and still has to clear the flags and turn
// the collider on again.
TEST_F(HideTest, MateGoneWhileHiddenIsForgotten) {
    shot->OnTriggerEnter2D(*mate.Collider(Part::kChest));
    Step();
    world->Destroy(mate.root);
    Step(30);
    EXPECT_FALSE(shot->contact || shot->fcont);
    EXPECT_TRUE(cc->enabled());
}

TEST_F(HideTest, EnemiesAreIgnoredAndAnUntouchedSwitchOnHidesNoOne) {
    shot->OnTriggerEnter2D(*enemy.Collider(Part::kChest));
    EXPECT_FALSE(shot->fcont);
    EXPECT_EQ(enemy.Part(Part::kChest)->layer(), game::layers::kBody[2]);
    // Switched on without a touch, the shot has no one to hide; its tick just switches it off
    // again.
    shot->SetEnabled(true);
    Step();
    EXPECT_FALSE(shot->enabled());
    EXPECT_FALSE(shot->contact);
}

// The owner is switched off, so the aim stays as the test sets it. The weapon at (0, 40) is both
// what the shots are bound to and where Follow returns.
class SteerTest : public ProjectileTest {
  protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        Weightless();
        owner = Make<game::PlayerDirection>("Owner");
        owner->SetEnabled(false);
        auto* w = world->CreateObject("OwnerWeapon");
        weapon = FloatingBody(w, {0, 40});
    }
    game::PlayerDirection* owner = nullptr;
    eng::Rigidbody2D* weapon = nullptr;
};

// For 31 ticks the damage and the push are zero; the 32nd turns both on and makes the owner's
// weapon the target. Arriving home puts the shot away and makes it harmless again.
TEST_F(SteerTest, FollowHarmsOnlyFromItsThirtySecondTickAndGoesHome) {
    auto* o = world->CreateObject("Boomer");
    auto* rb = FloatingBody(o, {20, 40});
    o->AddComponent<eng::CircleCollider2D>()->SetTrigger(true);
    auto* ae = o->AddComponent<eng::AreaEffector2D>();
    auto* ca = o->AddComponent<game::ColisionAera>();
    auto* eff = o->AddComponent<game::Effect>();
    auto* f = o->AddComponent<game::Follow>();
    eff->Init(weapon, owner, 0);
    f->eff = eff;
    world->Frame(0);
    // Thrown away from the weapon, which lies 20 units to the left, so the return has to overcome
    // this speed first.
    rb->SetVelocity({10, 0});
    for (int tick = 1; tick <= 31; ++tick) {
        Step();
        EXPECT_FLOAT_EQ(ca->DAMAGE, 0) << tick;
        EXPECT_FLOAT_EQ(ae->forceMagnitude, 0) << tick;
    }
    Step();
    EXPECT_FLOAT_EQ(ca->DAMAGE, 0.065f);
    EXPECT_FLOAT_EQ(ae->forceMagnitude, 650);
    EXPECT_EQ(f->Cible, &weapon->transform());
    int ticks = 0;
    while (o->activeSelf() && ticks < 500) {
        Step();
        ++ticks;
    }
    ASSERT_FALSE(o->activeSelf());
    // Home means within about 3 units, a squared distance of 9; the extra 1 leaves room for the
    // movement in the last step.
    EXPECT_LT((rb->position() - weapon->position()).SqrLength(), 9 + 1);
    EXPECT_FLOAT_EQ(ca->DAMAGE, 0);
    EXPECT_FLOAT_EQ(ae->forceMagnitude, 0);
    EXPECT_FALSE(ca->enabled());
    // Thrown again: harmless again, and the pull starts over.
    o->transform().SetPosition({20, 40, 0});
    o->SetActive(true);
    // The tick count must start over, or a shot thrown again would do harm from its first tick.
    EXPECT_EQ(f->time, 0);
    EXPECT_FLOAT_EQ(f->speedReturn, 1);
}

TEST_F(SteerTest, FollowWithNoOwnerFliesOnAndSaysSo) {
    auto* o = world->CreateObject("Boomer");
    FloatingBody(o, {20, 40});
    o->AddComponent<game::Follow>();
    world->Frame(0);
    // Goes past the 32nd tick, where the return would begin. Without a target the shot stays in
    // flight, and eight further ticks add no second report.
    Step(40);
    EXPECT_TRUE(o->activeSelf());
    EXPECT_EQ(kit_test::LogLinesWith("no weapon to return to"), 1);
}

// Each contact with an arme takes one of its two lives, so the second puts it away. Switching it
// on again restores both the lives and the alpha.
TEST_F(SteerTest, JoystickFollowSurvivesOneWeaponAndBreaksOnTheSecond) {
    auto* o = world->CreateObject("Guided");
    auto* rb = FloatingBody(o, {20, 40});
    auto* sprite = o->AddComponent<eng::SpriteRenderer>();
    auto* eff = o->AddComponent<game::Effect>();
    eff->Init(weapon, owner, 0);
    auto* j = o->AddComponent<game::JoystickFollow>();
    j->effData = eff;
    world->Frame(0);
    owner->dirPower = {-1, 0};
    Step(2);
    // The drag is the squared speed at the start of the step divided by 100, so a speed of 5 gives
    // 0.25. It has to be read before the step changes the velocity.
    const eng::Vec2 before = rb->velocity();
    Step();
    EXPECT_LT(rb->velocity().x, 0);
    EXPECT_TRUE(sprite->flipY);
    // Each tick adds 0.5 to the speed of 10, so three ticks give 11.5.
    EXPECT_FLOAT_EQ(j->speed, 10 + 3 * 0.5f);
    // Set from the speed the step began with.
    EXPECT_NEAR(rb->drag(), before.SqrLength() / 100, 1e-6f);
    auto* blade = Tagged("arme");
    j->OnCollisionEnter2D(Touching(blade));
    EXPECT_TRUE(o->activeSelf());
    j->OnCollisionEnter2D(Touching(blade));
    EXPECT_FALSE(o->activeSelf());
    // Reused: two lives again, fully visible.
    o->SetActive(true);
    EXPECT_EQ(j->hp, 2);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
}

// The sprite is untouched for 130 ticks, 2.6 s, and loses 0.2 in the next ten. At that pace the
// last hundred would take the alpha far below zero, so it is held at 0.
TEST_F(SteerTest, JoystickFollowFadesAfterItsLife) {
    auto* o = world->CreateObject("Guided");
    FloatingBody(o, {20, 40});
    auto* sprite = o->AddComponent<eng::SpriteRenderer>();
    auto* eff = o->AddComponent<game::Effect>();
    eff->Init(weapon, owner, 0);
    o->AddComponent<game::JoystickFollow>()->effData = eff;
    world->Frame(0);
    owner->dirPower = {0, 0};
    Step(130);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    Step(10);
    EXPECT_NEAR(sprite->color.a, 0.8f, 1e-4f);
    Step(100);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
}

TEST_F(SteerTest, JoystickFollowPushesOnlyTheFirstTwoTeamsBodies) {
    auto* o = world->CreateObject("Guided");
    auto* rb = FloatingBody(o, {20, 40});
    auto* j = o->AddComponent<game::JoystickFollow>();
    world->Frame(0);
    for (int team : {0, 1, 2, 3}) {
        SCOPED_TRACE(team);
        auto* part = world->CreateObject("Part");
        part->SetLayer(game::layers::kBody[static_cast<std::size_t>(team)]);
        // The earlier parts stay in the world, so each new one is placed 5 units further left, at
        // -20, -25, -30 and -35.
        auto* prb = FloatingBody(part, {-20.0f - 5 * team, 40});
        world->Frame(0);
        // Set anew for each team, because the step of the previous pass also acts on the shot's
        // own velocity.
        rb->SetVelocity({30, 0});
        eng::Collision2D c = Touching(part);
        c.rigidbody = prb;
        j->OnCollisionEnter2D(c);
        Step();
        // The push goes the way the shot flies, towards +x, and reaches bodies of teams 0 and 1;
        // those of teams 2 and 3 must not be pushed that way.
        EXPECT_EQ(prb->velocity().x > 0, team < 2);
    }
}

}  // namespace
