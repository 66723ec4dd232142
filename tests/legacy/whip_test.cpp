// The whip and the grapple hook: where the whip's tip is pulled and how it stays in hand, and
// what the hook anchors on, when it comes back and what a flick does while it is out.
#include "fighter/endgame.h"
#include "legacy/fouet.h"
#include "legacy/grappin.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "state/layers.h"

namespace legacy_test {
namespace {

using namespace game::legacy;
namespace layers = game::layers;

// Builds a contact that carries only the other object, for calling a collision handler directly.
// The remaining fields keep their defaults, so it suits handlers that look at the object alone.
eng::Collision2D Touch(eng::GameObject* o) {
    eng::Collision2D c;
    c.gameObject = o;
    return c;
}

// ---------------- fouet ----------------

class WhipTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-whip");
        whip = &Script<fouet>();
    }
    // Read afresh on each call, because the arm moves with its carrier from step to step.
    eng::Vec2 Arm() const { return whip->Bras->position(); }
    // The pulled point relative to the arm, so that the checks do not depend on where the fighter
    // stands.
    eng::Vec2 HeldOut() const { return eng::Vec2(whip->PositionCible) - Arm(); }
    fouet* whip = nullptr;
};

TEST_F(WhipTest, APlayersFullPushHoldsThePointFortyUnitsOutAndABotsOnlyAQuarterAsFar) {
    // The point is taken from the hand before the step moves it.
    const float tolerance = 0.5f;
    Step();
    Stick({1, 0});
    Step();
    EXPECT_NEAR(HeldOut().x, fouet::kReach, tolerance);
    // The stick is deliberately left unnormalised: its length of 0.5 has to scale the reach, which
    // gives 20 where a full push gives 40.
    Stick({0, 0.5f});
    Step();
    EXPECT_NEAR(HeldOut().y, fouet::kReach * 0.5f, tolerance) << "a half push, half as far";
    Stick({});
    // The player's stick is released first, so the point can only come from the bot's aim. A
    // quarter of the reach of 40 puts it 10 units out.
    BotAim({1, 0});
    Step();
    EXPECT_NEAR(HeldOut().x, fouet::kReach * kBotAimScale, tolerance);
    EXPECT_NEAR(HeldOut().y, 0, tolerance);
}

TEST_F(WhipTest, TheCubicPullThrowsTheTipOutWithoutRunningAwayAndItHangsNearTheHandAtRest) {
    // Whipped hard back and forth for seconds: the tip stays finite and within the arena.
    const eng::Vec2 swings[] = {{1, 0}, {-1, 0}, {0, 1}, {1, -1}, {-1, 1}};
    float farthest = 0;
    for (int round = 0; round < 4; ++round)
        for (eng::Vec2 d : swings) {
            // Normalising makes the diagonals a push of length 1 like the others; (1, -1) by
            // itself would be about 1.41 long. Four rounds of five directions at 25 ticks make 500
            // ticks of whipping.
            Stick(d.Normalized());
            for (int i = 0; i < 25; ++i) {
                Step();
                // Checked on every tick and before the maximum is taken. A distance that is not a
                // number compares false, so std::max would keep the old value and the bound on
                // farthest would pass unnoticed.
                ASSERT_TRUE(Finite(whip->rb->position()) && Finite(whip->rb->velocity()));
                farthest = std::max(farthest, (whip->rb->position() - Arm()).Length());
            }
        }
    EXPECT_GT(farthest, 15) << "the tip cracks far out";
    // The upper bound allows the tip to overshoot the pulled point by 15 units; the lower one
    // above makes sure that the whip was really thrown out.
    EXPECT_LT(farthest, fouet::kReach + 15);
    Stick({});
    // The tip gets 150 ticks without any push to lose its swing before its rest position and speed
    // are judged.
    Step(150);
    EXPECT_LT((whip->rb->position() - Arm()).Length(), 6) << "it settles below the hand";
    EXPECT_LT(whip->rb->velocity().Length(), 3);
}

