// Lifecycle order, deferred destruction, templates, clones and scene loads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

std::vector<std::string> gEvents;

// Does something to another object during its step, to change the world in the middle of a walk.
class Meddler : public eng::Behaviour<Meddler> {
  public:
    std::function<void()> act;

  protected:
    void FixedUpdate() override {
        gEvents.push_back(name() + ".Meddle");
        if (act) act();
    }
};

// Records every callback it receives as "<object>.<callback>".
class Recorder : public eng::Behaviour<Recorder> {
  public:
    std::string tagName;
    bool destroyInFixed = false;
    bool spawnInAwake = false;
    void Note(const char* what) { gEvents.push_back(name() + "." + what); }

  protected:
    void Awake() override {
        Note("Awake");
        if (spawnInAwake) world().CreateObject("spawned")->AddComponent<Recorder>();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        Note("FixedUpdate");
        if (destroyInFixed) world().Destroy(gameObject());
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gEvents.clear();
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
    }
    eng::World world;
};

std::vector<std::string> Filter(const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& e : gEvents)
        if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e);
    return out;
}

TEST_F(LifecycleTest, SceneObjectsAllAwakeBeforeAnyStartsAndEnableComesBeforeStart) {
    world.RegisterScene(0, "S", [](eng::World& w) {
        w.CreateObject("a")->AddComponent<Recorder>();
        w.CreateObject("b")->AddComponent<Recorder>();
    });
    world.LoadSceneImmediate(0);
    world.Frame(0.02);
    std::vector<std::string> head(gEvents.begin(), gEvents.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                              "b.Start"}));
    // Then one physics step, one frame.
    std::vector<std::string> rest(gEvents.begin() + 6, gEvents.end());
    EXPECT_EQ(rest, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                              "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, SwitchingOffAndOnCallsDisableAndEnableButStartOnce) {
    auto* o = world.CreateObject("o");
    auto* r = o->AddComponent<Recorder>();
    world.Frame(0.02);
    o->SetActive(false);
    world.Frame(0.02);  // no callbacks while inactive
    o->SetActive(true);
    r->SetEnabled(false);
    r->SetEnabled(true);
    world.Frame(0.02);
    EXPECT_EQ(Filter("Start").size(), 1u);
    EXPECT_EQ(Filter("OnEnable").size(), 3u);
    EXPECT_EQ(Filter("OnDisable").size(), 2u);
    EXPECT_EQ(Filter("FixedUpdate").size(), 2u);
}

