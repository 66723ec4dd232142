// The match camera: which view it plans for which fighters, where each view settles and how big
// it is, the re-plan after a death, the hand-over to the winner camera, and the winner camera's
// slow motion, zoom and follow.
#include "platform/render/camera.h"

#include <cmath>
#include <string>
#include <vector>

#include "fighter/camera_dual_joystick.h"
#include "fighter/win_cam.h"
#include "ingame_fixture.h"

namespace ingame_test {
namespace {

using game::cameraDualJoystick;
using game::PlayerDirection;
using game::WinCam;

// Tests the two cameras of a match, which share one camera object: a follow camera that picks a
// view from the fighters the referee lists, and a winner camera that stays disabled until endGamer
// hands over to it. A plan first chooses the view and the fighters to follow; after that, each
// step moves the camera part of the way to the view's centre and sets its size. Tests therefore
// add their fighters and set the mode before Plan, and change view settings after it. Tables of
// cases rebuild the whole fixture for every row, so no fighter carries over.
class MatchCamera : public InGameTest {
  protected:
    // The winner camera is created and disabled before the follow camera is given a reference to
    // it, so it cannot act before the hand-over.
    void SetUp() override {
        InGameTest::SetUp();
        referee = world->CreateObject("StickmanManag")->AddComponent<game::StickmanManag>();
        camObj = world->CreateObject("Main Camera");
        camObj->transform().SetPosition({0, 0, -10});
        cam = camObj->AddComponent<eng::Camera>();
        win = camObj->AddComponent<WinCam>();
        win->SetEnabled(false);
        follow = camObj->AddComponent<cameraDualJoystick>();
        follow->endGameBehavior = win;
    }
    // Past the first plan, 0.05 s after the start.
    void Plan() { Step(4); }
    // Long enough for the glide to settle (it closes 3/s of the distance left: e^-18 after 6 s).
    void Settle() { Step(300); }
    // Drops the depth, so positions are compared in the plane only.
    eng::Vec2 CamAt() const { return camObj->transform().position(); }

