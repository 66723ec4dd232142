// The start of a match: the map draw, the frozen start, gravity, outlines, saved maps, the sky
// and the borders each map changes.
#include <cmath>
#include <fstream>
#include <set>

#include "arena/arena_builder.h"
#include "arena/arena_fixture.h"
#include "arena/duel_scene.h"
#include "arena/map_table.h"
#include "editor/maps/adapt_sprite.h"
#include "editor/maps/save_data.h"
#include "editor/maps/save_system.h"
#include "editor/maps/tile.h"
#include "fighter/fighter_template.h"
#include "fighter/markers.h"
#include "fighter/player_direction.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/weapon_bases.h"

namespace {

using arena_test::ArenaTest;
using game::GameBegin;

// ---- The random map draw ----

struct DrawCase {
    // The lowest number a draw may give, and how many saved maps extend the range at its upper
    // end.
    int minMap, savedMaps;
    bool healthBar;
    std::set<int> never;
};

class arena_random_map : public ::testing::TestWithParam<DrawCase> {};

TEST_P(arena_random_map, CoversItsRangeAndNeverDrawsTheExcludedNumbers) {
    const DrawCase& c = GetParam();
    eng::Log::SetQuiet(true);
    std::set<int> seen;
    // One seed per draw, with the seed in the failure message, so that a bad draw can be repeated
    // alone. The widest range here has 45 numbers, so 3000 draws give each about 66 chances and a
    // number missing from seen is no accident.
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        eng::Random::Seed(seed);
        const int n = GameBegin::DrawRandomMap(c.minMap, c.savedMaps, c.healthBar);
        ASSERT_EQ(c.never.count(n), 0u) << "seed " << seed << " drew " << n;
        seen.insert(n);
    }
    // The built-in maps end at 41 and the saved ones follow: with 3 saved maps the last number is
    // 44.
    const int last = 41 + c.savedMaps;
    for (int n = c.minMap; n <= last; ++n)
        if (!c.never.count(n)) {
            EXPECT_TRUE(seen.count(n)) << n << " is never drawn";
        }
    // The set is sorted, so its first and last elements are the lowest and highest draws. Together
    // they show that nothing outside the range came up.
    EXPECT_EQ(*seen.begin(), c.minMap);
    EXPECT_EQ(*seen.rbegin(), last);
}

// Number 21 stands for the draw itself and must never be its result. Without health bars 22 and 39
// are left out as well. The last case starts at -1, which must then be drawn like any other
// number.
INSTANTIATE_TEST_SUITE_P(Draws, arena_random_map,
                         ::testing::Values(DrawCase{0, 3, true, {21}}, DrawCase{0, 3, false, {21, 22, 39}},
                                           DrawCase{0, 0, true, {21}}, DrawCase{-1, 0, false, {21, 22, 39}}));

TEST(arena_random_map_log, EveryDrawWithoutHealthBarsIsLogged) {
    eng::Log::SetQuiet(true);
    eng::Random::Seed(3);
    for (int i = 0; i < 50; ++i) {
        eng::Log::Clear();
        GameBegin::DrawRandomMap(0, 0, false);
        int draws = 0;
        for (auto& l : eng::Log::Lines()) draws += l.text == "Random Sans HP";
        // At least one line and not exactly one, so the test does not depend on how many tries a
        // draw takes.
        EXPECT_GE(draws, 1);
        eng::Log::Clear();
        GameBegin::DrawRandomMap(0, 0, true);
        for (auto& l : eng::Log::Lines()) EXPECT_NE(l.text, "Random Sans HP");
    }
}

// ---- The start of a match in the arena scene ----

bool Logged(const std::string& text) {
    // Compares whole lines, so a message with anything before or after the text does not count.
    for (auto& l : eng::Log::Lines())
        if (l.text == text) return true;
    return false;
}

