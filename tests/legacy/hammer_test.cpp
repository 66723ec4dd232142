// The jet hammer and the pickaxe: their powers' timelines and the edge cases that matter.
#include "legacy/hammer.h"

#include "fighter/char_hp.h"
#include "legacy/pioche.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/timers.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// ---------------- Hammer ----------------

class HammerTest : public LegacyBench {
  protected:
    // The pending recupstate call is cancelled once the first-attack delay is over, so it cannot
    // fall due in the middle of a test and disturb the values being measured.
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-hammer");
        hammer = &Script<Hammer>();
        PastFirstAttackDelay();
        hammer->CancelInvoke("recupstate");
    }
    eng::BoxCollider2D* Handle() { return hammer->manche->GetComponent<eng::BoxCollider2D>(); }
    Hammer* hammer = nullptr;
};

// Flick holds the stick for three ticks and spends a fourth letting go. The power fires on that
// last tick, so the counters checked right after it still have their full starting values.
TEST_F(HammerTest, AFullGaugeLaunchesTheFighterAndRunsTheJetUntilTheGaugeEmpties) {
    Step(30);
    ASSERT_EQ(carrier.pd->DirectionHaut, 1) << "standing";
    const float before = hammer->corps->velocity().x;
    Flick({1, 0});
    ASSERT_EQ(hammer->RecupHit, Hammer::kJetTicks);
    EXPECT_EQ(hammer->effectDur, Hammer::kEffectTicks);
    EXPECT_TRUE(hammer->Gaz->activeSelf());
    EXPECT_EQ(hammer->SwordCharge->startColor, Hammer::kJetColour);
    EXPECT_EQ(Handle()->size(), Hammer::kHandleStrike);
    EXPECT_TRUE(hammer->corps->freezeRotation() && hammer->corps_sec->freezeRotation());
    int driven = 0;
    // The kJetTicks bound makes a jet that never shuts off fail the count below instead of hanging
    // the test.
    while (hammer->Gaz->activeSelf() && driven < Hammer::kJetTicks) {
        // Propulsion climbs toward kGaugeEmpty as the jet burns, so a rise from one tick to the
        // next marks a driven tick. The tick on which Gaz goes dark is left out of the count.
        const float gauge = hammer->Propulsion;
        Step();
        if (driven == 0) {
            EXPECT_GT(hammer->corps->velocity().x - before, 8) << "launched along the flick";
        }
        if (hammer->Propulsion > gauge && hammer->Gaz->activeSelf()) ++driven;
    }
    // 3.4 / 0.07 rounded up: 49 ticks of jet, then the gauge is empty.
    EXPECT_EQ(driven, 49);
    EXPECT_TRUE(hammer->zeroAtteintGaz);
    EXPECT_FLOAT_EQ(hammer->Propulsion, Hammer::kGaugeEmpty);
    // For the rest of the jet the empty value runs through the jet again and is set back.
    Step();
    EXPECT_NEAR(hammer->Propulsion, Hammer::kDrainStep, 1e-6f);
    // Powerhit is zero on this tick, so the step past empty brings no push with it.
    EXPECT_EQ(hammer->Powerhit, eng::Vec2{});
    Step();
    EXPECT_FLOAT_EQ(hammer->Propulsion, Hammer::kGaugeEmpty);
    while (hammer->effectDur > 0) Step();
    EXPECT_EQ(Handle()->size(), Hammer::kHandleRest) << "the striking area lasts exactly 60 ticks";
    EXPECT_EQ(hammer->corps->constraints(), eng::FreezeNone);
    EXPECT_EQ(hammer->corps_sec->constraints(), eng::FreezeNone);
}

