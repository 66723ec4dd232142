// Components that switch objects around an effect's life: the pose kept for a weapon part, the
// follow-up shown where a projectile ended, the replacement after a time or a contact.
#include "weapons/kit/switches.h"

#include <gtest/gtest.h>

#include "support/kit_fixture.h"

namespace {

class SwitchTest : public kit_test::KitTest {};

// Compares x and y only; z is left unchecked.
void ExpectAt(const eng::GameObject* o, eng::Vec2 at) {
    EXPECT_NEAR(o->transform().position().x, at.x, 1e-4f);
    EXPECT_NEAR(o->transform().position().y, at.y, 1e-4f);
}

// The first frame takes the pose and sets the layer. After that the two jobs split: putting the
// object away restores the pose, and activating it sets the layer again, 12 for a weapon and 11
// otherwise.
TEST_F(SwitchTest, InstantIRestoresItsFirstPoseAndSetsItsLayer) {
    for (bool weapon : {false, true}) {
        SCOPED_TRACE(weapon);
        auto* parent = world->CreateObject("Weapon");
        auto* o = world->CreateObject("Part", parent);
        o->transform().SetLocalPosition({1, 2, 0});
        o->transform().SetRotation(30);
        auto* i = o->AddComponent<game::InstantI>();
        i->weapon = weapon;
        world->Frame(0);
        EXPECT_EQ(o->layer(), weapon ? 12 : 11);
        // Pose and layer are all spoiled first, so each check below can pass only if the component
        // put the value back.
        o->transform().SetLocalPosition({5, 5, 0});
        o->transform().SetRotation(100);
        o->SetLayer(0);
        o->SetActive(false);
        EXPECT_EQ(o->transform().localPosition(), (eng::Vec3{1, 2, 0}));
        EXPECT_NEAR(o->transform().rotation(), 30, 1e-4f);
        o->SetActive(true);
        EXPECT_EQ(o->layer(), weapon ? 12 : 11);
        // The first pose is kept for good.
        o->transform().SetLocalPosition({7, 7, 0});
        o->SetActive(false);
        EXPECT_EQ(o->transform().localPosition(), (eng::Vec3{1, 2, 0}));
    }
}

TEST_F(SwitchTest, FollowUpShowsWhereTheProjectileEnded) {
    struct Case {
        bool RotAdapt, rot_0;
        float rotation;
    };
    // RotAdapt takes over the projectile's 40 degrees; without it the follow-up keeps its own 15;
    // rot_0 wins over RotAdapt and gives 0.
    const Case cases[] = {{true, false, 40}, {false, false, 15}, {true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        auto* proj = world->CreateObject("Projectile");
        auto* next = world->CreateObject("Explosion", proj);
        next->transform().SetRotation(15);
        auto* a = proj->AddComponent<game::activeWhenDesactivate>();
        a->ObjectActivable = next;
        a->RotAdapt = c.RotAdapt;
        a->rot_0 = c.rot_0;
        world->Frame(0);
        // Had it stayed a child, it would sit under the inactive projectile when its turn came to
        // show.
        EXPECT_EQ(next->transform().parent(), nullptr);  // detached at creation
        EXPECT_NE(a->source, nullptr);
        proj->transform().SetPosition({4, 6, 0});
        proj->transform().SetRotation(40);
        proj->SetActive(false);
        EXPECT_TRUE(next->activeSelf());
        ExpectAt(next, {4, 6});
        // Compared as an angle difference, so 360 would count as 0.
        EXPECT_NEAR(eng::math::DeltaAngle(next->transform().rotation(), c.rotation), 0, 1e-3f);
    }
}

TEST_F(SwitchTest, AFreshPoolObjectPutAwayShowsNothing) {
    world->RegisterTemplate("KitSeed", [](eng::World& w) {
        auto* root = w.CreateObject("KitSeed");
        auto* boom = w.CreateObject("Boom", root);
        boom->SetActive(false);
        // The follow-up is assigned only after AddComponent has returned, so the component cannot
        // count on having it while it is being added.
        root->AddComponent<game::activeWhenDesactivate>()->ObjectActivable = boom;
        return root;
    });
    // As a pool stores it: made, then put away at once.
    auto* seed = world->Instantiate("KitSeed");
    auto* boom = world->Find("Boom");
    ASSERT_NE(boom, nullptr);
    // No frame has run since the object was made, and that is the difference from the second half:
    // there Frame(0) comes between activation and putting away, and the follow-up shows.
    seed->SetActive(false);
    EXPECT_FALSE(boom->activeSelf());
    // Fired and ended: now it shows.
    seed->SetActive(true);
    world->Frame(0);
    seed->SetActive(false);
    EXPECT_TRUE(boom->activeSelf());
}

TEST_F(SwitchTest, MissingFollowUpIsReportedOnce) {
    auto* proj = world->CreateObject("Projectile");
    proj->AddComponent<game::activeWhenDesactivate>();
    world->Frame(0);
    // Three endings, one log line: the report must not repeat each time a pooled projectile is
    // reused.
    for (int i = 0; i < 3; ++i) {
        proj->SetActive(false);
        proj->SetActive(true);
    }
    EXPECT_EQ(kit_test::LogLinesWith("no follow-up object"), 1);
}

TEST_F(SwitchTest, ReplacedAfterThirtyTicksOrAtOnceOnContact) {
    for (bool contact : {false, true}) {
        SCOPED_TRACE(contact);
        auto* o = world->CreateObject("Seed");
        auto* next = world->CreateObject("Plant");
        next->SetActive(false);
        auto* a = o->AddComponent<game::appTimeOrCol>();
        a->ObjectApparaitre = next;
        world->Frame(0);
        // Moved after the first frame, so the replacement has to take the position at the moment
        // of the switch, not the one at creation.
        o->transform().SetPosition({2, 3, 0});
        Step(10);
        if (contact) {
            // An empty collision will do: the switch does not depend on what was hit. It comes
            // after 10 ticks, well short of the 30.
            a->OnCollisionEnter2D(eng::Collision2D{});
        } else {
            // 10 + 19 = 29 ticks, one short of the switch; the next step makes it.
            Step(19);
            EXPECT_TRUE(o->activeSelf());
            Step(1);
        }
        EXPECT_FALSE(o->activeSelf());
        EXPECT_TRUE(next->activeSelf());
        ExpectAt(next, {2, 3});
        // The contact came with 10 ticks already counted. Unless they were cleared, the reused
        // object would go after 20 ticks instead of 30.
        EXPECT_EQ(a->time, 0);
        // Reused: a whole 30 ticks again.
        o->SetActive(true);
        Step(29);
        EXPECT_TRUE(o->activeSelf());
        Step(1);
        EXPECT_FALSE(o->activeSelf());
    }
}

}  // namespace
