// A headless match of four level-3 bots with swords that cannot hurt each other (damage 0,
// health bars on), on a round of built-in arenas, run as the batch mode runs it (the drawing,
// sound and interface systems with their null devices): how many simulated seconds a wall
// second buys, and what a tick costs against Box2D stepping the same bodies alone, in the same
// process. For the second figure the match's Box2D world is copied every half second (bodies
// with their velocities, sleep flags and masses, fixtures, joints, frozen axes and the layer
// filter, nothing of the game) and the copy is stepped as many ticks as the match goes on; making
// the copy is not timed. What the copy does not take over: the touching pairs (found again in its
// first step), the time bodies have been still, and the game's own forces (its fighters go limp
// for the half second). The figures are given in wall time and in the processor time of the
// thread, which holds when other work shares the machine.
//
// Each arena is played again with the bots holding ranged weapons, once per group (the gun, the
// bomb, the potion, the guitar, the scepter and the harp; the bow, the crossbow, the sniper, the
// bazooka and the arm cannon; the grapple, the boomerang, the blades, the shuriken, the iron hand
// and the lantern; the portal gun, the paintbrush, the cards and the magnet), four at a time,
// each arena moving them on by one slot: what their tick costs against the swords'.
#include <box2d/box2d.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "arena/duel_scene.h"
#include "fighter/char_hp.h"
#include "fighter/fighter_template.h"
#include "platform/audio/mixer.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/render_device.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "platform/window/presentation.h"
#include "state/game_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kDt = 0.02f;
constexpr int kArenaScene = 1;
constexpr int kCopyEvery = 25;
// Arenas of every kind (flat, tiered, hazards, trains, wind), a minute of play each.
constexpr int kArenas[] = {3, 0, 5, 16, 32, 8, 12, 25, 38, 40};
constexpr int kTicksPerArena = 60 * 50;
struct WeaponGroup {
    const char* name;
    std::vector<int> weapons;
};
const WeaponGroup kRangedGroups[] = {
    {"the gun, bomb, potion, guitar, scepter and harp", {4, 15, 35, 13, 5, 37}},
    {"the bow, crossbow, sniper, bazooka and arm cannon", {7, 36, 21, 26, 32}},
    {"the grapple, boomerang, blades, shuriken, iron hand and lantern", {3, 8, 40, 28, 29, 39}},
    {"the portal gun, paintbrush, cards and magnet", {16, 30, 33, 41}},
};

// Seconds of processor time this thread has run: on a machine shared with other work, the
// figure that wall time only gives when the machine is quiet.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The layer of a fixture's collider, kept in the copy's user data.
int LayerOf(b2Fixture* f) {
    auto* c = reinterpret_cast<eng::Collider2D*>(f->GetUserData().pointer);
    return c ? c->gameObject()->layer() : 0;
}

class LayerFilter : public b2ContactFilter {
  public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (!b2ContactFilter::ShouldCollide(a, b)) return false;
        return eng::PhysicsLayers::Collide(static_cast<int>(a->GetUserData().pointer),
                                           static_cast<int>(b->GetUserData().pointer));
    }
};

void CopyFixture(b2Fixture* f, b2Body* to) {
    b2FixtureDef fd;
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    b2ChainShape chain;
    const b2Shape* shape = f->GetShape();
    switch (shape->GetType()) {
        case b2Shape::e_circle:
            circle = *static_cast<const b2CircleShape*>(shape);
            fd.shape = &circle;
            break;
        case b2Shape::e_polygon:
            polygon = *static_cast<const b2PolygonShape*>(shape);
            fd.shape = &polygon;
            break;
        case b2Shape::e_edge:
            edge = *static_cast<const b2EdgeShape*>(shape);
            fd.shape = &edge;
            break;
        case b2Shape::e_chain: {
            const auto* c = static_cast<const b2ChainShape*>(shape);
            chain.CreateChain(c->m_vertices, c->m_count, c->m_prevVertex, c->m_nextVertex);
            fd.shape = &chain;
            break;
        }
        default:
            return;
    }
    fd.density = f->GetDensity();
    fd.friction = f->GetFriction();
    fd.restitution = f->GetRestitution();
    fd.isSensor = f->IsSensor();
    fd.filter = f->GetFilterData();
    fd.userData.pointer = static_cast<std::uintptr_t>(LayerOf(f));
    to->CreateFixture(&fd);
}

