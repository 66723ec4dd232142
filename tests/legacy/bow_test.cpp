// The bow and the crossbow: the draw counter and the shots it fires, the heavy bolts, the
// crossbow's string and crosshair, and the bow's multishot.
#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "legacy/arbalet.h"
#include "legacy/arc.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/timers.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// What the draw tests need of either shooter.
struct ShooterRow {
    const char* script;
    // Gives a reference, so the tests can set the counter as well as read it.
    int& (*counter)(LegacyScript&);
    std::vector<eng::Ref<eng::GameObject>>& (*pool)(LegacyScript&);
};

// The lambdas capture nothing, which lets them be stored as plain function pointers. The casts are
// to references, so a scene holding another script throws std::bad_cast instead of giving a null
// pointer.
const ShooterRow kShooters[] = {
    {"legacy-bow", [](LegacyScript& s) -> int& { return dynamic_cast<Arc&>(s).CoolDownShoot; },
     [](LegacyScript& s) -> std::vector<eng::Ref<eng::GameObject>>& {
         return dynamic_cast<Arc&>(s).SuperBullet;
     }},
    {"legacy-crossbow", [](LegacyScript& s) -> int& { return dynamic_cast<arbalet&>(s).CoolDownShoot; },
     [](LegacyScript& s) -> std::vector<eng::Ref<eng::GameObject>>& {
         return dynamic_cast<arbalet&>(s).SuperBullet;
     }},
};

// Runs each of its tests once for the bow and once for the crossbow. The fighter is put in the air
// after the attack delay has passed.
class Shooter : public LegacyBench, public ::testing::WithParamInterface<ShooterRow> {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open(GetParam().script);
        PastFirstAttackDelay();
        InTheAir();
    }
    int& Counter() { return GetParam().counter(Any()); }
    std::vector<eng::Ref<eng::GameObject>>& Pool() { return GetParam().pool(Any()); }
    int ActiveShots() {
        int n = 0;
        for (const auto& o : Pool()) n += o && o->activeSelf() ? 1 : 0;
        return n;
    }
    // Holds the stick until the counter falls back to zero (a shot); false when none came.
    bool HoldUntilShot(eng::Vec2 d, int ticks = 120) {
        // A shot is recognised by the counter falling, not by an arrow appearing, so this also
        // works when the pool has nothing left to fire. The stick is still held when it returns.
        Stick(d);
        for (int i = 0; i < ticks; ++i) {
            const int before = Counter();
            Step();
            if (Counter() < before) return true;
        }
        return false;
    }
};

TEST_P(Shooter, ThePoolHoldsCopiesOfItsFirstEntry) {
    ASSERT_GT(Pool().size(), 1u);
    for (const auto& o : Pool()) {
        ASSERT_TRUE(o);
        // rfind with a start of 0 can only match at the beginning, so this asks whether the name
        // starts with that of the first entry, whatever is added after it.
        EXPECT_EQ(o->name().rfind(Pool()[0]->name(), 0), 0u) << o->name();
        EXPECT_EQ(o->transform().parent(), nullptr) << "detached";
    }
}

TEST_P(Shooter, TheDrawCounterGrowsOnlyOnTicksThatBeginAimedAndWaitsWhenTheStickIsLetGo) {
    // The set-up may have left some draw on the counter, so it is cleared to make the counts below
    // exact.
    Counter() = 0;
    Stick({-1, 0});
    Step(10);
    // A tick uses the aim it began with. The first of the ten began with none, so ten ticks give
    // nine counts, and the tick after the release still adds the tenth.
    EXPECT_EQ(Counter(), 9) << "the first aimed tick began with a zero aim";
    // Let go with the finger kept on the stick, so that no power fires.
    Stick({});
    Finger(true);
    Step();
    EXPECT_EQ(Counter(), 10) << "that tick began aimed";
    // A draw is kept while the stick rests: it neither grows nor falls back over 20 ticks.
    Step(20);
    EXPECT_EQ(Counter(), 10);
}

TEST_P(Shooter, ShotsLeaveAgainstTheAim) {
    ASSERT_TRUE(HoldUntilShot({-1, 0}));
    // Stays at zero if no shot is active, so a missing shot fails the check below too.
    eng::Vec2 flight;
    for (const auto& o : Pool())
        if (o->activeSelf()) flight = o->GetComponent<eng::Rigidbody2D>()->velocity();
    EXPECT_GT(flight.x, 5) << "the stick pulled left shoots right";
}

