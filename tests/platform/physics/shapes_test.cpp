// Collider shapes: the area Box2D gets (a density of 1 makes the mass the area), outlines it
// would refuse, scale, and static colliders that code moves.
#include <cmath>
#include <functional>

#include "platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using ShapeTest = PhysicsFixture;

// Checks the shapes that colliders give to Box2D through what can be seen from outside: body mass,
// native fixtures, resting heights, overlap queries and contact events. The area table adds each
// collider to an object that already has its scale and body, then calls Settle before reading the
// mass. The other tests feed in outlines without usable area, let balls meet an edge from both
// sides, and move or rescale colliders between steps.
struct AreaCase {
    const char* what;
    std::function<void(GameObject*)> add;
    Vec3 scale;
    float area;  // expected mass at density 1
};

TEST_F(ShapeTest, MassIsTheAreaOfTheShapesAtDensityOne) {
    // The area of a circle of radius 0.5. Doubling the radius gives four times this, as the last
    // table case expects.
    const float quarterPi = kPi / 4;
    const AreaCase cases[] = {
        {"box",
         [](GameObject* o) {
             o->AddComponent<BoxCollider2D>()->SetSize({2, 1});
         },
         {1, 1, 1},
         2},
        {"circle", [](GameObject* o) { o->AddComponent<CircleCollider2D>(); }, {1, 1, 1}, quarterPi},
        {"capsule",
         [](GameObject* o) {
             // Two half circles of radius 0.5 make quarterPi, and the 1 by 2 middle part adds 2.
             o->AddComponent<CapsuleCollider2D>()->SetSize({1, 3});
         },
         {1, 1, 1},
         2 + quarterPi},
        {"horizontal capsule",
         [](GameObject* o) {
             auto* c = o->AddComponent<CapsuleCollider2D>();
             c->horizontal = true;
             c->SetSize({3, 1});
         },
         {1, 1, 1},
         2 + quarterPi},
        {"concave L is split",
         [](GameObject* o) {
             // A 2 by 1 bar with a 1 by 1 block on top: 2 + 1 = 3. Box2D polygons are convex, so
             // one fixture could not hold it.
             o->AddComponent<PolygonCollider2D>()->SetPoints(
                 {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
         },
         {1, 1, 1},
         3},
        {"twelve points are split",
         [](GameObject* o) {
             std::vector<Vec2> pts;
             // Twelve triangles of area 0.5 * sin(30°) = 0.25 add up to 3. Box2D allows eight
             // vertices per polygon by default, hence the split.
             for (int i = 0; i < 12; ++i) pts.push_back(Vec2{1, 0}.Rotated(30.0f * static_cast<float>(i)));
             o->AddComponent<PolygonCollider2D>()->SetPoints(pts);
         },
         {1, 1, 1},
         3},  // a regular 12-gon of radius 1
        {"box scaled",
         [](GameObject* o) {
             // Scaled by 2 and 3 the box becomes 4 by 3, area 12.
             o->AddComponent<BoxCollider2D>()->SetSize({2, 1});
         },
         {2, 3, 1},
         12},
        {"mirrored polygon",
         [](GameObject* o) {
             // Scaling x by -1 turns this counter-clockwise outline clockwise; the area must stay
             // 2 and not become negative.
             o->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {0, 2}});
         },
         {-1, 1, 1},
         2},
        {"circle takes the larger scale",
         [](GameObject* o) { o->AddComponent<CircleCollider2D>(); },
         {2, 1, 1},
         4 * quarterPi},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Ten units apart, so the bodies of different cases do not touch.
        GameObject* o = Make(c.what, {10.0f * static_cast<float>(i++), 0});
        o->transform().SetLocalScale(c.scale);
        o->AddComponent<Rigidbody2D>();
        c.add(o);
        Settle();
        EXPECT_NEAR(Body(o)->mass(), c.area, 0.01f * c.area);
    }
}

// Outlines Box2D would assert on are dropped or split; the body keeps working.
TEST_F(ShapeTest, DegenerateOutlinesMakeNoFixture) {
    const std::vector<std::vector<Vec2>> outlines = {
        {},
        {{0, 0}, {1, 1}},
        {{0, 0}, {1, 1}, {2, 2}},          // collinear
        {{0, 0}, {0, 0}, {0, 0}, {0, 0}},  // one point
        {{0, 0}, {1e-4f, 0}, {0, 1e-4f}},  // too small to weld apart
    };
    for (auto& pts : outlines) {
        GameObject* o = Make("poly", {0, 0});
        o->AddComponent<Rigidbody2D>();
        auto* p = o->AddComponent<PolygonCollider2D>();
        p->SetPoints(pts);
        Settle();
        // Shows that a body left without any fixture still goes through a simulation step.
        Step();
        EXPECT_EQ(p->nativeFixture(), nullptr);
        world->Destroy(o);
    }
    GameObject* e = Make("edge", {0, 0});
    auto* edge = e->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{0, 0}, {0, 0}});
    Settle();
    EXPECT_EQ(edge->nativeFixture(), nullptr);
}

TEST_F(ShapeTest, EdgesAreSolidFromBothSides) {
    GameObject* e = Make("edge", {0, 0});
    e->AddComponent<EdgeCollider2D>()->SetPoints({{-5, 0}, {0, 0}, {5, 0}});
    GameObject* above = Ball("above", {-2, 3}, 0.25f);
    GameObject* below = Ball("below", {2, -3}, 0.25f);
    // Makes this ball rise, so it meets the edge from underneath.
    Body(below)->SetGravityScale(-1);
    Settle();
    Step(60);
    // At rest the centre is one radius, 0.25, from the line y = 0, on the side the ball came from.
    EXPECT_NEAR(Body(above)->position().y, 0.25f, 0.02f);
    EXPECT_NEAR(Body(below)->position().y, -0.25f, 0.02f);
}

TEST_F(ShapeTest, MovingAStaticColliderTransformMovesTheCollider) {
    GameObject* wall = Wall("wall", {5, 0}, {1, 1});
    // Lets the collider be created at its old place first; otherwise the later change would only
    // test creation.
    Settle();
    wall->transform().SetPosition(Vec3(0, 5, 0));
    wall->transform().SetLocalScale({3, 1, 1});
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
    // With scale 3 the wall spans x from -1.5 to 1.5. Unscaled it would end at 0.5, so this point
    // checks the scale as well as the move.
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 5}), wall->GetComponent<Collider2D>());
}

TEST_F(ShapeTest, ScaleChangesKeepTouchingPairsTouching) {
    Wall("ground", {0, -0.5f}, {20, 1});
    GameObject* box = Box("box", {0, 0.5f});
    auto* log = box->AddComponent<ContactLog>();
    Settle();
    Step(20);
    for (int i = 0; i < 10; ++i) {
        // Only the width grows, from 1 to 1.45, so the bottom of the box stays on the ground at y
        // = 0.
        box->transform().SetLocalScale({1.0f + 0.05f * static_cast<float>(i), 1, 1});
        Step();
    }
    // Rebuilding the shape must not show up as an exit followed by a second enter.
    EXPECT_EQ(log->Count("enter:ground"), 1);
    EXPECT_EQ(log->Count("exit:ground"), 0);
}

}  // namespace
}  // namespace physics_test