TEST_F(ArenaTest, TheChosenMapIsBuiltAndLogged) {
    StartArena(7);
    ASSERT_TRUE(begin->builtMap);
    // Map numbers count from 0 and template names from 1, so map 7 is the arena named Map8.
    EXPECT_EQ(begin->builtMap->name(), "Map8");
    EXPECT_EQ(begin->RandomMap, 7);
    EXPECT_EQ(begin->MapSelection, 7);
    EXPECT_TRUE(Logged("MAP NUM = 7"));
}

TEST_F(ArenaTest, MapTwentyOneBuildsARandomArenaOrSavedMap) {
    // Without health bars the draw has three numbers to avoid, 21, 22 and 39, which are the three
    // checked below.
    gm->HealthBar = false;
    StartArena(21);
    EXPECT_NE(begin->RandomMap, 21);
    EXPECT_NE(begin->RandomMap, 22);
    EXPECT_NE(begin->RandomMap, 39);
    EXPECT_TRUE(begin->builtMap) << begin->RandomMap;
}

TEST_F(ArenaTest, FightersStayFrozenUntilTheCountRunsOutThenTheStartSwitchesOff) {
    // Slots 0, 1 and 3 are filled. Index 2 is empty, so the third player and its body must be
    // missing.
    gm->TypePl = {0, 1, -1, 2};
    LoadArena();
    // Set between loading the scene and its first frame, so the start counts from 10 from its very
    // first step.
    begin->count = 10;
    world->Frame(0);
    ASSERT_TRUE(begin->rbjoueur1 && begin->rbjoueur2 && begin->rbjoueur4);
    EXPECT_FALSE(begin->rbjoueur3) << "an empty slot has no fighter";
    EXPECT_FALSE(begin->Player3);
    // Eight steps take the count from 10 to 2, with the fighters still static after each. The
    // ninth step, to 1, is the one that frees them.
    for (int tick = 1; tick <= 8; ++tick) {
        Step();
        EXPECT_EQ(begin->rbjoueur1->bodyType(), eng::BodyType::Static) << "tick " << tick;
        EXPECT_EQ(begin->count, 10 - tick);
    }
    Step();  // the count goes from 2 to 1
    // Being released means two things: the body becomes dynamic, and all its constraints are
    // lifted.
    for (auto* rb : {begin->rbjoueur1.get(), begin->rbjoueur2.get(), begin->rbjoueur4.get()}) {
        EXPECT_EQ(rb->bodyType(), eng::BodyType::Dynamic);
        EXPECT_EQ(rb->constraints(), eng::FreezeNone);
    }
    EXPECT_FALSE(begin->enabled());
    Step(5);
    EXPECT_EQ(begin->count, 1) << "switched off, the count stops";
}

TEST_F(ArenaTest, ACountBelowTwoNeverReleasesTheFighters) {
    LoadArena();
    // The release belongs to the step from 2 to 1. A count that starts at 1 never makes that step,
    // so the bodies stay static and the start stays switched on, here for 60 steps.
    begin->count = 1;
    world->Frame(0);
    Step(60);
    EXPECT_EQ(begin->rbjoueur1->bodyType(), eng::BodyType::Static);
    EXPECT_TRUE(begin->enabled());
}

TEST_F(ArenaTest, GravityFollowsTheRule) {
    // The arena is started anew for each value. Off comes first, so the second start has to bring
    // gravity back from 0 to -9.81.
    for (bool on : {false, true}) {
        gm->Gravity = on;
        StartArena(2);
        EXPECT_EQ(eng::Physics2D::gravity(), eng::Vec2(0, on ? -9.81f : 0.0f)) << on;
    }
}

