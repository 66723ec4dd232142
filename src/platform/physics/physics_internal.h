// Private to the physics layer: the state behind the public components and the PhysicsWorld
// implementation. Nothing outside src/platform/physics includes this file.
//
// Ownership: PhysicsWorld::Impl owns the b2World. A Rigidbody2D owns its b2Body; a collider
// without a body owns a static b2Body of its own; fixtures belong to their collider, joints to
// their joint component. Creation is lazy: components queue themselves and Impl::Flush builds
// the Box2D objects before a step, a query or an accessor that needs them. Box2D is locked only
// inside b2World::Step, where no game code runs (the listeners only record, and callbacks are
// delivered after the step), so no request of the game can meet a locked world.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/physics/physics.h"

namespace eng {

namespace units {
constexpr float kM = PhysicsWorld::kMetersPerUnit;  // lengths, velocities, forces, impulses
constexpr float kM2 = kM * kM;                      // torques, angular impulses, inertia
inline b2Vec2 ToB2(Vec2 v) {
    return {v.x * kM, v.y * kM};
}
inline Vec2 FromB2(b2Vec2 v) {
    return {v.x / kM, v.y / kM};
}
}  // namespace units

inline bool Finite(float v) {
    return std::isfinite(v);
}
inline bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
// Logs and returns false for a non-finite input.
bool CheckFinite(bool ok, std::string_view what);

// One convex piece or chain of a collider, in the body's frame, game units.
struct Shape2D {
    enum class Kind { Circle, Polygon, Chain } kind = Kind::Polygon;
    Vec2 center;
    float radius = 0;
    std::vector<Vec2> points;
    float densityScale = 1;  // capsule ends overlap their box: half density keeps the area right
};

// Collider shapes as Box2D accepts them (shapes.cpp): sizes clamped away from zero, polygons
// convex with at most 8 well separated vertices (anything else is split into triangles or
// dropped), chains without coincident points. Nothing built there reaches a Box2D assertion.
constexpr float kMinShapeHalf = 0.02f;  // game units: the least half extent or radius kept
// The collider's pieces in its own frame (offset and scale applied), in game units.
void MakeShapes(const Collider2D& c, Vec2 scale, std::vector<Shape2D>& out);
// Fills ps from a convex outline in game units; false (ps untouched) when it is degenerate.
bool SetPolygon(b2PolygonShape& ps, const std::vector<Vec2>& pts, float radius);
// Splits a simple polygon (either winding) into triangles.
void Triangulate(const std::vector<Vec2>& pts, std::vector<Shape2D>& out);

struct Rigidbody2D::State {
    PhysicsWorld::Impl* pw = nullptr;
    b2Body* body = nullptr;
    BodyType type = BodyType::Dynamic;
    bool simulated = true;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    int constraints = FreezeNone;
    bool bullet = false;
    Vec2 velocity;  // kept while there is no body
    float angularVelocity = 0;
    bool queued = false;  // in Impl::bodyQueue
    bool registered = false;

    bool movePos = false, moveRot = false;
    Vec2 moveTarget;
    float moveAngle = 0;
    bool restoreVelocity = false;
    b2Vec2 keptVelocity{0, 0};
    float keptAngularVelocity = 0;

    Vec2 lastPos;       // the pose last written to (or read from) the transform
    float lastRot = 0;  // degrees, unbounded
    float lastZ = 0;
    int depth = 0;
    std::uint64_t order = 0;             // registration order: ties of depth keep it, for determinism
    std::vector<Collider2D*> colliders;  // colliders whose fixtures sit on this body
    std::vector<Joint2D*> joints;        // joints whose own or connected body this is
    b2Joint* freezeJoint = nullptr;
};

struct Collider2D::State {
    PhysicsWorld::Impl* pw = nullptr;
    std::vector<b2Fixture*> fixtures;
    b2Body* body = nullptr;     // where the fixtures are
    Rigidbody2D* rb = nullptr;  // the attached body, null for a static collider
    b2Body* ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
    bool trigger = false;
    Vec2 offset;
    float friction = 0.4f;
    float bounciness = 0;
    float density = 1;
    int layer = 0;
    Vec2 builtScale{1, 1};
    Vec2 lastPos;  // pose of ownBody's object when last synced
    float lastRot = 0;
    bool queued = false;
    bool registered = false;
    bool dying = false;
};

struct Joint2D::State {
    PhysicsWorld::Impl* pw = nullptr;
    b2Joint* joint = nullptr;
    Ref<Rigidbody2D> connected;
    bool hasConnected = false;  // a body was given: when it dies the joint goes inert
    Rigidbody2D* linkedOwn = nullptr;
    Rigidbody2D* linkedOther = nullptr;
    bool refSet = false;
    float refAngle = 0;  // radians, kept through rebuilds
    bool queued = false;
    bool registered = false;
};

// A recorded contact change or touching pair, delivered after the step.
struct ContactRecord {
    enum class Kind { Enter, Stay, Exit } kind = Kind::Enter;
    Collider2D* a = nullptr;  // cleared when either collider is destroyed (ForgetCollider)
    Collider2D* b = nullptr;
    bool trigger = false;
    Vec2 normal;  // from a towards b
    Vec2 relVel;  // velocity of b minus a at the contact
    int pointCount = 0;
    std::array<Vec2, 2> points{};
};

struct PhysicsWorld::Impl : b2ContactListener, b2ContactFilter, b2DestructionListener {
    explicit Impl(PhysicsWorld* owner);
    ~Impl() override;

