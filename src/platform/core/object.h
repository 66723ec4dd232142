// Scene objects, their transforms and their components.
//
// Ownership: the World owns every GameObject; a GameObject owns its components. A component
// keeps raw pointers only to parts of the same object template or the same fighter, which are
// made and destroyed together with it (a clone's are pointed at the clone's own parts, see
// CloneMap); anything else that may be destroyed first (the owner of a weapon, the shared sound
// objects, the game state, a fighter that was hit) is held by a Ref<T> handle, which knows when
// its target died. Destruction is deferred to the end of the frame (World::Destroy).
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace eng {

class World;
class GameObject;
class Component;
class Transform;
class Routine;
class CloneMap;
// Physics types, defined by the physics layer; components receive them in contact callbacks.
class Collider2D;
struct Collision2D;

// Base of everything a Ref can point to: carries the liveness token.
class Object {
  public:
    Object() : alive_(std::make_shared<char>(0)) {}
    Object(const Object&) : alive_(std::make_shared<char>(0)) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

  private:
    template <class T>
    friend class Ref;
    std::shared_ptr<char> alive_;
};

// A handle that becomes null when its target is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) : ptr_(p) {   // NOLINT: implicit, like a pointer
        if (p) token_ = static_cast<const Object*>(p)->alive_;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}  // NOLINT

    T* get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Ref(); }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

// Position, rotation (degrees about z) and scale, relative to the parent. The world pose is
// worked out on the first read after the transform or one of its parents changed, and kept
// until the next change: a pose read many times per step costs one computation.
class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<std::size_t>(i)); }
    // Direct child by object name (or a path "a/b"), inactive ones included.
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    // Re-parents; keeps the world pose when worldPositionStays.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        MarkChanged(kPositionKnown);
    }
    void SetLocalRotation(float deg) {
        localRotation_ = deg;
        MarkChanged(kRotationKnown);
    }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        MarkChanged(kScaleKnown);
    }

    Vec3 position() const;
    // World rotation in degrees, wrapped to [0, 360).
    float rotation() const;
    // Signed world tilt in (-180, 180].
    float signedRotation() const { return math::WrapSigned(rotation()); }
    Vec3 lossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(float deg);
    // Both at once, as SetPosition then SetRotation would set them, telling the children once.
    void SetPose(Vec3 p, float deg);

    Vec2 right() const { return Vec2{1, 0}.Rotated(rotation()); }
    Vec2 up() const { return Vec2{0, 1}.Rotated(rotation()); }
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    // The changed mark: set by every write to this transform or an ancestor; code clears it.
    bool hasChanged = true;

  private:
    static constexpr unsigned char kPositionKnown = 1, kRotationKnown = 2, kScaleKnown = 4,
                                   kPoseKnown = kPositionKnown | kRotationKnown | kScaleKnown;
    // Sets the changed mark here and in every child, and forgets the parts of the world pose
    // that the change reaches: here those of `changed`, in the children their position too.
    void MarkChanged(unsigned char changed = kPoseKnown);
    // The local position that puts this transform at world position p.
    void SetLocalFromWorld(Vec3 p);
    float RawWorldRotation() const;
    friend class World;
    friend class GameObject;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    // The world pose as last worked out, each part valid until the next MarkChanged. Each is
    // computed exactly as without the cache (the same operations in the same order), so a
    // cached pose is bit for bit the pose computed afresh.
    mutable unsigned char known_ = 0;
    mutable Vec3 worldPosition_{};
    mutable float worldRotation_ = 0;  // unbounded: the sum of the local rotations
    mutable Vec3 worldScale_{1, 1, 1};
};