void CopyJoint(b2Joint* j, const std::map<b2Body*, b2Body*>& map, b2World& to) {
    b2Body* a = map.at(j->GetBodyA());
    b2Body* b = map.at(j->GetBodyB());
    switch (j->GetType()) {
        case e_revoluteJoint: {
            const auto* r = static_cast<b2RevoluteJoint*>(j);
            b2RevoluteJointDef d;
            d.bodyA = a;
            d.bodyB = b;
            d.localAnchorA = r->GetLocalAnchorA();
            d.localAnchorB = r->GetLocalAnchorB();
            d.referenceAngle = r->GetReferenceAngle();
            d.enableLimit = r->IsLimitEnabled();
            d.lowerAngle = r->GetLowerLimit();
            d.upperAngle = r->GetUpperLimit();
            d.enableMotor = r->IsMotorEnabled();
            d.motorSpeed = r->GetMotorSpeed();
            d.maxMotorTorque = r->GetMaxMotorTorque();
            d.collideConnected = r->GetCollideConnected();
            to.CreateJoint(&d);
            break;
        }
        case e_weldJoint: {
            const auto* w = static_cast<b2WeldJoint*>(j);
            b2WeldJointDef d;
            d.bodyA = a;
            d.bodyB = b;
            d.localAnchorA = w->GetLocalAnchorA();
            d.localAnchorB = w->GetLocalAnchorB();
            d.referenceAngle = w->GetReferenceAngle();
            d.stiffness = w->GetStiffness();
            d.damping = w->GetDamping();
            d.collideConnected = w->GetCollideConnected();
            to.CreateJoint(&d);
            break;
        }
        case e_distanceJoint: {
            const auto* s = static_cast<b2DistanceJoint*>(j);
            b2DistanceJointDef d;
            d.bodyA = a;
            d.bodyB = b;
            d.localAnchorA = s->GetLocalAnchorA();
            d.localAnchorB = s->GetLocalAnchorB();
            d.length = s->GetLength();
            d.minLength = s->GetMinLength();
            d.maxLength = s->GetMaxLength();
            d.stiffness = s->GetStiffness();
            d.damping = s->GetDamping();
            d.collideConnected = s->GetCollideConnected();
            to.CreateJoint(&d);
            break;
        }
        case e_wheelJoint: {  // a frozen position axis
            const auto* w = static_cast<b2WheelJoint*>(j);
            b2WheelJointDef d;
            d.bodyA = a;
            d.bodyB = b;
            d.localAnchorA = w->GetLocalAnchorA();
            d.localAnchorB = w->GetLocalAnchorB();
            d.localAxisA = w->GetLocalAxisA();
            d.enableLimit = w->IsLimitEnabled();
            d.lowerTranslation = w->GetLowerLimit();
            d.upperTranslation = w->GetUpperLimit();
            d.enableMotor = w->IsMotorEnabled();
            d.motorSpeed = w->GetMotorSpeed();
            d.maxMotorTorque = w->GetMaxMotorTorque();
            d.stiffness = w->GetStiffness();
            d.damping = w->GetDamping();
            d.collideConnected = w->GetCollideConnected();
            to.CreateJoint(&d);
            break;
        }
        default:
            break;
    }
}

std::unique_ptr<b2World> CopyWorld(b2World& from, LayerFilter& filter) {
    auto to = std::make_unique<b2World>(from.GetGravity());
    to->SetAllowSleeping(from.GetAllowSleeping());
    to->SetContactFilter(&filter);
    std::map<b2Body*, b2Body*> map;
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        def.gravityScale = b->GetGravityScale();
        def.bullet = b->IsBullet();
        def.fixedRotation = b->IsFixedRotation();
        def.awake = b->IsAwake();
        def.enabled = b->IsEnabled();
        def.allowSleep = b->IsSleepingAllowed();
        b2Body* copy = to->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) CopyFixture(f, copy);
        if (b->GetType() == b2_dynamicBody) {
            b2MassData md;
            b->GetMassData(&md);
            copy->SetMassData(&md);
        }
        map[b] = copy;
    }
    for (b2Joint* j = from.GetJointList(); j; j = j->GetNext()) CopyJoint(j, map, *to);
    return to;
}

// Fighters still standing (health above zero).
int Standing(eng::World& w) {
    int n = 0;
    for (int slot = 0; slot < game::kFighterSlots; ++slot)
        if (eng::GameObject* root = w.Find(game::FighterTemplateName(slot)))
            if (const auto* hp = root->GetComponent<game::CharHP>(); hp && hp->Hp > 0) ++n;
    return n;
}

struct Pass {
    int arenas = 0, standing = 0;
    long ticks = 0, rawTicks = 0;
    double fullSeconds = 0, rawSeconds = 0;
    double fullCpu = 0, rawCpu = 0;  // processor time

    double Tick() const { return fullSeconds / static_cast<double>(ticks); }
    double RawTick() const { return rawSeconds / static_cast<double>(rawTicks); }
    double CpuTick() const { return fullCpu / static_cast<double>(ticks); }
    double RawCpuTick() const { return rawCpu / static_cast<double>(rawTicks); }
};

