// The three parallax layers: the share of the camera's motion each keeps, the tree layer's
// scale with the zoom, the colours they take from the sky, and a scene without a camera or sky.
#include <string>

#include "arena/backdrop/backdrop_fixture.h"
#include "arena/backdrop/paralax_two.h"
#include "arena/backdrop/parralax.h"
#include "arena/backdrop/parralax_tree.h"

namespace {

using namespace backdrop_test;
using eng::Vec2;

// ---- Share of the camera's motion ----

enum class Kind { Ticked, Sideways, Tree };

struct ShareCase {
    const char* name;
    Kind kind;
    float speed;
    Vec2 cameraMove;
    Vec2 layerMove;  // after one frame of one step
};

class backdrop_share : public BackdropTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(backdrop_share, TheLayerMovesByItsShareOfTheCamerasMove) {
    const ShareCase& c = GetParam();
    AddCamera();
    const Vec2 start{-7, 2};
    eng::GameObject* layer = Layer(start);
    switch (c.kind) {
        case Kind::Ticked:
            layer->AddComponent<game::Parralax>()->Speed = c.speed;
            break;
        case Kind::Sideways:
            layer->AddComponent<game::ParalaxTwo>()->Speed = c.speed;
            break;
        case Kind::Tree:
            layer->AddComponent<game::ParralaxTree>()->Speed = c.speed;
            break;
    }
    Build();
    // A camera standing away from the origin at the start does not throw the layer.
    Frame();
    ExpectNear(layer->transform().position(), start);

