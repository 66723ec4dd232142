// The electric touch and the two teleports against a real fighter: the touch holds only a
// fighter (never the map) and gives it back 9 ticks later, or at once when put away first; the
// teleports carry their firer on their own tick, to their own distance beyond the projectile.
#include "weapons/kit/teleports.h"

#include <gtest/gtest.h>

#include "support/kit_fixture.h"
#include "weapons/framework/effect.h"

namespace {

using Part = kit_test::bp::Part;

class TeleportsTest : public kit_test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        target = Spawn(game::test_arena::kSpawn, 1, 1);
        world->Frame(0);
    }
    // Counts over the fighter's whole hierarchy, so 0 means that not one collider is left on, and
    // equality with a count taken earlier means that none stayed off.
    int CollidersOn() const {
        int n = 0;
        for (auto* c : target.root->GetComponentsInChildren<eng::Collider2D>()) n += c->enabled() ? 1 : 0;
        return n;
    }
    int RotationsFrozen() const {
        int n = 0;
        for (auto* rb : target.root->GetComponentsInChildren<eng::Rigidbody2D>())
            n += rb->freezeRotation() ? 1 : 0;
        return n;
    }
    kit_test::Fighter target;
};

TEST_F(TeleportsTest, TheElectricTouchHoldsOnlyAFighterAndGivesItBackAfterNineTicks) {
    auto* spark = Make<game::electricity>("Spark");
    auto* ground = world->CreateObject("Ground piece");
    ground->SetLayer(game::layers::kMap);
    ground->SetTag("sol");
    auto* groundCol = ground->AddComponent<eng::BoxCollider2D>();
    world->Frame(0);
    // The baseline is taken before any touch. The check below keeps the test from passing emptily:
    // with no colliders at all, the later comparisons with 0 and with this count would hold
    // whatever the touch did.
    const int all = CollidersOn();
    ASSERT_GT(all, 10);

    // The handler is called directly, so no real overlap is needed. The ground goes first: its
    // zero log lines let the later count of "transparent" lines stand for the fighter's colliders
    // alone, one line each.
    spark->OnTriggerEnter2D(*groundCol);
    EXPECT_TRUE(groundCol->enabled());
    EXPECT_EQ(CollidersOn(), all);
    EXPECT_EQ(kit_test::LogLinesWith("transparent"), 0);

    spark->OnTriggerEnter2D(*target.Collider(Part::kHead));
    EXPECT_EQ(CollidersOn(), 0);
    EXPECT_EQ(kit_test::LogLinesWith("transparent"), all);
    const int bodies = static_cast<int>(target.root->GetComponentsInChildren<eng::Rigidbody2D>().size());
    EXPECT_EQ(RotationsFrozen(), bodies);
    // Stops one tick short of the restore: with 9 ticks, the loop covers 1 to 8 and the single
    // step after it is the ninth.
    for (int t = 1; t < game::electricity::kRestoreTicks; ++t) {
        Step();
        ASSERT_EQ(CollidersOn(), 0) << "tick " << t;
    }
    Step();
    EXPECT_EQ(CollidersOn(), all);
    EXPECT_EQ(RotationsFrozen(), 0);
}

TEST_F(TeleportsTest, AnElectricTouchPutAwayEarlyGivesTheFighterBackAtOnce) {
    auto* spark = Make<game::electricity>("Spark");
    world->Frame(0);
    const int all = CollidersOn();
    spark->OnTriggerEnter2D(*target.Collider(Part::kChest));
    Step(3);
    ASSERT_EQ(CollidersOn(), 0);
    // Three ticks are fewer than the restore delay, and no step follows this call, so the fighter
    // has to be given back inside the deactivation itself.
    spark->gameObject()->SetActive(false);
    EXPECT_EQ(CollidersOn(), all);
    EXPECT_EQ(RotationsFrozen(), 0);
}

TEST_F(TeleportsTest, ATeleportCarriesItsFirerOnItsOwnTickAndDistance) {
    Step(20);
    struct Case {
        const char* what;
        bool knife;
        // This and endAt count ticks from the first step after the shot's opening frame.
        int moveAt;
        float beyond;
        int endAt;
    };
    const Case cases[] = {
        {"teleport", false, game::teleport::kMoveAt, game::teleport::kBeyond, game::teleport::kArrive},
        {"teleportKnife", true, game::teleportKnife::kMoveAt, game::teleportKnife::kBeyond,
         game::teleportKnife::kArrive},
    };
    float y = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Speed left over from the previous case could carry the chest past the 1.5 tolerance
        // checked before the move.
        for (auto* rb : target.root->GetComponentsInChildren<eng::Rigidbody2D>()) rb->SetVelocity({});
        auto* shot = world->CreateObject("Shot");
        const eng::Vec2 start = target.Body(Part::kChest)->position();
        const eng::Vec2 at = start + eng::Vec2(10, y);
        y += 6;
        shot->transform().SetPosition(eng::Vec3(at));
        auto* binding = shot->AddComponent<game::Effect>();
        binding->Init(nullptr, target.pd, 1);
        if (c.knife) {
            shot->AddComponent<game::teleportKnife>();
        } else {
            shot->AddComponent<game::teleport>()->data = binding;
        }
        world->Frame(0);
        Step(c.moveAt - 1);
        // Not carried yet (the teleport's firer may have dropped a little, its colliders off).
        const eng::Vec2 from = target.Body(Part::kChest)->position();
        EXPECT_LT((from - start).Length(), 1.5f);
        if (!c.knife) {
            EXPECT_EQ(CollidersOn(), 0) << "its colliders go off the tick before";
        }
        Step();
        // The landing point continues the line from firer to shot. From (0, 0) with the shot at
        // (10, 10), a factor of 0.5 would give (15, 15). It uses the chest's position just before
        // the move, since the firer may have dropped since the start.
        const eng::Vec2 to = at + (at - from) * c.beyond;
        EXPECT_LT((target.Body(Part::kHead)->position() - to).Length(), 1.5f);
        // With the moveAt ticks already run, this brings the total to exactly endAt.
        Step(c.endAt - c.moveAt);
        EXPECT_FALSE(shot->activeSelf());
        EXPECT_GT(CollidersOn(), 10);
        world->Destroy(shot);
        Step(80);
    }
}

}  // namespace
