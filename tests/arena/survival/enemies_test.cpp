// Survival enemies: each knock-out scores the points of that enemy (1, 2, 2, 3, 3, 4...), fades
// it out intangible, and two seconds later it is readied a little stronger and switched off until
// the enemy creator brings it back; launchers climb out of the piece they were dropped into; the
// block droppers drop from a pool of three while active.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "arena/survival/createrrain.h"
#include "arena/survival/enemy_return.h"
#include "arena/survival/propulseur_position.h"
#include "arena/survival/survival_pieces.h"
#include "arena/survival/survivor_map_generation.h"
#include "arena/survival/unit_life.h"
#include "fighter/char_hp.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "survival_fixture.h"

namespace {

using namespace survival_test;
using game::UnitLife;

// Tells the sprites that fade and change colour from those that don't. The nearest rigidbody above
// the sprite decides: one tagged "arme" marks a weapon part even when the sprite itself has no
// tag, and a sprite with no rigidbody above it, such as a bar on the root, is left out.
bool IsBodySprite(const eng::SpriteRenderer* sr) {
    const eng::Rigidbody2D* body = sr->GetComponentInParent<eng::Rigidbody2D>();
    return !sr->CompareTag("arme") && body && !body->CompareTag("arme");
}

// Drives one enemy through eight knock-outs without a course. Knock-out n is worth n / 2 + 1 in
// whole numbers, so the running total goes 1, 3, 5, 8, 11, 15, 19, 24.
TEST_F(SurvivalTest, PointsOfOneEnemyRiseByOneEveryOtherKnockOut) {
    auto* runObj = world->CreateObject("Run");
    auto* run = runObj->AddComponent<game::SurvivorMapGeneration>();
    auto* enemy = world->CreateObject("Enemy");
    auto* hp = enemy->AddComponent<game::CharHP>();
    hp->bot = true;
    auto* life = enemy->AddComponent<UnitLife>();
    life->Life = hp;
    life->Joueur1Data = run;
    world->Frame(0);

    const std::vector<int> expected{1, 2, 2, 3, 3, 4, 4, 5};
    int total = 0;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE("knock-out " + std::to_string(k + 1));
        hp->Hp = 0;
        Step();
        total += expected[k];
        EXPECT_EQ(run->TimeRecord, total);
        // Hp stays at 0 while the enemy lies there, so the component has to be off for the ten
        // steps below to add no points.
        EXPECT_FALSE(life->enabled());
        // No second count while it lies there.
        Step(10);
        EXPECT_EQ(run->TimeRecord, total);
        // The ten steps above already used up part of the delay, so this full wait ends safely
        // past it.
        Seconds(UnitLife::kReviveDelay);
        EXPECT_FALSE(enemy->activeSelf());
        EXPECT_TRUE(life->waiting);
        // No course was built to bring the enemy back, so the test calls Revive itself. The next
        // round needs the enemy active and above 0 Hp, or setting Hp to 0 would not be a new
        // knock-out.
        life->Revive();
        EXPECT_TRUE(enemy->activeSelf());
        EXPECT_GT(hp->Hp, 0);
    }
}

