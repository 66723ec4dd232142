/*
 * Takes game objects from creation through waking, starting and switching to destruction, and
 * builds templates, clones and scenes on top of that. New objects wait in unborn_ until the
 * outermost build closes, then get Awake and OnEnable; enabling a component queues it in toStart_,
 * from which RunStarts calls Start. Destroying an object only marks its tree and queues it, and
 * FlushDestroyed later frees it. A scene load tears down the objects whose root is not persistent,
 * then runs the scene's builder as one build. The static time functions read the clock of
 * whichever world is current.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <array>

#include "platform/core/clone_map.h"
#include "platform/core/log.h"

namespace eng {

namespace {
// Set by the newest world or by MakeCurrent. When the current world dies this becomes null; an
// older world does not take over by itself.
World* gCurrent = nullptr;

std::array<std::string, Layers::kCount>& LayerNames() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

// ---------------- Time and layers ----------------

float Time::deltaTime() {
    // Without a world these getters return fixed values equal to the defaults in Clock.
    return gCurrent ? static_cast<float>(gCurrent->clock.deltaTime) : 0.0f;
}
float Time::fixedDeltaTime() {
    return gCurrent ? static_cast<float>(gCurrent->clock.fixedDeltaTime) : 0.02f;
}
void Time::SetFixedDeltaTime(float s) {
    // Zero and negative steps are ignored, so the previous step length stays in force.
    if (gCurrent && s > 0) gCurrent->clock.fixedDeltaTime = s;
}
float Time::maximumDeltaTime() {
    return gCurrent ? static_cast<float>(gCurrent->clock.maximumDeltaTime) : 1.0f / 3.0f;
}
void Time::SetMaximumDeltaTime(float s) {
    if (gCurrent && s > 0) gCurrent->clock.maximumDeltaTime = s;
}
float Time::timeScale() {
    return gCurrent ? static_cast<float>(gCurrent->clock.timeScale) : 1.0f;
}
void Time::SetTimeScale(float s) {
    // Negative scales become 0, which halts scaled time, rather than being ignored.
    if (gCurrent) gCurrent->clock.timeScale = std::max(0.0f, s);
}
float Time::time() {
    return gCurrent ? static_cast<float>(gCurrent->clock.time) : 0.0f;
}
float Time::unscaledTime() {
    return gCurrent ? static_cast<float>(gCurrent->clock.unscaledTime) : 0.0f;
}
float Time::unscaledDeltaTime() {
    return gCurrent ? static_cast<float>(gCurrent->clock.unscaledDeltaTime) : 0.0f;
}
std::uint64_t Time::frameCount() {
    return gCurrent ? gCurrent->clock.frameCount : 0;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) LayerNames()[static_cast<std::size_t>(layer)] = std::move(name);
}
const std::string& Layers::Name(int layer) {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    if (layer < 0 || layer >= kCount) return empty;
    return LayerNames()[static_cast<std::size_t>(layer)];
}
int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // unnamed layer.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (LayerNames()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}
// Builds one bit per known name and skips unknown ones. With the initial names, "Default" and
// "Water" are layers 0 and 4, giving 1 + 16 = 17.
std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t m = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l >= 0) m |= 1u << l;
    }
    return m;
}

// ---------------- World ----------------

World::World() {
    gCurrent = this;
}

World::~World() {
    // Set before anything is freed, so that Instantiate returns null and DisableComponent stays
    // silent if a destructor reaches them.
    tearingDown_ = true;
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    for (auto& r : newRoutines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    newRoutines_.clear();
    timed_.clear();
    // Children first is not needed: objects are owned flat and hold no ownership of each other.
    objects_.clear();
    // Systems outlive the objects, so component destructors can still reach them.
    systems_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

World* World::Current() {
    return gCurrent;
}
void World::MakeCurrent() {
    gCurrent = this;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(this, std::move(name));
    GameObject* raw = obj.get();
    // Must be read before the push: the current size is the slot the object is about to take, and
    // DestroyNow finds it again by this index.
    raw->worldIndex_ = objects_.size();
    objects_.push_back(std::move(obj));
    MakeupChanged();
    if (parent) raw->transform_.SetParent(&parent->transform_, false);
    // No callback runs here. The object sleeps until BearPending, so its creator can still add
    // components and set fields.
    unborn_.push_back(raw);
    return raw;
}

void World::DontDestroyOnLoad(GameObject* obj) {
    // The mark goes on the root because ClearSceneObjects looks only there; the whole tree around
    // obj is therefore kept.
    if (obj) obj->transform_.root()->gameObject()->persistent_ = true;
}

void World::Destroy(GameObject* obj, float delaySeconds) {
    // An object already marked, directly or through a parent, is not queued twice.
    if (!obj || obj->pendingDestroy_) return;
    if (delaySeconds > 0) {
        // Due in scaled game time, so a time scale of 0 holds it back. The Ref lets the object die
        // earlier by other means.
        delayedDestroy_.push_back({clock.time + delaySeconds, Ref<GameObject>(obj)});
        return;
    }
    // Only the top object is queued, as DestroyNow takes its children along; the loop below marks
    // the whole subtree at once.
    toDestroy_.push_back(obj);
    StructureChanged();
    // The object and its children stop receiving callbacks and are no longer found.
    std::vector<GameObject*> stack{obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->pendingDestroy_ = true;
        for (auto* c : o->transform_.children_) stack.push_back(c->owner_);
    }
}

// Unlike objects, a component goes at once: OnDisable if it was enabled, OnDestroy if it ever
// woke, then its memory.
void World::Destroy(Component* c) {
    if (!c || !c->owner_) return;
    GameObject* o = c->owner_;
    auto& v = o->components_;
    auto it = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
    if (it == v.end()) return;
    StructureChanged();
    MakeupChanged();
    // The live lists are rebuilt from candidates_, so a freed component must not stay in it.
    std::erase(candidates_, c);
    if (c->enableCalled_) {
        // Cleared before the callback, so a nested disable from inside OnDisable does not call it
        // again.
        c->enableCalled_ = false;
        c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    StopRoutinesOf(c);
    // Component lists are walked by index during callbacks: erase is safe at this point only
    // because callers iterate with bounds checks (see ForEachLiveComponent).
    auto pos = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
    // Searched for again because OnDisable and OnDestroy may have added or removed components,
    // which makes the first iterator useless.
    if (pos != v.end()) v.erase(pos);
    toStart_.erase(std::remove(toStart_.begin(), toStart_.end(), c), toStart_.end());
}

// A plain name matches at any depth. With a path such as "Hud/Score/Text", "Hud" must be a root
// and "Score/Text" is looked up below it; if that fails, the next root of the same name is tried.
GameObject* World::Find(std::string_view name) const {
    auto slash = name.find('/');
    std::string_view head = name.substr(0, slash);
    for (auto& o : objects_) {
        if (!o || o->pendingDestroy_ || o->name_ != head) continue;
        if (slash == std::string_view::npos) return o.get();
        if (o->transform_.parent_) continue;
        if (auto* t = o->transform_.Find(name.substr(slash + 1))) return t->owner_;
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o && !o->pendingDestroy_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o && !o->pendingDestroy_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

// Counted rather than taken from the table's size, since destroyed objects leave null slots and
// marked ones are still stored.
std::size_t World::ObjectCount() const {
    std::size_t n = 0;
    for (auto& o : objects_)
        if (o && !o->pendingDestroy_) ++n;
    return n;
}

// ---------------- Creation and activation ----------------

void World::BeginBuild() {
    ++buildDepth_;
}

void World::EndBuild() {
    // Builds nest, for example when a template's builder instantiates another template. Only the
    // outermost end wakes objects, so each Awake sees the finished tree.
    if (--buildDepth_ == 0) BearPending();
}

void World::BearPending() {
    // Creation calls may create more objects: keep going until none is left.
    while (!unborn_.empty()) {
        std::vector<GameObject*> batch;
        // Swapped out because Awake may create objects and so append to unborn_ during the walk.
        batch.swap(unborn_);
        StructureChanged();
        // All are marked before the first Awake, since ActivateTree and DeactivateTree ignore
        // unborn objects and one Awake may switch another object of the batch.
        for (auto* o : batch) o->born_ = true;
        for (auto* o : batch)
            if (!o->pendingDestroy_ && o->activeInHierarchy()) Bear(o);
    }
}

void World::Bear(GameObject* obj) {
    // Awake then OnEnable for each component, as an object switched on for the first time.
    for (std::size_t i = 0; i < obj->components_.size(); ++i) {
        // Walked by index with the size read anew each time, because Awake and OnEnable may add
        // components and move the list.
        Component* c = obj->components_[i].get();
        if (c->awoken_) continue;
        c->awoken_ = true;
        c->Awake();
        // Awake may switch off or destroy its own object. The remaining components then stay
        // asleep, and ActivateTree wakes them if the object is switched on later.
        if (obj->pendingDestroy_ || !obj->activeInHierarchy()) return;
        if (c->enabled_ && !c->enableCalled_) EnableComponent(c);
    }
    NotifyActive(*obj, true);
}

void World::EnableComponent(Component* c) {
    if (c->enableCalled_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Set before OnEnable, so a component that disables itself there still gets its OnDisable.
    c->enableCalled_ = true;
    ComponentChanged(*c);
    c->OnEnable();
    // Queued even if OnEnable has just disabled it, and queued twice if switched off and on before
    // starting; RunStarts sorts out both cases.
    if (!c->started_) toStart_.push_back(c);
}

void World::DisableComponent(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    ComponentChanged(*c);
    // The flag above is cleared even in teardown; only the callback is left out.
    if (!tearingDown_) c->OnDisable();
}

void World::ActivateTree(GameObject* obj) {
    // A child whose own switch is off stays off, and the walk does not go below it.
    if (!obj->born_ || obj->pendingDestroy_ || !obj->activeSelf_) return;
    for (std::size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        // Checked for each component because an earlier callback may have switched the object or a
        // parent off.
        if (!obj->activeInHierarchy()) return;
        if (c->enabled_) EnableComponent(c);
    }
    NotifyActive(*obj, true);
    // A copy, since callbacks in the children may attach or detach siblings. Parents are switched
    // on before their children, the reverse of DeactivateTree.
    auto kids = obj->transform_.children_;
    for (auto* ch : kids) ActivateTree(ch->owner_);
}

void World::DeactivateTree(GameObject* obj) {
    if (!obj->born_) return;
    auto kids = obj->transform_.children_;
    // Children whose own switch is off were already inactive, so their callbacks are not repeated.
    for (auto* ch : kids)
        if (ch->owner_->activeSelf_) DeactivateTree(ch->owner_);
    for (std::size_t i = 0; i < obj->components_.size(); ++i) {
        Component* c = obj->components_[i].get();
        DisableComponent(c);
        // DisableComponent does not touch routines, so they are ended here along with the object.
        StopRoutinesOf(c);
    }
    NotifyActive(*obj, false);
}

void World::NotifyActive(GameObject& obj, bool active) {
    for (auto& s : systems_) s->ObjectActiveChanged(obj, active);
}

void World::NotifyLayer(GameObject& obj) {
    for (auto& s : systems_) s->ObjectLayerChanged(obj);
}

void World::RunStarts() {
    // Start may enable further components: run until the list is empty.
    while (!toStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(toStart_);
        for (auto* c : batch) {
            Ref<Component> alive(c);
            // A component disabled before its Start is dropped here; as started_ is still false,
            // the next EnableComponent queues it again. A duplicate entry fails on started_.
            if (!alive || c->started_ || !c->enableCalled_ || c->owner_->pendingDestroy_) continue;
            // Set before Start, so that switching the component off and on inside Start does not
            // queue it again.
            c->started_ = true;
            ComponentChanged(*c);
            c->Start();
        }
    }
}

// ---------------- Destruction ----------------

void World::FlushDestroyed() {
    if (!delayedDestroy_.empty()) {
        // Moves entries not yet due to the front and keeps the order of requests. An entry due at
        // 3.0 stays at time 2.5 and goes at exactly 3.0.
        auto due = std::stable_partition(delayedDestroy_.begin(), delayedDestroy_.end(),
                                         [&](auto& d) { return d.first > clock.time; });
        // Destroy without a delay puts these into toDestroy_, so the loop below frees them in this
        // same flush.
        std::vector<Ref<GameObject>> now;
        for (auto it = due; it != delayedDestroy_.end(); ++it) now.push_back(it->second);
        delayedDestroy_.erase(due, delayedDestroy_.end());
        for (auto& r : now)
            if (r) Destroy(r.get());
    }
    // OnDestroy may destroy further objects, so this repeats until nothing is queued.
    while (!toDestroy_.empty()) {
        // Held as Refs because an entry may already have gone as a child of an earlier one in the
        // batch.
        std::vector<Ref<GameObject>> batch;
        for (auto* o : toDestroy_) batch.emplace_back(o);
        toDestroy_.clear();
        for (auto& r : batch)
            if (r) DestroyNow(r.get(), true);
    }
}

// Frees a whole tree at once. Without callbacks, as in a scene change, OnDisable and OnDestroy are
// skipped but the bookkeeping is the same.
void World::DestroyNow(GameObject* obj, bool callbacks) {
    StructureChanged();
    MakeupChanged();
    // Children go first, then the object itself.
    auto kids = obj->transform_.children_;
    for (auto* ch : kids) DestroyNow(ch->owner_, callbacks);
    if (callbacks) {
        for (std::size_t i = 0; i < obj->components_.size(); ++i) {
            Component* c = obj->components_[i].get();
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
        }
    }
    for (auto& c : obj->components_) StopRoutinesOf(c.get());
    // Must come before the parent link is cut, since activeInHierarchy depends on the parents.
    if (obj->born_ && obj->activeInHierarchy() && !tearingDown_) NotifyActive(*obj, false);
    if (auto* p = obj->transform_.parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &obj->transform_), sib.end());
        obj->transform_.parent_ = nullptr;
    }
    // Children left here were attached while the callbacks ran and are not in kids; they live on
    // as roots.
    for (auto* ch : obj->transform_.children_) {
        ch->parent_ = nullptr;
        ch->MarkChanged();  // its local pose is now its world pose
    }
    obj->transform_.children_.clear();
    toStart_.erase(
        std::remove_if(toStart_.begin(), toStart_.end(), [obj](Component* c) { return c->owner_ == obj; }),
        toStart_.end());
    unborn_.erase(std::remove(unborn_.begin(), unborn_.end(), obj), unborn_.end());
    std::size_t idx = obj->worldIndex_;
    RemoveCandidatesOf(obj);
    // Frees the object but keeps its slot, so the worldIndex_ of others stays right and
    // ClearSceneObjects can go on walking the table.
    if (idx < objects_.size() && objects_[idx].get() == obj) objects_[idx].reset();
}

// ---------------- Templates ----------------

void World::RegisterTemplate(std::string name, TemplateBuilder builder) {
    // Registering a name again replaces its builder.
    templates_[std::move(name)] = std::move(builder);
}

std::vector<std::string> World::TemplateNames() const {
    std::vector<std::string> names;
    names.reserve(templates_.size());
    for (const auto& [name, builder] : templates_) names.push_back(name);
    // The map has no defined order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool World::HasTemplate(std::string_view name) const {
    return templates_.count(std::string(name)) > 0;
}

GameObject* World::Instantiate(std::string_view templateName, GameObject* parent) {
    auto it = templates_.find(std::string(templateName));
    if (it == templates_.end()) {
        Log::Warning("No object template named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    if (tearingDown_) return nullptr;
    BeginBuild();
    GameObject* obj = it->second(*this);
    // Parented inside the build, so Awake already sees the final place in the hierarchy.
    if (obj && parent) obj->transform_.SetParent(&parent->transform_, false);
    EndBuild();
    return obj;
}

GameObject* World::Instantiate(std::string_view templateName, Vec3 position, float rotation,
                               GameObject* parent) {
    auto it = templates_.find(std::string(templateName));
    if (it == templates_.end()) {
        Log::Warning("No object template named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    if (tearingDown_) return nullptr;
    BeginBuild();
    GameObject* obj = it->second(*this);
    if (obj) {
        if (parent) obj->transform_.SetParent(&parent->transform_, false);
        // The pose follows the parenting and precedes EndBuild, so Awake finds both in place.
        obj->transform_.SetPosition(position);
        obj->transform_.SetRotation(rotation);
    }
    EndBuild();
    return obj;
}

GameObject* World::CloneTree(GameObject* original, GameObject* parent) {
    GameObject* copy = CreateObject(original->name_ + "(Clone)", parent);
    copy->tag_ = original->tag_;
    copy->layer_ = original->layer_;
    // Written directly rather than through a switch, so no activation callbacks run on a
    // half-built copy.
    copy->activeSelf_ = original->activeSelf_;
    copy->transform_.localPosition_ = original->transform_.localPosition_;
    copy->transform_.localRotation_ = original->transform_.localRotation_;
    copy->transform_.localScale_ = original->transform_.localScale_;
    // The local pose was written straight into the fields, so the change has to be announced by
    // hand.
    copy->transform_.MarkChanged();
    for (auto& c : original->components_) {
        auto cl = c->Clone();
        if (!cl) {
            Log::Warning("Clone: a component of '" + original->name_ + "' cannot be copied");
            continue;
        }
        cl->owner_ = copy;
        // Cleared whatever Clone carried over, so the copy goes through its own Awake, OnEnable
        // and Start. Its enabled_ flag is left as Clone set it.
        cl->awoken_ = cl->started_ = cl->enableCalled_ = false;
        Component* raw = cl.get();
        copy->components_.push_back(std::move(cl));
        AddCandidate(raw);
    }
    for (auto* ch : original->transform_.children_) {
        GameObject* kid = CloneTree(ch->owner_, copy);
        // Only the top object keeps the suffix: "Enemy" with a child "Gun" becomes "Enemy(Clone)"
        // with a child "Gun".
        kid->name_ = ch->owner_->name_;
    }
    return copy;
}

GameObject* World::Instantiate(GameObject* original, GameObject* parent) {
    if (!original || tearingDown_) return nullptr;
    BeginBuild();
    // Cloned without a parent first: if parent lies inside original, attaching now would add the
    // copy to a child list that CloneTree is still walking.
    GameObject* copy = CloneTree(original, nullptr);
    // Before anything of the copy wakes: its references into the tree lead to the copy.
    CloneMap(*original, *copy).RemapAll();
    if (parent) copy->transform_.SetParent(&parent->transform_, false);
    EndBuild();
    return copy;
}

// ---------------- Scenes ----------------

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    // A known build index is overwritten in place, so indices stay unique.
    for (auto& s : scenes_)
        if (s.index == buildIndex) {
            s.name = std::move(name);
            s.builder = std::move(builder);
            return;
        }
    scenes_.push_back({buildIndex, std::move(name), std::move(builder)});
}

int World::SceneCount() const {
    return static_cast<int>(scenes_.size());
}

std::string World::SceneName(int buildIndex) const {
    for (auto& s : scenes_)
        if (s.index == buildIndex) return s.name;
    return {};
}

int World::SceneIndex(std::string_view name) const {
    for (auto& s : scenes_)
        if (s.name == name) return s.index;
    return -1;
}

bool World::LoadScene(int buildIndex) {
    for (auto& s : scenes_)
        if (s.index == buildIndex) {
            // Only notes the request; a later request made before it is carried out replaces it.
            pendingScene_ = buildIndex;
            return true;
        }
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
    return false;
}

bool World::LoadScene(std::string_view name) {
    const int index = SceneIndex(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded");
        return false;
    }
    pendingScene_ = index;
    return true;
}

bool World::LoadSceneImmediate(int buildIndex) {
    if (!LoadScene(buildIndex)) return false;
    // LoadScene has just noted the scene as pending; without this reset it would be loaded a
    // second time.
    pendingScene_ = -1;
    DoLoadScene(buildIndex);
    return true;
}

void World::ClearSceneObjects() {
    StructureChanged();
    // Systems are told first, while every object is still whole.
    for (auto& s : systems_) s->BeforeSceneUnload(*this);
    tearingDown_ = true;
    for (auto& o : objects_) {
        if (!o) continue;
        // The root alone decides, so a child of a persistent root survives and a persistent flag
        // on a child has no effect.
        GameObject* root = o->transform_.root()->owner_;
        if (root->persistent_) continue;
        o->pendingDestroy_ = true;
    }
    // Routines and calls of the objects that go end with them.
    for (auto& r : routines_)
        if (r.owner && r.owner->owner_->pendingDestroy_) r.done = true;
    CompactRoutines();
    // No switch-off callbacks during teardown; engine components clean up in their destructors.
    for (auto& o : objects_)
        if (o && o->pendingDestroy_) DestroyNow(o.get(), false);
    toDestroy_.clear();
    delayedDestroy_.clear();
    tearingDown_ = false;
    // Compact the object table.
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    // Compacting moved the survivors, and DestroyNow relies on worldIndex_ to find the slot.
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
    // Delayed calls whose target has gone are dropped; calls made without a target survive the
    // scene change.
    timed_.erase(
        std::remove_if(timed_.begin(), timed_.end(), [](auto& t) { return t.hasTarget && !t.target; }),
        timed_.end());
    // Removing entries can break the heap order, so it is built again.
    std::make_heap(timed_.begin(), timed_.end(), [](auto& a, auto& b) { return TimedLater(a, b); });
}

void World::DoLoadScene(int index) {
    const SceneEntry* entry = nullptr;
    for (auto& s : scenes_)
        if (s.index == index) entry = &s;
    // An unknown index leaves the running scene untouched.
    if (!entry) return;
    ClearSceneObjects();
    // Set before the builder runs, so the builder and each Awake already see the new scene as
    // active.
    sceneIndex_ = entry->index;
    sceneName_ = entry->name;
    ++sceneLoads_;
    SceneBuilder builder = entry->builder;  // a builder may register scenes
    // The whole scene is one build, so its objects wake only after the builder has returned.
    BeginBuild();
    if (builder) builder(*this);
    EndBuild();
}

}  // namespace eng
