// A seeded storm of physics calls that game code could make, none of which may abort the
// process (Box2D asserts are on), leave a non-finite position or leak.
#include <cmath>

#include "platform/core/random.h"
#include "platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

// Drives a world with random physics calls from a fixed seed for ten thousand steps and checks
// after each step that positions are finite. Spawn builds bodies with random, often degenerate,
// colliders and sometimes joints and contact hooks; Mess applies one random operation to a live
// object; the test loop mixes both with Step. Spawned objects are held through Ref, because
// operations and contact hooks may destroy them, and references that have gone empty are swept out
// after each step. The sequence of random draws decides the run, so adding or moving a draw
// changes everything after it.
class StormTest : public PhysicsFixture {
  protected:
    std::vector<Ref<GameObject>> things;
    AreaEffector2D* zone = nullptr;
    PointEffector2D* pull = nullptr;
    Ref<GameObject> nanTarget;  // gets a non-finite position just before the step
    int made = 0;

    // The upper bound must be exclusive, since Alive uses Pick(size) directly as an index.
    int Pick(int n) { return Random::Range(0, n); }
    float Real(float a, float b) { return Random::Range(a, b); }
    Vec2 Somewhere() { return {Real(-8, 8), Real(0, 12)}; }

    // Makes at most four random draws, so it can return null even while live objects remain;
    // callers have to handle that.
    GameObject* Alive() {
        for (int tries = 0; tries < 4 && !things.empty(); ++tries) {
            auto& r = things[static_cast<std::size_t>(Pick(static_cast<int>(things.size())))];
            // An object may be marked destroyed while its reference still resolves, hence both
            // checks.
            if (r && !r->isDestroyed()) return r.get();
        }
        return nullptr;
    }

    // Also runs from the contact hook below, so objects, bodies and joints can be created while
    // contacts are being reported. The new object joins the list last, which keeps Alive from
    // offering it as its own joint partner.
    void Spawn() {
        GameObject* o = Make("thing" + std::to_string(made++), Somewhere(), Pick(4));
        auto* rb = o->AddComponent<Rigidbody2D>();
        switch (Pick(5)) {
            case 0:
                o->AddComponent<BoxCollider2D>()->SetSize({Real(0, 2), Real(0, 2)});
                break;
            case 1:
                o->AddComponent<CircleCollider2D>()->SetRadius(Real(0, 1));
                break;
            case 2:
                o->AddComponent<CapsuleCollider2D>()->SetSize({Real(0, 1), Real(0, 2)});
                break;
            case 3: {
                std::vector<Vec2> pts;
                // Gives 0 to 12 points, about a quarter of them at the origin, so outlines can be
                // empty, too short, crossing themselves or full of duplicates.
                int n = Pick(13);
                for (int i = 0; i < n; ++i)
                    pts.push_back(Pick(4) == 0 ? Vec2{0, 0} : Vec2{Real(-1, 1), Real(-1, 1)});
                o->AddComponent<PolygonCollider2D>()->SetPoints(pts);
                break;
            }
            default:
                // The first two points always coincide, and the third may lie very close to them.
                o->AddComponent<EdgeCollider2D>()->SetPoints({{0, 0}, {0, 0}, {Real(-1, 1), 0}});
                break;
        }
        if (Pick(3) == 0) {
            auto* log = o->AddComponent<ContactLog>();
            // Acts on the other party from inside the callback: destroys its object or collider,
            // makes its body static, or spawns something new. The other party may be the ground or
            // a side wall.
            log->onEnter = [this](const Collision2D& c) {
                switch (Pick(4)) {
                    case 0:
                        world->Destroy(c.gameObject);
                        break;
                    case 1:
                        world->Destroy(c.collider);
                        break;
                    case 2:
                        // The ground and side walls have colliders but no body, so this can be
                        // null.
                        if (c.rigidbody) c.rigidbody->SetBodyType(BodyType::Static);
                        break;
                    default:
                        Spawn();
                        break;
                }
            };
        }
        if (Pick(3) == 0) {
            if (GameObject* other = Alive()) {
                Joint2D* j = nullptr;
                switch (Pick(3)) {
                    case 0:
                        j = o->AddComponent<HingeJoint2D>();
                        break;
                    case 1:
                        j = o->AddComponent<FixedJoint2D>();
                        break;
                    default:
                        j = o->AddComponent<DistanceJoint2D>();
                        break;
                }
                // One joint in five is connected to the body that carries it.
                j->SetConnectedBody(Pick(5) == 0 ? rb : other->GetComponent<Rigidbody2D>());
            }
        }
        things.emplace_back(o);
    }

