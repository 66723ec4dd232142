// The editor's test run: the tiles play from where they were edited and come back there, the
// figure is held still while its limbs are released and stays frozen between runs, the editing
// interface goes and returns (but for the first-run hint), and the view closes in on the figure.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/cam_map_edi.h"
#include "editor_fixture.h"
#include "fighter/fighter_blueprint.h"
#include "platform/physics/physics.h"

namespace {

using editor_test::EditorScene;
using eng::Vec2;
using game::EditorManag;

class EditorTestRun : public EditorScene {
  public:
    void SetUp() override {
        EditorScene::SetUp();
        Look({0, 0}, 10);
        Frame();
    }
    std::vector<Vec2> Limbs() const {
        std::vector<Vec2> at;
        for (const auto& b : editor->bodyPart) at.push_back(b->position());
        return at;
    }
    float MaxDrift(const std::vector<Vec2>& from) const {
        float d = 0;
        const auto now = Limbs();
        for (std::size_t i = 0; i < now.size(); ++i) d = std::max(d, (now[i] - from[i]).Length());
        return d;
    }
};

TEST_F(EditorTestRun, TilesPlayFromWhereTheyWereEditedAndComeBack) {
    // Ground under the figure, and a falling block beside it, moved after it was drawn.
    Look({0, 0}, 20);
    Draw(0, {-10, -5}, {10, 0});
    eng::GameObject* falling = Draw(1, {12.5f, 5}, {17.5f, 10});
    eng::GameObject* shrinking = Draw(5, {-17.5f, 5}, {-12.5f, 7.5f});
    Tool(EditorManag::kHand);
    TapWorld({15, 7.5f});
    DragWorld({15, 7.5f}, {17, 8.5f});
    const eng::Vec3 moved = falling->transform().position();
    ASSERT_NEAR(moved.x, 17, 0.05f);
    // The touch on the play button is no tool gesture: the map keeps every tile where it is.
    Press("PlayButton", 0.1);
    ASSERT_TRUE(editor->test);
    EXPECT_TRUE(editor->selectTiles.empty());
    EXPECT_EQ(editor->OPTION, EditorManag::kTesting);
    Wait(2);
    EXPECT_LT(falling->transform().position().y, moved.y - 3);  // it fell from where it was moved to
    shrinking->transform().SetLocalScale({1, 1, 0});            // as a shrink would leave it
    Press("StopButton", 0.1);
    EXPECT_FALSE(editor->test);
    EXPECT_NEAR(falling->transform().position().x, moved.x, 1e-3f);
    EXPECT_NEAR(falling->transform().position().y, moved.y, 1e-3f);
    EXPECT_EQ(falling->GetComponent<eng::Rigidbody2D>()->bodyType(), eng::BodyType::Static);
    EXPECT_NEAR(shrinking->transform().localScale().x, 5, 1e-3f);
    // The tool stays none until the player chooses one.
    EXPECT_EQ(editor->OPTION, EditorManag::kTesting);
    DragWorld({0, 10}, {5, 12});
    EXPECT_NEAR(View().x, 3.87f, 1e-3f);
}

TEST_F(EditorTestRun, TheFigureIsReleasedLimbByLimbWithoutFallingApartAndFrozenBetweenRuns) {
    const auto rest = Limbs();
    ASSERT_EQ(rest.size(), 11u);
    // Frozen while the map is edited: the keys that drive it in a run do nothing to it.
    Frame([] { eng::Input::Key(eng::KeyCode::D, true); });
    Wait(1);
    Frame([] { eng::Input::Key(eng::KeyCode::D, false); });
    EXPECT_LT(MaxDrift(rest), 1e-4f);

    // No ground: once free, the figure falls; until then it holds together where it stood, only
    // its legs taking their first stride.
    editor->testing();
    for (int frame = 1; frame <= 11; ++frame) {
        Frame();
        const auto now = Limbs();
        for (std::size_t i = 0; i < now.size(); ++i) {
            const bool leg = i >= game::blueprint::kLeg1;
            EXPECT_LT((now[i] - rest[i]).Length(), leg ? 0.5f : 0.01f) << "frame " << frame << ", limb " << i;
        }
        for (const auto& b : editor->bodyPart) EXPECT_LT(b->velocity().Length(), 1e-3f) << frame;
        const std::size_t free = static_cast<std::size_t>(frame);
        EXPECT_EQ(editor->bodyPart[11 - free]->bodyType(), eng::BodyType::Dynamic) << frame;
        if (frame < 11) {
            EXPECT_EQ(editor->bodyPart[10 - free]->bodyType(), eng::BodyType::Kinematic) << frame;
        }
    }
    EXPECT_EQ(editor->charReset, 0);
    Wait(1);
    EXPECT_LT(editor->bodyPart[1]->position().y, rest[1].y - 2);

    // Stopping freezes it again on its rest pose, upright.
    editor->testing();
    Frame();
    EXPECT_LT(MaxDrift(rest), 1e-3f);
    for (const auto& b : editor->bodyPart) {
        EXPECT_EQ(b->bodyType(), eng::BodyType::Kinematic);
        EXPECT_NEAR(b->transform().signedRotation(), 0, 1e-3f);
    }
}

TEST_F(EditorTestRun, TheInterfaceGoesDuringARunAndTheHintDoesNotComeBack) {
    ASSERT_GE(editor->RemoveTest.size(), 9u);
    EXPECT_EQ(editor->RemoveTest[8]->name(), "FirstRunHint");
    for (const auto& o : editor->RemoveTest) EXPECT_TRUE(o->activeSelf()) << o->name();
    EXPECT_FALSE(Shown("JoystickCanvas"));
    Press("PlayButton");
    for (const auto& o : editor->RemoveTest) EXPECT_FALSE(o->activeSelf()) << o->name();
    EXPECT_TRUE(Shown("JoystickCanvas"));
    EXPECT_TRUE(Shown("StopButton"));
    EXPECT_FALSE(Shown("PlayButton"));
    EXPECT_FALSE(Shown("Cursor"));
    Press("StopButton");
    for (std::size_t i = 0; i < editor->RemoveTest.size(); ++i)
        EXPECT_EQ(editor->RemoveTest[i]->activeSelf(), i != 8) << editor->RemoveTest[i]->name();
    EXPECT_FALSE(Shown("JoystickCanvas"));
    EXPECT_TRUE(Shown("Cursor"));
    EXPECT_EQ(CountPlayed("button_test1"), 2);
}

TEST_F(EditorTestRun, TheViewClosesInOnTheFigureAndHoldsThatSizeOnLaterRuns) {
    Draw(0, {-10, -5}, {10, 0});
    Look({3.87f, 4.31f}, 25);
    Press("ZoomOut");
    Press("ZoomOut");
    ASSERT_FLOAT_EQ(editor->camSettings->orthographicSize, 35);
    Press("PlayButton", 0.1);
    Wait(4);
    const float close = editor->camSettings->orthographicSize;
    EXPECT_LE(close, game::camMapEdi::kCloseSize);
    EXPECT_GT(close, game::camMapEdi::kCloseSize - 0.5f);
    // The view follows the figure.
    const Vec2 chest = editor->bodyPart[1]->position();
    EXPECT_LT((View() - chest).Length(), 3);
    Press("StopButton");
    EXPECT_FLOAT_EQ(editor->camSettings->orthographicSize, close);
    for (int i = 0; i < 5; ++i) Press("ZoomOut");
    ASSERT_FLOAT_EQ(editor->camSettings->orthographicSize, 40);
    Press("PlayButton", 0.1);
    EXPECT_FLOAT_EQ(editor->camSettings->orthographicSize, close);
}

}  // namespace
