// 2D rigid-body physics for scene objects, over Box2D 2.4.
//
// Units: game units everywhere in this API; the wrapper converts (0.5 m per game unit) inside.
// Angles are degrees. Bodies, colliders and joints are components: add them to objects, set
// their fields, and the PhysicsWorld system creates the Box2D objects when the object is born
// and active. All changes requested while the Box2D world is locked are deferred; no call of
// this API can reach a Box2D assertion (bad values are clamped or refused with a log line).
//
// Contact callbacks (OnCollisionEnter2D/Stay/Exit, OnTriggerEnter2D/Stay/Exit) run after each
// physics step, on every component of the object that owns the collider and of the object that
// owns the body, when the world is unlocked: they may create, destroy and move anything.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace eng {

class Rigidbody2D;
class Collider2D;
class Joint2D;
class PhysicsWorld;

// ---------------- Layer collision matrix ----------------

class PhysicsLayers {
  public:
    // Whether colliders on layers a and b may touch (symmetric). All pairs collide by default.
    static bool Collide(int a, int b);
    static void SetCollide(int a, int b, bool collide);
    static void SetAll(bool collide);
    // The bit mask of layers that collide with layer a.
    static std::uint32_t MaskOf(int a);
};

// ---------------- Contacts ----------------

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;  // points from the other collider towards the receiver's collider
};

// What a receiver learns about a solid contact.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body (may be null)
    GameObject* gameObject = nullptr;     // the other collider's object
    Transform* transform = nullptr;
    Vec2 relativeVelocity;                 // other minus own, captured when the contact began
    std::vector<ContactPoint2D> contacts;  // at least one at enter and stay
    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint2D GetContact(int i) const { return contacts.at(static_cast<std::size_t>(i)); }
};

// ---------------- Bodies ----------------

enum class BodyType { Dynamic, Kinematic, Static };

enum RigidbodyConstraints : int {
    FreezeNone = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePosition | FreezeRotation,
};

enum class ForceMode { Force, Impulse };

class Rigidbody2D : public Behaviour<Rigidbody2D> {
  public:
    Rigidbody2D();
    Rigidbody2D(const Rigidbody2D&);
    ~Rigidbody2D() override;

    BodyType bodyType() const;
    void SetBodyType(BodyType t);
    bool isKinematic() const { return bodyType() == BodyType::Kinematic; }
    // Simulation off: the body is kept but takes no part in the world.
    bool simulated() const;
    void SetSimulated(bool on);

    float mass() const;
    // An explicit mass; kept through collider changes (which otherwise recompute it).
    void SetMass(float m);
    bool useAutoMass = true;
    float gravityScale() const;
    void SetGravityScale(float g);
    float drag() const;  // linear damping
    void SetDrag(float d);
    float angularDrag() const;
    void SetAngularDrag(float d);
    int constraints() const;
    void SetConstraints(int c);
    bool freezeRotation() const { return (constraints() & FreezeRotation) != 0; }
    void SetFreezeRotation(bool on);
    bool isBullet() const;
    void SetBullet(bool on);  // continuous collision for fast bodies

    Vec2 position() const;
    float rotation() const;  // degrees, unbounded as the body turned
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degPerSecond);
    float inertia() const;

    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec2 localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    // Carries the body to the target during the next step (the later request of a step wins),
    // whatever gravity and drag would do; after that step the body has again the velocity it
    // had before the move. A static body is put there at once; a wall in the way stops it.
    void MovePosition(Vec2 target);
    void MoveRotation(float degrees);
    // Teleports now (outside the solver).
    void SetPosition(Vec2 p);
    void SetRotation(float degrees);

    Vec2 GetPoint(Vec2 worldPoint) const;  // world to body-local
    Vec2 GetRelativePoint(Vec2 localPoint) const;
    Vec2 GetPointVelocity(Vec2 worldPoint) const;
    bool IsTouching(const Collider2D& other) const;
    bool IsSleeping() const;
    void WakeUp();

    // Internal: the Box2D body (opaque), for the physics layer only.
    void* nativeBody() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class Joint2D;
    struct State;
    std::unique_ptr<State> s_;
};