TEST_F(ArenaTest, OutlineZeroRemovesTheJointDotsAndTwoWhitensThem) {
    // The outline settings count players from 1 and TypePl counts slots from 0: Outline1 belongs
    // to slot 0. The three filled slots cover the values 0 (dots removed), 2 (dots white) and 1
    // (colours kept).
    gm->TypePl = {0, 1, 1, -1};
    gm->Outline1 = 0;
    gm->Outline2 = 2;
    gm->Outline3 = 1;
    LoadArena();
    // Joint dots carry a sprite in the fighters' colouring; give them one here.
    for (auto* a : world->FindObjectsOfType<game::Articulation>(true))
        a->gameObject()->AddComponent<eng::SpriteRenderer>()->color = eng::Color(0.2f, 0.3f, 0.4f);
    world->Frame(0);
    world->Frame(0);  // destruction is deferred to the end of the frame
    // Searches again at each call, inactive dots included, so it sees what is left after the
    // removal.
    auto dots = [](eng::GameObject* root) { return root->GetComponentsInChildren<game::Articulation>(true); };
    EXPECT_TRUE(dots(begin->Player1.get()).empty());
    // Makes sure the loop below has dots to look at; with none it would pass without checking
    // anything.
    ASSERT_FALSE(dots(begin->Player2.get()).empty());
    for (auto* a : dots(begin->Player2.get()))
        EXPECT_EQ(a->GetComponent<eng::SpriteRenderer>()->color, eng::Color::White());
    for (auto* a : dots(begin->Player3.get()))
        EXPECT_EQ(a->GetComponent<eng::SpriteRenderer>()->color, eng::Color(0.2f, 0.3f, 0.4f));
}

TEST_F(ArenaTest, FightersStartAtTheArenasSpawnPoints) {
    gm->TypePl = {0, 1, 1, 1};
    // Starts three arenas one after the other in the same test, each with all four slots filled.
    for (int map : {3, 20, 41}) {
        StartArena(map);
        const auto* frame = begin->builtMap->GetComponent<game::ArenaFrame>();
        ASSERT_NE(frame, nullptr);
        eng::GameObject* players[4] = {begin->Player1.get(), begin->Player2.get(), begin->Player3.get(),
                                       begin->Player4.get()};
        // The last tick before the release: the frozen bodies stand where the arena put them,
        // whatever their drivers ask.
        Step(begin->count - 2);
        // The count now stands at 2, one step before the release.
        for (int s = 0; s < 4; ++s) {
            const auto* chest =
                players[s]->transform().Find("Corps")->gameObject()->GetComponent<eng::Rigidbody2D>();
            const eng::Vec2 spawn = frame->spawns[static_cast<std::size_t>(s)];
            EXPECT_NEAR(chest->position().x, spawn.x, 1.0f) << "map " << map << " slot " << s;
            // The chest body sits 2.45 above the spawn point: for a spawn at height 3 it is
            // expected between 4.45 and 6.45.
            EXPECT_NEAR(chest->position().y, spawn.y + 2.45f, 1.0f) << "map " << map << " slot " << s;
        }
    }
}

