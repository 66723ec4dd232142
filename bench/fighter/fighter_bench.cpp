// One physics tick of the test arena with 1 and 4 fighters, against Box2D stepping the same
// bodies, colliders and hinges directly (no engine objects, no fighter components). The ratio
// of the two is the price of the engine layer and the fighter's own work per tick.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fighter/fighter_blueprint.h"
#include "fighter/fighter_template.h"
#include "fighter/player_direction.h"
#include "fighter/test_arena.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "state/game_manager.h"
#include "state/layers.h"

namespace {

namespace bp = game::blueprint;
namespace ta = game::test_arena;

constexpr float kDt = 0.02f;
constexpr float kM = eng::PhysicsWorld::kMetersPerUnit;
// Fighters stand close enough to bump into each other, as in a fight.
float SpawnX(int i) {
    return -4.5f + 3.0f * static_cast<float>(i);
}
// Ticks run before timing, so the fighters stand rather than land.
constexpr int kWarmUp = 100;
// Every fighter walks two seconds one way, two seconds back, the neighbours in opposite ways.
float Aim(int tick, int fighter) {
    return ((tick / 100 + fighter) % 2) ? 1.0f : -1.0f;
}

// ---------------- The game: engine world, arena, fighters ----------------

struct Game {
    std::unique_ptr<eng::World> world;
    std::vector<game::PlayerDirection*> hubs;
};

std::unique_ptr<Game> MakeGame(int fighters) {
    static std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("fighter_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        eng::Preferences::Open(d);
        eng::SaveGame::Open(d);
        return d;
    }();
    auto g = std::make_unique<Game>();
    g->world = std::make_unique<eng::World>();
    eng::World& w = *g->world;
    w.AddSystem<eng::PhysicsWorld>();
    w.CreateObject("GameManager")->AddComponent<game::GameManager>();
    w.Frame(0);
    game::RegisterFighterTemplates(w);
    game::BuildTestArena(w);
    for (int i = 0; i < fighters; ++i) {
        auto* root = w.Instantiate(game::FighterTemplateName(i), eng::Vec3(SpawnX(i), 0, 0), 0);
        // Each on its own team, so that they collide with each other.
        for (auto* rb : root->GetComponentsInChildren<eng::Rigidbody2D>())
            rb->gameObject()->SetLayer(game::layers::BodyLayer(i));
        auto* hub = root->transform().Find(game::FighterHubName(i))->gameObject();
        g->hubs.push_back(hub->GetComponent<game::PlayerDirection>());
    }
    w.RunFixedFrames(kWarmUp);
    return g;
}

void BM_GameTick(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto g = MakeGame(n);
    int tick = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < g->hubs.size(); ++i)
            g->hubs[i]->direction = {Aim(tick, static_cast<int>(i)), 0};
        g->world->RunFixedFrames(1);
        ++tick;
    }
}

// ---------------- Raw Box2D: the same arena and ragdolls ----------------

b2Vec2 ToB2(eng::Vec2 v) {
    return {v.x * kM, v.y * kM};
}

void StaticBox(b2World& w, float left, float right, float top, float depth) {
    b2BodyDef def;
    def.position = ToB2({(left + right) / 2, top - depth / 2});
    b2Body* body = w.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox((right - left) / 2 * kM, depth / 2 * kM);
    body->CreateFixture(&shape, 0);
}

// The bodies that the raw loop drives, so that its ragdolls stand and walk as the fighters do and
// meet the ground with the same contacts (a collapsed heap would be a different load).
struct RawRagdoll {
    b2Body* chest = nullptr;
    b2Body* pelvis = nullptr;
    b2Body* feet[2] = {nullptr, nullptr};
};

bool OnGround(b2Body* foot) {
    for (b2ContactEdge* e = foot->GetContactList(); e; e = e->next)
        if (e->contact->IsTouching() && e->other->GetType() == b2_staticBody) return true;
    return false;
}

// The fighter's moves in their plainest form: the torso turned upright, the pelvis lifted while a
// foot is down, the chest carried along the aim.
void Drive(const RawRagdoll& r, float aimX) {
    for (b2Body* b : {r.chest, r.pelvis}) b->SetAngularVelocity(-0.87f * b->GetAngle() / kDt);
    if (OnGround(r.feet[0]) || OnGround(r.feet[1]))
        r.pelvis->SetLinearVelocity({r.pelvis->GetLinearVelocity().x, (bp::kPuissanceJump + 5.5f) * kM});
    if (aimX != 0) r.chest->SetLinearVelocity({aimX * bp::kSpeed * kM, 0});
}