    void Mess() {
        GameObject* o = Alive();
        // Finding no live object in Alive's few tries counts as a reason to add one.
        if (!o) return Spawn();
        // These may be null: few objects have a hinge, and a contact hook may have destroyed the
        // collider.
        auto* rb = o->GetComponent<Rigidbody2D>();
        auto* col = o->GetComponent<Collider2D>();
        auto* hinge = o->GetComponent<HingeJoint2D>();
        // Draws 0 to 22; the cases cover 0 to 21, so the default branch stands for 22 alone.
        switch (Pick(23)) {
            case 0:
                // Zero scale on both axes leaves the collider no area, whatever its size.
                o->transform().SetLocalScale({0, 0, 1});
                break;
            case 1:
                // Negative factors mirror the shape, which reverses the winding of an outline.
                o->transform().SetLocalScale({Real(-3, 3), Real(-3, 3), 1});
                break;
            case 2:
                if (hinge) {
                    // Both ends are drawn independently, so the lower limit can come out above the
                    // upper one.
                    hinge->SetLimits({Real(-90, 90), Real(-90, 90)});
                    hinge->SetUseLimits(Pick(2) == 0);
                    hinge->SetMotor({Real(-500, 500), Real(0, 1000)});
                    hinge->SetUseMotor(Pick(2) == 0);
                    hinge->SetAnchor({Real(-1, 1), Real(-1, 1)});
                }
                break;
            case 3:
                Physics2D::Raycast(Somewhere(), {0, 0});
                break;
            case 4:
                // Pairs a random direction with a length of zero or one too small to matter.
                Physics2D::Raycast(Somewhere(), {Real(-1, 1), Real(-1, 1)}, Pick(2) ? 0.0f : 1e-30f);
                break;
            case 5:
                if (rb) rb->MovePosition({0, -1});  // inside the ground
                break;
            case 6:
                o->SetLayer(Pick(4));
                break;
            case 7:
                if (col) col->SetEnabled(!col->enabled());
                break;
            case 8:
                if (rb) rb->SetEnabled(!rb->enabled());
                break;
            case 9:
                o->SetActive(!o->activeSelf());
                break;
            case 10:
                world->Destroy(o);
                break;
            case 11:
                if (rb) rb->SetBodyType(static_cast<BodyType>(Pick(3)));
                break;
            case 12:
                if (rb) rb->SetSimulated(Pick(3) != 0);
                break;
            case 13:
                if (rb) rb->SetConstraints(Pick(8));
                break;
            case 14:
                // The range includes zero and negative masses.
                if (rb) rb->SetMass(Real(-1, 5));
                break;
            case 15:
                if (rb) rb->AddForce({Real(-1e4f, 1e4f), Real(-1e4f, 1e4f)}, ForceMode::Impulse);
                break;
            case 16:
                // Either disconnects the joint or ties it to its own body.
                if (auto* j = o->GetComponent<Joint2D>()) j->SetConnectedBody(Pick(2) ? nullptr : rb);
                break;
            case 17:
                Physics2D::OverlapBoxAll(Somewhere(), {Real(0, 3), 0}, Real(0, 360));
                break;
            case 18:
                if (rb) rb->MoveRotation(Real(-1000, 1000));
                break;
            case 19:
                // Only remembers the object. The test loop writes the NaN after all operations of
                // the step, and a later pick in the same step replaces this one.
                nanTarget = o;
                break;
            case 20:
                // Used without null checks, so the test must set both effectors before the first
                // Mess. Their objects are never put in the list, so Mess does not pick them.
                zone->forceMagnitude = Pick(4) == 0 ? NAN : Real(-50, 50);
                // Any combination of the low four bits, which are the layers 0 to 3 that Spawn
                // uses.
                zone->colliderMask = static_cast<std::uint32_t>(Pick(16));
                pull->forceMagnitude = Real(-50, 50);
                break;
            case 21:
                Physics2D::RaycastAll(Somewhere(), {Real(-1, 1), Real(-1, 1)}, Real(-1, 30));
                break;
            default:
                if (auto* box = o->GetComponent<BoxCollider2D>()) box->SetSize({0, Real(0, 2)});
                break;
        }
    }
};

