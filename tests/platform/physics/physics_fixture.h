// A small scene for physics tests: a World with a PhysicsWorld, helpers that build bodies,
// and a component that records every contact and trigger callback it receives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace physics_test {

using namespace eng;

// Gives each test a fresh World with a PhysicsWorld, helpers that build objects with colliders and
// bodies, and a component that turns contact and trigger callbacks into strings a test can count.
// SetUp puts the static physics settings back to known values before it creates the world, so a
// value set by one test does not carry into the next. After building objects a test calls Settle
// or Step, and only then looks at the outcome.
class ContactLog : public Behaviour<ContactLog> {
  public:
    std::vector<std::string> events;  // "enter:<other>", "stay:<other>", "exit:<other>", "tenter:..."
    std::vector<Collision2D> enters, stays;
    // Runs after the event is recorded, so the log entry exists even if the hook destroys the
    // other object.
    std::function<void(const Collision2D&)> onEnter;
    std::function<void(Collider2D&)> onTriggerEnter;

    int Count(const std::string& e) const {
        int n = 0;
        // Compares whole strings: "enter:ground" matches neither "tenter:ground" nor
        // "enter:ground2".
        for (auto& x : events) n += x == e;
        return n;
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        events.push_back("enter:" + c.gameObject->name());
        enters.push_back(c);
        if (onEnter) onEnter(c);
    }
    void OnCollisionStay2D(const Collision2D& c) override {
        events.push_back("stay:" + c.gameObject->name());
        stays.push_back(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        events.push_back("exit:" + c.gameObject->name());
    }
    void OnTriggerEnter2D(Collider2D& o) override {
        events.push_back("tenter:" + o.gameObject()->name());
        if (onTriggerEnter) onTriggerEnter(o);
    }
    void OnTriggerStay2D(Collider2D& o) override { events.push_back("tstay:" + o.gameObject()->name()); }
    void OnTriggerExit2D(Collider2D& o) override { events.push_back("texit:" + o.gameObject()->name()); }
};

class PhysicsFixture : public ::testing::Test {
  protected:
    std::unique_ptr<World> world;
    PhysicsWorld* physics = nullptr;

    void SetUp() override {
        Log::SetQuiet(true);
        Log::Clear();
        // Undoes any SetCollide call of an earlier test, since the layer matrix is static and
        // outlives the world.
        PhysicsLayers::SetAll(true);
        Physics2D::SetGravity({0, -9.81f});
        Physics2D::SetIterations(8, 3);
        Physics2D::queriesHitTriggers = true;
        Physics2D::queriesStartInColliders = true;
        world = std::make_unique<World>();
        // The world owns the system, so this pointer is valid only until TearDown resets the
        // world.
        physics = world->AddSystem<PhysicsWorld>();
    }
    void TearDown() override {
        world.reset();
        PhysicsLayers::SetAll(true);
        Physics2D::SetGravity({0, -9.81f});
    }

    // The parent is attached first, then pos goes through SetPosition rather than
    // SetLocalPosition.
    GameObject* Make(const std::string& name, Vec2 pos, int layer = 0, GameObject* parent = nullptr) {
        GameObject* o = world->CreateObject(name, parent);
        o->transform().SetPosition(Vec3(pos.x, pos.y, 0));
        o->SetLayer(layer);
        return o;
    }
    // A static box (no body).
    GameObject* Wall(const std::string& name, Vec2 center, Vec2 size, int layer = 0) {
        GameObject* o = Make(name, center, layer);
        o->AddComponent<BoxCollider2D>()->SetSize(size);
        return o;
    }
    // The body is added before the collider, unlike a Wall, which has none.
    GameObject* Box(const std::string& name, Vec2 pos, Vec2 size = {1, 1}, BodyType type = BodyType::Dynamic,
                    int layer = 0) {
        GameObject* o = Make(name, pos, layer);
        o->AddComponent<Rigidbody2D>()->SetBodyType(type);
        o->AddComponent<BoxCollider2D>()->SetSize(size);
        return o;
    }
    GameObject* Ball(const std::string& name, Vec2 pos, float radius = 0.5f, int layer = 0) {
        GameObject* o = Make(name, pos, layer);
        o->AddComponent<Rigidbody2D>();
        o->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return o;
    }
    // Gives null for an object without a body, such as one made by Wall.
    static Rigidbody2D* Body(GameObject* o) { return o->GetComponent<Rigidbody2D>(); }
    // Gives new objects their creation calls without stepping.
    void Settle() { world->Frame(0); }
    void Step(int n = 1) { world->RunFixedFrames(n); }
};

}  // namespace physics_test