    game::StickmanManag* referee = nullptr;
    eng::GameObject* camObj = nullptr;
    eng::Camera* cam = nullptr;
    WinCam* win = nullptr;
    cameraDualJoystick* follow = nullptr;
};

// Type 0 is a human and the other types are bots. View 1 is a human with a bot, 2 a pair of
// equals, 3 a group of three or more and 0 survival. Mode 5 outranks the head count, since its row
// has three fighters and still gets view 0. In a mixed pair the human comes first whatever the
// order in the list: {2, 0} gives Joueur index 1 and Joueur2 index 0.
TEST_F(MatchCamera, PlansItsViewFromHumansAndFighters) {
    struct Case {
        const char* what;
        int mode;
        std::vector<int> types;  // in the referee's order
        int view;
        int joueur, joueur2;  // indexes into types, -1 for none
    };
    const Case cases[] = {
        {"human against bot", 1, {0, 1}, 1, 0, 1},
        {"bot listed before the human", 1, {2, 0}, 1, 1, 0},
        {"two humans", 2, {0, 0}, 2, 0, 1},
        {"two bots", 1, {1, 3}, 2, 0, 1},
        {"three fighters, one human", 3, {0, 1, 2}, 3, -1, -1},
        {"four fighters, two humans", 4, {0, 0, 1, 1}, 3, -1, -1},
        {"three humans", 3, {0, 0, 0}, 3, -1, -1},
        {"four bots", 4, {1, 1, 2, 3}, 3, -1, -1},
        {"survival follows the first fighter", 5, {0, 1, 1}, 0, 0, 0},
        {"a lone fighter leaves the view unset", 1, {0}, -1, -1, -1},
        {"boss fight, human against boss", 6, {0, 1}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        gm->Mode = c.mode;
        std::vector<PlayerDirection*> pds;
        for (std::size_t i = 0; i < c.types.size(); ++i)
            pds.push_back(Fighter(c.types[i], {static_cast<float>(i) * 5, 0}, referee));
        // Cleared just before the plan so that the message below can only come from this case. It
        // shows that planning ran even where the view stays unset.
        eng::Log::Clear();
        Plan();
        EXPECT_TRUE(eng::Log::Contains("calcul Cam"));
        EXPECT_EQ(follow->OptionViewCam, c.view);
        // Rows with -1 make no claim about the followed pair, so it is not checked for them.
        if (c.joueur >= 0) {
            EXPECT_EQ(follow->Joueur.get(), pds[static_cast<std::size_t>(c.joueur)]);
            EXPECT_EQ(follow->Joueur2.get(), pds[static_cast<std::size_t>(c.joueur2)]);
        }
    }
}

TEST_F(MatchCamera, EachViewSettlesOnItsFramingWithItsSize) {
    const float start = cameraDualJoystick::kStartSize;
    struct Case {
        const char* what;
        int mode;
        std::vector<int> types;
        std::vector<eng::Vec2> at;
        float delay;  // set after the plan
        eng::Vec2 centre;
        float size;
    };
    const Case cases[] = {
        // Five sixths of the way toward the human; 16.9 apart keeps the starting size.
        {"human and bot at rest distance", 1, {0, 1}, {{0, 0}, {16.9f, 0}}, 0, {16.9f / 6, 0}, start},
        {"human and bot 10 further apart", 1, {1, 0}, {{26.9f, -1}, {0, -1}}, 0, {26.9f / 6, -1}, start + 2},
        {"human-weighted pair, lifted by the delay",
         1,
         {0, 1},
         {{0, 0}, {6, 0}},
         1.5f,
         {1, 1.5f},
         start - 10.9f / 5},
        {"two bots, centred, 10 further apart",
         1,
         {1, 1},
         {{-13.45f, 0}, {13.45f, 0}},
         0,
         {0, 0},
         start + 2.5f},
        {"two humans, centred, lifted",
         2,
         {0, 0},
         {{0, 2}, {10, 6}},
         -1,
         {5, 3},
         start + (std::sqrt(116.0f) - 16.9f) / 4},
        // The padded box 34 x 16: the width decides on a 16:9 screen (34 x 9/16 = 19.125 > 16).
        {"three fighters, wide", 3, {0, 1, 2}, {{-10, 0}, {10, 0}, {0, 6}}, 0, {0, 3 - 2}, 19.125f / 2},
        // The padded box 16 x 40: the height decides.
        {"four fighters, tall", 4, {0, 0, 1, 2}, {{0, 0}, {2, 0}, {0, 30}, {1, 10}}, 0, {1, 15 - 2}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        gm->Mode = c.mode;
        // The padding of the group box, added once to the full width and height: fighters spread
        // over 20 by 6 give 34 by 16.
        follow->contourX = 14;
        follow->contourY = 10;
        for (std::size_t i = 0; i < c.types.size(); ++i) Fighter(c.types[i], c.at[i], referee);
        Plan();
        // Written after the plan, because planning sets the delay too. The group rows write 0 and
        // still settle 2 units below the middle of their box.
        follow->delay = c.delay;
        Settle();
        EXPECT_NEAR(CamAt().x, c.centre.x, 1e-3f);
        EXPECT_NEAR(CamAt().y, c.centre.y, 1e-3f);
        EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4f);
        EXPECT_FLOAT_EQ(follow->tailleCamera, cam->orthographicSize);
    }
}

// The fighters stand 16.9 apart at the same height, so the target is x = (50 + 26.9) / 6, about
// 12.82, and y = 4. One step covers 3 * 0.02 = 6% of the distance left, not a fixed length.
TEST_F(MatchCamera, GlidesWithAVelocityProportionalToTheDistanceLeft) {
    Fighter(0, {10, 4}, referee);
    Fighter(1, {16.9f + 10, 4}, referee);
    Plan();
    const eng::Vec2 target{(5 * 10 + 26.9f) / 6, 4};
    // Taken after the plan, since the camera may already have moved by then.
    const eng::Vec2 before = CamAt();
    Step();
    const eng::Vec2 expected = before + (target - before) * (cameraDualJoystick::kFollowGain * 0.02f);
    EXPECT_NEAR(follow->xpos, 3 * (target.x - before.x), 1e-4f);
    EXPECT_NEAR(CamAt().x, expected.x, 1e-4f);
    EXPECT_NEAR(CamAt().y, expected.y, 1e-4f);
    // Game time stopped: the camera stays put.
    eng::Time::SetTimeScale(0);
    const eng::Vec2 frozen = CamAt();
    Step(10);
    EXPECT_EQ(CamAt(), frozen);
}

// The lead is the stick times the ratio, (4, 2) * 0.5 = (2, 1). With the runner at (3, 4) and a
// delay of 1 the camera settles at (6, 5).
TEST_F(MatchCamera, SurvivalLeadsTheViewSidewaysWithTheStick) {
    gm->Mode = 5;
    PlayerDirection* runner = Fighter(0, {3, 4}, referee);
    Plan();
    runner->directionJoy = {4, 2};
    follow->joystickRatio = 0.5f;
    follow->delay = 1;
    Settle();
    // The delay shifts this view along x; the stick leads both ways.
    EXPECT_NEAR(CamAt().x, 1 + 3 + 2, 1e-3f);
    EXPECT_NEAR(CamAt().y, 4 + 1, 1e-3f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, cameraDualJoystick::kStartSize);
    // A followed fighter that is gone holds the camera where it was.
    const eng::Vec2 held = CamAt();
    // The camera's reference to the runner is now empty, and the following steps must neither fail
    // nor drift toward the origin.
    world->Destroy(runner->gameObject());
    Step(20);
    EXPECT_EQ(CamAt(), held);
}

// Once the third fighter is off the list, the view depends on who is left: a human and a bot give
// view 1, two bots give view 2. The pair's view must also drop the delay of the group view, or the
// camera would stay shifted.
TEST_F(MatchCamera, ADeathReplansFromTheAllFightersViewToAPair) {
    struct Case {
        const char* what;
        std::vector<int> types;
        int view;
    };
    const Case cases[] = {{"human and two bots", {0, 1, 2}, 1}, {"three bots", {1, 2, 3}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        gm->Mode = 3;
        std::vector<PlayerDirection*> pds;
        for (std::size_t i = 0; i < c.types.size(); ++i)
            pds.push_back(Fighter(c.types[i], {static_cast<float>(i) * 8, 0}, referee));
        Plan();
        Step();
        ASSERT_EQ(follow->OptionViewCam, 3);
        EXPECT_FLOAT_EQ(follow->delay, cameraDualJoystick::kGroupDelay);
        // Only the referee's list changes; the fighter's object stays in the world, so the plan
        // has to go by the list.
        referee->RemoveTarget(pds[2]);
        follow->CamChange();
        EXPECT_EQ(follow->OptionViewCam, c.view);
        EXPECT_FLOAT_EQ(follow->delay, 0);
        EXPECT_EQ(follow->Joueur2.get(), pds[1]);
    }
}

// With a box 100 wide the targets fit 40 - 30 * (100 / ratio): 25 for a ratio of 200, 10 for 100
// and 32.5 for 400. In the first row xZoom is set, so the 200 applies and the 50 given for y is
// ignored.
TEST_F(MatchCamera, ZoomEasesTowardTheSizeOfTheFightersSpread) {
    // The padded box 100 x 10: halfway from minZoom to maxZoom over a ratio of 200.
    follow->contourX = 14;
    follow->contourY = 10;
    Fighter(1, {0, 0}, referee);
    Fighter(1, {86, 0}, referee);
    Fighter(1, {40, 0}, referee);
    struct Case {
        bool xZoomBefore;
        float ratioY;
        float target;
    };
    // The ratio follows the box's shape at the previous measure.
    const Case cases[] = {{true, 50, 25}, {false, 100, 10}, {false, 400, 32.5f}};
    for (const Case& c : cases) {
        Step();
        follow->SetEnabled(false);  // its own view would set the size every frame
        cam->orthographicSize = 30;
        follow->xZoom = c.xZoomBefore;
        follow->zoomRatioY = c.ratioY;
        follow->ZoomCam();
        // One call covers 0.25 * 0.02 of the gap, so a target of 25 moves the size from 30 to
        // 29.975.
        EXPECT_NEAR(cam->orthographicSize, 30 + (c.target - 30) * 0.25f * 0.02f, 1e-5f) << c.ratioY;
        // The box is much wider than tall, so this measure leaves xZoom set for the next one,
        // whatever it was before.
        EXPECT_TRUE(follow->xZoom);
        follow->SetEnabled(true);
    }
}

// The hand-over turns one camera off and the other on, and passes on the winner's object.
TEST_F(MatchCamera, TheRefereeFindsTheCameraAndHandsOverOnce) {
    Fighter(0, {0, 0}, referee);
    Fighter(1, {10, 0}, referee);
    Plan();
    ASSERT_EQ(referee->Camera(), static_cast<game::MatchCameraPart*>(follow));
    auto* winner = world->CreateObject("Winner")->AddComponent<eng::Rigidbody2D>();
    auto* other = world->CreateObject("Other")->AddComponent<eng::Rigidbody2D>();
    referee->Camera()->endGamer(winner);
    EXPECT_TRUE(follow->endGame);
    EXPECT_FALSE(follow->enabled());
    EXPECT_TRUE(win->enabled());
    EXPECT_EQ(win->player.get(), winner->gameObject());
    // A second winner is ignored because endGame is already set, so a late call cannot pull the
    // camera away from the first.
    follow->endGamer(other);
    EXPECT_EQ(win->player.get(), winner->gameObject());
}

// The first step takes size / 200 + 2 off at once, so 30 becomes 27.85, while a start of 8 is
// brought up to 11. From the second step on, a size above 11 loses size / 50 + 0.005 per step, and
// one at 11 or below stays as it is. That is why 11.5 drops to 9.4425 and remains there.
TEST_F(MatchCamera, WinnerCameraSlowsTheFirstStepThenZoomsInTowardElevenAndFollows) {
    struct Case {
        float startSize;
        float afterFirst;  // the first step's snap
    };
    const Case cases[] = {{30, 30 - (30.0f / 200 + 2)}, {11.5f, 11.5f - (11.5f / 200 + 2)}, {8, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startSize);
        TearDown();
        SetUp();
        auto* winner = world->CreateObject("Winner");
        winner->transform().SetPosition({12, 6, 0});
        Step();
        // Set after the step, so the follow camera, still active during it, cannot overwrite the
        // starting size.
        cam->orthographicSize = c.startSize;
        follow->endGamer(winner->AddComponent<eng::Rigidbody2D>());
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), WinCam::kSlowScale);
        EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), WinCam::kSlowStep);

