// The World runs one game: its objects, the lifecycle, game time, delayed calls and routines,
// object templates and scene loading. Engine systems (physics, rendering, audio) plug in as
// WorldSystem and are stepped at fixed points of the frame.
//
// Frame order (World::Frame):
//   creation calls for new objects; Start for components that have not started;
//   for each due physics step: delayed calls/routines due by the step's time, FixedUpdate,
//     systems' FixedStep (physics simulation and contact callbacks), fixed-step routines;
//   delayed calls/routines due by frame time; Update; frame routines; LateUpdate;
//   systems' LateFrame (drawing); end-of-frame routines; deferred destruction; scene load.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace eng {

class World;

// Game time. Durations are game seconds unless "unscaled".
struct Clock {
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    double timeScale = 1.0;
    double time = 0;       // scaled game time at the start of this frame's Update
    double fixedTime = 0;  // game time of the last physics step
    double deltaTime = 0;  // scaled frame length (fixedDeltaTime inside FixedUpdate)
    double unscaledTime = 0;
    double unscaledDeltaTime = 0;
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

// Read access to the current world's clock, for game code.
struct Time {
    static float deltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float s);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float s);
    static float timeScale();
    static void SetTimeScale(float s);
    static float time();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static std::uint64_t frameCount();
};

// 32 named layers, shared by the physics matrix and ray casts.
class Layers {
  public:
    static constexpr int kCount = 32;
    static void SetName(int layer, std::string name);
    static const std::string& Name(int layer);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

// An engine system stepped by the World.
class WorldSystem {
  public:
    virtual ~WorldSystem() = default;
    // After FixedUpdate of every physics step.
    virtual void FixedStep(World&, float /*dt*/) {}
    // After LateUpdate of every frame (drawing, audio, visibility).
    virtual void LateFrame(World&) {}
    // Before a scene's objects are torn down.
    virtual void BeforeSceneUnload(World&) {}
    // An object's active-in-hierarchy state or layer changed.
    virtual void ObjectActiveChanged(GameObject&, bool /*active*/) {}
    virtual void ObjectLayerChanged(GameObject&) {}
};

using SceneBuilder = std::function<void(World&)>;
using TemplateBuilder = std::function<GameObject*(World&)>;

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code runs in (the last one constructed or made current).
    static World* Current();
    void MakeCurrent();

    Clock clock;

    // --- Objects ---
    // Creates an object (under parent when given). Its creation calls run when the enclosing
    // build finishes (scene build, Instantiate) or, outside a build, before the next callbacks.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroys at the end of the frame (after delaySeconds of game time when given).
    void Destroy(GameObject* obj, float delaySeconds = 0);
    void Destroy(Component* c);
    void DontDestroyOnLoad(GameObject* obj);

    // First object with that name, inactive ones included; "a/b" looks up a child path.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;  // active objects only
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (o && !o->pendingDestroy_ && (includeInactive || o->activeInHierarchy()))
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (o && !o->pendingDestroy_ && (includeInactive || o->activeInHierarchy()))
                for (auto* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }
    std::size_t ObjectCount() const;
    template <class F>
    void ForEachObject(F&& f) const {
        for (auto& o : objects_)
            if (o && !o->pendingDestroy_) f(*o);
    }