// ---------------- Colliders ----------------

class Collider2D : public Component {
  public:
    Collider2D();
    Collider2D(const Collider2D&);
    ~Collider2D() override;

    bool isTrigger() const;
    void SetTrigger(bool on);
    Vec2 offset() const;
    void SetOffset(Vec2 o);
    float friction() const;
    void SetFriction(float f);
    float bounciness() const;
    void SetBounciness(float b);
    float density() const;
    void SetDensity(float d);
    // Colliders follow their transform's scale (the shape is rebuilt when the scale changes).
    bool followScale = true;

    // The body this collider belongs to (its own object's, or the nearest parent's), or null
    // for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(std::uint32_t layerMask) const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // World-space bounding box.
    struct Bounds {
        Vec2 min, max;
        Vec2 center() const { return (min + max) * 0.5f; }
        Vec2 size() const { return max - min; }
    };
    Bounds bounds() const;

    void* nativeFixture() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Rebuild();  // the shape changed: recreate the fixture(s)

    friend class PhysicsWorld;
    struct State;
    std::unique_ptr<State> s_;
};

class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
  public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);
    float edgeRadius = 0;

  private:
    Vec2 size_{1, 1};
};

class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
  public:
    float radius() const { return radius_; }
    void SetRadius(float r);

  private:
    float radius_ = 0.5f;
};

// Upright capsule: height along the local y axis (or x when horizontal), width = diameter.
class CapsuleCollider2D : public Behaviour<CapsuleCollider2D, Collider2D> {
  public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);
    bool horizontal = false;

  private:
    Vec2 size_{0.5f, 1};
};

// Convex polygon (up to 8 points; larger or concave outlines are split into convex pieces).
class PolygonCollider2D : public Behaviour<PolygonCollider2D, Collider2D> {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> pts);

  private:
    std::vector<Vec2> points_;
};

// A chain of segments.
class EdgeCollider2D : public Behaviour<EdgeCollider2D, Collider2D> {
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> pts);

  private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

// ---------------- Joints ----------------

struct JointMotor2D {
    float motorSpeed = 0;  // degrees per second
    float maxMotorTorque = 0;
};

struct JointAngleLimits2D {
    float min = 0;  // degrees
    float max = 0;
};

class Joint2D : public Component {
  public:
    Joint2D();
    Joint2D(const Joint2D&);
    ~Joint2D() override;

    // The other body (null: joined to a fixed point of the world).
    Rigidbody2D* connectedBody() const;
    void SetConnectedBody(Rigidbody2D* body);
    bool enableCollision = false;
    float breakForce = INFINITY;

    Vec2 reactionForce() const;
    // Rebuilds the Box2D joint from the fields (before the next step).
    void Rebuild() { Recreate(); }
    // A joint cloned with the body it connects to connects to that body's copy.
    void RemapReferences(const CloneMap& map) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Recreate();  // a definition changed: destroy and rebuild the Box2D joint

    friend class PhysicsWorld;
    struct State;
    std::unique_ptr<State> s_;
};

class HingeJoint2D : public Behaviour<HingeJoint2D, Joint2D> {
  public:
    Vec2 anchor() const { return anchor_; }  // in own body's local space
    void SetAnchor(Vec2 a);
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 a);
    bool autoConfigureConnectedAnchor = true;

    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D m);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool on);
    // Limits relative to the reference angle; reversed limits are put in order.
    JointAngleLimits2D limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D l);

    float jointAngle() const;  // degrees, relative to the reference angle
    float jointSpeed() const;  // degrees per second
    float referenceAngle() const;

  private:
    friend class PhysicsWorld;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool useMotor_ = false;
    JointMotor2D motor_{};
    bool useLimits_ = false;
    JointAngleLimits2D limits_{};
};

