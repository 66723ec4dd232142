// The flick that fires every older weapon script: armed by a push after the first 100 ticks,
// fired by the first tick that reads a stick at exactly zero with no finger on it; a bot's aim is
// its direction times 0.25, and it fires when that becomes exactly zero. One table over every
// script, each with the way its power shows it fired.
#include "legacy/blade.h"
#include "legacy/boomerang.h"
#include "legacy/gauntlet.h"
#include "legacy/grappin.h"
#include "legacy/hammer.h"
#include "legacy/lightsab.h"
#include "legacy/sword.h"
#include "legacy/yoyo.h"
#include "legacy_bench.h"
#include "script_rows.h"
#include "weapons/framework/collision_weapon.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

class Flick : public LegacyBench, public ::testing::WithParamInterface<ScriptRow> {
  protected:
    bool Fired() { return GetParam().fired(Any()); }
    // Steps up to n ticks; true as soon as the power has fired.
    bool FiresWithin(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
            if (Fired()) return true;
        }
        return false;
    }
};

TEST_P(Flick, APushInTheFirstHundredTicksArmsNothingAndTheStickMustBePushedAgain) {
    Open(GetParam().script);
    Stick({1, 0});
    Step(60);
    Stick({});
    EXPECT_FALSE(FiresWithin(80)) << "released before the first-attack delay";
    ASSERT_GT(Any().timeFirsAtt, kFirstAttackDelay);
    EXPECT_FALSE(Any().PowerhitReady);
    Stick({0.6f, 0.5f});
    Step(2);
    EXPECT_TRUE(Any().PowerhitReady);
    Stick({});
    EXPECT_TRUE(FiresWithin(1));
}

TEST_P(Flick, AStickBackAtTheCentreWithTheFingerOnHoldsTheFireUntilTheFingerLeaves) {
    Open(GetParam().script);
    PastFirstAttackDelay();
    Stick({0, -1});
    Step(2);
    Stick({});
    Finger(true);
    EXPECT_FALSE(FiresWithin(20)) << "the finger is still on the stick";
    EXPECT_TRUE(Any().PowerhitReady);
    Finger(false);
    EXPECT_TRUE(FiresWithin(2));
}

TEST_P(Flick, ABotFiresOnTheTickItsDirectionBecomesExactlyZero) {
    Open(GetParam().script, kStill);
    PastFirstAttackDelay();
    BotAim({-1, 0});
    Step(3);
    // A direction this small is still a direction once normalised.
    BotAim({1e-3f, 0});
    EXPECT_FALSE(FiresWithin(5));
    BotAim({});
    EXPECT_TRUE(FiresWithin(1));
}

TEST_P(Flick, AScriptThatReadsNoInputNeitherArmsNorFires) {
    Open(GetParam().script);
    Any().PlayerOneOrTwo = false;
    Step(110);
    Stick({1, 0});
    Step(3);
    Stick({});
    EXPECT_FALSE(FiresWithin(10));
    EXPECT_FALSE(Any().PowerhitReady);
}

INSTANTIATE_TEST_SUITE_P(EveryScript, Flick, ::testing::ValuesIn(PoweredRows()),
                         [](const auto& info) { return RowName(info.param); });

// What the flick needs beyond the common rule: the boomerang and the blades arm and release only
// with the weapon (a blade) in hand; the hook is always ready, whatever its counter says; the whip
// has no power at all.
struct GuardCase {
    const char* what;
    const char* script;
    // Puts the weapon in the state under test.
    void (*set)(LegacyScript&);
    bool fires;
    // Whether the power went off.
    bool (*fired)(LegacyScript&);
};

const GuardCase kGuardCases[] = {
    {"BoomerangOutOfHand", "legacy-boomerang",
     [](LegacyScript& s) { dynamic_cast<Boomerang&>(s).BoomGrab->SetEnabled(false); }, false,
     [](LegacyScript& s) {
         return dynamic_cast<Boomerang&>(s).BoomStat->DAMAGE == Boomerang::kThrownDamage;
     }},
    {"BoomerangInHand", "legacy-boomerang", [](LegacyScript&) {}, true,
     [](LegacyScript& s) { return !dynamic_cast<Boomerang&>(s).InHand(); }},
    {"BothBladesOut", "legacy-blades",
     [](LegacyScript& s) {
         auto& b = dynamic_cast<blade&>(s);
         b.Grab1->SetEnabled(false);
         b.Grab2->SetEnabled(false);
         b.Count1 = b.Count2 = -1000;
     },
     false, [](LegacyScript& s) { return dynamic_cast<blade&>(s).Count1 > -900; }},
    {"OnlyBlade2InHand", "legacy-blades",
     [](LegacyScript& s) {
         auto& b = dynamic_cast<blade&>(s);
         b.Grab1->SetEnabled(false);
         b.Count1 = -1000;
     },
     true, [](LegacyScript& s) { return !dynamic_cast<blade&>(s).InHand(2); }},
    {"HookWithACounterUp", "legacy-grapple",
     [](LegacyScript& s) { dynamic_cast<grappin&>(s).Cooldown = 500; }, true,
     [](LegacyScript& s) { return !dynamic_cast<grappin&>(s).isGrab; }},
    {"Whip", "legacy-whip", [](LegacyScript&) {}, false,
     [](LegacyScript& s) { return s.PowerhitReady || s.directionChosen; }},
};