TEST_P(Shooter, AnEmptyPoolSkipsTheShotButStillRestartsTheCounter) {
    // An entry that is active counts as in use, so switching them all on leaves none to fire. They
    // are parked far away, where an entry taken for a shot would be seen to leave its place.
    for (const auto& o : Pool()) o->SetActive(true);
    for (const auto& o : Pool()) o->GetComponent<eng::Rigidbody2D>()->SetPosition({-20, 30});
    EXPECT_TRUE(HoldUntilShot({-1, 0}));
    // The counter must restart even without a shot.
    EXPECT_EQ(Counter(), 0);
    for (const auto& o : Pool())
        EXPECT_LT((o->GetComponent<eng::Rigidbody2D>()->position() - eng::Vec2{-20, 30}).Length(), 1);
}

INSTANTIATE_TEST_SUITE_P(Both, Shooter, ::testing::ValuesIn(kShooters), [](const auto& info) {
    // gtest allows only letters, digits and underscores in these names, so the dash is taken out:
    // legacy-bow becomes legacybow.
    std::string name = info.param.script;
    std::erase(name, '-');
    return name;
});

// ---------------- arbalet ----------------

TEST(CrossbowDraw, TheFillIsARealRatioAndAShotTimeOfZeroOrLessShowsAFullDraw) {
    // 20 of 40 must give 0.5, where a division of whole numbers would give 0. With a shot time of
    // 0 or -5 the answer is 1, so there is no division by zero and no negative fill.
    struct Case {
        int count, shotTime;
        float fill;
    };
    for (const Case c :
         {Case{20, 40, 0.5f}, Case{30, 40, 0.75f}, Case{0, 40, 0}, Case{7, 0, 1}, Case{7, -5, 1}})
        EXPECT_FLOAT_EQ(arbalet::DrawFill(c.count, c.shotTime), c.fill) << c.count << " / " << c.shotTime;
}

class CrossbowTest : public LegacyBench {
  protected:
    // The first attack delay is not stepped past here. The tests that shoot or aim do it
    // themselves.
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-crossbow");
        bow = &Script<arbalet>();
    }
    eng::Vec2 StringMiddle() {
        // A frame is run first, because the string's points are brought up to date by the frame.
        // Point 1 is the one between its two ends.
        world->Frame(0.02f);
        return bow->ArcFil->GetPosition(1);
    }
    arbalet* bow = nullptr;
};

TEST_F(CrossbowTest, TheStringsMiddleSlidesBackAsTheDrawFills) {
    Step(3);
    const eng::Vec2 front = bow->AttachFil[2]->position(), back = bow->AttachFil[3]->position();
    // Half the shot time gives a fill of about 0.5, so the middle must lie halfway between the
    // front and back points. It is set directly to avoid a real draw.
    bow->CoolDownShoot = bow->SHOT_TIME / 2;
    const eng::Vec2 half = StringMiddle();
    // The frame's step moves the crossbow a little after the ends were read.
    EXPECT_LT((half - (front + (back - front) * 0.5f)).Length(), 0.1f);
    // A shot time of zero counts as a full draw, so the middle must reach the back point. A plain
    // division here would give a position that is not finite.
    bow->SHOT_TIME = 0;
    const eng::Vec2 full = StringMiddle();
    EXPECT_TRUE(Finite(full));
    EXPECT_LT((full - eng::Vec2(bow->AttachFil[3]->position())).Length(), 0.1f) << "a full draw";
}

TEST_F(CrossbowTest, TheCrosshairFollowsTheFlightAndFadesWithTheStickAtRest) {
    PastFirstAttackDelay();
    bow->CoolDownShoot = 0;
    Stick({-1, 0});
    Step(bow->SHOT_TIME / 2);
    // The sight's opacity is half the fill, about 0.25 at half a draw. The expected value is
    // worked out from the counter itself, since the first aimed tick adds nothing to it.
    EXPECT_NEAR(bow->viseur->color.a, 0.5f * arbalet::DrawFill(bow->CoolDownShoot, bow->SHOT_TIME), 0.02f);
    EXPECT_GT(bow->viseur->color.a, 0.1f);
    world->Frame(0.02f);
    // The sight's dot lies on the side the bolts fly to.
    EXPECT_GT(bow->viseur->transform().position().x, bow->transform().position().x + 2);
    Stick({});
    Step();
    // One tick at rest clears the sight completely: it does not fade over several ticks.
    EXPECT_EQ(bow->viseur->color.a, 0);
}

