// The lava boundary and the bumper: who they throw, how fast, which way, and what it costs.
#include <gtest/gtest.h>

#include <memory>

#include "arena/bumper.h"
#include "fighter/char_hp.h"
#include "fighter/endgame.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "state/layers.h"

namespace {

// A weightless world with the game state and stand-ins for fighters: a root with its health and
// a torso body (no joints, so a velocity set on it stays as set), on a team's body layer.
class arena_hazards : public ::testing::Test {
  protected:
    // Each test gets a new world. Gravity is zero, so the velocity read after a touch comes from
    // the knock alone, and the closing frame of zero length advances no game time.
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        game::SetupLayers();
        eng::Physics2D::SetGravity({0, 0});
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        world->Frame(0);
    }

    struct StandIn {
        game::CharHP* hp;
        eng::GameObject* torso;
    };
    // The health sits on the root and the body on a child, so a hazard handed the torso has to
    // find its way to the fighter. Only the torso is moved to the given point while the root stays
    // at the origin, where the tests also put the hazard, so a throw direction taken from the root
    // would have no length.
    StandIn Fighter(eng::Vec2 at, int team = 0) {
        auto* root = world->CreateObject("Stickman");
        auto* hp = root->AddComponent<game::CharHP>();
        auto* torso = world->CreateObject("Corps", root);
        torso->SetLayer(game::layers::BodyLayer(team));
        torso->transform().SetPosition(at);
        auto* rb = torso->AddComponent<eng::Rigidbody2D>();
        rb->SetGravityScale(0);
        hp->corps = rb;
        return {hp, torso};
    }
    // The hazard gets no collider: the tests call its collision handler themselves, which fixes
    // the tick of each touch.
    template <class T>
    T* Hazard(eng::Vec2 at) {
        auto* o = world->CreateObject("Hazard");
        o->transform().SetPosition(at);
        return o->AddComponent<T>();
    }
    // Builds a touch by hand with a single contact at the part's own position. The normal defaults
    // to zero, which suits hazards that throw by position and not by contact normal.
    static eng::Collision2D Touch(eng::GameObject* part, eng::Vec2 normal = {}) {
        eng::Collision2D c;
        c.gameObject = part;
        c.transform = &part->transform();
        c.contacts.push_back({part->transform().position(), normal});
        return c;
    }
    eng::Vec2 Velocity(const StandIn& f) const { return f.hp->corps->velocity(); }
    void Step(int n = 1) { world->RunFixedFrames(n); }

    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;
};

struct LavaCase {
    const char* name;
    bool damage, healthBar, mapEditor;
    float damageMult;
    eng::Vec2 normal;    // of the contact, from the fighter towards the hazard
    float hpAfter;       // below 0: knocked out
    eng::Vec2 velocity;  // the torso's after the knock
};

class arena_lava : public arena_hazards, public ::testing::WithParamInterface<LavaCase> {};