TEST_F(WhipTest, AFlickDoesNothingAndTheIndicatorShowsTheReadyLookAlways) {
    PastFirstAttackDelay();
    Flick({1, 0});
    EXPECT_FALSE(whip->PowerhitReady);
    EXPECT_FALSE(whip->directionChosen);
    EXPECT_EQ(whip->ImageIsReady->color, colours::kDeepBlue);
    // The cooldown goes on falling past zero, so a value this low shows that the flick did not
    // start it again.
    EXPECT_LT(whip->Cooldown, -100) << "counted down, never set";
}

TEST_F(WhipTest, AWeaponContactBrakesTheTipAtOnceAndOnEachOfTheNextThreeTicks) {
    InTheAir();
    eng::GameObject* blade = world->CreateObject("Blade");
    blade->SetTag("arme");
    // The speed is set directly before the contact, so the first brake can be checked exactly: the
    // handler divides it at once, before any step.
    whip->rb->SetVelocity({30, 0});
    whip->OnCollisionEnter2D(Touch(blade));
    EXPECT_NEAR(whip->rb->velocity().x, 30 / fouet::kHitBrake, 1e-3f);
    EXPECT_EQ(whip->stopCounter, fouet::kBrakeTicks);
    Step(3);
    EXPECT_EQ(whip->stopCounter, 0);
    // Three further ticks must reduce the speed by at least another factor of 2.7, which is about
    // 1.39 a tick. The bound is loose because other forces act on the tip as well.
    EXPECT_LT(whip->rb->velocity().Length(), 30 / fouet::kHitBrake / 2.7f);
}

TEST_F(WhipTest, TheLineRunsFromTheTipThroughItsMidpointToTheHandEachFrame) {
    Stick({1, 0});
    Step(10);
    // The line is updated in the frame and not in the fixed step, so one frame has to pass before
    // its points are read. The tip and the arm are read after it, to match what was drawn.
    world->Frame(0.02f);
    const eng::Vec2 tip = whip->rb->position(), arm = Arm();
    auto at = [&](int i) { return eng::Vec2(whip->filDuYoyo->GetPosition(i)); };
    EXPECT_EQ(whip->nbFilCoin, 4);
    EXPECT_LT((at(0) - tip).Length(), 1e-3f);
    EXPECT_LT((at(1) - (tip + arm) * 0.5f).Length(), 1e-3f);
    // Four points are used for a line with one middle: the two inner ones coincide halfway between
    // the tip and the hand.
    EXPECT_EQ(at(1), at(2));
    EXPECT_LT((at(3) - arm).Length(), 1e-3f);
}

// ---------------- grappin ----------------

struct AnchorCase {
    // One object the hook may touch. The field what is also the source of the test's name, hazard
    // adds an endgame component to the object, and anchors is the expected answer.
    const char* what;
    const char* tag;
    int layer;
    bool hazard;
    bool anchors;
};

class HookAnchors : public ::testing::TestWithParam<AnchorCase> {};

// Anchors looks only at the object it is given, so a bare world is enough and no bench or fighter
// is needed.
TEST_P(HookAnchors, ByTagOrLayerNeverOnAHazard) {
    const AnchorCase c = GetParam();
    eng::World w;
    auto* o = w.CreateObject("Other");
    o->SetTag(c.tag);
    o->SetLayer(c.layer);
    if (c.hazard) o->AddComponent<game::endgame>();
    EXPECT_EQ(grappin::Anchors(*o), c.anchors) << c.what;
}

// Either a fitting tag or a fitting layer is enough, and a hazard overrules both. The ground on
// kEnd has the anchoring tag sol and is refused for its layer; the hazard wall sits on the
// ordinary map layer and is refused for its component.
const AnchorCase kAnchorCases[] = {
    {"wall", "mur", layers::kMap, false, true},
    {"bouncy surface", "rebond", layers::kMap, false, true},
    {"ground", "sol", layers::kMap, false, true},
    {"weapon", "arme", layers::kWeapon[1], false, true},
    {"blue-tagged", "blue", layers::kDefault, false, true},
    {"red-tagged", "red", layers::kDefault, false, true},
    {"team 0 body", "membre", layers::kBody[0], false, true},
    {"team 1 body", "tete", layers::kBody[1], false, true},
    {"hook surface", "Untagged", layers::kHook, false, true},
    {"team 2 body", "membre", layers::kBody[2], false, false},
    {"plain object", "Untagged", layers::kDefault, false, false},
    {"ground on the hazard layer", "sol", layers::kEnd, false, false},
    {"hazard wall", "mur", layers::kMap, true, false},
    {"hazard on the hook layer", "Untagged", layers::kHook, true, false},
};

