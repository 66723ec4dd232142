// Ray casts and overlap queries.
#include <cmath>

#include "platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

// Checks ray casts and overlap queries against three static boxes on the x axis, placed on layers
// 9, 10 and 11 so that a mask can single one out. SetUp turns gravity off and calls Settle, so the
// boxes have had their creation calls before the first query. Tests may leave the static query
// flags changed, because the base SetUp sets them again.
class QueryTest : public PhysicsFixture {
  protected:
    GameObject* near_ = nullptr;
    GameObject* far_ = nullptr;
    GameObject* remote_ = nullptr;
    void SetUp() override {
        PhysicsFixture::SetUp();
        Physics2D::SetGravity({0, 0});
        near_ = Wall("near", {5, 0}, {1, 1}, 9);  // left face at 4.5
        far_ = Wall("far", {10, 0}, {1, 1}, 10);  // left face at 9.5
        // Ten units wide, so its left face is at 5000 - 5 = 4995, the distance the unlimited rays
        // expect.
        remote_ = Wall("remote", {5000, 0}, {10, 10}, 11);
        Settle();
    }
};

struct RayCase {
    const char* what;
    Vec2 origin, direction;
    float distance;
    // Bit n admits layer n: 1u << 10 lets through only "far".
    std::uint32_t mask;
    const char* expected;  // null: no hit
    float expectedDistance;
};

TEST_F(QueryTest, RaycastKeepsTheNearestHitAmongTheMaskedLayers) {
    const RayCase cases[] = {
        {"nearest wins", {0, 0}, {1, 0}, Physics2D::kInfinity, 0xffffffffu, "near", 4.5f},
        {"masked", {0, 0}, {1, 0}, Physics2D::kInfinity, 1u << 10, "far", 9.5f},
        {"short of it", {0, 0}, {1, 0}, 4.0f, 0xffffffffu, nullptr, 0},
        {"direction need not be unit", {0, 0}, {7, 0}, 5.0f, 0xffffffffu, "near", 4.5f},
        {"origin inside", {5, 0}, {1, 0}, 100, 0xffffffffu, "near", 0},
        {"zero direction", {0, 0}, {0, 0}, 100, 0xffffffffu, nullptr, 0},
        {"zero length", {0, 0}, {1, 0}, 0, 0xffffffffu, nullptr, 0},
        {"negative length", {0, 0}, {1, 0}, -3, 0xffffffffu, nullptr, 0},
        {"unlimited reaches far", {0, 0}, {1, 0}, Physics2D::kInfinity, 1u << 11, "remote", 4995},
        {"beyond unlimited is unlimited", {0, 0}, {1, 0}, INFINITY, 1u << 11, "remote", 4995},
        {"empty mask", {0, 0}, {1, 0}, Physics2D::kInfinity, 0, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
        // Misses are settled first, because the checks below follow hit.collider.
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.expectedDistance, 0.02f);
        EXPECT_EQ(hit.transform, &hit.collider->transform());
    }
}

TEST_F(QueryTest, LayersGivenByName) {
    Layers::SetName(10, "Far");
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, Layers::GetMask({"Far"}));
    // Put back before ASSERT_TRUE, which leaves the test at once on failure; SetUp does not touch
    // layer names.
    Layers::SetName(10, "");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), far_);
}

TEST_F(QueryTest, RaycastReportsPointAndNormalOfTheFace) {
    // At y = 0.2 the ray meets the face of "near", which spans -0.5 to 0.5, away from its corners.
    RaycastHit2D hit = Physics2D::Raycast({0, 0.2f}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.x, 4.5f, 0.02f);
    EXPECT_NEAR(hit.point.y, 0.2f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
}

TEST_F(QueryTest, OriginInsideFollowsTheSetting) {
    // The ray starts at the centre of "near". With the flag on, the table above expects "near" at
    // distance 0; with it off, the ray must pass on to "far".
    Physics2D::queriesStartInColliders = false;
    RaycastHit2D hit = Physics2D::Raycast({5, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject(), far_);
}

TEST_F(QueryTest, RaycastAllIsSortedByDistance) {
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject(), near_);
    EXPECT_EQ(hits[1].collider->gameObject(), far_);
    EXPECT_EQ(hits[2].collider->gameObject(), remote_);
}

TEST_F(QueryTest, TriggersAreHitOnlyWhenAsked) {
    // Spans x from 1.5 to 2.5, in front of "near", so it is the first hit whenever triggers count.
    GameObject* zone = Wall("zone", {2, 0}, {1, 1});
    zone->GetComponent<Collider2D>()->SetTrigger(true);
    Settle();
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject(), zone);
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider->gameObject(), near_);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
}

TEST_F(QueryTest, OverlapsFindCollidersByPointBoxAndCircle) {
    EXPECT_EQ(Physics2D::OverlapPoint({5.4f, 0.4f}), near_->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({5.6f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}, 1u << 10), nullptr);
    // Six wide around 7.5 spans 4.5 to 10.5 and reaches both boxes; 3.8 wide spans 5.6 to 9.4 and
    // fits in the gap between 5.5 and 9.5.
    EXPECT_EQ(Physics2D::OverlapBoxAll({7.5f, 0}, {6, 0.5f}, 0).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapBoxAll({7.5f, 0}, {3.8f, 0.5f}, 0).size(), 0u);
    // Unturned, this box would span 5.4 to 9.6 and reach both. Turned by 90 degrees it is only 0.5
    // wide along x.
    EXPECT_EQ(Physics2D::OverlapBoxAll({7.5f, 0}, {4.2f, 0.5f}, 90).size(), 0u);
    EXPECT_EQ(Physics2D::OverlapBox({7.5f, 0}, {0, 0}, 0), nullptr);  // a zero box is fine
    // Reaches from 4.9 to 10.1, past the facing sides at 5.5 and 9.5.
    EXPECT_EQ(Physics2D::OverlapCircleAll({7.5f, 0}, 2.6f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircleAll({7.5f, 0}, 2.6f, 1u << 9).size(), 1u);
    EXPECT_TRUE(near_->GetComponent<Collider2D>()->OverlapPoint({5, 0.1f}));
}

}  // namespace
}  // namespace physics_test