// This uses the plain bench because it needs a still carrier aimed through its hub, not the
// stick-driven fighter that HammerTest opens. Both cases share one scene, so the loop has to put
// back whatever the previous case used up.
TEST_F(LegacyBench, HammerInTheAirLaunchesOnlyAFallingFighter) {
    // A bot's aim, the body held still by an arm stun, weightless and high up: only the power
    // changes the momentum of the fighter and its hammer.
    Open("legacy-hammer", kStill);
    auto& hammer = Script<Hammer>();
    hammer.CancelInvoke("recupstate");
    PastFirstAttackDelay();
    Weightless();

    struct Case {
        const char* what;
        float vy;
        bool launched;
    };
    for (const Case c : {Case{"rising", 3, false}, Case{"falling", -3, true}}) {
        SCOPED_TRACE(c.what);
        // Every rigid body moves by the same offset and gets the same velocity, so the ragdoll's
        // joints are not stretched and add no motion of their own.
        for (auto* rb : carrier.root->GetComponentsInChildren<eng::Rigidbody2D>()) {
            rb->SetPosition(rb->position() + eng::Vec2{0, 12});
            rb->SetVelocity({0, c.vy});
            rb->SetAngularVelocity(0);
        }
        hammer.Propulsion = Hammer::kGaugeFull;
        // The feet let go of the ground long enough ago that the ground timer has run out.
        Step();
        carrier.pd->ColTime = 0;
        // The huge stun outlasts both cases, so the arm cannot swing the hammer during the
        // measurement.
        carrier.pd->stunBras = 1e9f;
        BotAim({1, 0});
        Step(3);
        ASSERT_EQ(carrier.pd->DirectionHaut, 0) << "off the ground";
        // Clearing the aim plays the part of letting go of the stick; the power then fires in the
        // next Step. Momentum and fall speed are read between the two, just before the launch.
        BotAim({});
        // Summing over all the bodies cancels the forces they exert on one another through joints,
        // leaving only the push from outside.
        const eng::Vec2 before = CarrierMomentum();
        const float vy = hammer.corps->velocity().y;
        Step();
        ASSERT_EQ(hammer.RecupHit, Hammer::kJetTicks) << "the jet runs either way";
        const eng::Vec2 gain = CarrierMomentum() - before;
        // A falling fighter gains the launch along Powerhit plus a term from its fall speed: at vy
        // = -3 that term is -3 * kFallBrake. A rising one gains nothing, although its jet runs.
        const eng::Vec2 expected =
            c.launched ? hammer.Powerhit * Hammer::kLaunch + eng::Vec2{0, vy * Hammer::kFallBrake}
                       : eng::Vec2{};
        EXPECT_NEAR(gain.x, expected.x, 1);
        EXPECT_NEAR(gain.y, expected.y, 1);
        while (hammer.effectDur > 0 || hammer.RecupHit > 0) Step();
    }
}

TEST_F(HammerTest, AStrikeCarriesTheStruckFighterOnceOnTheNextTick) {
    eng::GameObject* loose = world->CreateObject("Loose blade");
    loose->SetTag("arme");
    // This blade hangs under the target's root like a held one but carries a teleportable
    // component, so being a child of a fighter is not enough for a strike to carry him.
    eng::GameObject* thrown = world->CreateObject("Thrown blade", target.root);
    thrown->SetTag("arme");
    thrown->AddComponent<game::teleportable>();
    eng::GameObject* sword = target.root->transform().Find("Sword")
                                 ? target.root->transform().Find("Sword")->gameObject()
                                 : nullptr;
    // A tagged collider takes precedence over the child named Sword, and the thrown blade is
    // skipped so that it cannot pass for the held weapon.
    for (auto* c : target.root->GetComponentsInChildren<eng::Collider2D>())
        if (c->gameObject()->CompareTag("arme") && c->gameObject() != thrown) sword = c->gameObject();
    ASSERT_NE(sword, nullptr);
    struct Case {
        const char* what;
        eng::GameObject* touched;
        bool carried;
        bool body;
    };
    const Case cases[] = {
        {"a fighter's body", target.Part(bp::kChest), true, true},
        {"a fighter's held weapon", sword, true, false},
        {"a thrown weapon", thrown, false, false},
        {"a weapon of nobody", loose, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hammer->effectDur = 30;
        eng::Collision2D touch;
        touch.gameObject = c.touched;
        // The callback is called directly with a touch that holds only the struck object, so each
        // case is exact and needs no real contact.
        hammer->OnCollisionEnter2D(touch);
        EXPECT_EQ(hammer->frappe, c.carried);
        if (!c.carried) {
            Step();
            continue;
        }
        EXPECT_EQ(hammer->corpAutre, target.hp);
        EXPECT_EQ(hammer->type, c.body);
        // These positions are read before the Step because the carry moves the bodies they come
        // from.
        const eng::Vec2 e = target.hp->corps->position();
        const eng::Vec2 n = (e - hammer->corps->position()).Normalized();
        const eng::Vec2 h = hammer->rbSword->position() - hammer->manche->position();
        const eng::Vec2 u = hammer->veloce.Normalized();
        // With n = (1, 0), h = (0, 1) and u = (1, 0), a body is sent to e + (2, 1) and a weapon's
        // holder to e + (5.5, 0.5).
        const eng::Vec2 to = c.body ? e + n + h + u : e + n * 0.5f + h * 0.5f + u * 5;
        Step();
        EXPECT_FALSE(hammer->frappe);
        // Carried toward the point (its joints to the rest of the ragdoll hold it back a little).
        const eng::Vec2 way = to - e, went = target.hp->corps->position() - e;
        // This is the share of the way covered: for way = (2, 1) and went = (1, 0.5) it is 2.5 / 5
        // = 0.5.
        EXPECT_GT(eng::Vec2::Dot(went, way) / way.SqrLength(), 0.15f);
        const eng::Vec2 after = target.hp->corps->position();
        Step();
        EXPECT_LT((target.hp->corps->position() - after).Length(), 0.5f)
            << "no second carry without a new touch";
    }
}

// ---------------- Pioche ----------------

class PiocheTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-pickaxe");
        pick = &Script<Pioche>();
        PastFirstAttackDelay();
    }
    // Logos and Objects must keep the same order, because the test uses StatePower as an index
    // into both.
    std::vector<eng::GameObject*> Logos() { return {pick->TntLogo, pick->RockLogo, pick->PistonLogo}; }
    std::vector<eng::GameObject*> Objects() { return {pick->Tnt, pick->Rock, pick->Piston}; }
    Pioche* pick = nullptr;
};