RawRagdoll BuildRagdoll(b2World& w, eng::Vec2 at, int16 group) {
    std::array<b2Body*, bp::kPartCount> bodies{};
    for (int i = 0; i < bp::kPartCount; ++i) {
        const bp::PartDef& p = bp::kParts[static_cast<std::size_t>(i)];
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = ToB2(at + p.position);
        b2Body* body = w.CreateBody(&def);
        b2FixtureDef fd;
        b2PolygonShape box;
        b2CircleShape circle;
        if (p.shape == bp::Shape::Circle) {
            circle.m_radius = p.size.x / 2 * kM;
            fd.shape = &circle;
        } else {
            box.SetAsBox(p.size.x / 2 * kM, p.size.y / 2 * kM);
            fd.shape = &box;
        }
        fd.density = 1;
        fd.friction = bp::kFriction;
        fd.filter.groupIndex = group;  // a ragdoll's own parts do not collide
        body->CreateFixture(&fd);
        b2MassData md;
        body->GetMassData(&md);
        md.mass = p.mass;
        md.I = md.I * (p.mass / std::max(body->GetMass(), 1e-6f));
        body->SetMassData(&md);
        bodies[static_cast<std::size_t>(i)] = body;
    }
    for (int i = 0; i < bp::kPartCount; ++i) {
        const bp::PartDef& p = bp::kParts[static_cast<std::size_t>(i)];
        if (p.parent < 0) continue;
        b2RevoluteJointDef jd;
        // As the engine builds a hinge: the parent first, so the limits mean the same.
        jd.Initialize(bodies[static_cast<std::size_t>(p.parent)], bodies[static_cast<std::size_t>(i)],
                      ToB2(at + p.anchor));
        jd.enableLimit = p.useLimits;
        jd.lowerAngle = p.lower * eng::kDeg2Rad;
        jd.upperAngle = p.upper * eng::kDeg2Rad;
        jd.enableMotor = p.friction > 0;
        jd.maxMotorTorque = p.friction * kM * kM;
        w.CreateJoint(&jd);
    }
    RawRagdoll r;
    r.chest = bodies[bp::kChest];
    r.pelvis = bodies[bp::kPelvis];
    r.feet[0] = bodies[bp::kFoot1];
    r.feet[1] = bodies[bp::kFoot2];
    return r;
}

void BM_RawBox2DTick(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    b2World w(ToB2({0, -9.81f}));
    // The engine keeps a fighter awake (it is moved every tick): so must the comparison.
    w.SetAllowSleeping(false);
    StaticBox(w, -ta::kHalfWidth, ta::kPadLeft, 0, 2);
    StaticBox(w, ta::kPadLeft, ta::kPadRight, 0, 2);
    StaticBox(w, ta::kPadRight, ta::kHalfWidth, 0, 2);
    StaticBox(w, -ta::kHalfWidth - 2, -ta::kHalfWidth, ta::kWallHeight, ta::kWallHeight);
    StaticBox(w, ta::kHalfWidth, ta::kHalfWidth + 2, ta::kWallHeight, ta::kWallHeight);
    std::vector<RawRagdoll> ragdolls;
    for (int i = 0; i < n; ++i)
        ragdolls.push_back(BuildRagdoll(w, {SpawnX(i), 0}, static_cast<int16>(-(i + 1))));
    const int vel = eng::Physics2D::velocityIterations(), pos = eng::Physics2D::positionIterations();
    int tick = 0;
    auto step = [&] {
        for (std::size_t i = 0; i < ragdolls.size(); ++i)
            Drive(ragdolls[i], tick < kWarmUp ? 0.0f : Aim(tick - kWarmUp, static_cast<int>(i)));
        w.Step(kDt, vel, pos);
        ++tick;
    };
    for (int t = 0; t < kWarmUp; ++t) step();
    for (auto _ : state) step();
}

BENCHMARK(BM_GameTick)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBox2DTick)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// Keeps each benchmark's median time per iteration (or its single run's) so that main can print
// the ratios: the machine is shared, and a median of repetitions is steadier than one run.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> cpuTime;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (auto& r : runs) {
            if (r.error_occurred) continue;
            const std::string name = r.run_name.str();
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median") cpuTime[name] = r.GetAdjustedCPUTime();
            } else if (!cpuTime.count(name)) {
                cpuTime[name] = r.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetQuiet(true);
    // Five repetitions by default, reported as aggregates; flags given on the command line win.
    std::vector<char*> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=5", aggregates = "--benchmark_report_aggregates_only=true";
    args.insert(args.begin() + 1, {reps.data(), aggregates.data()});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* n : {"1", "4"}) {
        auto game = reporter.cpuTime.find(std::string("BM_GameTick/") + n);
        auto raw = reporter.cpuTime.find(std::string("BM_RawBox2DTick/") + n);
        if (game == reporter.cpuTime.end() || raw == reporter.cpuTime.end() || raw->second <= 0) continue;
        std::printf("%s fighter(s): game tick / raw Box2D step = %.2f (goal: under 1.3)\n", n,
                    game->second / raw->second);
    }
    benchmark::Shutdown();
    return 0;
}