class FlickGuard : public LegacyBench, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(FlickGuard, ArmsAndReleasesOnlyWhenTheWeaponAllows) {
    const GuardCase& c = GetParam();
    Open(c.script);
    PastFirstAttackDelay();
    Weightless();
    c.set(Any());
    Stick({1, 0});
    Step(3);
    EXPECT_EQ(Any().PowerhitReady, c.fires) << "armed";
    Stick({});
    Step();
    EXPECT_EQ(c.fired(Any()), c.fires);
    EXPECT_FALSE(Any().directionChosen) << "nothing left pending";
}

INSTANTIATE_TEST_SUITE_P(Guards, FlickGuard, ::testing::ValuesIn(kGuardCases),
                         [](const auto& info) { return std::string(info.param.what); });

// The sword and the hammer have no cooldown: their gauge is the gate, and a flick with the gauge
// not full is spent without a hit.
struct GaugeRow {
    const char* script;
    float partial, full;
    int (*hit)(LegacyScript&);
    float& (*gauge)(LegacyScript&);
};

const GaugeRow kGaugeRows[] = {
    {"legacy-sword", -2.5f, Sword::kGaugeFull,
     [](LegacyScript& s) { return dynamic_cast<Sword&>(s).RecupHit; },
     [](LegacyScript& s) -> float& { return dynamic_cast<Sword&>(s).Propulsion; }},
    {"legacy-hammer", -2.5f, Hammer::kGaugeFull,
     [](LegacyScript& s) { return dynamic_cast<Hammer&>(s).RecupHit; },
     [](LegacyScript& s) -> float& { return dynamic_cast<Hammer&>(s).Propulsion; }},
};

class GaugeFlick : public LegacyBench, public ::testing::WithParamInterface<GaugeRow> {};

TEST_P(GaugeFlick, AFlickWithThePartialGaugeIsSpentWithoutAHit) {
    const GaugeRow& row = GetParam();
    Open(row.script);
    PastFirstAttackDelay();
    Any().CancelInvoke("recupstate");
    row.gauge(Any()) = row.partial;
    Flick({1, 0});
    Step();
    EXPECT_EQ(row.hit(Any()), 0);
    EXPECT_FALSE(Any().PowerhitReady) << "the release is spent";
    EXPECT_FALSE(Any().directionChosen);
    row.gauge(Any()) = row.full;
    Flick({1, 0});
    EXPECT_EQ(row.hit(Any()), 100);
}

INSTANTIATE_TEST_SUITE_P(Gauges, GaugeFlick, ::testing::ValuesIn(kGaugeRows), [](const auto& info) {
    std::string name = info.param.script;
    std::erase(name, '-');
    return name;
});

// The gloves arm only once their cooldown is down to 1, tested every tick, and release with no
// cooldown test at all.
TEST_F(LegacyBench, GlovesArmAtCooldownOneOrBelowAndReleaseWhateverTheCooldown) {
    Open("legacy-gloves");
    auto& gloves = Script<Gauntlet>();
    PastFirstAttackDelay();
    struct Case {
        int cooldown;
        bool arms;
    };
    for (const Case c : {Case{2, false}, Case{1, true}, Case{0, true}}) {
        gloves.PowerhitReady = false;
        // The gloves count their cooldown down after the flick.
        gloves.Cooldown = c.cooldown;
        Stick({1, 0});
        Step();
        EXPECT_EQ(gloves.PowerhitReady, c.arms) << "cooldown " << c.cooldown;
        Stick({});
        gloves.PowerhitReady = false;
        Step();
    }
    gloves.PowerhitReady = true;
    gloves.Cooldown = 120;
    Step();
    EXPECT_EQ(gloves.UltTime, Gauntlet::kUltTicks - 1) << "released with the cooldown running";
}

// The laser sword neither arms nor releases between a cast and the next draw.
TEST_F(LegacyBench, LaserSwordHoldsItsFlickWhileItsCastPowerIsActive) {
    Open("legacy-laser-sword");
    auto& saber = Script<lightsab>();
    PastFirstAttackDelay();
    saber.active = true;
    Stick({1, 0});
    Step(3);
    EXPECT_FALSE(saber.PowerhitReady);
    saber.PowerhitReady = true;
    Stick({});
    Step(3);
    EXPECT_TRUE(saber.PowerhitReady) << "no release either";
    EXPECT_LE(saber.Cooldown, 0);
    saber.active = false;
    Step();
    EXPECT_EQ(saber.Cooldown, lightsab::kCooldown);
}

// A weapon left in a scene for ever: its counters stop at the ends of int instead of wrapping,
// so the power stays ready and the flick still needs the first-attack delay to be past.
TEST_F(LegacyBench, CountersStopAtTheEndsOfIntAndThePowerStaysReady) {
    Open("legacy-yoyo");
    auto& yoyo = Script<Yoyo>();
    yoyo.Cooldown = INT_MIN + 1;
    yoyo.yoyoPower = INT_MIN + 1;
    yoyo.timeFirsAtt = INT_MAX - 1;
    Step(3);
    EXPECT_EQ(yoyo.Cooldown, INT_MIN);
    EXPECT_EQ(yoyo.yoyoPower, INT_MIN);
    EXPECT_EQ(yoyo.timeFirsAtt, INT_MAX);
    Flick({1, 0});
    EXPECT_EQ(yoyo.Cooldown, Yoyo::kCooldown);
}

}  // namespace
}  // namespace legacy_test