// The touch only records a pending knock, and the next step carries it out and clears the flag. An
// ordinary hazard throws at 100 along the line from itself to the fighter, so (0.6, 0.8) becomes
// (60, 80). An editor tile throws at 200 against the contact normal, so (0, -1) becomes (0, 200).
// A hit costs 0.1 times damageMult from a health of 1, but with either the damage rule or the
// health bars off a single touch knocks the fighter out.
TEST_P(arena_lava, ATouchThrowsTheFighterAndHurtsItAsTheRulesSay) {
    const LavaCase& c = GetParam();
    gm->Damage = c.damage;
    gm->HealthBar = c.healthBar;
    gm->damageMult = c.damageMult;
    auto* lava = Hazard<game::endgame>({0, 0});
    lava->MapEditor = c.mapEditor;
    StandIn f = Fighter({3, 4});  // 5 units from the hazard, along (0.6, 0.8)
    Step();                       // starts: the hazard finds the game state
    lava->OnCollisionEnter2D(Touch(f.torso, c.normal));
    EXPECT_TRUE(lava->knockback);
    Step();
    EXPECT_FALSE(lava->knockback);
    // A knockout is checked as zero or less, because the exact amount below zero is not part of
    // the rule.
    if (c.hpAfter < 0) {
        EXPECT_LE(f.hp->Hp, 0) << c.name;
    } else {
        EXPECT_NEAR(f.hp->Hp, c.hpAfter, 1e-5) << c.name;
    }
    EXPECT_NEAR(Velocity(f).x, c.velocity.x, 1e-3) << c.name;
    EXPECT_NEAR(Velocity(f).y, c.velocity.y, 1e-3) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, arena_lava,
    ::testing::Values(LavaCase{"bars and damage", true, true, false, 1, {}, 0.9f, {60, 80}},
                      LavaCase{"double damage", true, true, false, 2, {}, 0.8f, {60, 80}},
                      LavaCase{"no damage rule", false, true, false, 1, {}, -1, {60, 80}},
                      LavaCase{"no health bars", true, false, false, 1, {}, -1, {60, 80}},
                      LavaCase{"editor tile", true, true, true, 1, {0, -1}, 0.9f, {0, 200}},
                      LavaCase{"editor tile, side", true, true, true, 1, {1, 0}, 0.9f, {-200, 0}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in these names, so "editor tile,
        // side" becomes "editor_tile__side".
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Three separate reasons to refuse a touch, taken in turn on one hazard. Each part ends with no
// knock pending, so the next refusal can have only one cause.
TEST_F(arena_hazards, LavaIgnoresNonBodyPartsWhenStoppedAndWhileAKnockIsPending) {
    gm->Damage = gm->HealthBar = true;
    gm->damageMult = 1;
    auto* lava = Hazard<game::endgame>({0, 0});
    StandIn a = Fighter({0, 5}), b = Fighter({0, -5}, 1);
    Step();

    auto* weapon = world->CreateObject("Sword");
    weapon->SetLayer(game::layers::WeaponLayer(0));
    lava->OnCollisionEnter2D(Touch(weapon));
    EXPECT_FALSE(lava->knockback) << "weapons are not thrown";

    lava->OnCollisionEnter2D(Touch(a.torso));
    // Both touches arrive before a step. If the second replaced the first, the health would be
    // lost by b and not by a.
    lava->OnCollisionEnter2D(Touch(b.torso));  // refused: a's knock is pending
    Step();
    EXPECT_NEAR(a.hp->Hp, 0.9f, 1e-5);
    EXPECT_EQ(b.hp->Hp, 1);

    // The earlier knock has been carried out by now, so Stop alone can turn this touch away.
    lava->Stop = true;
    lava->OnCollisionEnter2D(Touch(b.torso));
    Step();
    EXPECT_EQ(b.hp->Hp, 1) << "a disarmed hazard";
}

TEST_F(arena_hazards, AnEditorLavaTileKeepsTheNormalOfItsLastTouch) {
    gm->Damage = gm->HealthBar = true;
    gm->damageMult = 1;
    auto* lava = Hazard<game::endgame>({0, 0});
    lava->MapEditor = true;
    StandIn f = Fighter({0, 5});
    Step();
    lava->OnCollisionEnter2D(Touch(f.torso, {0, -1}));
    Step();
    // The contact list is empty here, so there is no first contact to read a normal from, and the
    // handler has to cope without one.
    eng::Collision2D noPoint;
    noPoint.gameObject = f.torso;
    lava->OnCollisionEnter2D(noPoint);
    Step();
    EXPECT_NEAR(Velocity(f).y, 200, 1e-3);
}

// Follows one bounce tick by tick: the touch starts the cooldown and swells the picture at once,
// the throw comes with the next step, and the picture shrinks until the cooldown ends. The throw
// has a speed of 200 whatever the distance, as the fighters 3 and 4 units away show.
TEST_F(arena_hazards, ABumperBouncesOneFighterPerHalfSecond) {
    auto* b = Hazard<game::bumper>({0, 0});
    auto* image = world->CreateObject("Image", b->gameObject());
    b->image = image;
    b->imageScale = 2;
    b->br = b;
    // The two stand on different axes, so each throw shows up in its own velocity component.
    StandIn first = Fighter({0, 3}), second = Fighter({-4, 0}, 1);
    Step();

    b->OnCollisionEnter2D(Touch(first.torso));
    EXPECT_TRUE(b->cooldown);
    EXPECT_FLOAT_EQ(image->transform().localScale().x, 3) << "the picture swells";
    EXPECT_FLOAT_EQ(image->transform().localScale().z, 7);
    Step();
    EXPECT_NEAR(Velocity(first).y, 200, 1e-3);
    EXPECT_NEAR(Velocity(first).x, 0, 1e-3);

    b->OnCollisionEnter2D(Touch(second.torso));  // within the half second
    Step();
    // An exact zero: the refused touch must leave no trace, neither now nor as a throw saved for
    // later.
    EXPECT_EQ(Velocity(second), eng::Vec2(0, 0));
    EXPECT_LT(image->transform().localScale().x, 3) << "and shrinks back";

    // With the two single steps above this makes 25 steps of 0.02 s, exactly the half second.
    Step(23);  // 0.5 s after the first touch
    EXPECT_FALSE(b->cooldown);
    EXPECT_FLOAT_EQ(image->transform().localScale().x, 2);
    EXPECT_FALSE(b->enabled()) << "at rest the animation is off";
    // The component is disabled at this moment, and a touch must still bounce the fighter on the
    // next step.
    b->OnCollisionEnter2D(Touch(second.torso));
    Step();
    EXPECT_NEAR(Velocity(second).x, -200, 1e-3);
    EXPECT_EQ(first.hp->Hp, 1) << "bumpers do not hurt";
}

}  // namespace