// Follows one enemy of a real course through the whole cycle: knock-out, fade, readying while
// switched off, then the return made by the course itself. Layers, head scale and colours are
// recorded beforehand because the later checks compare against them.
TEST_F(SurvivalTest, AKnockedOutEnemyFadesComesBackStrongerAndIsBroughtBack) {
    AddHuman();
    eng::GameObject* course = game::BuildSurvivalCourse(*world, 1);
    world->Frame(0);
    // Waits just past the creation delay, so that all kEnemyCount enemies are there to be found.
    Seconds(game::survival_course::kCreateDelay + 0.1f);
    auto lives = course->GetComponentsInChildren<UnitLife>();
    ASSERT_EQ(lives.size(), static_cast<std::size_t>(game::survival_course::kEnemyCount));
    UnitLife* life = lives[0];
    eng::GameObject* enemy = life->gameObject();
    auto* run = course->GetComponent<game::SurvivorMapGeneration>();
    ASSERT_NE(run, nullptr);
    // The enemies joined the referee's list after the human.
    ASSERT_FALSE(referee->targets.empty());
    EXPECT_EQ(referee->targets.front()->Team, 0);
    EXPECT_NE(std::find(referee->targets.begin(), referee->targets.end(), life->AiDir),
              referee->targets.end());

    const auto bodies = enemy->GetComponentsInChildren<eng::Rigidbody2D>(true);
    ASSERT_FALSE(bodies.empty());
    for (auto* rb : bodies) EXPECT_EQ(rb->gameObject()->layer(), rb->CompareTag("arme") ? 12 : 11);
    const eng::Vec3 headScale = enemy->transform().Find("Tete Ai")->localScale();

    std::map<eng::SpriteRenderer*, eng::Color> before;
    for (auto* sr : enemy->GetComponentsInChildren<eng::SpriteRenderer>(true)) before[sr] = sr->color;
    // A hit can take Hp below zero, so this knock-out uses a negative value where the points test
    // uses exactly 0.
    life->Life->Hp = -0.2f;
    Step();
    EXPECT_EQ(run->TimeRecord, 1);
    EXPECT_EQ(run->score->text, "1");
    EXPECT_FALSE(life->AiDir->enabled());
    for (auto* p : life->pieds) EXPECT_FALSE(p->enabled());
    // Weapons change layer too, although their sprites keep their look; the loop after the delay
    // checks that 12 and 11 are restored.
    for (auto* rb : bodies) EXPECT_EQ(rb->gameObject()->layer(), UnitLife::kIntangibleLayer);
    for (auto* sr : enemy->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        // The body fades; its weapon and the bars hanging from the root keep their look.
        const bool body = IsBodySprite(sr);
        EXPECT_FLOAT_EQ(sr->color.a, body ? UnitLife::kFadedAlpha : before[sr].a) << sr->name();
    }

    Seconds(UnitLife::kReviveDelay);
    EXPECT_FALSE(enemy->activeSelf());
    // One knock-out adds one HpProgression to the starting maximum, and Hp is refilled to that new
    // maximum, not the old one.
    EXPECT_FLOAT_EQ(life->MaxHp, game::survival_course::kEnemyHp + life->HpProgression);
    EXPECT_FLOAT_EQ(life->Life->Hp, life->MaxHp);
    for (auto* rb : bodies) EXPECT_EQ(rb->gameObject()->layer(), rb->CompareTag("arme") ? 12 : 11);
    // New colours: the first body sprite near its own, each next one near the one before it.
    const eng::SpriteRenderer* previous = nullptr;
    // The enemy is inactive here, hence the true. The order of the sprites matters because colours
    // are chained: a first red of 0.5 may become 0.3 to 0.7, and if it became 0.6 the next sprite
    // must lie within 0.5 to 0.7, whatever its own red was before.
    for (auto* sr : enemy->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        if (!IsBodySprite(sr)) {
            EXPECT_EQ(sr->color, before[sr]) << sr->name();
            continue;
        }
        EXPECT_FLOAT_EQ(sr->color.a, 1);
        const eng::Color from = previous ? previous->color : before[sr];
        const float d = (previous ? 0.1f : 0.2f) + 1e-4f;
        EXPECT_NEAR(sr->color.r, from.r, d);
        EXPECT_NEAR(sr->color.g, from.g, d);
        EXPECT_NEAR(sr->color.b, from.b, d);
        previous = sr;
    }
    // Without at least one body sprite the colour checks above would have passed without testing
    // anything.
    ASSERT_NE(previous, nullptr);
    // Two deaths counted: it grew, the head by one factor in [0.95, 1.2].
    const eng::Vec3 grown = enemy->transform().Find("Tete Ai")->localScale();
    const float k = grown.x / headScale.x;
    EXPECT_GE(k, UnitLife::kGrowMin - 1e-4f);
    EXPECT_LE(k, UnitLife::kGrowMax + 1e-4f);
    EXPECT_NEAR(grown.y / headScale.y, k, 1e-4f);

    Seconds(game::EnemyReturn::kReturnDelay + 0.05f);
    EXPECT_TRUE(enemy->activeSelf());
    EXPECT_TRUE(life->enabled());
    EXPECT_TRUE(life->AiDir->enabled());
    // Back on its feet it counts the next knock-out at its new rate.
    life->Life->Hp = 0;
    Step();
    // The first knock-out gave 1 point and the second gives 2, so the count survived the time
    // switched off.
    EXPECT_EQ(run->TimeRecord, 3);
}