TEST_F(PiocheTest, TheLogoShowsTheNextPowerAndThatPowerIsTheOneThatFires) {
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(pick->Logo->activeSelf());
        int shown = -1;
        for (int k = 0; k < 3; ++k)
            if (Logos()[static_cast<std::size_t>(k)]->activeSelf()) shown = k;
        ASSERT_EQ(shown, pick->StatePower);
        // Objects left from earlier rounds are switched off, so the one found active below can
        // only come from this shot.
        for (auto* o : Objects()) o->SetActive(false);
        // The flick is written out rather than calling Flick, because the pickaxe's place and turn
        // must be read just before the tick that fires.
        Stick({1, 0.3f});
        Step(3);
        Stick({});
        const eng::Vec2 at = pick->transform().position();
        const float turn = pick->transform().rotation();
        Step();
        ASSERT_EQ(pick->Cooldown, Pioche::kCooldown);
        EXPECT_FALSE(pick->Logo->activeSelf());
        EXPECT_FALSE(Logos()[static_cast<std::size_t>(shown)]->activeSelf());
        EXPECT_TRUE(pick->symboleUlt->enabled());
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Objects()[static_cast<std::size_t>(k)]->activeSelf(), k == shown) << "object " << k;
        eng::GameObject* fired = Objects()[static_cast<std::size_t>(shown)];
        const eng::Vec2 placed = fired->transform().position();
        if (shown == Pioche::kTnt) {
            Step();
            EXPECT_GT(pick->Tnt->GetComponent<eng::Rigidbody2D>()->velocity().x, 10)
                << "thrown along the flick";
        } else {
            // The offset follows the pickaxe's own turn: at 90 degrees, (1, 0) becomes (0, 1) and
            // the object stands kBeside above it.
            const eng::Vec2 beside = at + eng::Vec2{1, 0}.Rotated(turn) * Pioche::kBeside;
            EXPECT_LT((placed - beside).Length(), 0.3f);
            const float expected = shown == Pioche::kRock ? 0 : turn + 180;
            // DeltaAngle wraps around the circle, so with a turn of 90 an expected 270 matches a
            // rotation reported as -90.
            EXPECT_NEAR(eng::math::DeltaAngle(fired->transform().rotation(), expected), 0, 0.5f)
                << fired->transform().rotation() << " " << turn;
        }
        if (shown == Pioche::kPiston) {
            EXPECT_NEAR(pick->PistonMovible->transform().localPosition().x, Pioche::kPistonRest.x, 1e-4f);
            EXPECT_NEAR(pick->PistonMovible->transform().localPosition().y, 0, 1e-4f);
        }
        while (pick->Cooldown > 0) Step();
        EXPECT_FALSE(pick->symboleUlt->enabled()) << "hidden again once ready";
    }
}

}  // namespace
}  // namespace legacy_test
