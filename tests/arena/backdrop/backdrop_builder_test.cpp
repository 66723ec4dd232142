// The backdrops of the built-in arenas: every arena gets its three layers behind everything,
// few sprites, its own look, placed for the fight's camera; numbers without an arena get none;
// building one never draws from the game's random source.
#include <set>
#include <string>
#include <vector>

#include "arena/backdrop/backdrop_fixture.h"
#include "arena/backdrop/backdrop_looks.h"
#include "arena/backdrop/montagne_app.h"
#include "arena/backdrop/paralax_two.h"
#include "arena/backdrop/parallax_backdrop.h"
#include "arena/backdrop/parralax.h"
#include "arena/backdrop/parralax_tree.h"
#include "platform/core/random.h"

namespace {

using namespace backdrop_test;

// The sky line is drawn at -100 and the clouds at -80 of the "Background" sorting layer.
constexpr int kSkyOrder = -100, kCloudOrder = -80;
// Enough for three layers across the widest arena; a backdrop past it is no longer cheap.
constexpr std::size_t kMostSprites = 160;

game::BackdropSite Site(int map) {
    game::BackdropSite s;
    s.mapNumber = map;
    s.viewCenter = {kCameraStart.x, kCameraStart.y};
    s.viewSize = 30;
    s.horizon = 0;
    return s;
}

class backdrop_arenas : public BackdropTest, public ::testing::WithParamInterface<int> {};

TEST_P(backdrop_arenas, EveryBuiltInArenaGetsThreeCheapLayersBehindEverything) {
    const int map = GetParam();
    AddCamera();
    AddSky();
    eng::GameObject* root = game::BuildParallaxBackdrop(*world, Site(map));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Parallax");
    Build();

    eng::Transform* far = root->transform().Find("Far");
    eng::Transform* mid = root->transform().Find("Mid");
    eng::Transform* near = root->transform().Find("Near");
    ASSERT_TRUE(far && mid && near);
    EXPECT_GE(far->gameObject()->GetComponentsInChildren<game::Parralax>().size(), 3u);
    EXPECT_NE(mid->gameObject()->GetComponent<game::ParalaxTwo>(), nullptr);
    auto* trees = near->gameObject()->GetComponent<game::ParralaxTree>();
    ASSERT_NE(trees, nullptr);
    EXPECT_TRUE(trees->AdaptColor);

    const auto sprites = root->GetComponentsInChildren<eng::SpriteRenderer>(true);
    EXPECT_LE(sprites.size(), kMostSprites);
    for (const eng::SpriteRenderer* sr : sprites) {
        if (sr->GetComponentInParent<game::MontagneApp>() || sr->gameObject()->name() == "Montagne" ||
            sr->transform().parent()->gameObject()->name() == "Montagne")
            continue;  // the rocks are play-field pieces
        EXPECT_EQ(sr->sortingLayerName, "Background") << sr->gameObject()->name();
        EXPECT_GT(sr->sortingOrder, kSkyOrder) << sr->gameObject()->name();
        EXPECT_LT(sr->sortingOrder, kCloudOrder) << sr->gameObject()->name();
    }
    // Only the arenas whose look asks for it raise rocks.
    const bool rocks = !game::backdrop::LookOfMap(map)->rocks.empty();
    EXPECT_EQ(!root->GetComponentsInChildren<game::MontagneApp>(true).empty(), rocks);
}

std::vector<int> BuiltInMaps() {
    std::vector<int> maps;
    for (int n = 0; n <= 41; ++n)
        if (n != 21) maps.push_back(n);
    return maps;
}

INSTANTIATE_TEST_SUITE_P(Maps, backdrop_arenas, ::testing::ValuesIn(BuiltInMaps()));

TEST_F(BackdropTest, NumbersWithoutABuiltInArenaGetNoBackdrop) {
    AddCamera();
    AddSky();
    for (int map : {21, -1, -2, 42, 60}) {
        EXPECT_EQ(game::BackdropSite{}.arena, nullptr);
        EXPECT_EQ(game::BuildParallaxBackdrop(*world, Site(map)), nullptr) << map;
    }
    EXPECT_EQ(world->Find("Parallax"), nullptr);
}

TEST_F(BackdropTest, ArenasDifferAndEachIsBuiltAlikeWithoutTouchingTheGamesRandomSource) {
    AddCamera();
    AddSky();
    auto outline = [&](int map) {
        eng::GameObject* root = game::BuildParallaxBackdrop(*world, Site(map));
        std::vector<float> xs;
        for (eng::Transform* piece : root->transform().Find("Far")->children())
            xs.push_back(piece->position().x);
        world->Destroy(root);
        Build();
        return xs;
    };
    eng::Random::Seed(99);
    const std::vector<float> first = outline(5);
    const float drawn = eng::Random::Value();
    eng::Random::Seed(99);
    EXPECT_FLOAT_EQ(eng::Random::Value(), drawn);
    EXPECT_EQ(outline(5), first);
    std::set<std::vector<float>> skylines;
    for (int map : {1, 2, 4, 6, 16, 24}) skylines.insert(outline(map));
    EXPECT_EQ(skylines.size(), 6u) << "meadow arenas share a skyline";
}

TEST_F(BackdropTest, TheLayersStandOnTheHorizonOnceTheCameraReachesTheFight) {
    AddCamera();
    AddSky();
    game::BackdropSite site = Site(3);
    site.horizon = -2;
    eng::GameObject* root = game::BuildParallaxBackdrop(*world, site);
    Build();
    Frame();
    // The camera comes down from the arena's framing to the fighters.
    const float fightY = site.horizon + game::parallax::kFightCameraHeight;
    MoveCamera({0, fightY - kCameraStart.y});
    world->RunFixedFrames(3);
    eng::Transform* near = root->transform().Find("Near");
    EXPECT_NEAR(near->position().y, site.horizon + 1, 1e-3f);
    eng::Transform* base = root->transform().Find("Far/Base");
    ASSERT_NE(base, nullptr);
    // The far range's base keeps hiding behind the nearer rows.
    EXPECT_LT(base->position().y, site.horizon);
    // The middle row never leaves the horizon.
    EXPECT_NEAR(root->transform().Find("Mid")->position().y, site.horizon - 0.5f, 1e-4f);
}

TEST_F(BackdropTest, TheArenasStillBackdropMakesWayForTheMovingOne) {
    AddCamera();
    AddSky();
    auto* arena = world->CreateObject("Map3");
    auto* still = world->CreateObject("Backdrop", arena);
    auto* ground = world->CreateObject("Ground 1", arena);
    game::BackdropSite site = Site(2);
    site.arena = arena;
    ASSERT_NE(game::BuildParallaxBackdrop(*world, site), nullptr);
    EXPECT_FALSE(still->activeSelf());
    EXPECT_TRUE(ground->activeSelf());
}

TEST_F(BackdropTest, AFarRangeTakesTheSkysTopColourOnlyWhenItIsTheLighter) {
    AddCamera();
    AddSky();
    for (bool lightTop : {true, false}) {
        sky->SetColors(lightTop ? eng::Color(0.9f, 0.9f, 0.9f) : eng::Color(0.1f, 0.1f, 0.3f),
                       eng::Color(0.4f, 0.5f, 0.8f));
        eng::GameObject* root = game::BuildParallaxBackdrop(*world, Site(1));
        for (game::Parralax* p :
             root->transform().Find("Far")->gameObject()->GetComponentsInChildren<game::Parralax>())
            EXPECT_EQ(p->AdaptColor, lightTop);
        world->Destroy(root);
        Build();
    }
}

}  // namespace