TEST_F(SurvivalTest, LaunchersClimbOutOfThePieceTheyWereDroppedInto) {
    namespace sp = game::survival_pieces;
    const float stairTop = 1.5f + sp::kSteps * sp::kStepRise;
    struct Case {
        const char* what;
        const char* under;  // piece placed at (0, 1.5), or none
        float launcherY;
        float expectBase;
    };
    const Case cases[] = {
        {"inside a level stair", sp::kStairLevel, 1.5f, stairTop},
        {"on a platform's top", sp::kPlatform, 15, 15},
        {"in the air", nullptr, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::GameObject* piece = nullptr;
        // The piece stands at the launcher's own height: the stair at (0, 1.5), the platform at
        // (10, 15). The launcher is at x = 8 in all three cases.
        if (c.under)
            piece = world->Instantiate(game::SurvivalPieceName(c.under, 1),
                                       {c.under == sp::kPlatform ? 10.0f : 0.0f, c.launcherY, 0}, 0);
        eng::GameObject* launcher =
            world->Instantiate(game::SurvivalPieceName(sp::kLauncher, 1), {8.0f, c.launcherY, 0}, 90);
        world->Frame(0);
        Step(game::PropulseurPosition::kStartTime + 20);
        const float base = launcher->transform().position().y;
        // Allows a base from 0.3 below the expected height to 0.5 above it; for the platform that
        // is 14.7 to 15.5.
        EXPECT_GT(base, c.expectBase - 0.3f - 1e-3f);
        EXPECT_LE(base, c.expectBase + 0.5f + 1e-3f);
        EXPECT_EQ(launcher->GetComponent<game::PropulseurPosition>()->time,
                  game::PropulseurPosition::kLowest);
        // The next launcher appears at the same x, so leftovers of this case could change the
        // height it settles at.
        world->Destroy(launcher);
        if (piece) world->Destroy(piece);
        world->Frame(0);
    }
}

// Two fighters share the ground: one starts on the launcher's pad, the other 20 away as a control.
// The control must stay below 6, which shows that the launcher did the lifting.
TEST_F(SurvivalTest, ALauncherThrowsAFighterAboveTheNextPlatformRow) {
    namespace sp = game::survival_pieces;
    auto* ground = world->CreateObject("Ground");
    game::BuildSurvivalGround(*world, ground, game::SurvivalThemeOf(1), -50, 50, 1.5f, 4);
    world->Instantiate(game::SurvivalPieceName(sp::kLauncher, 1), {0, 1.5f, 0}, 90);
    eng::GameObject* thrown = AddHuman(0);
    thrown->transform().SetPosition({0, 1.5f + sp::kPadHeight, 0});
    eng::GameObject* beside = AddHuman(20);
    world->Frame(0);
    auto chest = [](eng::GameObject* f) {
        return f->GetComponentInChildren<game::PlayerDirection>()->corpsR;
    };
    float highest = -1e9f, besideHighest = -1e9f;
    // The thrown fighter falls back within these four seconds or may do so, so the peak is sampled
    // after each step instead of reading the final height.
    for (int i = 0; i < 4 * kTicksPerSecond; ++i) {
        Step();
        highest = std::max(highest, chest(thrown)->position().y);
        besideHighest = std::max(besideHighest, chest(beside)->position().y);
    }
    // Feet above the row at 15 (the chest sits about 2.5 above the feet), but not out of sight.
    EXPECT_GT(highest, 15 + 2.5f + 2);
    // With the chest 2.5 above the feet, the two bounds are 19.5 and 32.5: the feet pass 17, two
    // above the row at 15, but stay under the row at 30.
    EXPECT_LT(highest, 30 + 2.5f);
    EXPECT_LT(besideHighest, 6);
}

// The first drop comes after TimeDepartBloc and the next ones fireTime apart, so at 1, 3 and 5
// seconds; the one at 7 finds the pool empty. The extra 0.05 in the first wait puts the later
// checks just after a drop as well.
TEST_F(SurvivalTest, ADropperDropsItsPoolOneBlockAtATimeOnlyWhileActive) {
    auto* o = world->CreateObject("Dropper");
    o->transform().SetRotation(15);
    auto* drop = o->AddComponent<game::Createrrain>();
    drop->bloc = game::SurvivalPieceName(game::survival_pieces::kBlock, 1);
    drop->MinPosition = 20;
    drop->MaxPosition = 30;
    drop->hauteurObjectmin = 40;
    drop->hauteurObjectmax = 44;
    drop->TimeDepartBloc = 1;
    drop->fireTime = 2;
    world->Frame(0);
    // The pool is filled by the first frame with its blocks switched off. The size is asserted
    // because blocks 0 and 1 are indexed below.
    ASSERT_EQ(drop->blocs.size(), 3u);
    auto activeBlocks = [&] {
        int n = 0;
        for (auto& b : drop->blocs) n += b && b->activeSelf();
        return n;
    };
    EXPECT_EQ(activeBlocks(), 0);
    Seconds(1.05f);
    ASSERT_EQ(activeBlocks(), 1);
    EXPECT_GE(drop->xpos, 20);
    EXPECT_LE(drop->xpos, 30);
    EXPECT_GE(drop->ypos, 40);
    EXPECT_LE(drop->ypos, 44);
    EXPECT_EQ(drop->blocPoolPosition, eng::Vec2(drop->xpos, drop->ypos));
    // The block takes the dropper's own rotation of 15; the half degree leaves room for movement
    // since the drop.
    EXPECT_NEAR(drop->blocs[0]->transform().rotation(), 15, 0.5f);
    Seconds(2);
    EXPECT_EQ(activeBlocks(), 2);
    Seconds(2);
    EXPECT_EQ(activeBlocks(), 3);
    // Every block is out: the next drop finds none.
    Seconds(2);
    EXPECT_EQ(activeBlocks(), 3);
    // Switched off, a freed block stays in the pool.
    drop->blocs[1]->SetActive(false);
    drop->active = false;
    // Four seconds cover two drop intervals, so a dropper that ignored the switch would have put
    // the freed block back out.
    Seconds(4);
    EXPECT_EQ(activeBlocks(), 2);
    drop->active = true;
    Seconds(2);
    EXPECT_EQ(activeBlocks(), 3);
}

}  // namespace