// A fighter moved to its spawn takes its weapon along. On map 20 the spawns of slots 0 and 2 lie
// across a wall from where the scene first puts them: a weapon left behind was held by its hinge
// from the far side of the wall for the whole match, and neither fighter could hurt anyone.
TEST_F(ArenaTest, EveryWeaponStartsInItsOwnersHand) {
    // All four slots hold a fighter, so each spawn point of each map is tried, including those of
    // slots 0 and 2 on map 20.
    gm->TypePl = {1, 1, 1, 1};
    for (int map : {3, 20, 41}) {
        StartArena(map);
        // The hands and feet of each slot: nothing of the stick figure hangs from them, only weapons.
        std::set<const eng::Rigidbody2D*> holders[4];
        for (int s = 0; s < 4; ++s) {
            eng::GameObject* root = world->Find(game::FighterTemplateName(s));
            ASSERT_NE(root, nullptr);
            const auto* hub = root->GetComponentInChildren<game::PlayerDirection>();
            ASSERT_NE(hub, nullptr);
            // The bodies themselves serve as keys: a joint is a grip of slot s when the body it
            // connects to is in holders[s].
            holders[s].insert(hub->mainsR.begin(), hub->mainsR.end());
            holders[s].insert(hub->PiedsR.begin(), hub->PiedsR.end());
        }
        // The list is made before the first step, so count - 2 uses the count as it is then. With
        // a count of 10 the steps are 1 and 8, nine in all, and the ninth is the release. The
        // grips are thus measured right after the start, at the release and after 100 steps of
        // free movement.
        for (int ticks : {1, begin->count - 2, 100}) {
            Step(ticks);
            // Each grip (a hinge, a weld, or a chain no longer than its length) held by a hand or a foot,
            // against the limb that holds it.
            int grips[4] = {};
            // Takes one joint, the anchor in the space of the weapon's own body, and the largest
            // distance allowed. Joints that no hand or foot holds are passed over, so the
            // fighters' own joints do not count.
            auto check = [&](const eng::Joint2D& joint, eng::Vec2 anchor, float reach) {
                for (int s = 0; s < 4; ++s)
                    if (const auto* limb = joint.connectedBody(); holders[s].count(limb)) {
                        const auto* part = joint.gameObject()->GetComponent<eng::Rigidbody2D>();
                        ASSERT_NE(part, nullptr);
                        // The anchor is turned into a point in the world and compared with the
                        // centre of the limb. A weapon left behind at a fighter's old place shows
                        // as a large gap.
                        const float gap = (part->GetRelativePoint(anchor) - limb->position()).Length();
                        EXPECT_LT(gap, reach)
                            << "map " << map << " slot " << s << " after " << ticks << " ticks";
                        ++grips[s];
                    }
            };
            // Hinges and welds may be up to 1 unit from the limb. A chain may hang loose, so its
            // own length is added: with a length of 2 the gap must stay below 3.
            for (const auto* hinge : world->FindObjectsOfType<eng::HingeJoint2D>())
                check(*hinge, hinge->anchor(), 1.0f);
            for (const auto* weld : world->FindObjectsOfType<eng::FixedJoint2D>())
                check(*weld, weld->anchor, 1.0f);
            for (const auto* chain : world->FindObjectsOfType<eng::DistanceJoint2D>())
                check(*chain, chain->anchor, chain->distance + 1.0f);
            // A fighter with no weapon attached would have no gap to fail on, so at least one grip
            // per slot is required.
            for (int s = 0; s < 4; ++s) EXPECT_GE(grips[s], 1) << "map " << map << " slot " << s;
        }
    }
}

// ---- Sky and borders ----

struct SkyCase {
    int map;
    eng::Color start, end;
};

class arena_sky : public ArenaTest, public ::testing::WithParamInterface<SkyCase> {};

TEST_P(arena_sky, TheSkyLineTakesTheMapsColoursAndTheCameraItsStartColour) {
    const SkyCase& c = GetParam();
    StartArena(c.map);
    // SwordCharge is the line that carries the two colours of the sky. The camera's background
    // takes the start colour exactly, not a mix of the two.
    ASSERT_TRUE(begin->SwordCharge && begin->cam);
    EXPECT_EQ(begin->SwordCharge->startColor, c.start);
    EXPECT_EQ(begin->SwordCharge->endColor, c.end);
    EXPECT_EQ(begin->cam->backgroundColor, c.start);
}

INSTANTIATE_TEST_SUITE_P(
    Maps, arena_sky,
    ::testing::Values(SkyCase{0, eng::Color::Rgb8(41, 34, 34), eng::Color::Rgb8(200, 150, 150)},
                      SkyCase{15, eng::Color(0, 0, 0.3f), eng::Color(0.8f, 0.9f, 1)},
                      SkyCase{41, eng::Color::Rgb8(106, 0, 99), eng::Color::Rgb8(30, 194, 255)}));

