// The grapple: how the hook answers what it touches (catch, ignore, come home), its counters from
// launch to home, and a scripted fight in which the hook catches a ledge and draws its holder up.
#include "weapons/ranged/grapple/grapple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "fighter/endgame.h"
#include "platform/audio/audio_system.h"
#include "platform/render/sprite_renderer.h"
#include "support/recording_mixer.h"
#include "support/weapon_fixture.h"
#include "weapons/ranged/grapple/grapple_template.h"

namespace {

using weapons_test::Fighter;

constexpr int kGrapple = 3;

// The fixture replaces the audio output with a recorder, so launches can be counted by their
// sound, and arms a holder with the grapple. Tests launch the hook through the stick, then feed it
// contacts by hand or let it fly.
class GrappleTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        auto mixer = std::make_unique<test_support::RecordingMixer>();
        // Taken before the mixer is moved into the audio system. The list is shared, so it goes on
        // filling after the local pointer is empty.
        played = mixer->played;
        world->AddSystem<eng::AudioSystem>(std::move(mixer));
        gm->HealthBar = true;
        holder = Enter({-20, 0}, 0, 0);
        grapple = static_cast<game::GrappinCont*>(ArmNumber(holder, kGrapple, 0));
        ASSERT_NE(grapple, nullptr);
        hook = grapple->GetComponentInChildren<game::GrappinShot>(true);
        ASSERT_NE(hook, nullptr);
        // A weapon cannot fire during its start, so that is run out before any test begins.
        Step(game::WeaponController::kStartTicks);
    }

    // Shoots the hook straight up, where nothing is (no gravity, so it flies on).
    void ShootUp() {
        Weightless();
        Flick(holder, {0, 1});
        // isGrab is true while the hook sits at the weapon and false while it is away. A failed
        // assertion here leaves only this helper, not the test that called it.
        ASSERT_FALSE(hook->isGrab) << "the hook left";
    }
    // The hook touches an object of that tag and layer, carrying a hazard when asked.
    eng::GameObject* Touch(const char* tag, int layer, bool hazard = false) {
        // The handler is called directly and no tick passes, so counters read before and after a
        // touch can be compared exactly.
        eng::Collision2D c = ContactWith(tag, layer);
        // The component marks a hazard whatever the tag and layer, which is how a train can look
        // like ordinary ground.
        if (hazard) c.gameObject->AddComponent<game::endgame>();
        hook->OnCollisionEnter2D(c);
        return c.gameObject;
    }
    // The flight counter alone is not enough, since a catch also sets it to kStopped; Contact
    // tells a caught hook from one at home.
    bool Home() const {
        return hook->isGrab && !hook->Contact && hook->timeGrab == game::GrappinShot::kStopped;
    }
    // Counts from the start of the test, so a second launch is expected to read 2.
    int Launches() const {
        return static_cast<int>(std::count(played->begin(), played->end(), hook->LaunchGrab->name()));
    }

    std::shared_ptr<std::vector<std::string>> played;
    Fighter holder;
    game::GrappinCont* grapple = nullptr;
    game::GrappinShot* hook = nullptr;
};