// Test names may not hold spaces or hyphens, so both are removed: blue-tagged becomes bluetagged.
// The names have to stay different from each other after that.
INSTANTIATE_TEST_SUITE_P(Objects, HookAnchors, ::testing::ValuesIn(kAnchorCases), [](const auto& info) {
    std::string name = info.param.what;
    std::erase(name, ' ');
    std::erase(name, '-');
    return name;
});

class GrappleTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-grapple");
        hook = &Script<grappin>();
        PastFirstAttackDelay();
    }
    // Flicks and requires that the hook left the hand. As in any helper, a failed assertion
    // returns only from here and the test itself goes on.
    void Launch(eng::Vec2 d = {1, 0.3f}) {
        Flick(d);
        ASSERT_FALSE(hook->isGrab);
        // Set at the launch and counted down in the same tick.
        ASSERT_EQ(hook->timeGrab, grappin::kFlightTicks - 1);
    }
    // Makes an object to hand to the collision handler. Only its tag and layer matter, as the
    // tests do not wait for the hook to run into it.
    eng::GameObject* Thing(const char* tag, int layer) {
        auto* o = world->CreateObject("Thing");
        o->SetTag(tag);
        o->SetLayer(layer);
        return o;
    }
    // Weightless, with a hook launched so gently that it meets nothing in its 60 ticks.
    void SlowShot() {
        // Has to come before the launch, since the lowered shoot only matters for the shot that
        // follows.
        Weightless();
        hook->shoot = 0.5f;
    }
    grappin* hook = nullptr;
};

TEST_F(GrappleTest, ALaunchShowsTheFlyingHookAndTheRopeAndItComesBackAfter60TicksOnNothing) {
    SlowShot();
    Launch({0, 1});
    EXPECT_TRUE(hook->filDuGrappin->enabled());
    EXPECT_FALSE(hook->GrabStatic->GetComponent<eng::SpriteRenderer>()->enabled());
    EXPECT_TRUE(hook->GetComponent<eng::Collider2D>()->enabled());
    EXPECT_GT(hook->rb->velocity().y, 4);
    // The 60th tick counting the launch's own.
    Step(grappin::kFlightTicks - 2);
    // The launch used up the first flight tick and the 58 steps before this check bring the count
    // to 59, so the hook must still be out. The next step is the 60th.
    EXPECT_FALSE(hook->isGrab);
    Step();
    EXPECT_TRUE(hook->isGrab);
    EXPECT_FALSE(hook->filDuGrappin->enabled());
    EXPECT_TRUE(hook->GrabStatic->GetComponent<eng::SpriteRenderer>()->enabled());
    EXPECT_FALSE(hook->GetComponent<eng::Collider2D>()->enabled());
    EXPECT_EQ(hook->gameObject()->layer(), layers::kAbility[0]) << "on its side's power layer from then on";
}

// A surface's tag and the number of ticks until an anchored hook starts back.
struct ReturnCase {
    const char* tag;
    int returnsAfter;
};