TEST_F(ArenaTest, CloudsAndMoonsFollowTheMapTable) {
    struct Case {
        int map;
        bool clouds, full, half;
    };
    // Map 0 comes right after map 1, so clouds left on from the start before would be noticed.
    // Maps 22 and 25 have one kind of moon each, beside the clouds.
    for (Case c : {Case{1, true, false, false}, Case{0, false, false, false}, Case{22, true, true, false},
                   Case{25, true, false, true}}) {
        StartArena(c.map);
        // Found by name even when switched off, which is why the test can ask for activeSelf
        // instead of a missing object.
        auto* clouds = world->Find("NuageSystem");
        EXPECT_EQ(clouds->activeSelf(), c.clouds) << c.map;
        EXPECT_EQ(world->Find("FULLMOON")->activeSelf(), c.full) << c.map;
        EXPECT_EQ(world->Find("SEMIMOON")->activeSelf(), c.half) << c.map;
    }
}

TEST_F(ArenaTest, MapsMoveResizeAndHideTheirBorders) {
    using game::duel_scene::kBorderPosition;
    using game::duel_scene::kBorderScale;
    // Reads begin at each call, so the same helper gives the borders of whichever arena was
    // started last.
    auto border = [&](int i) { return begin->LimiteDeLaMap[static_cast<std::size_t>(i)].get(); };

    StartArena(16);
    // The map shifts this border by 20 from its place in the scene, while border 0 stays where the
    // scene has it.
    EXPECT_EQ(border(2)->transform().position(), kBorderPosition[2] + eng::Vec3(0, 20, 0));
    EXPECT_EQ(border(0)->transform().position(), kBorderPosition[0]);

    StartArena(28);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(border(i)->activeSelf()) << i;

    StartArena(34);
    EXPECT_FALSE(border(3)->activeSelf());
    EXPECT_TRUE(border(2)->activeSelf());

    StartArena(38);
    // Here the border is given a fixed place rather than a shift from the scene's own.
    EXPECT_EQ(border(2)->transform().position(), eng::Vec3(3.7f, 66.5f, 0));
    EXPECT_FALSE(border(3)->activeSelf());

    StartArena(41);
    // Only the named coordinate changes: borders 0 and 1 get a new x, and border 1 is shown to
    // keep the scene's height.
    EXPECT_FLOAT_EQ(border(0)->transform().position().x, 103.1f);
    EXPECT_FLOAT_EQ(border(1)->transform().position().x, -85.6f);
    EXPECT_FLOAT_EQ(border(1)->transform().position().y, kBorderPosition[1].y);
    EXPECT_FLOAT_EQ(border(2)->transform().position().y, 55.6f);
    for (int i : {2, 3}) {
        // The width is replaced, negative sign included, while the height of the scale stays the
        // scene's own.
        EXPECT_FLOAT_EQ(border(i)->transform().localScale().x, -210.14f);
        EXPECT_FLOAT_EQ(border(i)->transform().localScale().y, kBorderScale[i].y);
    }

    StartArena(20);
    EXPECT_EQ(begin->SwordCharge->transform().localScale(), eng::Vec3(1, 28.4f, 1));
    EXPECT_EQ(begin->SwordCharge->transform().localPosition(), eng::Vec3(11, 13.9f, 27.9f));
}

// ---- Saved maps ----

class arena_saved_map : public ArenaTest {
  protected:
    // Writes a map file named name with these records.
    void SaveMap(const std::string& name, const std::vector<game::TileData>& records) {
        // Save takes only a name: the tiles it writes are those in the shared SaveData::current.
        // It is emptied afterwards, so whatever a test later finds there was loaded from the file
        // and not left over from writing it.
        game::SaveData::current = std::make_shared<game::SaveData>();
        for (const auto& r : records) game::SaveData::current->tiles.Add(std::make_shared<game::TileData>(r));
        ASSERT_TRUE(game::SaveSystem::Save(name));
        game::SaveData::current.reset();
    }
    static game::TileData Record(int id, float x, float y, float rot, float sx, float sy) {
        game::TileData t;
        t.id = id;
        t.position = {x, y};
        t.rotation = rot;
        t.scale = {sx, sy};
        return t;
    }
};