// Tag, layer and hazard decide together. Tagged surfaces on the map, body, weapon and hook layers
// catch. A hazard on the map layer is flown past, but the kEnd layer sends the hook home with or
// without the hazard component. An untagged object also sends it home, while a tagged one on the
// default layer is ignored.
TEST_F(GrappleTest, FirstContactDecidesCatchIgnoreOrHome) {
    using game::GrappinShot;
    struct Case {
        const char* what;
        const char* tag;
        int layer;
        bool hazard;
        bool caught;
        bool home;
        int holdTicks;  // before the return, when caught
    };
    const int body = game::layers::kBody[1], weapon = game::layers::kWeapon[1];
    const Case cases[] = {
        {"a wall", "mur", game::layers::kMap, false, true, false, GrappinShot::kHoldTicks},
        {"the ground", "sol", game::layers::kMap, false, true, false, GrappinShot::kHoldTicks},
        {"a bouncy pad", "rebond", game::layers::kMap, false, true, false, GrappinShot::kHoldTicks},
        {"an enemy's limb", "membre", body, false, true, false, GrappinShot::kHoldTicks},
        {"a hook surface", "hook", game::layers::kHook, false, true, false, GrappinShot::kHoldTicks},
        {"an enemy's weapon", "arme", weapon, false, true, false, GrappinShot::kHoldOnWeaponTicks},
        {"a train (a hazard on the ground)", "sol", game::layers::kMap, true, false, false, 0},
        {"lava (a hazard layer)", "Untagged", game::layers::kEnd, true, false, true, 0},
        {"ground on the hazard layer", "sol", game::layers::kEnd, false, false, true, 0},
        {"an untagged hook surface: caught, then home", "Untagged", game::layers::kHook, false, true, true,
         0},
        {"an untagged prop", "Untagged", game::layers::kDefault, false, false, true, 0},
        {"a tagged prop elsewhere", "membre", game::layers::kDefault, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaitReady(*grapple);
        // Each case must start with the hook at the weapon, or ShootUp would find it still away.
        if (!Home()) hook->RecuperGrappin();
        ShootUp();
        Step(5);
        // Read just before the touch; an ignored contact must leave this value exactly as it is.
        const int flight = hook->timeGrab;
        // An arbitrary cooldown that is not zero. As no tick passes before the check, a 0 there
        // can only come from the hook coming home.
        grapple->TimeAbilityActive = 77;
        Touch(c.tag, c.layer, c.hazard);
        // Coming home is checked first and ends the case, so the hold ticks of such a row are not
        // used.
        if (c.home) {
            EXPECT_TRUE(Home());
            EXPECT_EQ(grapple->TimeAbilityActive, 0) << "coming home ends the cooldown";
            continue;
        }
        EXPECT_EQ(hook->Contact, c.caught);
        if (c.caught) {
            EXPECT_EQ(hook->timeGrab, GrappinShot::kStopped);
            // The hold is shorter or longer by what was caught: a weapon has its own constant, the
            // other catches share kHoldTicks.
            EXPECT_EQ(hook->timeReturnGrab, c.holdTicks);
            EXPECT_EQ(hook->gameObject()->layer(), game::layers::kWeapon[0]) << "caught: on the weapon layer";
            // The hold runs out, then the hook heads home.
            Step(c.holdTicks - 1);
            EXPECT_FALSE(hook->BGrabReturn);
            Step();
            // The hook may already be home in the tick its return begins, so either state passes.
            EXPECT_TRUE(hook->BGrabReturn || Home());
        } else {
            EXPECT_EQ(hook->timeGrab, flight) << "still flying";
            EXPECT_EQ(hook->gameObject()->layer(), game::layers::kAbility[0]);
        }
        hook->RecuperGrappin();
    }
}

// The 59 ticks and the one after them pin the flight to exactly kFlightTicks. Coming home also
// clears the cooldown, which is why a miss can be followed at once by another shot.
TEST_F(GrappleTest, AMissComesHomeAfterSixtyTicksAndFiresAgainAtOnce) {
    ShootUp();
    EXPECT_EQ(Launches(), 1);
    EXPECT_GT(grapple->TimeAbilityActive, 0);
    Step(game::GrappinShot::kFlightTicks - 1);
    EXPECT_FALSE(Home()) << "tick 59 of the flight";
    Step();
    EXPECT_TRUE(Home());
    EXPECT_EQ(grapple->TimeAbilityActive, 0);
    EXPECT_TRUE(hook->spGrabStatic->enabled() && !hook->spGrabShoot->enabled());
    EXPECT_EQ(hook->gameObject()->layer(), game::layers::kAbility[0]);
    // The hook's component stays on however long its run was.
    Step(200);
    EXPECT_TRUE(hook->enabled());
    Flick(holder, {0, 1});
    EXPECT_FALSE(hook->isGrab) << "ready at once";
    // The counter runs down from kFlightTicks, so a new launch has it nearly full; one tick may
    // already have gone in the flick.
    EXPECT_GE(hook->timeGrab, game::GrappinShot::kFlightTicks - 1);
}

// Were the second catch taken, the hold would restart with the weapon's value. Instead it reads
// kHoldTicks less the 4 ticks passed. An untagged contact is still obeyed while the hook is
// caught.
TEST_F(GrappleTest, ASecondCatchIsIgnoredAndAnUntaggedContactBringsItHome) {
    ShootUp();
    Step(3);
    Touch("mur", game::layers::kMap);
    Step(4);
    Touch("arme", game::layers::kWeapon[1]);
    EXPECT_EQ(hook->timeReturnGrab, game::GrappinShot::kHoldTicks - 4) << "the first catch holds";
    grapple->TimeAbilityActive = 40;
    Touch("Untagged", game::layers::kMap);
    EXPECT_TRUE(Home());
    EXPECT_EQ(grapple->TimeAbilityActive, 0);
}

TEST_F(GrappleTest, FiringWhileTheHookIsAwayOnlyPlaysTheSound) {
    ShootUp();
    Step(10);
    const int flight = hook->timeGrab;
    const eng::Vec2 at = hook->rbShotGrappin->position();
    // As a cooldown shorter than the flight would let it fire.
    hook->activated(10, holder.pd, 0, 0);
    // One launch sound from ShootUp and one from this call; the hook's counter and position stay
    // untouched.
    EXPECT_EQ(Launches(), 2);
    EXPECT_EQ(hook->timeGrab, flight);
    EXPECT_EQ(hook->rbShotGrappin->position(), at);
    EXPECT_FALSE(hook->isGrab);
}

// A ledge above and ahead of the holder: the hook catches its wall, the hand is drawn up to it,
// and the hook comes home, the weapon ready, with the holder lifted well off the ground.
TEST_F(GrappleTest, TheHookCatchesALedgeAndDrawsTheHolderUp) {
    auto* ledge = world->CreateObject("Ledge");
    ledge->SetTag("mur");
    ledge->SetLayer(game::layers::kMap);
    ledge->transform().SetPosition({-12, 12, 0});
    ledge->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Static);
    // Centred at (-12, 12) and 4 by 2 in size, the ledge spans x from -14 to -10 and y from 11 to
    // 13. The aim at (-12, 11) below is thus the middle of its underside.
    ledge->AddComponent<eng::BoxCollider2D>()->SetSize({4, 2});
    Step();
    eng::Rigidbody2D* hand = grapple->rbAttached.get();
    const eng::Vec2 start = hand->position();
    // Aimed from the hand that carries the grapple, since that is the body the hook draws.
    const eng::Vec2 aim = (eng::Vec2{-12, 11} - start).Normalized();
    Flick(holder, aim);
    int caughtAt = -1;
    // 40 ticks is less than the 60 of a flight, so the hook has to catch on its way out.
    for (int t = 0; t < 40 && caughtAt < 0; ++t) {
        Step();
        if (hook->Contact) caughtAt = t;
    }
    ASSERT_GE(caughtAt, 0) << "the hook reached the ledge";
    const eng::Vec2 hookAt = hook->rbShotGrappin->position();
    const float before = (hookAt - hand->position()).Length();
    Step(10);
    // Measured to the hook's place at the catch, so the distance shrinks only if the hand itself
    // moves.
    const float after = (hookAt - hand->position()).Length();
    EXPECT_LT(after, before - 2) << "the hand is drawn to the hook";
    float highest = hand->position().y;
    for (int t = 0; t < 120 && !Home(); ++t) {
        Step();
        // The peak is kept because the hand may have dropped again by the time the hook is home.
        highest = std::max(highest, hand->position().y);
    }
    EXPECT_TRUE(Home());
    EXPECT_EQ(grapple->TimeAbilityActive, 0);
    EXPECT_GT(highest, start.y + 5) << "the holder was lifted";
}

}  // namespace