TEST_F(StormTest, TenThousandStepsOfRandomCallsStayFinite) {
    // Has to come before the first Spawn, or the starting objects would differ from run to run.
    Random::Seed(1234);
    Log::SetQuiet(true);
    PhysicsLayers::SetCollide(1, 2, false);
    PhysicsLayers::SetCollide(3, 3, false);
    Wall("ground", {0, -1}, {40, 2});
    Wall("left", {-10, 5}, {1, 20});
    Wall("right", {10, 5}, {1, 20});
    GameObject* z = Wall("zone", {-4, 3}, {4, 4});
    z->GetComponent<Collider2D>()->SetTrigger(true);
    zone = z->AddComponent<AreaEffector2D>();
    GameObject* c = Make("pull", {4, 3});
    c->AddComponent<CircleCollider2D>()->SetRadius(3);
    c->GetComponent<Collider2D>()->SetTrigger(true);
    pull = c->AddComponent<PointEffector2D>();
    pull->forceMode = PointEffector2D::ForceMode::InverseSquared;
    for (int i = 0; i < 20; ++i) Spawn();
    Settle();
    for (int step = 0; step < 10000; ++step) {
        // Zero to three operations, so some steps run undisturbed.
        int ops = Pick(4);
        for (int k = 0; k < ops; ++k) Mess();
        // Refills the scene by one object a step, as hooks and operations keep destroying them.
        if (world->ObjectCount() < 15) Spawn();
        // Only a body's own object is the physics' to put right.
        GameObject* n = nanTarget.get();
        Rigidbody2D* nb = n ? n->GetComponent<Rigidbody2D>() : nullptr;
        // The body has to be active and enabled at this moment; an operation later in the same
        // step may have switched it off after it was picked.
        if (nb && nb->isActiveAndEnabled() && !n->isDestroyed()) n->transform().SetPosition(Vec3(NAN, 0, 0));
        // Cleared each step, so one pick causes at most one bad position.
        nanTarget.reset();
        Step();
        world->ForEachObject([&](GameObject& o) {
            Vec3 p = o.transform().position();
            // A failed ASSERT_TRUE returns from this lambda only, so the step number in the
            // message tells where it began.
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << o.name() << " at step " << step;
            // Hooks can destroy the ground, after which bodies fall without end; this brings
            // strays back into the scene.
            if (std::fabs(p.y) > 1000 || std::fabs(p.x) > 1000) o.transform().SetPosition(Vec3(0, 5, 0));
        });
        // Keeps the list short and Alive's few tries from being wasted on empty references.
        things.erase(std::remove_if(things.begin(), things.end(), [](auto& r) { return !r; }), things.end());
    }
    // More than the twenty made at the start, which shows that the run went on spawning.
    EXPECT_GT(made, 20);
}

}  // namespace
}  // namespace physics_test