class GrappleReturn : public GrappleTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(GrappleReturn, AnAnchoredHookStartsBackAfter30TicksOr10OnAWeaponOncePerLaunch) {
    Launch();
    Step();
    // Both tags are tried on the same map layer, so the shorter wait for arme comes from the tag
    // and not from a weapon layer.
    hook->OnCollisionEnter2D(Touch(Thing(GetParam().tag, layers::kMap)));
    ASSERT_TRUE(hook->Contact);
    EXPECT_EQ(hook->timeGrab, -2) << "the flight timer is off";
    EXPECT_EQ(hook->timeReturnGrab, GetParam().returnsAfter);
    EXPECT_EQ(hook->rb->gravityScale(), 0);
    EXPECT_FLOAT_EQ(hook->rb->mass(), grappin::kAnchoredMass);
    // A second anchor while anchored changes nothing.
    hook->OnCollisionEnter2D(Touch(Thing("arme", layers::kWeapon[1])));
    // The wall row is the one that proves this: its count must stay at 30 although the second
    // contact is a weapon, which would have set 10.
    EXPECT_EQ(hook->timeReturnGrab, GetParam().returnsAfter);
    // Held far from the arm so that it does not come back early.
    for (int i = 1; i < GetParam().returnsAfter; ++i) {
        // Put back before each step, because the pull would otherwise bring the hook close to the
        // arm and end the grab. The loop makes one step fewer than the wait, nine for a weapon,
        // and the step after it is the tenth.
        hook->rb->SetPosition(hook->bras->position() + eng::Vec2{12, 0});
        Step();
        ASSERT_FALSE(hook->BGrabReturn) << i;
    }
    Step();
    EXPECT_TRUE(hook->BGrabReturn);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, GrappleReturn,
                         ::testing::Values(ReturnCase{"mur", grappin::kReturnAfter},
                                           ReturnCase{"arme", grappin::kReturnAfterWeapon}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(GrappleTest, AnUntaggedObjectOrAHazardSendsTheHookBackAtOnce) {
    // The first object has neither a fitting tag nor a fitting layer. The second has the anchoring
    // tag sol but lies on the hazard layer, so the tag alone must not hold the hook.
    for (eng::GameObject* o : {Thing("Untagged", layers::kDefault), Thing("sol", layers::kEnd)}) {
        Launch();
        hook->OnCollisionEnter2D(Touch(o));
        EXPECT_FALSE(hook->Contact) << o->tag();
        EXPECT_TRUE(hook->isGrab) << o->tag();
        // A few ticks pass between the recovery and the next launch, so that the second object
        // meets a hook that has settled in the hand.
        Step(3);
    }
    // A hook surface that is untagged anchors first and is then let go.
    Launch();
    hook->OnCollisionEnter2D(Touch(Thing("Untagged", layers::kHook)));
    EXPECT_TRUE(hook->isGrab);
    EXPECT_FALSE(hook->Contact);
}

TEST_F(GrappleTest, AFlickWhileTheHookIsOutLaunchesNoSecondHookAndTheNextRecoveryDiscardsIt) {
    SlowShot();
    Launch({0, 1});
    // Five ticks into the flight the hook is certainly still out, as the slow shot meets nothing
    // and 60 ticks are allowed.
    Step(5);
    const int flying = hook->timeGrab;
    Flick({-1, 0});
    // The count falls by four across the flick, one for each tick it takes. A new launch would
    // have set the count back to its start.
    EXPECT_EQ(hook->timeGrab, flying - 4) << "no new launch";
    EXPECT_TRUE(hook->directionChosen) << "pending";
    while (!hook->isGrab) Step();
    // The flick stays pending until the hook is back and is dropped at that moment. Were it kept,
    // the hook would fly off again within the ticks that follow.
    EXPECT_FALSE(hook->directionChosen);
    Step(5);
    EXPECT_TRUE(hook->isGrab) << "nothing launched after the recovery";
}

TEST_F(GrappleTest, AnAnchoredHookHaulsTheArmAndIsBackInHandOnceClose) {
    InTheAir();
    Launch({1, 0});
    Step();
    // Anchored on a wall eight units to the right of the arm.
    hook->rb->SetPosition(hook->bras->position() + eng::Vec2{8, 0});
    hook->OnCollisionEnter2D(Touch(Thing("mur", layers::kMap)));
    EXPECT_EQ(hook->gameObject()->layer(), layers::kWeapon[0]) << "on its weapon layer while anchored";
    // The start is taken after anchoring, so the distance measured below comes from the haul and
    // not from the launch.
    const float startX = Position(carrier, bp::kChest).x;
    int ticks = 0;
    // The limit of 300 ticks makes a hook that never returns fail the check below instead of
    // looping for ever.
    while (!hook->isGrab && ticks < 300) {
        Step();
        ++ticks;
    }
    EXPECT_TRUE(hook->isGrab);
    // The hook is to the right of the arm, so a haul toward it must increase x. Two of the eight
    // units are enough to tell it from a small drift.
    EXPECT_GT(Position(carrier, bp::kChest).x - startX, 2) << "hauled toward the hook";
    EXPECT_FALSE(hook->Contact);
}

}  // namespace
}  // namespace legacy_test