// A minute on the arena of number `map`, the four slots holding `weapons`, added to p.
void PlayArena(eng::World& world, game::GameManager& gm, int map, const std::array<int, 4>& weapons, Pass& p,
               LayerFilter& filter) {
    gm.map = map;
    gm.weaponB = weapons[0];
    gm.weaponR = weapons[1];
    gm.weaponG = weapons[2];
    gm.weaponP = weapons[3];
    world.LoadSceneImmediate(kArenaScene);
    world.Frame(0);
    for (int t = 0; t < kTicksPerArena; t += kCopyEvery) {
        auto* native = static_cast<b2World*>(eng::PhysicsWorld::Of(world)->nativeWorld());
        auto raw = CopyWorld(*native, filter);
        const int vel = eng::Physics2D::velocityIterations(), pos = eng::Physics2D::positionIterations();
        const int n = std::min(kCopyEvery, kTicksPerArena - t);
        // Both sides are timed a block of ticks at a time, so that reading the clocks (a system
        // call for the thread's processor time) weighs the same on each.
        const auto r0 = Clock::now();
        const double rc0 = ThreadSeconds();
        for (int k = 0; k < n; ++k) raw->Step(kDt, vel, pos);
        p.rawTicks += n;
        p.rawCpu += ThreadSeconds() - rc0;
        p.rawSeconds += std::chrono::duration<double>(Clock::now() - r0).count();
        const auto t0 = Clock::now();
        const double c0 = ThreadSeconds();
        for (int k = 0; k < n; ++k) world.Frame(kDt);
        p.fullCpu += ThreadSeconds() - c0;
        p.fullSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        p.ticks += n;
    }
    ++p.arenas;
    p.standing += Standing(world);
}

// The figures of a pass; the goals are the swords'.
void Report(const char* who, const Pass& p, bool goals) {
    const double simulated = static_cast<double>(p.ticks) * kDt;
    std::printf(
        "4 live bots with %s, headless: %d arenas, %d of %d fighters standing at the ends, %.0f simulated s "
        "in "
        "%.2f wall s\n",
        who, p.arenas, p.standing, 4 * p.arenas, simulated, p.fullSeconds);
    std::printf("simulated seconds per wall second: %.0f%s\n", simulated / p.fullSeconds,
                goals ? " (goal at least 300)" : "");
    std::printf("tick: %.1f us; Box2D alone on the same bodies: %.1f us; ratio %.2f%s\n", 1e6 * p.Tick(),
                1e6 * p.RawTick(), p.Tick() / p.RawTick(), goals ? " (goal at most 1.2)" : "");
    std::printf(
        "in processor time: tick %.1f us, Box2D alone %.1f us, ratio %.2f; %.0f simulated s a second\n",
        1e6 * p.CpuTick(), 1e6 * p.RawCpuTick(), p.CpuTick() / p.RawCpuTick(), kDt / p.CpuTick());
}

}  // namespace

int main() {
    eng::Log::SetQuiet(true);
    const auto dir = std::filesystem::temp_directory_path() / ("match_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    eng::Preferences::Open(dir);
    eng::SaveGame::Open(dir);
    eng::Random::Seed(7);

    eng::World world;
    eng::InstallPresentationSystems(world, std::make_unique<eng::NullRenderDevice>(),
                                    std::make_unique<eng::NullMixer>());
    world.RegisterScene(kArenaScene, "duel", game::BuildDuelScene);
    world.CreateObject("GameManager")->AddComponent<game::GameManager>();
    world.Frame(0);
    game::GameManager* gm = game::GameManager::instance.get();
    gm->Mode = 1;
    gm->TypePl = {3, 3, 3, 3};
    gm->TeamPl = {0, 1, 2, 3};
    gm->HealthBar = true;
    gm->damageMult = 0;

    // Each arena is played with swords, then with each group of ranged weapons, in turn, so that
    // all figures see the same arenas and the same load of the machine.
    Pass swords;
    std::vector<Pass> ranged(std::size(kRangedGroups));
    LayerFilter filter;
    for (std::size_t a = 0; a < std::size(kArenas); ++a) {
        PlayArena(world, *gm, kArenas[a], {1, 1, 1, 1}, swords, filter);
        for (std::size_t g = 0; g < ranged.size(); ++g) {
            const std::vector<int>& group = kRangedGroups[g].weapons;
            std::array<int, 4> w{};
            for (std::size_t slot = 0; slot < w.size(); ++slot) w[slot] = group[(a + slot) % group.size()];
            PlayArena(world, *gm, kArenas[a], w, ranged[g], filter);
        }
    }
    Report("swords", swords, true);
    for (std::size_t g = 0; g < ranged.size(); ++g) {
        Report(kRangedGroups[g].name, ranged[g], false);
        std::printf("tick of %s against the swords': %.2f\n", kRangedGroups[g].name,
                    ranged[g].Tick() / swords.Tick());
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return 0;
}
