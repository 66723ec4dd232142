// The cost of our physics layer over plain Box2D: the same 12-body, 11-hinge ragdolls of
// boxes and circles, stepped once per iteration, in a bare b2World and through a World with
// a PhysicsWorld (one fixed frame per step, no game components). Prints the ratios at the end.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace {

using namespace eng;

constexpr float kM = PhysicsWorld::kMetersPerUnit;
constexpr float kDt = 0.02f;

struct Part {
    const char* name;
    Vec2 center;  // game units, relative to the ragdoll
    bool circle;
    Vec2 size;   // box size, or (diameter, -) for a circle
    int parent;  // -1 for the torso
    Vec2 joint;  // hinge point, relative to the ragdoll
    float lower, upper;
};

const Part kParts[] = {
    {"torso", {0, 0}, false, {0.6f, 1.2f}, -1, {}, 0, 0},
    {"head", {0, 0.95f}, true, {0.6f, 0}, 0, {0, 0.65f}, -40, 40},
    {"armL1", {-0.45f, 0.3f}, false, {0.2f, 0.6f}, 0, {-0.35f, 0.55f}, -120, 120},
    {"armL2", {-0.45f, -0.3f}, false, {0.18f, 0.6f}, 2, {-0.45f, 0}, -130, 0},
    {"armR1", {0.45f, 0.3f}, false, {0.2f, 0.6f}, 0, {0.35f, 0.55f}, -120, 120},
    {"armR2", {0.45f, -0.3f}, false, {0.18f, 0.6f}, 4, {0.45f, 0}, -130, 0},
    {"legL1", {-0.17f, -0.95f}, false, {0.25f, 0.7f}, 0, {-0.17f, -0.6f}, -90, 60},
    {"legL2", {-0.17f, -1.65f}, false, {0.22f, 0.7f}, 6, {-0.17f, -1.3f}, 0, 120},
    {"legR1", {0.17f, -0.95f}, false, {0.25f, 0.7f}, 0, {0.17f, -0.6f}, -90, 60},
    {"legR2", {0.17f, -1.65f}, false, {0.22f, 0.7f}, 8, {0.17f, -1.3f}, 0, 120},
    {"footL", {-0.17f, -2.1f}, true, {0.24f, 0}, 7, {-0.17f, -2.0f}, -30, 30},
    {"footR", {0.17f, -2.1f}, true, {0.24f, 0}, 9, {0.17f, -2.0f}, -30, 30},
};
static_assert(std::size(kParts) == 12);

// Ragdolls side by side; with several, they overlap enough to collide.
Vec2 Origin(int i, int count) {
    return {(i - (count - 1) * 0.5f) * (count > 1 ? 0.5f : 0), 3.0f + i * 0.8f};
}

// ---------------- Plain Box2D ----------------

struct PlainScene {
    b2World world{b2Vec2(0, -9.81f * kM)};
    explicit PlainScene(int ragdolls) {
        world.SetAllowSleeping(false);
        b2BodyDef gd;
        gd.position.Set(0, -0.5f * kM);
        b2PolygonShape gs;
        gs.SetAsBox(20 * kM, 0.5f * kM);
        world.CreateBody(&gd)->CreateFixture(&gs, 0);
        for (int r = 0; r < ragdolls; ++r) {
            Vec2 o = Origin(r, ragdolls);
            b2Body* bodies[12];
            for (int i = 0; i < 12; ++i) {
                const Part& p = kParts[i];
                b2BodyDef bd;
                bd.type = b2_dynamicBody;
                bd.position.Set((o.x + p.center.x) * kM, (o.y + p.center.y) * kM);
                bodies[i] = world.CreateBody(&bd);
                b2FixtureDef fd;
                fd.density = 1 / (kM * kM);
                fd.friction = 0.4f;
                b2PolygonShape box;
                b2CircleShape circle;
                if (p.circle) {
                    circle.m_radius = p.size.x * 0.5f * kM;
                    fd.shape = &circle;
                } else {
                    box.SetAsBox(p.size.x * 0.5f * kM, p.size.y * 0.5f * kM);
                    fd.shape = &box;
                }
                bodies[i]->CreateFixture(&fd);
                if (p.parent < 0) continue;
                b2RevoluteJointDef jd;
                jd.Initialize(bodies[p.parent], bodies[i],
                              b2Vec2((o.x + p.joint.x) * kM, (o.y + p.joint.y) * kM));
                jd.enableLimit = true;
                jd.lowerAngle = p.lower * kDeg2Rad;
                jd.upperAngle = p.upper * kDeg2Rad;
                world.CreateJoint(&jd);
            }
        }
    }
};

