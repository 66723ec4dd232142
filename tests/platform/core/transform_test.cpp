/*
 * Checks how poses pass through a hierarchy: local values to world values and back, re-parenting,
 * changed marks, and world poses that are kept between reads. The first tests compare against
 * values worked out by hand, within a tolerance. The later ones build the same objects twice,
 * bring them to the same state by two routes and demand exactly equal results, so a change in the
 * order of the arithmetic can fail them even when the pose looks right.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace {

// Compares x and y only; a difference in z goes unnoticed.
bool Near(eng::Vec3 a, eng::Vec3 b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f;
}

TEST(TransformTest, WorldAndLocalPosesThroughAParent) {
    eng::World world;
    auto* parent = world.CreateObject("p");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = world.CreateObject("c", parent);
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale, then turn, then move: (1, 0) doubled is (2, 0), turned by 90 degrees is (0, 2), and
    // moved by (10, 0) is (10, 2).
    EXPECT_TRUE(Near(child->transform().position(), {10, 2, 0}));
    child->transform().SetPosition({10, 4, 0});
    // The same steps undone: (10, 4) less (10, 0) is (0, 4), turned back it is (4, 0), and halved
    // it is (2, 0).
    EXPECT_TRUE(Near(child->transform().localPosition(), {2, 0, 0}));
    child->transform().SetRotation(-90);
    // The local angle is the world angle less the parent's, -90 - 90, and is not wrapped, unlike
    // the two world angles below.
    EXPECT_NEAR(child->transform().localRotation(), -180, 1e-4);
    EXPECT_NEAR(child->transform().rotation(), 270, 1e-4);        // wrapped to [0, 360)
    EXPECT_NEAR(child->transform().signedRotation(), -90, 1e-4);  // tilt in (-180, 180]
    // Re-parenting keeps the world pose.
    child->transform().SetParent(nullptr);
    EXPECT_TRUE(Near(child->transform().position(), {10, 4, 0}));
    // The child's own scale was 1. Leaving the parent moves the parent's factor of 2 into it, so
    // the size in the world stays.
    EXPECT_NEAR(child->transform().localScale().x, 2, 1e-4);
    // A parent cannot become its own child's child.
    child->transform().SetParent(&parent->transform());
    // Accepting this would close a loop in which no object is the root, so the call must leave the
    // parent where it was.
    parent->transform().SetParent(&child->transform());
    EXPECT_EQ(parent->transform().parent(), nullptr);
}

TEST(TransformTest, ChangedMarkReachesChildren) {
    eng::World world;
    auto* parent = world.CreateObject("p");
    auto* child = world.CreateObject("c", parent);
    // Cleared first, since creating and placing the objects may have set it already.
    child->transform().hasChanged = false;
    parent->transform().SetLocalPosition({1, 1, 0});
    EXPECT_TRUE(child->transform().hasChanged);
}

// A pose read before a change above it (and so kept) must come out bit for bit as the pose of
// the same objects never read before the change.
TEST(TransformTest, AKeptWorldPoseFollowsEveryChangeAboveIt) {
    // The comparison reads whatever leaf points to after the change, so a change may put another
    // object there.
    struct Chain {
        eng::GameObject *top, *mid, *leaf;
    };
    // Gives the same chain in whichever world it is handed. The uneven angles and scales rarely
    // come out exact in floats, so differing arithmetic shows in the last bits, and the negative y
    // scale of mid mirrors what hangs below it.
    auto build = [](eng::World& w) {
        Chain c{w.CreateObject("top"), nullptr, nullptr};
        c.mid = w.CreateObject("mid", c.top);
        c.leaf = w.CreateObject("leaf", c.mid);
        c.top->transform().SetLocalPosition({3, -1, 0});
        c.top->transform().SetLocalRotation(33.3f);
        c.mid->transform().SetLocalPosition({1.7f, 0.2f, 0});
        c.mid->transform().SetLocalRotation(-71.1f);
        c.mid->transform().SetLocalScale({1.3f, -0.7f, 1});
        c.leaf->transform().SetLocalPosition({0.9f, 2.1f, 0});
        c.leaf->transform().SetLocalRotation(12.5f);
        return c;
    };
    // Each change is applied to a fresh pair of chains, so no row depends on the one before it.
    // The world is passed as well because cloning needs it.
    const std::vector<std::pair<std::string, std::function<void(eng::World&, Chain&)>>> changes = {
        {"top moved",
         [](eng::World&, Chain& c) {
             c.top->transform().SetLocalPosition({-4, 5, 1});
         }},
        {"top turned", [](eng::World&, Chain& c) { c.top->transform().SetLocalRotation(201.7f); }},
        {"top scaled",
         [](eng::World&, Chain& c) {
             c.top->transform().SetLocalScale({0.5f, 2.5f, 1});
         }},
        {"mid placed in the world",
         [](eng::World&, Chain& c) {
             c.mid->transform().SetPosition({7, 7, 0});
         }},
        {"mid turned in the world", [](eng::World&, Chain& c) { c.mid->transform().SetRotation(95); }},
        {"leaf moved to top, pose kept",
         [](eng::World&, Chain& c) { c.leaf->transform().SetParent(&c.top->transform()); }},
        {"leaf moved to top, local kept",
         [](eng::World&, Chain& c) { c.leaf->transform().SetParent(&c.top->transform(), false); }},
        {"mid let go", [](eng::World&, Chain& c) { c.mid->transform().SetParent(nullptr); }},
        {"mid moved",
         [](eng::World&, Chain& c) {
             c.mid->transform().SetLocalPosition({-2, 3, 0});
         }},
        {"leaf turned and scaled",
         [](eng::World&, Chain& c) {
             c.leaf->transform().SetRotation(-40);
             c.leaf->transform().SetLocalScale({3, 3, 1});
         }},
        {"mid cloned", [](eng::World& w, Chain& c) {
             auto* copy = w.Instantiate(c.mid, c.top);
             // mid has one child, so child 0 of the copy is the copied leaf. From here the copy is
             // compared, not the original.
             c.leaf = copy->transform().GetChild(0)->gameObject();
         }}};
    for (const auto& [what, change] : changes) {
        eng::World kept, fresh;
        // Both chains start out equal. Only the leaf of the first is read before the change, so a
        // stale kept pose would show as a difference between the two.
        Chain a = build(kept), b = build(fresh);
        (void)a.leaf->transform().position();
        (void)a.leaf->transform().rotation();
        (void)a.leaf->transform().lossyScale();
        change(kept, a);
        change(fresh, b);
        const eng::Vec3 pa = a.leaf->transform().position(), pb = b.leaf->transform().position();
        // Compared exactly, not with Near: a kept pose must be rebuilt by the same arithmetic as a
        // first read.
        EXPECT_EQ(pa, pb) << what << ": " << pa.x << "," << pa.y << " against " << pb.x << "," << pb.y;
        EXPECT_EQ(a.leaf->transform().rotation(), b.leaf->transform().rotation()) << what;
        EXPECT_EQ(a.leaf->transform().lossyScale(), b.leaf->transform().lossyScale()) << what;
        // A point uses position, rotation and scale together, so it also catches parts that are
        // right singly but combined differently.
        EXPECT_EQ(a.leaf->transform().TransformPoint({1, 1}), b.leaf->transform().TransformPoint({1, 1}))
            << what;
    }
}

// A body writes its pose in one call: the same bits as the position then the rotation, here, in
// the children it carries, and on their changed marks.
TEST(TransformTest, APoseSetAtOnceIsThePositionThenTheRotation) {
    struct Case {
        eng::Vec3 parentAt;
        float parentTurn;
        eng::Vec3 parentScale, at;
        float turn;
    };
    // From a parent that changes nothing, to one that only moves and turns, to one that also
    // scales x and y unevenly, where the way back to local values must undo each factor on its own
    // axis.
    const Case cases[] = {
        {{0, 0, 0}, 0, {1, 1, 1}, {3.3f, -1.7f, 0.5f}, 271.9f},
        {{10, -4, 0}, 47.25f, {1, 1, 1}, {-2.1f, 8.6f, 0}, 13.1f},
        {{-7, 2, 1}, 181.3f, {0.6f, 1.7f, 1}, {0.4f, 0.3f, 0}, 359.9f},
    };
    for (const Case& c : cases) {
        eng::World world;
        // Builds parent, body and carried object, and returns the body. Both bodies share one
        // world but have separate parents, so writing one cannot touch the other.
        auto make = [&](const char* name) {
            auto* parent = world.CreateObject(name);
            parent->transform().SetLocalPosition(c.parentAt);
            parent->transform().SetLocalRotation(c.parentTurn);
            parent->transform().SetLocalScale(c.parentScale);
            auto* body = world.CreateObject("body", parent);
            auto* carried = world.CreateObject("carried", body);
            carried->transform().SetLocalPosition({0.5f, 1.25f, 0});
            (void)carried->transform().position();  // kept, to be forgotten by the write
            // Cleared last, because placing the object may set it. If it is set after the pose is
            // written, the write reached the child.
            carried->transform().hasChanged = false;
            return body;
        };
        auto* once = make("once");
        auto* twice = make("twice");
        once->transform().SetPose(c.at, c.turn);
        twice->transform().SetPosition(c.at);
        twice->transform().SetRotation(c.turn);
        const eng::Transform* a = &once->transform();
        const eng::Transform* b = &twice->transform();
        // Level 0 is the body and level 1 the object it carries.
        for (int level = 0; level < 2; ++level, a = a->children()[0], b = b->children()[0]) {
            EXPECT_EQ(a->localPosition(), b->localPosition()) << c.turn << " level " << level;
            EXPECT_EQ(a->localRotation(), b->localRotation()) << c.turn << " level " << level;
            EXPECT_EQ(a->position(), b->position()) << c.turn << " level " << level;
            EXPECT_EQ(a->rotation(), b->rotation()) << c.turn << " level " << level;
            EXPECT_TRUE(a->hasChanged) << c.turn << " level " << level;
            // Needed although the loop has a bound: the loop's step takes children()[0] before the
            // bound is tested, and the carried object has no children.
            if (a->children().empty()) break;
        }
    }
}

}  // namespace
