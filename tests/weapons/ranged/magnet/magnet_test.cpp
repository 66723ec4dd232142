// The magnet's rules at their edges: the powers drawn and shown, the facing; the polarity that
// flips once, 0.2 s after the first contact; the brake on a falling holder only; the grab field
// that glides whatever the aim while hand, arm and magnet turn only at a centred aim; the launched
// head that stays out while its field lives and is no longer carried by portals once back.
#include <gtest/gtest.h>

#include <cmath>

#include "fighter/player_direction.h"
#include "magnet_fixture.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "support/sound_record.h"

namespace {

using magnet_test::MagnetTest;
namespace magnet = game::magnet;

constexpr int kFlipTicks = 10;  // 0.2 s

float Turned(float degrees) {
    return std::abs(std::remainder(degrees, 360.0f));
}

TEST_F(MagnetTest, ThePowerDrawnIsShownByTheGemAndTheShoeWearsTheTeam) {
    const auto& data = game::MagnetWeaponData();
    EXPECT_TRUE(holder.pd->main1eq && holder.pd->main2eq) << "the magnet takes both hands";
    ASSERT_TRUE(magnet->sp && magnet->spWeap);
    EXPECT_EQ(magnet->spWeap->color, magnet->colTeam[0]);
    EXPECT_EQ(magnet->sp->color, data.col[static_cast<std::size_t>(magnet->AbilityActive)]);
    EXPECT_LT(GripGap(), 0.2f) << "held by the back of its bend";

    // Over many cooldowns every power comes, each shown in its colour when the cooldown ends.
    bool seen[3] = {};
    for (int use = 0; use < 30; ++use) {
        WaitReady(*magnet);
        const int power = magnet->AbilityActive;
        seen[power] = true;
        EXPECT_EQ(magnet->sp->color, data.col[static_cast<std::size_t>(power)]);
        Flick(holder, {0, -1});
        EXPECT_EQ(magnet->sp->color, eng::Color(0.5f, 0.5f, 0.5f, 1)) << "used";
        // Let the launched head come back before the next use.
        Step(magnet::kLaunchTicks + magnet::kHeadFieldTicks + 5);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_EQ(weapons_test::LogLinesStartingWith("numAbility "), 30);
}

TEST_F(MagnetTest, ThePicturesFaceTheSideOfTheAimAndKeepItAtACentredAim) {
    const struct {
        eng::Vec2 aim;
        bool flipped;
    } steps[] = {{{-1, 0}, true}, {{0, 0}, true}, {{0, 1}, true}, {{0.3f, 0.1f}, false}, {{0, 0}, false}};
    for (const auto& s : steps) {
        holder.pd->direction = s.aim;
        holder.pd->JoystickTouch = true;
        Step();
        EXPECT_EQ(magnet->sp->flipY, s.flipped) << s.aim.x << ", " << s.aim.y;
        EXPECT_EQ(magnet->spWeap->flipY, s.flipped) << s.aim.x << ", " << s.aim.y;
    }
}

TEST_F(MagnetTest, ThePolarityFlipsOnce0_2sAfterTheFirstContact) {
    test_support::SoundRecord sounds(*world);
    Weightless();
    // Ticks (into the run) of the contacts the magnet gets.
    const struct {
        const char* what;
        std::vector<int> contacts;
    } cases[] = {
        {"one contact", {3}},
        {"a second one before the flip", {3, 8}},
        {"a second one after the flip", {3, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fire(magnet::kPolarise, {1, 0});
        sounds.Clear();
        ASSERT_TRUE(polarise->Flow && polarise->aef);
        EXPECT_TRUE(polarise->Flow->activeSelf());
        const int first = c.contacts.front();
        for (int t = 1; t <= first + kFlipTicks + 25; ++t) {
            for (int at : c.contacts)
                if (at == t) polarise->OnCollisionEnter2D(ContactWith("sol", game::layers::kMap));
            Step();
            // Steps since the first contact, which came just before step `first`.
            const bool pushing = t - first + 1 >= kFlipTicks;
            ASSERT_EQ(polarise->aef->forceMagnitude, pushing ? magnet::kPowerMagn : -magnet::kPowerMagn)
                << "tick " << t;
            ASSERT_EQ(polarise->attract->activeSelf(), !pushing) << "tick " << t;
            ASSERT_EQ(polarise->reject->activeSelf(), pushing) << "tick " << t;
            ASSERT_EQ(polarise->spChamp->color, polarise->colCh[pushing ? 1 : 0]) << "tick " << t;
        }
        EXPECT_EQ(sounds.Count("magnet_repel"), 1);
        // The run ends with its field.
        while (polarise->enabled()) Step();
        EXPECT_FALSE(polarise->Flow->activeSelf());
    }
}

TEST_F(MagnetTest, OnlyAFallingHolderIsBraked) {
    Weightless();
    // An owner whose body is alone, so that nothing but the brake changes its speed.
    auto* ownerObj = world->CreateObject("Owner");
    auto* owner = ownerObj->AddComponent<game::PlayerDirection>();
    owner->SetEnabled(false);
    auto* bodyObj = world->CreateObject("Body");
    auto* body = bodyObj->AddComponent<eng::Rigidbody2D>();
    owner->AvanceCorps = body;
    owner->dirPower = {1, 0};
    const struct {
        float vy;
        std::vector<float> after;
    } cases[] = {
        {5, {5, 5, 5}},
        {0, {0, 0, 0}},
        {-8, {-4, -2, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vy);
        body->SetVelocity({3, c.vy});
        polarise->activated(10, owner, 0, 0);
        for (float v : c.after) {
            Step();
            EXPECT_FLOAT_EQ(body->velocity().y, v);
            EXPECT_FLOAT_EQ(body->velocity().x, 3) << "only the fall is braked";
        }
        Step(10);
        ASSERT_FALSE(polarise->enabled());
    }
}

TEST_F(MagnetTest, TheGrabFieldGlidesWhateverTheAimButOnlyACentredAimTurnsTheMagnet) {
    const struct {
        const char* what;
        eng::Vec2 held;  // the aim stick during the run
        bool turns;
    } cases[] = {
        {"stick left alone", {0, 0}, true},
        // Held down: the aim force keeps the magnet hanging.
        {"stick held down", {0, -1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Fired to the right: a turned magnet points its poles right (90 degrees).
        Fire(magnet::kGrab, {1, 0});
        ASSERT_TRUE(grab->Grab && grab->PosGrab);
        eng::GameObject& field = *grab->Grab;
        EXPECT_TRUE(field.activeSelf());
        EXPECT_EQ(field.transform().parent(), nullptr) << "the field lives at the top of the scene";
        // Mean distance of the magnet and the arm from pointing right, once settled.
        float magnetOff = 0, armOff = 0;
        for (int t = 0; t < 30; ++t) {
            const eng::Vec2 from = field.transform().position();
            const eng::Vec2 to = grab->PosGrab->position();
            holder.pd->direction = c.held;
            holder.pd->JoystickTouch = c.held != eng::Vec2{};
            Step();
            const eng::Vec2 now = field.transform().position();
            const eng::Vec2 want = from + (to - from) / magnet::kRatio;
            ASSERT_NEAR(now.x, want.x, 1e-4f) << "tick " << t;
            ASSERT_NEAR(now.y, want.y, 1e-4f) << "tick " << t;
            if (t >= 10) {
                magnetOff += Turned(Body().rotation() - 90) / 20;
                armOff += Turned(holder.pd->BrasR[0]->rotation() - 90) / 20;
            }
        }
        EXPECT_LT((eng::Vec2(field.transform().position()) - eng::Vec2(grab->PosGrab->position())).Length(),
                  1.5f);
        // The arm, pulled by the whole fighter, swings about the angle it is turned to. (The hand, a
        // round knob between two hinges, is turned too but spins back freely.)
        if (c.turns) {
            EXPECT_LT(magnetOff, 10);
            EXPECT_LT(armOff, 30);
        } else {
            EXPECT_GT(magnetOff, 60);
            EXPECT_GT(armOff, 45);
        }
        while (grab->enabled()) Release(holder);
        Step(5);
        EXPECT_FALSE(field.activeSelf()) << "the field ends by itself";
    }
}

TEST_F(MagnetTest, ALaunchedHeadThatHitStaysWhileItsFieldLives) {
    Weightless();
    // The tick of the flight at which the head hits something (0: never).
    const struct {
        int hitAt;
        int backAt;
    } cases[] = {
        {0, magnet::kLaunchTicks},
        {5, 5 + magnet::kHeadFieldTicks},
        {magnet::kLaunchTicks - 2, magnet::kLaunchTicks - 2 + magnet::kHeadFieldTicks},
    };
    const auto* telep = magnet->GetComponent<game::teleportable>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hitAt);
        Fire(magnet::kLaunch, {0, 1});
        ASSERT_TRUE(launch->Flying());
        EXPECT_TRUE(telep->enabled()) << "portals may carry it in flight";
        EXPECT_EQ(magnet->gameObject()->layer(), game::layers::kAbility[0]);
        EXPECT_GT(Body().velocity().y, 20) << "shot along the aim";
        int back = 0;
        for (int t = 1; t <= c.backAt + 3 && !back; ++t) {
            if (t == c.hitAt) {
                launch->OnCollisionEnter2D(ContactWith("mur", game::layers::kMap));
                launch->OnCollisionEnter2D(ContactWith("sol", game::layers::kMap));
                EXPECT_TRUE(launch->Flow->activeSelf());
                EXPECT_TRUE(Body().freezeRotation());
                EXPECT_FLOAT_EQ(Body().drag(), game::LaunchMagnet::kStuckDrag);
            }
            Step();
            if (!launch->Flying()) back = t;
        }
        EXPECT_NEAR(back, c.backAt, 1);
        if (c.hitAt > 0) {
            EXPECT_GT(back, magnet::kLaunchTicks + 10) << "out after the power's time";
        }
        EXPECT_FALSE(launch->enabled());
        EXPECT_FALSE(telep->enabled()) << "a held magnet is not carried by portals";
        EXPECT_EQ(magnet->gameObject()->layer(), game::layers::kWeapon[0]);
        EXPECT_FALSE(Body().freezeRotation());
        EXPECT_FLOAT_EQ(Body().drag(), 0);
        EXPECT_LT(GripGap(), 0.2f) << "back in the hand";
    }
}

}  // namespace