// Fields are read when the joint is (re)built: call Rebuild() after changing them at run time.
class FixedJoint2D : public Behaviour<FixedJoint2D, Joint2D> {
  public:
    Vec2 anchor{};
    Vec2 connectedAnchor{};
    bool autoConfigureConnectedAnchor = true;  // connectedAnchor taken from the pose at build
    float frequency = 0;                       // 0 = rigid
    float dampingRatio = 0;
};

// Fields are read when the joint is (re)built: call Rebuild() after changing them at run time.
class DistanceJoint2D : public Behaviour<DistanceJoint2D, Joint2D> {
  public:
    Vec2 anchor{};
    Vec2 connectedAnchor{};  // the connected body's origin by default, not the own anchor
    bool autoConfigureConnectedAnchor = false;
    float distance = 1;
    bool autoConfigureDistance = true;
    bool maxDistanceOnly = false;
};

// ---------------- Effectors ----------------

// Pushes every body overlapping the object's trigger colliders whose layer is in the mask,
// each step, along a world angle (degrees). The fields are read every step.
class AreaEffector2D : public Behaviour<AreaEffector2D> {
  public:
    float forceAngle = 0;
    float forceMagnitude = 0;  // negative pushes the other way
    float forceVariation = 0;
    std::uint32_t colliderMask = 0xffffffffu;
    bool useGlobalAngle = false;  // else relative to the object's rotation
    float drag = 0;
    float angularDrag = 0;

    AreaEffector2D() = default;
    AreaEffector2D(const AreaEffector2D& o) = default;
    ~AreaEffector2D() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Pushes overlapping bodies away from (positive) or towards (negative) the object's position.
class PointEffector2D : public Behaviour<PointEffector2D> {
  public:
    enum class ForceMode { Constant, InverseLinear, InverseSquared };
    float forceMagnitude = 0;
    float forceVariation = 0;
    float distanceScale = 1;
    ForceMode forceMode = ForceMode::Constant;
    std::uint32_t colliderMask = 0xffffffffu;
    float drag = 0;
    float angularDrag = 0;

    PointEffector2D() = default;
    PointEffector2D(const PointEffector2D& o) = default;
    ~PointEffector2D() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

// ---------------- Queries ----------------

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
};

// Queries see the colliders as the last step left them (a static collider moved by code moves at
// the next step); creations and shape changes made since are built first. Not for use from inside
// Box2D callbacks (none reach game code).
class Physics2D {
  public:
    // "Unlimited" ray length, kept finite.
    static constexpr float kInfinity = 100000.0f;
    static Vec2 gravity();
    static void SetGravity(Vec2 g);
    static int velocityIterations();
    static int positionIterations();
    static void SetIterations(int velocity, int position);
    static bool queriesHitTriggers;
    static bool queriesStartInColliders;

    // Nearest hit along the ray among layers in mask; a zero direction or distance hits nothing.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                std::uint32_t layerMask = 0xffffffffu);
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                std::uint32_t layerMask = 0xffffffffu);
    static Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = 0xffffffffu);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, std::uint32_t layerMask = 0xffffffffu);
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, std::uint32_t layerMask = 0xffffffffu);
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  std::uint32_t layerMask = 0xffffffffu);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                     std::uint32_t layerMask = 0xffffffffu);
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
};

// ---------------- The system ----------------

// The physics of one World. Add it once: world.AddSystem<PhysicsWorld>().
class PhysicsWorld : public WorldSystem {
  public:
    static constexpr float kMetersPerUnit = 0.5f;

    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld* Of(World& w);
    static PhysicsWorld* Current();

    void FixedStep(World&, float dt) override;
    void LateFrame(World&) override;
    void BeforeSceneUnload(World&) override;
    void ObjectActiveChanged(GameObject&, bool) override;
    void ObjectLayerChanged(GameObject&) override;

    std::size_t bodyCount() const;
    std::size_t jointCount() const;
    void* nativeWorld() const;

    struct Impl;
    Impl* impl() const { return impl_.get(); }  // internal, for the physics layer

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
