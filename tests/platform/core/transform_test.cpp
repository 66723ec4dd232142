#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace {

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
    EXPECT_TRUE(Near(child->transform().position(), {10, 2, 0}));
    child->transform().SetPosition({10, 4, 0});
    EXPECT_TRUE(Near(child->transform().localPosition(), {2, 0, 0}));
    child->transform().SetRotation(-90);
    EXPECT_NEAR(child->transform().localRotation(), -180, 1e-4);
    EXPECT_NEAR(child->transform().rotation(), 270, 1e-4);        // wrapped to [0, 360)
    EXPECT_NEAR(child->transform().signedRotation(), -90, 1e-4);  // tilt in (-180, 180]
    // Re-parenting keeps the world pose.
    child->transform().SetParent(nullptr);
    EXPECT_TRUE(Near(child->transform().position(), {10, 4, 0}));
    EXPECT_NEAR(child->transform().localScale().x, 2, 1e-4);
    // A parent cannot become its own child's child.
    child->transform().SetParent(&parent->transform());
    parent->transform().SetParent(&child->transform());
    EXPECT_EQ(parent->transform().parent(), nullptr);
}

TEST(TransformTest, ChangedMarkReachesChildren) {
    eng::World world;
    auto* parent = world.CreateObject("p");
    auto* child = world.CreateObject("c", parent);
    child->transform().hasChanged = false;
    parent->transform().SetLocalPosition({1, 1, 0});
    EXPECT_TRUE(child->transform().hasChanged);
}

}  // namespace