TEST_F(arena_saved_map, TilesAreBuiltFromTheFileWithZScaleZero) {
    // The folder must exist before the first map is written into it.
    game::MapFolder::EnsureExists();
    SaveMap("01", {Record(0, 1, 2, 0, 3, 1)});
    SaveMap("02", {Record(0, -4, -1, 0, 12, 1), Record(6, 5, 3, 90, 2, -4)});
    // Saved maps are numbered from 42 in the order of the list, so 43 is index 1, the map named
    // 02.
    StartArena(43);  // the second saved map

    EXPECT_EQ(begin->saveMaps, (std::vector<std::string>{"01", "02"}));
    EXPECT_EQ(begin->tilesBuilt, 2);
    // SaveMap left this empty, so its two tiles come from the file that was loaded.
    ASSERT_TRUE(game::SaveData::current);
    EXPECT_EQ(game::SaveData::current->tiles.Count(), 2);
    std::vector<game::Tile*> tiles = world->FindObjectsOfType<game::Tile>();
    ASSERT_EQ(tiles.size(), 2u);
    // The search promises no order, so the wall is picked by its id, 6, and not by its place in
    // the list.
    const game::Tile* wall = tiles[0]->tileData->id == 6 ? tiles[0] : tiles[1];
    // The negative height from the file is kept, and the z scale, which the file does not hold, is
    // 0.
    EXPECT_EQ(wall->transform().localScale(), eng::Vec3(2, -4, 0));
    EXPECT_EQ(wall->transform().position(), eng::Vec3(5, 3, 0));
    EXPECT_NEAR(wall->transform().rotation(), 90, 1e-3);
    for (auto* t : tiles) EXPECT_EQ(t->transform().localScale().z, 0) << t->name();
    // A saved map is played without the scene's borders: all of them are switched off.
    for (auto& b : begin->LimiteDeLaMap) EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(begin->SwordCharge->startColor, eng::Color(0.0667f, 0.5886f, 1));
    EXPECT_EQ(begin->SwordCharge->endColor, eng::Color(0.689f, 0.981f, 0.959f));
    EXPECT_EQ(begin->cam->backgroundColor, begin->SwordCharge->startColor);
    EXPECT_EQ(begin->SwordCharge->transform().localScale(), eng::Vec3(3.15f, 118.77f, 1));
    ASSERT_TRUE(begin->ManpNum);
    EXPECT_EQ(begin->ManpNum->text, "02");
    EXPECT_TRUE(Logged("MAP NUM = 43"));

    // Half a second later the blocks' picture fitting is switched off.
    auto fitting = world->FindObjectsOfType<game::adaptSprite>(true);
    // The same pointers are checked before and after the steps, so the components are still there
    // and merely switched off. The ASSERT keeps the two loops from passing on an empty list.
    ASSERT_FALSE(fitting.empty());
    for (auto* a : fitting) EXPECT_TRUE(a->enabled());
    Step(26);
    for (auto* a : fitting) EXPECT_FALSE(a->enabled());
}