    PhysicsWorld* owner;
    World* world = nullptr;
    b2World b2w;
    b2Body* ground = nullptr;
    Vec2 gravity{};
    float lastDt = 0.02f;
    bool delivering = false;

    std::vector<Rigidbody2D*> bodies;  // registered (enabled) bodies
    std::vector<Collider2D*> colliders;
    std::vector<Joint2D*> joints;
    struct Effector {
        Component* component;
        AreaEffector2D* area;  // one of the two
        PointEffector2D* point;
    };
    std::vector<Effector> effectors;
    std::vector<Rigidbody2D*> bodyQueue;
    std::vector<Collider2D*> colliderQueue;
    std::vector<Joint2D*> jointQueue;
    bool dirty = false;
    bool depthDirty = false;
    std::uint64_t nextOrder = 0;
    std::vector<Rigidbody2D*> moved;  // bodies with a move carried out this step
    std::vector<Rigidbody2D*> diverged;
    std::vector<std::pair<const Collider2D*, const Collider2D*>> ignored;

    std::vector<ContactRecord> events, delivering_;
    std::vector<b2Contact*> begunThisStep;
    std::vector<b2Body*> pushed;  // effector bookkeeping, reused
    Collision2D collision;        // reused for every delivery

    bool flushing = false;

    bool Locked() const { return b2w.IsLocked(); }
    void Flush() {
        if (dirty && !flushing && !b2w.IsLocked()) DoFlush();
    }
    void DoFlush();
    void Step(float dt);

    // Bodies (rigidbody.cpp).
    void CreateBody(Rigidbody2D& rb);
    void DestroyBody(Rigidbody2D& rb, bool requeueColliders);
    void ApplyMass(Rigidbody2D& rb);
    void ApplyConstraints(Rigidbody2D& rb);
    void PreStepBody(Rigidbody2D& rb, float dt);
    void PostStepBody(Rigidbody2D& rb);
    // Colliders (collider.cpp).
    void BuildCollider(Collider2D& c);
    void DestroyFixtures(Collider2D& c);
    void CheckColliderScale(Collider2D& c);
    void SyncStaticCollider(Collider2D& c);
    // Joints (joint.cpp).
    void BuildJoint(Joint2D& j);
    void DestroyJoint(Joint2D& j);
    void UnlinkJoint(Joint2D& j);
    // Contacts and effectors (contacts.cpp).
    void CollectStays();
    void Deliver();
    void ApplyEffectors();
    void CheckBreaks();
    void RecoverDiverged();
    void Refilter(Collider2D& c);
    void ForgetCollider(const Collider2D& c);
    void RefilterAll();

    void QueueBody(Rigidbody2D& rb);
    void QueueCollider(Collider2D& c);
    void QueueJoint(Joint2D& j);

    // b2ContactListener: records only; game callbacks run after the step.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // b2ContactFilter: the layer matrix and ignored pairs.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    // b2DestructionListener: joints and fixtures that Box2D removes with a body.
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;
};

inline Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
inline Joint2D* JointOf(const b2Joint* j) {
    return reinterpret_cast<Joint2D*>(const_cast<b2Joint*>(j)->GetUserData().pointer);
}
inline Rigidbody2D* RigidbodyOf(const b2Body* b) {
    return reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(b)->GetUserData().pointer);
}

// The world pose of an object's transform, in game units and degrees.
inline Vec2 WorldPos(const GameObject& o) {
    return o.transform().position();
}

template <class V, class T>
void EraseValue(V& v, T x) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == x) {
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

}  // namespace eng