// Each iteration is one drop: the ragdolls fall, hit the ground and each other, and pile up.
// A fresh scene per drop keeps both sides on the same phases (a long run would compare two
// different piles).
constexpr int kStepsPerDrop = 150;

void Report(benchmark::State& state) {
    // Seconds per step (printed with an SI prefix, e.g. "12.3u").
    state.counters["time/step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kStepsPerDrop,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PlainBox2D(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<PlainScene>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        for (int i = 0; i < kStepsPerDrop; ++i) scene->world.Step(kDt, 8, 3);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    Report(state);
}

// ---------------- Through our layer ----------------

struct LayerScene {
    std::unique_ptr<World> world = std::make_unique<World>();
    explicit LayerScene(int ragdolls) {
        PhysicsWorld* pw = world->AddSystem<PhysicsWorld>();
        static_cast<b2World*>(pw->nativeWorld())->SetAllowSleeping(false);
        GameObject* ground = world->CreateObject("ground");
        ground->transform().SetPosition(Vec3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider2D>()->SetSize({40, 1});
        for (int r = 0; r < ragdolls; ++r) {
            Vec2 o = Origin(r, ragdolls);
            Rigidbody2D* bodies[12];
            for (int i = 0; i < 12; ++i) {
                const Part& p = kParts[i];
                GameObject* obj = world->CreateObject(p.name);
                obj->transform().SetPosition(Vec3(o.x + p.center.x, o.y + p.center.y, 0));
                bodies[i] = obj->AddComponent<Rigidbody2D>();
                bodies[i]->SetAngularDrag(0);
                if (p.circle)
                    obj->AddComponent<CircleCollider2D>()->SetRadius(p.size.x * 0.5f);
                else
                    obj->AddComponent<BoxCollider2D>()->SetSize(p.size);
                if (p.parent < 0) continue;
                auto* h = obj->AddComponent<HingeJoint2D>();
                h->SetConnectedBody(bodies[p.parent]);
                h->SetAnchor(o + p.joint - (o + p.center));
                h->SetLimits({p.lower, p.upper});
                h->SetUseLimits(true);
            }
        }
        world->Frame(0);
    }
};

void BM_OurLayer(benchmark::State& state) {
    Log::SetQuiet(true);
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<LayerScene>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        scene->world->RunFixedFrames(kStepsPerDrop);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    Report(state);
}

BENCHMARK(BM_PlainBox2D)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_OurLayer)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Keeps the time per iteration of every benchmark (the median when repeated, which this
// machine's neighbours make worthwhile), to print the ratios after the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    std::map<std::string, double> perIteration;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (auto& r : runs) {
            std::string name = r.run_name.function_name + "/" + r.run_name.args;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                perIteration[name] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration && r.iterations > 0 && r.repetitions <= 1)
                perIteration[name] = r.GetAdjustedRealTime();
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* n : {"1", "4"}) {
        auto plain = reporter.perIteration.find(std::string("BM_PlainBox2D/") + n);
        auto ours = reporter.perIteration.find(std::string("BM_OurLayer/") + n);
        if (plain == reporter.perIteration.end() || ours == reporter.perIteration.end()) continue;
        std::printf("ragdolls %s: plain %.1f us/step, our layer %.1f us/step, ratio %.2f\n", n,
                    plain->second / kStepsPerDrop, ours->second / kStepsPerDrop,
                    ours->second / plain->second);
    }
    benchmark::Shutdown();
    return 0;
}