TEST_F(LifecycleTest, InactiveParentKeepsChildFromWaking) {
    auto* parent = world.CreateObject("p");
    parent->SetActive(false);
    auto* child = world.CreateObject("c", parent);
    child->AddComponent<Recorder>();
    world.Frame(0.02);
    EXPECT_TRUE(gEvents.empty());
    parent->SetActive(true);
    world.Frame(0.02);
    EXPECT_EQ(gEvents.front(), "c.Awake");
    EXPECT_EQ(Filter("Start").size(), 1u);
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    auto* a = world.CreateObject("a");
    a->AddComponent<Recorder>()->destroyInFixed = true;
    auto* child = world.CreateObject("child", a);
    child->AddComponent<Recorder>();
    eng::Ref<eng::GameObject> ref(a), childRef(child);
    world.Frame(0.02);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    // The destroyed object got no Update in the frame it asked to go, and its child went too.
    EXPECT_TRUE(Filter(".Update").empty());
    EXPECT_EQ(Filter("OnDestroy").size(), 2u);
    EXPECT_EQ(world.Find("a"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
    auto* a = world.CreateObject("a");
    eng::Ref<eng::GameObject> ref(a);
    world.Destroy(a, 0.1f);
    world.RunFixedFrames(4);
    EXPECT_TRUE(ref);
    world.RunFixedFrames(2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, SceneLoadKeepsSurvivorAndTearsDownWithoutSwitchOffCallbacks) {
    world.RegisterScene(0, "Menu",
                        [](eng::World& w) { w.CreateObject("menuThing")->AddComponent<Recorder>(); });
    world.RegisterScene(1, "duel",
                        [](eng::World& w) { w.CreateObject("arenaThing")->AddComponent<Recorder>(); });
    world.LoadSceneImmediate(0);
    auto* keeper = world.CreateObject("keeper");
    keeper->AddComponent<Recorder>();
    world.DontDestroyOnLoad(keeper);
    world.Frame(0.02);
    gEvents.clear();
    EXPECT_TRUE(world.LoadScene("duel"));
    EXPECT_EQ(world.activeSceneIndex(), 0);  // takes effect at the end of the frame
    world.Frame(0.02);
    EXPECT_EQ(world.activeSceneName(), "duel");
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_EQ(world.Find("menuThing"), nullptr);
    EXPECT_NE(world.Find("arenaThing"), nullptr);
    EXPECT_TRUE(Filter("OnDisable").empty());
    EXPECT_TRUE(Filter("OnDestroy").empty());
    EXPECT_FALSE(world.LoadScene(7));
}

// A singleton that keeps the first copy, as the game state does.
class Single : public eng::Behaviour<Single> {
  public:
    static eng::Ref<Single> instance;
    int value = 0;

  protected:
    void Awake() override {
        if (!instance) {
            instance = this;
            world().DontDestroyOnLoad(gameObject());
        } else if (instance.get() != this) {
            world().Destroy(gameObject());
        }
    }
};
eng::Ref<Single> Single::instance;

TEST_F(LifecycleTest, ReloadingASceneDestroysTheDuplicateOfASurvivor) {
    Single::instance.reset();
    world.RegisterScene(0, "Menu",
                        [](eng::World& w) { w.CreateObject("GameManager")->AddComponent<Single>(); });
    world.LoadSceneImmediate(0);
    Single::instance->value = 42;
    world.LoadScene(0);
    world.Frame(0.02);
    world.Frame(0.02);
    int count = 0;
    world.ForEachObject([&](eng::GameObject& o) { count += o.name() == "GameManager"; });
    EXPECT_EQ(count, 1);
    EXPECT_EQ(world.Find("GameManager")->GetComponent<Single>()->value, 42);
}

TEST_F(LifecycleTest, TemplatesAndClones) {
    world.RegisterTemplate("crate", [](eng::World& w) {
        auto* root = w.CreateObject("crate");
        root->AddComponent<Recorder>();
        w.CreateObject("lid", root)->AddComponent<Recorder>();
        return root;
    });
    auto* parent = world.CreateObject("holder");
    auto* c = world.Instantiate("crate", {3, 4, 0}, 90, parent);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->transform().parent(), &parent->transform());
    EXPECT_EQ(c->transform().position(), (eng::Vec3{3, 4, 0}));
    // Creation calls ran as the template was built, the root's and the child's.
    EXPECT_EQ(Filter("Awake").size(), 2u);
    auto* clone = world.Instantiate(c);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "crate(Clone)");
    ASSERT_NE(clone->transform().Find("lid"), nullptr);
    EXPECT_NE(clone->GetComponent<Recorder>(), c->GetComponent<Recorder>());
    EXPECT_EQ(Filter("Awake").size(), 4u);
    EXPECT_EQ(world.Instantiate("nothing"), nullptr);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringCreationCallsAreBornToo) {
    auto* a = world.CreateObject("a");
    a->AddComponent<Recorder>()->spawnInAwake = true;
    world.Frame(0.02);
    EXPECT_EQ(Filter("Start").size(), 2u);
    EXPECT_NE(world.Find("spawned"), nullptr);
}

TEST_F(LifecycleTest, LookUps) {
    auto* root = world.CreateObject("root");
    root->SetTag("sol");
    auto* hidden = world.CreateObject("hidden", root);
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
    world.Frame(0.02);
    EXPECT_EQ(world.Find("hidden"), hidden);  // inactive ones are found by name
    EXPECT_EQ(world.Find("root/hidden"), hidden);
    EXPECT_EQ(world.FindWithTag("sol"), root);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(hidden->GetComponentInParent<Recorder>(), hidden->GetComponent<Recorder>());
}

// The per-step calls go in object order, then in the order of each object's components, step
// after step, whatever changes in between or in the middle of a walk: a component added later to
// an older object runs in that object's place; one switched off by an earlier one is not called;
// one switched back on later in the order is called in the same step.
TEST_F(LifecycleTest, StepCallsKeepTheObjectOrderThroughChangesMidWalk) {
    auto* a = world.CreateObject("a");
    auto* b = world.CreateObject("b");
    auto* c = world.CreateObject("c");
    a->AddComponent<Recorder>();
    auto* meddler = b->AddComponent<Meddler>();
    auto* cRec = c->AddComponent<Recorder>();
    world.Frame(0.02);
    auto steps = [] {
        std::vector<std::string> out;
        for (auto& e : gEvents)
            if (e.ends_with(".FixedUpdate") || e.ends_with(".Meddle")) out.push_back(e);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(steps(), (V{"a.FixedUpdate", "b.Meddle", "c.FixedUpdate"}));

    // Added later to the first object: it runs before b's and c's components.
    gEvents.clear();
    auto* late = world.CreateObject("late");
    a->AddComponent<Meddler>();
    late->AddComponent<Recorder>();
    world.Frame(0.02);
    EXPECT_EQ(steps(), (V{"a.FixedUpdate", "a.Meddle", "b.Meddle", "c.FixedUpdate", "late.FixedUpdate"}));

    // b switches c's recorder off during the walk: c is not called in that step, nor after.
    gEvents.clear();
    meddler->act = [cRec] { cRec->SetEnabled(false); };
    world.Frame(0.02);
    world.Frame(0.02);
    EXPECT_EQ(steps(), (V{"a.FixedUpdate", "a.Meddle", "b.Meddle", "late.FixedUpdate", "a.FixedUpdate",
                          "a.Meddle", "b.Meddle", "late.FixedUpdate"}));

    // b switches it on again during the walk: it comes after b in that same step.
    gEvents.clear();
    meddler->act = [cRec] { cRec->SetEnabled(true); };
    world.Frame(0.02);
    EXPECT_EQ(steps(), (V{"a.FixedUpdate", "a.Meddle", "b.Meddle", "c.FixedUpdate", "late.FixedUpdate"}));

    // b destroys the late object's recorder during the walk: no call reaches it.
    gEvents.clear();
    auto* lateRec = late->GetComponent<Recorder>();
    meddler->act = [this, lateRec, late] {
        if (late->GetComponent<Recorder>() == lateRec) world.Destroy(lateRec);
    };
    world.Frame(0.02);
    EXPECT_EQ(steps(), (V{"a.FixedUpdate", "a.Meddle", "b.Meddle", "c.FixedUpdate"}));
}

// A component with a per-frame call only: its first step call finds it has none.
class FrameOnly : public eng::Behaviour<FrameOnly> {
  protected:
    void Update() override {}
};

TEST_F(LifecycleTest, StepCallsAfterSwitchesBetweenStepsAreThoseOfAFreshWalk) {
    auto* a = world.CreateObject("a");
    auto* b = world.CreateObject("b");
    auto* d = world.CreateObject("d");
    auto* aRec = a->AddComponent<Recorder>();
    auto* meddler = b->AddComponent<Meddler>();
    auto* dRec = d->AddComponent<Recorder>();
    world.CreateObject("e")->AddComponent<FrameOnly>();
    using V = std::vector<std::string>;
    auto step = [&] {
        gEvents.clear();
        world.Frame(0.02);
        V out;
        for (auto& e : gEvents)
            if (e.ends_with(".FixedUpdate") || e.ends_with(".Meddle")) out.push_back(e);
        return out;
    };
    EXPECT_EQ(step(), (V{"a.FixedUpdate", "b.Meddle", "d.FixedUpdate"}));

    // Switched between steps, then switched on again by the last call of a step: that call ends
    // the step (the component that had no step call is not in the way), d comes in the next one.
    aRec->SetEnabled(false);
    dRec->SetEnabled(false);
    meddler->act = [dRec] { dRec->SetEnabled(true); };
    EXPECT_EQ(step(), (V{"b.Meddle"}));
    meddler->act = nullptr;
    EXPECT_EQ(step(), (V{"b.Meddle", "d.FixedUpdate"}));

    // Components and objects switched between steps come back in their places.
    aRec->SetEnabled(true);
    EXPECT_EQ(step(), (V{"a.FixedUpdate", "b.Meddle", "d.FixedUpdate"}));
    d->SetActive(false);
    b->SetActive(false);
    EXPECT_EQ(step(), (V{"a.FixedUpdate"}));
    d->SetActive(true);
    a->SetActive(false);
    b->SetActive(true);
    EXPECT_EQ(step(), (V{"b.Meddle", "d.FixedUpdate"}));
    a->SetActive(true);
    EXPECT_EQ(step(), (V{"a.FixedUpdate", "b.Meddle", "d.FixedUpdate"}));
}

}  // namespace