        // A frame of 0.02 s real time is one slowed step of 0.01 s.
        world->Frame(0.02);
        ASSERT_EQ(win->time, 1);
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.afterFirst);
        // The first step only zooms: the winner is at (12, 6) and the camera has not moved yet.
        EXPECT_EQ(CamAt(), eng::Vec2(0, 0));

        // The second step ends the slow motion and restores both the time scale and the step
        // length, which have to change together.
        world->Frame(0.02);
        ASSERT_EQ(win->time, 2);
        EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
        EXPECT_FLOAT_EQ(eng::Time::fixedDeltaTime(), WinCam::kNormalStep);

        float last = cam->orthographicSize;
        for (int i = 0; i < 300; ++i) {
            Step();
            const float size = cam->orthographicSize;
            if (last > WinCam::kClose) {
                EXPECT_NEAR(size, last - (last / 50 + 0.005f), 1e-4f);
            } else {
                EXPECT_FLOAT_EQ(size, last);
            }
            last = size;
        }
        EXPECT_LE(last, std::max(WinCam::kClose, c.afterFirst));
        // The last reduction can start just above 11 and end no lower than 11 - 0.225 = 10.775. A
        // snap that already went below that is the lower bound itself.
        EXPECT_GT(last, std::min(c.afterFirst, WinCam::kClose - (WinCam::kClose / 50 + 0.005f)) - 1e-4f);
        EXPECT_FLOAT_EQ(win->speed, WinCam::kMaxSpeed);
        EXPECT_NEAR(CamAt().x, 12, 1e-3f);
        EXPECT_NEAR(CamAt().y, 6, 1e-3f);
    }
}

// A draw passes no winner, so there is nothing to follow, but the zoom must still run. From 20 the
// first step gives 17.9, and about 24 more bring it under 11, well within the 100 steps.
TEST_F(MatchCamera, AfterADrawTheWinnerCameraZoomsWithoutMoving) {
    camObj->transform().SetPosition({3, 2, -10});
    cam->orthographicSize = 20;
    follow->endGamer(nullptr);
    Step(100);
    EXPECT_EQ(CamAt(), eng::Vec2(3, 2));
    EXPECT_LE(cam->orthographicSize, WinCam::kClose);
}

}  // namespace
}  // namespace ingame_test