// A map file made by hand, or damaged, may hold any number: each value is checked before its
// tile is built, and a tile no editor could make is left out with a line naming the map and the
// tile. A single one of them used to stop the game at the first step of the physics.
TEST_F(arena_saved_map, TilesWithValuesNoTileCanHaveAreLeftOutWithALogLine) {
    // fault is the end of the expected log line, after the map and tile number. The sizes include
    // -2.1e38, which is still a finite float, so it has to be caught by the limit and not by the
    // check for numbers.
    struct Case {
        const char* what;
        game::TileData record;
        const char* fault;
    } cases[] = {
        {"a huge ground block", Record(0, 0, -5, 0, -2.1e38f, 1), "size -2.1e+38, 1 is beyond 1000"},
        {"a huge falling block", Record(1, 0, 5, 0, 1e20f, 1e20f), "size 1e+20, 1e+20 is beyond 1000"},
        {"a hinge far away", Record(10, 1e7f, 0, 0, 1, 1), "position 1e+07, 0 is beyond 10000"},
        {"a block without a place", Record(0, NAN, 0, 0, 1, 1), "position nan, 0 is not a number"},
        {"a block turned without end", Record(3, 0, 0, INFINITY, 1, 1), "rotation inf is not a number"},
        {"a block turned many times", Record(0, 0, 0, 1e9f, 1, 1), "rotation 1e+09 is beyond 360"},
        {"a kind that does not exist", Record(99, 0, 0, 0, 1, 1), "id 99 is no tile kind (0 to 10)"},
        {"a negative kind", Record(-1, 0, 0, 0, 1, 1), "id -1 is no tile kind (0 to 10)"},
    };
    game::MapFolder::EnsureExists();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Log::Clear();
        // A good floor comes first and the bad tile second. The log counts tiles from 1, hence
        // "tile 2", and the one tile built shows that a bad tile does not cost the rest of the
        // map.
        SaveMap("01", {Record(0, 0, -2, 0, 40, 1), c.record});
        StartArena(42);
        Step(50);  // the tiles are played: nothing reaches the physics that it cannot take
        EXPECT_EQ(begin->tilesBuilt, 1);
        EXPECT_TRUE(Logged(std::string("Map 01: tile 2 skipped: ") + c.fault));
    }
    // The limits themselves are tiles like any other.
    SaveMap("01", {Record(0, 10000, -10000, 359.9f, 1000, -1000), Record(8, -10000, 0, -90, 1, 1)});
    StartArena(42);
    Step(50);
    // The limits are inclusive: positions of 10000 and sizes of 1000 are accepted with either
    // sign. So are a turn of 359.9 and a negative one of -90.
    EXPECT_EQ(begin->tilesBuilt, 2);
}

TEST_F(arena_saved_map, AMapNumberWithNoMapBehindItIsLogged) {
    game::MapFolder::EnsureExists();
    SaveMap("01", {Record(0, 0, 0, 0, 4, 1)});
    // With one saved map only 42 has a map behind it. 43 is the first number past the end and 140
    // is far beyond; both must give the same single error and build no tiles.
    for (int number : {43, 140}) {
        eng::Log::Clear();
        StartArena(number);
        EXPECT_EQ(begin->tilesBuilt, 0);
        const std::string line = "Map " + std::to_string(number) + ": no saved map has that number (1 saved)";
        ASSERT_EQ(eng::Log::Errors().size(), 1u) << number;
        EXPECT_EQ(eng::Log::Errors()[0], line);
    }
}

TEST_F(arena_saved_map, StrayFilesDoNotShiftTheNumbersAndAMissingMapBuildsNoTiles) {
    game::MapFolder::EnsureExists();
    SaveMap("03", {Record(0, 0, 0, 0, 4, 1)});
    std::ofstream(game::MapFolder::Path() / "notes.txt") << "x";
    std::ofstream(game::MapFolder::Path() / "1.fun") << "x";
    StartArena(42);
    // A map's number comes from its place in the list and not from its name: 03 is the only map
    // listed, so it is number 42. Neither stray file is listed, or 42 could have meant one of
    // them.
    EXPECT_EQ(begin->saveMaps, (std::vector<std::string>{"03"}));
    EXPECT_EQ(begin->tilesBuilt, 1);

    StartArena(44);  // beyond the saved maps: nothing more is built
    EXPECT_EQ(begin->tilesBuilt, 0);
    // No tiles and no built-in arena either: a number past the saved maps does not fall back to
    // another map.
    EXPECT_FALSE(begin->builtMap);
}

}  // namespace