    MoveCamera(c.cameraMove);
    Frame();
    ExpectNear(Vec2(layer->transform().position()) - start, c.layerMove);
    // A still camera leaves the layer where it is.
    Frame();
    ExpectNear(Vec2(layer->transform().position()) - start, c.layerMove);
}

INSTANTIATE_TEST_SUITE_P(Layers, backdrop_share,
                         ::testing::Values(
                             // Stepped with the physics: the move is scaled by the step length.
                             ShareCase{"Ticked", Kind::Ticked, 0.5f, {2, 1}, Vec2{1, 0.5f} * kStep},
                             // A Speed of 1 / step keeps the layer still on screen.
                             ShareCase{"TickedFixedOnScreen", Kind::Ticked, 1 / kStep, {2, -3}, {2, -3}},
                             // Sideways only, scaled by the frame time.
                             ShareCase{"Sideways", Kind::Sideways, 0.5f, {2, 1}, Vec2{1, 0} * kStep},
                             ShareCase{"SidewaysNeverVertical", Kind::Sideways, 25, {0, 6}, {0, 0}},
                             // The tree layer takes its share with no time factor.
                             ShareCase{"Tree", Kind::Tree, 0.5f, {2, 1}, {1, 0.5f}},
                             ShareCase{"TreeStill", Kind::Tree, 0, {4, 4}, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The tree layer's scale with the zoom ----

struct ZoomCase {
    float referenceSize, size, sizeParallax, scale;
};

class backdrop_tree_zoom : public BackdropTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(backdrop_tree_zoom, TheScaleFollowsAShareOfTheZoom) {
    const ZoomCase& c = GetParam();
    AddCamera();
    cam->orthographicSize = c.referenceSize;
    eng::GameObject* layer = Layer({0, 0});
    auto* tree = layer->AddComponent<game::ParralaxTree>();
    tree->sizeParallax = c.sizeParallax;
    Build();
    EXPECT_FLOAT_EQ(tree->referenceSize, c.referenceSize);
    cam->orthographicSize = c.size;
    Frame();
    const eng::Vec3 s = layer->transform().localScale();
    EXPECT_NEAR(s.x, c.scale, 1e-5f);
    EXPECT_NEAR(s.y, c.scale, 1e-5f);
    EXPECT_EQ(s.z, 0);
    EXPECT_NEAR(tree->newSized.x, c.scale, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Zooms, backdrop_tree_zoom,
                         ::testing::Values(ZoomCase{10, 20, 0.2f, 1.2f}, ZoomCase{10, 10, 0.2f, 1},
                                           ZoomCase{10, 5, 0.2f, 0.9f}, ZoomCase{12, 36, 0.5f, 2},
                                           ZoomCase{10, 20, 0, 1},
                                           // A camera of size 0 at the start gives no reference.
                                           ZoomCase{0, 20, 0.2f, 1}));

// ---- Colours from the sky ----

struct TreeColourCase {
    float ratio;
    eng::Color want;
};

class backdrop_tree_colour : public BackdropTest, public ::testing::WithParamInterface<TreeColourCase> {};

TEST_P(backdrop_tree_colour, EverySpriteUnderTheLayerTakesTheSkysColoursOverTheRatio) {
    const TreeColourCase& c = GetParam();
    AddCamera();
    AddSky();
    eng::GameObject* layer = Layer({0, 0}, eng::Color(1, 0, 0, 1));
    auto* child = world->CreateObject("Pine", layer)->AddComponent<eng::SpriteRenderer>();
    auto* tree = layer->AddComponent<game::ParralaxTree>();
    tree->AdaptColor = true;
    tree->ratioColor = c.ratio;
    Build();
    ExpectColour(tree->colorBas, kSkyHorizon);
    ExpectColour(tree->colorHaut, kSkyTop);
    ExpectColour(layer->GetComponent<eng::SpriteRenderer>()->color, c.want);
    ExpectColour(child->color, c.want);

    // A sprite put under the layer later is gathered after the next frame, and a colour
    // written by someone else does not last.
    auto* late = world->CreateObject("Late", layer)->AddComponent<eng::SpriteRenderer>();
    child->color = eng::Color::Black();
    Frame();
    ExpectColour(late->color, c.want);
    Frame();
    ExpectColour(child->color, c.want);
}

INSTANTIATE_TEST_SUITE_P(Ratios, backdrop_tree_colour,
                         ::testing::Values(TreeColourCase{2, eng::Color(0.5f, 0.5f, 0.6f, 1)},
                                           // A ratio above 2 darkens and also thins the silhouette.
                                           TreeColourCase{4, eng::Color(0.25f, 0.25f, 0.3f, 0.5f)},
                                           // A ratio of 0 would blow the colour up: the sky's mean instead.
                                           TreeColourCase{0, eng::Color(0.5f, 0.5f, 0.6f, 1)}));

TEST_F(BackdropTest, ATreeLayerWithoutAdaptColorKeepsItsSpritesColours) {
    AddCamera();
    AddSky();
    eng::GameObject* layer = Layer({0, 0}, eng::Color(1, 0, 0, 1));
    layer->AddComponent<game::ParralaxTree>()->AdaptColor = false;
    Build();
    Frame();
    ExpectColour(layer->GetComponent<eng::SpriteRenderer>()->color, eng::Color(1, 0, 0, 1));
}

TEST_F(BackdropTest, AnAdaptingLayerTakesTheSkysTopColourOnceTheArenaHasSetIt) {
    AddCamera();
    AddSky();
    eng::GameObject* adapting = Layer({0, 0}, eng::Color(1, 0, 0, 1));
    adapting->AddComponent<game::Parralax>()->AdaptColor = true;
    eng::GameObject* plain = Layer({0, 0}, eng::Color(1, 0, 0, 1));
    plain->AddComponent<game::Parralax>()->AdaptColor = false;
    Build();
    // The arena sets its sky during its start, after the layer's.
    const eng::Color arenaTop{0.1f, 0.9f, 0.3f, 1};
    sky->startColor = arenaTop;
    Frame();  // 0.02 s: not yet
    ExpectColour(adapting->GetComponent<eng::SpriteRenderer>()->color, eng::Color(1, 0, 0, 1));
    world->RunFixedFrames(2);  // past 0.04 s
    ExpectColour(adapting->GetComponent<eng::SpriteRenderer>()->color, arenaTop);
    ExpectColour(plain->GetComponent<eng::SpriteRenderer>()->color, eng::Color(1, 0, 0, 1));
}

// ---- A scene without a camera or a sky ----

struct MissingCase {
    const char* name;
    bool camera, sky;
};

class backdrop_missing : public BackdropTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(backdrop_missing, LayersStayPutAndKeepTheirColours) {
    const MissingCase& c = GetParam();
    if (c.camera) AddCamera();
    if (c.sky) AddSky();
    const eng::Color own{1, 0, 0, 1};
    eng::GameObject* ticked = Layer({1, 1}, own);
    auto* p = ticked->AddComponent<game::Parralax>();
    p->Speed = 1 / kStep;
    p->AdaptColor = true;
    eng::GameObject* sideways = Layer({2, 2}, own);
    sideways->AddComponent<game::ParalaxTwo>()->Speed = 50;
    eng::GameObject* trees = Layer({3, 3}, own);
    auto* t = trees->AddComponent<game::ParralaxTree>();
    t->Speed = 1;
    t->AdaptColor = true;
    Build();
    if (cam) MoveCamera({5, 5});
    world->RunFixedFrames(5);

    if (!c.camera) {
        ExpectNear(ticked->transform().position(), {1, 1});
        ExpectNear(sideways->transform().position(), {2, 2});
        ExpectNear(trees->transform().position(), {3, 3});
        EXPECT_EQ(trees->transform().localScale(), eng::Vec3(1, 1, 1));
    }
    if (!c.sky) {
        ExpectColour(ticked->GetComponent<eng::SpriteRenderer>()->color, own);
        ExpectColour(trees->GetComponent<eng::SpriteRenderer>()->color, own);
    } else {
        ExpectColour(ticked->GetComponent<eng::SpriteRenderer>()->color, kSkyTop);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, backdrop_missing,
                         ::testing::Values(MissingCase{"NoCamera", false, true},
                                           MissingCase{"NoSky", true, false},
                                           MissingCase{"Neither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
