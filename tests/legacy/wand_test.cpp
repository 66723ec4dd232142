// The wand, the harp and the guitar: the harp's re-check of its next spell, casts from empty
// pools, where the crate flies, the guitar's draws and its laser's lock.
#include <map>
#include <set>

#include "legacy/baguette.h"
#include "legacy/guitarre.h"
#include "legacy_bench.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// ---------------- Baguette ----------------

struct RecheckCase {
    // One starting spell with the state of the pools. The three flags say whether the first object
    // of each pool is out, and results holds exactly the spells that may come out, neither more
    // nor fewer.
    const char* what;
    int state;
    bool arrowOut, crateOut, teleportOut;
    std::set<int> results;
};

class HarpRecheck : public ::testing::TestWithParam<RecheckCase> {};

// The two checks work together: inside the loop no seed may give a spell outside the set, and
// after it the set of spells seen must equal the expected one, so a result that never turns up
// fails too. The seeds are fixed, so each run draws the same values.
TEST_P(HarpRecheck, EachStepOnceInOrderOnTheFirstObjectOfEachPool) {
    const RecheckCase& c = GetParam();
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        eng::Random::Seed(seed);
        const int r = Baguette::HarpRecheck(c.state, c.arrowOut, c.crateOut, c.teleportOut);
        EXPECT_TRUE(c.results.contains(r)) << c.what << ": " << r;
        seen.insert(r);
    }
    EXPECT_EQ(seen, c.results) << c.what;
}

// The checks run in the order arrow, crate, teleport, each redrawing between the other two spells.
// In CrateAndTeleportOut the start is 1: the crate check gives 0 or 2, a 2 is then redrawn by the
// teleport check as 0 or 1, and so 0 and 1 remain.
const RecheckCase kRecheckCases[] = {
    {"NothingOut", Baguette::kArrow, false, false, false, {0}},
    {"ArrowOut", Baguette::kArrow, true, false, false, {1, 2}},
    // Steered to the crate, whose first object is out too: the arrow can come back.
    {"ArrowAndCrateOut", Baguette::kArrow, true, true, false, {0, 2}},
    {"CrateAndTeleportOut", Baguette::kCrate, false, true, true, {0, 1}},
    {"TeleportOut", Baguette::kTeleport, false, false, true, {0, 1}},
    // The chain runs once: the arrow and crate checks are behind the teleport's.
    {"AllOutFromTeleport", Baguette::kTeleport, true, true, true, {0, 1}},
    {"ArrowOutButCrateNext", Baguette::kCrate, true, false, false, {1}},
};

INSTANTIATE_TEST_SUITE_P(Pools, HarpRecheck, ::testing::ValuesIn(kRecheckCases),
                         [](const auto& info) { return std::string(info.param.what); });

class CasterTest : public LegacyBench {
  protected:
    // Fetches the script again on each call, since a test may open a second scene and the earlier
    // pointer belongs to the first.
    void OpenCaster(const char* scene) {
        Open(scene);
        caster = &Script<Baguette>();
        PastFirstAttackDelay();
        InTheAir();
    }
    Baguette* caster = nullptr;
};

TEST_F(CasterTest, TheHarpRechecksItsSpellWhenTheCooldownRunsOutAndShowsIt) {
    OpenCaster("legacy-harp");
    // The first arrow is marked as out and the cooldown set to its last tick, so the very next
    // step ends the cooldown and has to move away from the arrow.
    caster->arrow[0]->SetActive(true);
    caster->StatePower = Baguette::kArrow;
    caster->Cooldown = 1;
    Step();
    EXPECT_NE(caster->StatePower, Baguette::kArrow);
    // Which spell is drawn depends on chance, so the colour is compared with the one belonging to
    // whatever StatePower now holds.
    EXPECT_EQ(caster->image->color, Baguette::SpellColour(caster->StatePower));
}

TEST_F(CasterTest, ACastFromAFullyActivePoolCastsNothingButStillCoolsDownAndDraws) {
    OpenCaster("legacy-harp");
    // Every arrow is made active, then parked at one spot and stopped. A cast that reused one of
    // them would carry it away from there, which the distance check at the end would show.
    for (const auto& a : caster->arrow) {
        a->SetActive(true);
        a->GetComponent<eng::Rigidbody2D>()->SetPosition({-20, 30});
        a->GetComponent<eng::Rigidbody2D>()->SetVelocity({});
    }
    caster->StatePower = Baguette::kArrow;
    Flick({1, 0});
    // The full value means the cooldown was started on the flick's last tick, even though there
    // was no arrow to cast.
    EXPECT_EQ(caster->Cooldown, caster->COOLDOWN);
    EXPECT_EQ(caster->image->color, colours::kWhite);
    for (const auto& a : caster->arrow)
        EXPECT_LT((a->GetComponent<eng::Rigidbody2D>()->position() - eng::Vec2{-20, 30}).Length(), 0.1f);
}