TEST_F(CrossbowTest, ABlastingBoltStillInFlightWhenThePowerIsReadyMakesTheNextOneThePiercingBolt) {
    PastFirstAttackDelay();
    InTheAir();
    bow->power = arbalet::kBlasting;
    Flick({-1, 0});
    ASSERT_EQ(bow->CooldownUlt, arbalet::kCooldown);
    EXPECT_TRUE(bow->BulletUlt->gameObject()->activeSelf());
    EXPECT_GT(bow->BulletUlt->velocity().x, 1) << "against the aim";
    EXPECT_EQ(bow->gunsprite->color, colours::kBlack);
    // Whatever the next draw, a blasting bolt still out at the ready tick forces the piercing one.
    bow->BulletUlt->GetComponent<game::DestroyInTime>()->SetEnabled(false);
    // The bolt is switched on and the blasting power chosen again before every tick, so both are
    // true on the tick the cooldown reaches zero, whichever that is. Its timed removal is off for
    // the same reason.
    while (bow->CooldownUlt > 0) {
        bow->BulletUlt->gameObject()->SetActive(true);
        bow->power = arbalet::kBlasting;
        Step();
    }
    Step();
    EXPECT_EQ(bow->power, arbalet::kPiercing);
    EXPECT_EQ(bow->gunsprite->color, colours::kRed);
}

// ---------------- Arc ----------------

class BowTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-bow");
        bow = &Script<Arc>();
        PastFirstAttackDelay();
    }
    Arc* bow = nullptr;
};

TEST_F(BowTest, SwitchingTheLegsWalksOnlyTheIndexesEveryListHas) {
    auto* pd = carrier.pd;
    ASSERT_EQ(pd->corps.size(), 2u);
    // With two bodies and a single leg, the lists share only index 0. The body at index 1 must be
    // left alone, and no leg may be read there.
    pd->jambes.resize(1);
    bow->setAttack(false);
    EXPECT_FALSE(pd->corps[0]->enabled());
    EXPECT_FALSE(pd->jambes[0]->enabled());
    EXPECT_TRUE(pd->corps[1]->enabled()) << "no leg at that index";
    for (auto* foot : pd->pieds) EXPECT_FALSE(foot->enabled());
    bow->setAttack(true);
    EXPECT_TRUE(pd->corps[0]->enabled() && pd->jambes[0]->enabled());
}

TEST_F(BowTest, TheMultishotAimedDownLiftsTheFighterAndLoosesAnArrowEvery15TicksForItsRun) {
    InTheAir();
    Flick({0, -1});
    ASSERT_TRUE(bow->multishot);
    EXPECT_FLOAT_EQ(bow->reduce, Arc::kMultishotReduce);
    EXPECT_FALSE(carrier.pd->corps[0]->enabled());
    // The height is read after the flick and compared once the cooldown reaches kLiftAt, so the
    // difference is the rise of the fighter up to that tick.
    const float before = Position(carrier, bp::kChest).y;
    while (bow->CooldownUlt > Arc::kLiftAt) Step();
    EXPECT_GT(Position(carrier, bp::kChest).y - before, 0.15f) << "lifted at 210";
    int shots = 0;
    // Each fall of the counter is one arrow. At one every 15 ticks, four take 60 ticks and five
    // take 75. The range of 4 to 5 allows for the draw already on the counter when the loop
    // begins.
    while (bow->CooldownUlt > Arc::kBackAt) {
        const int drawn = bow->CoolDownShoot;
        Step();
        if (bow->CoolDownShoot < drawn) ++shots;
    }
    EXPECT_GE(shots, 4);
    EXPECT_LE(shots, 5);
    // The end of the run has to undo what the flick set up: the multishot stops, the knockback
    // gets its new value and the legs work again.
    EXPECT_FALSE(bow->multishot);
    EXPECT_FLOAT_EQ(bow->knockback, Arc::kAfterPull);
    EXPECT_TRUE(carrier.pd->corps[0]->enabled());
}

}  // namespace
}  // namespace legacy_test