// A behaviour attached to a GameObject. Callbacks are called by the World:
// Awake once when the object is first active; OnEnable/OnDisable when the component becomes
// (in)active; Start once before its first FixedUpdate/Update; FixedUpdate every physics step;
// Update and LateUpdate every frame. Contact, trigger and visibility callbacks and delayed
// calls reach a disabled component too (as long as its object is active).
class Component : public Object {
  public:
    Component() = default;
    Component(const Component& o)
        : Object(o),
          enabled_(o.enabled_),
          skip_(o.skip_),
          roles_(o.roles_),
          visibilityCallbacks_(o.visibilityCallbacks_),
          stayCallbacks_(o.stayCallbacks_) {}
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    // Engine roles a component plays, so that the per-frame walks of the drawing and interface
    // layers test a bit instead of casting every component.
    enum Role : unsigned char {
        kRoleRenderer = 1,
        kRoleCamera = 2,
        kRoleGraphic = 4,
        kRoleRectTransform = 8,
        kRoleLayoutGroup = 16,
        kRoleScrollRect = 32,
        kRoleAnimatedRenderer = 64,  // a renderer whose Advance does something
        kRoleCollider = 128
    };
    bool HasRole(Role r) const { return (roles_ & r) != 0; }
    // Whether the class may override OnBecameVisible or OnBecameInvisible: known for components
    // added with AddComponent (and their clones), assumed for any other. The drawing works out
    // the visibility of an object's renderers without drawing them only for such objects.
    bool hasVisibilityCallbacks() const { return visibilityCallbacks_; }
    // The same for OnCollisionStay2D and OnTriggerStay2D: the physics records the touching pairs
    // of a step only for objects that may hear of them.
    bool hasStayCallbacks() const { return stayCallbacks_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Delayed call of a method by name (see CallMethod), on scaled game time.
    void Invoke(std::string_view method, float delaySeconds);
    void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
    // Delayed call of a function, cancellable by the name given.
    void Invoke(std::string_view name, float delaySeconds, std::function<void()> fn);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    // Resumable routines; they stop when the object is switched off or destroyed.
    void StartCoroutine(Routine routine);
    void StopAllCoroutines();

    // Calls a public method by its name; false when the class has no such method.
    // Classes list their callable methods with Dispatch (below).
    virtual bool CallMethod(std::string_view method);

    // A copy for cloning a live object; components written with Behaviour<T> have one.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After a clone: points the copy's references into the cloned tree at their copies. A
    // component that refers to other parts of its own tree lists those fields here.
    virtual void RemapReferences(const CloneMap& /*map*/) {}
    // The size of the whole component, for the clone checks of the tests.
    virtual std::size_t ObjectSize() const { return sizeof(Component); }

  protected:
    void AddRole(Role r) { roles_ = static_cast<unsigned char>(roles_ | r); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine stops calling a per-step or per-frame callback that a class does not override
    // (the base version marks itself as such on its first call): an override must not call
    // these base versions.
    virtual void FixedUpdate() { skip_ |= kSkipFixedUpdate; }
    virtual void Update() { skip_ |= kSkipUpdate; }
    virtual void LateUpdate() { skip_ |= kSkipLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  public:
    // Contact and visibility callbacks (public so the physics and render layers can call them).
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

  private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    static constexpr unsigned char kSkipFixedUpdate = 1, kSkipUpdate = 2, kSkipLateUpdate = 4;
    unsigned char skip_ = 0;  // callbacks found not overridden
    unsigned char roles_ = 0;
    bool visibilityCallbacks_ = true;
    bool stayCallbacks_ = true;
    std::uint64_t attachOrder_ = 0;  // when it was attached, among the world's components
};

// Whether T (a component class) overrides a visibility callback, or a contact "stay" callback.
// An override the caller cannot name (private or protected) counts as one.
template <class T>
constexpr bool OverridesVisibilityCallbacks() {
    if constexpr (
        requires { &T::OnBecameVisible; } && requires { &T::OnBecameInvisible; })
        return !std::is_same_v<decltype(&T::OnBecameVisible), void (Component::*)()> ||
               !std::is_same_v<decltype(&T::OnBecameInvisible), void (Component::*)()>;
    else
        return true;
}
template <class T>
constexpr bool OverridesStayCallbacks() {
    if constexpr (
        requires { &T::OnCollisionStay2D; } && requires { &T::OnTriggerStay2D; })
        return !std::is_same_v<decltype(&T::OnCollisionStay2D), void (Component::*)(const Collision2D&)> ||
               !std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D&)>;
    else
        return true;
}

// Helper for Component::CallMethod: maps names to parameterless member functions.
template <class T>
bool Dispatch(T* self, std::string_view method,
              std::initializer_list<std::pair<std::string_view, void (T::*)()>> table) {
    for (auto& [name, fn] : table)
        if (name == method) {
            (self->*fn)();
            return true;
        }
    return false;
}

// CRTP base giving a component its Clone (a copy made with the copy constructor).
template <class T, class Base = Component>
class Behaviour : public Base {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    std::size_t ObjectSize() const override { return sizeof(T); }
};

class GameObject : public Object {
  public:
    GameObject(World* world, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    World& world() const { return *world_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    // Changes the layer (0..31); the physics layer re-filters the object's colliders.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool isDestroyed() const { return pendingDestroy_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        static_cast<Component*>(raw)->visibilityCallbacks_ = OverridesVisibilityCallbacks<T>();
        static_cast<Component*>(raw)->stayCallbacks_ = OverridesStayCallbacks<T>();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : transform_.children())
            if (auto* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then up the parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }

  private:
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* ch : transform_.children()) ch->gameObject()->CollectInChildren(out, includeInactive);
    }

    friend class World;
    friend class Transform;
    friend class Component;
    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    bool born_ = false;        // creation callbacks have been given
    bool persistent_ = false;  // kept across scene loads
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t worldIndex_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace eng