TEST_F(CasterTest, TheHarpsCrateFliesAlongTheFlickAndTheWandsAlongItsOwnDiagonal) {
    for (const char* scene : {"legacy-harp", "legacy-wand"}) {
        SCOPED_TRACE(scene);
        OpenCaster(scene);
        caster->StatePower = Baguette::kCrate;
        // The flick is spelled out here, three ticks of push and then a release, so that the
        // rotation can be read just before the step that casts.
        Stick({0, 1});
        Step(3);
        Stick({});
        const float rotation = caster->transform().rotation();
        Step();
        // A cooldown at its full value shows that this step was the one that cast; otherwise the
        // crate's velocity below would mean nothing.
        ASSERT_EQ(caster->Cooldown, caster->COOLDOWN);
        const eng::Vec2 v = caster->caisse[0]->GetComponent<eng::Rigidbody2D>()->velocity().Normalized();
        // The harp's crate follows the stick, straight up. The wand's starts from the diagonal
        // (-1, -1), turned by the wand's rotation. A dot product above 0.95 between unit vectors
        // allows about 18 degrees of difference.
        const eng::Vec2 expected =
            caster->harp ? eng::Vec2{0, 1} : eng::Vec2{-1, -1}.Normalized().Rotated(rotation);
        EXPECT_GT(eng::Vec2::Dot(v, expected), 0.95f) << v.x << ", " << v.y;
    }
}

// ---------------- Guitarre ----------------

TEST(GuitarDraws, ANoteNeverFollowsANoteNorAnUpBlowAnUpBlowAndTheLaserDrawsFreely) {
    eng::Random::Seed(11);
    std::map<int, std::map<int, int>> counts;
    // With 900 draws per fired power, two equal chances give about 450 each and three give about
    // 300 each. The limits of 350 and 250 leave room for the spread of the draws.
    for (int fired : {Guitarre::kNote, Guitarre::kUpBlow, Guitarre::kLaser})
        for (int i = 0; i < 900; ++i) ++counts[fired][Guitarre::NextPower(fired)];
    // The lookup uses count because the index operator would add the missing entry, and the
    // question is whether that power was ever drawn.
    EXPECT_EQ(counts[Guitarre::kNote].count(Guitarre::kNote), 0u);
    EXPECT_GT(counts[Guitarre::kNote][Guitarre::kLaser], 350);
    EXPECT_GT(counts[Guitarre::kNote][Guitarre::kUpBlow], 350);
    EXPECT_EQ(counts[Guitarre::kUpBlow].count(Guitarre::kUpBlow), 0u);
    EXPECT_NEAR(counts[Guitarre::kUpBlow][Guitarre::kLaser], 600, 60) << "two chances in three";
    EXPECT_NEAR(counts[Guitarre::kUpBlow][Guitarre::kNote], 300, 60);
    for (int next : {0, 1, 2}) EXPECT_GT(counts[Guitarre::kLaser][next], 250) << next;
}

class GuitarTest : public LegacyBench {
  protected:
    void SetUp() override {
        LegacyBench::SetUp();
        Open("legacy-guitar");
        guitar = &Script<Guitarre>();
        PastFirstAttackDelay();
        InTheAir();
    }
    Guitarre* guitar = nullptr;
};

TEST_F(GuitarTest, TheLaserLocksTheGuitarsTurnUntilThe78thTickAfterItFired) {
    // The power is set by hand before the flick, so the test does not depend on which one was
    // drawn.
    guitar->StatePower = Guitarre::kLaser;
    Flick({1, 0});
    ASSERT_TRUE(guitar->Laser->activeSelf());
    // The lock is set and counted down once within the tick that fires, hence one less than
    // kLaserLock.
    EXPECT_EQ(guitar->CountLaserBlock, Guitarre::kLaserLock - 1);
    // The loop takes 77 steps and finds the turn locked before each of them. The check after it
    // covers the state left by the 77th, and the next step is the 78th, which frees it.
    for (int tick = 1; tick < 78; ++tick) {
        ASSERT_TRUE(guitar->rb->freezeRotation()) << tick;
        Step();
    }
    EXPECT_TRUE(guitar->rb->freezeRotation());
    Step();
    EXPECT_FALSE(guitar->rb->freezeRotation()) << "free on the 78th tick";
    EXPECT_EQ(guitar->symboleUlt->color, colours::kWhite);
}

TEST_F(GuitarTest, TheUpBlowFollowsTheGuitarForThe89TicksAfterItFired) {
    guitar->StatePower = Guitarre::kUpBlow;
    Flick({1, 0});
    ASSERT_TRUE(guitar->UpSouffle->activeSelf());
    int followed = 0;
    for (int tick = 0; tick < 100; ++tick) {
        // Kept moving, so that a blow left behind is seen.
        guitar->rb->SetVelocity({20, 0});
        // Placed on the guitar before the step moves it.
        const eng::Vec2 at = guitar->rb->position();
        Step();
        if ((eng::Vec2(guitar->UpSouffle->transform().position()) - at).Length() < 1e-3f) ++followed;
    }
    // The loop runs 100 ticks, longer than the blow should follow, so an exact 89 fails both when
    // it lets go early and when it holds on too long.
    EXPECT_EQ(followed, 89);
}

}  // namespace
}  // namespace legacy_test