    // --- Templates ---
    void RegisterTemplate(std::string name, TemplateBuilder builder);
    bool HasTemplate(std::string_view name) const;
    // The names of every registered template, sorted.
    std::vector<std::string> TemplateNames() const;
    // Builds a template; null (and a log line) when there is none by that name.
    GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr);
    GameObject* Instantiate(std::string_view templateName, Vec3 position, float rotation,
                            GameObject* parent = nullptr);
    // Clones a live object with its children and components (components made with Behaviour<T>);
    // references that point inside the cloned tree are pointed at the copy (CloneMap).
    GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr);

    // --- Scenes ---
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    // Loads at the end of the frame; false (and a log line) for an unknown scene.
    bool LoadScene(int buildIndex);
    bool LoadScene(std::string_view name);
    // Loads now (for start-up and tests); not from inside a callback.
    bool LoadSceneImmediate(int buildIndex);
    int activeSceneIndex() const { return sceneIndex_; }
    const std::string& activeSceneName() const { return sceneName_; }
    int SceneCount() const;
    std::string SceneName(int buildIndex) const;
    // The build index of the scene with that name, or -1.
    int SceneIndex(std::string_view name) const;
    std::uint64_t sceneLoadCount() const { return sceneLoads_; }

    // --- Frame ---
    // Runs one frame of realDeltaSeconds (clamped to maximumDeltaTime, then scaled).
    void Frame(double realDeltaSeconds);
    // Runs frames of exactly one physics step each, as fast as the CPU allows.
    void RunFixedFrames(int frames);

    // --- Systems ---
    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        systemsByType_[std::type_index(typeid(T))] = raw;
        systems_.push_back(std::move(s));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        auto it = systemsByType_.find(std::type_index(typeid(T)));
        return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Stops frames from running game code (set by quit requests; the app loop reads it).
    bool quitRequested = false;

    // Grow with changes of the scene, for systems that keep lists of objects or components (the
    // drawing's renderers) and rebuild them only when the scene changed. The make-up counts
    // objects created and destroyed and components added and removed; the scene version also
    // objects switched on or off, marked for destruction and moved in the hierarchy (not
    // components switched: a list keeps those and looks at their enabled flag).
    std::uint64_t makeupVersion() const { return makeupVersion_; }
    std::uint64_t sceneVersion() const { return sceneVersion_; }

  private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    struct Timed {
        Ref<Component> target;
        bool hasTarget = false;
        std::string name;
        std::function<void()> fn;
        double due = 0;
        double repeat = -1;
        std::uint64_t seq = 0;
        bool cancelled = false;
    };
    struct RoutineSlot {
        Ref<Component> owner;
        Routine::Handle handle;
        double due = 0;           // for Seconds / RealSeconds
        std::uint64_t frame = 0;  // for Frames
        bool done = false;
    };

    void AddTimed(Timed t);
    void RunTimedUpTo(double t);
    void ResumeRoutine(RoutineSlot& r);
    void ScheduleRoutine(RoutineSlot& r);
    void ResumeRoutinesOfKind(WaitKind kind);
    void StopRoutinesOf(const Component* c);
    void CompactRoutines();

    void BeginBuild();
    void EndBuild();
    void Bear(GameObject* obj);
    void BearPending();
    void RunStarts();
    void ActivateTree(GameObject* obj);
    void DeactivateTree(GameObject* obj);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void FlushDestroyed();
    void DestroyNow(GameObject* obj, bool callbacks);
    void DoLoadScene(int index);
    void ClearSceneObjects();
    void NotifyActive(GameObject& obj, bool active);
    void NotifyLayer(GameObject& obj);
    GameObject* CloneTree(GameObject* original, GameObject* parent);

    // The per-step and per-frame walks call the started, enabled components of active objects
    // in object order. The list of those is kept between walks and rebuilt only after a change
    // of structure (objects or components switched, started, added or removed).
    struct LiveCall {
        std::size_t object;
        Component* c;
    };
    struct LiveList {
        std::vector<LiveCall> calls;
        std::uint64_t version = ~std::uint64_t{0};
        // Since the list was made: whether it must be made again from the candidates, else the
        // components switched or started, whose entries alone are brought up to date.
        bool whole = true;
        std::vector<Component*> changed;
    };
    enum LiveKind { kLiveFixed, kLiveUpdate, kLiveLate, kLiveKinds };
    // Objects moved in the hierarchy, added or removed: every list is stale and made again.
    void StructureChanged() {
        ActivityChanged();
        for (auto& l : live_) l.whole = true;
    }
    // An object switched on or off: every list is stale, but each component whose calls start
    // or stop with it passes through ComponentChanged, so only their entries need mending.
    void ActivityChanged() {
        for (auto& v : structureVersion_) ++v;
        ++sceneVersion_;
    }
    // One component switched or started: only the lists of the callbacks it may have are stale
    // (most engine components have none, which they show after their first walk).
    void ComponentChanged(Component& c);
    void RebuildLiveList(LiveList& list, unsigned char skipBit);
    // Brings the entries of the changed components up to date, as a rebuild would have them.
    void MendLiveList(LiveList& list, unsigned char skipBit);
    template <class F>
    void WalkLiveFrom(std::size_t object, std::size_t component, std::size_t end, unsigned char skipBit,
                      F& f);
    // Goes on with a walk whose structure changed: through the candidates, after the one at
    // (object, attachOrder), or through the objects when the candidates are out of order.
    template <class F>
    void WalkCandidatesAfter(std::size_t object, std::uint64_t attachOrder, std::size_t end,
                             unsigned char skipBit, F& f);
    template <class F>
    void ForEachLiveComponent(LiveKind kind, unsigned char skipBit, F&& f);
    LiveList live_[kLiveKinds];
    std::uint64_t structureVersion_[kLiveKinds] = {};
    std::uint64_t sceneVersion_ = 0;
    std::uint64_t makeupVersion_ = 0;
    void MakeupChanged() {
        ++makeupVersion_;
        ++sceneVersion_;
    }
    // Components that may have per-step or per-frame callbacks, the lists are built from: every
    // component attached, until it shows it has none (most engine components) or is destroyed.
    // Kept in object order, then in the order they were attached.
    void AddCandidate(Component* c);
    void RemoveCandidatesOf(const GameObject* obj);
    std::vector<Component*> candidates_;
    bool candidatesSorted_ = true;
    std::uint64_t attachCount_ = 0;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> unborn_;
    int buildDepth_ = 0;
    std::vector<Component*> toStart_;
    std::vector<GameObject*> toDestroy_;
    std::vector<std::pair<double, Ref<GameObject>>> delayedDestroy_;

    std::vector<Timed> timed_;  // heap ordered by (due, seq)
    static bool TimedLater(const Timed& a, const Timed& b);
    std::uint64_t timedSeq_ = 0;
    std::vector<RoutineSlot> routines_;
    std::vector<RoutineSlot> newRoutines_;
    bool runningRoutines_ = false;

    struct SceneEntry {
        int index;
        std::string name;
        SceneBuilder builder;
    };
    std::vector<SceneEntry> scenes_;
    int sceneIndex_ = -1;
    std::string sceneName_;
    int pendingScene_ = -1;
    bool tearingDown_ = false;
    std::uint64_t sceneLoads_ = 0;

    std::unordered_map<std::string, TemplateBuilder> templates_;

    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::unordered_map<std::type_index, WorldSystem*> systemsByType_;
};

}  // namespace eng
