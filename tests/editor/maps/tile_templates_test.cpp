// The tile templates: one per kind, each with the parts its play behaviour uses, and a map of
// every kind saved and loaded back through the editor's loader.
#include "editor/maps/tile_templates.h"

#include <gtest/gtest.h>

#include <cmath>

#include "arena/objects/blink_block.h"
#include "arena/objects/small.h"
#include "editor/maps/adapt_sprite.h"
#include "editor/maps/level_input_test.h"
#include "editor/maps/movible_object.h"
#include "editor/maps/tile.h"
#include "map_test_util.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"

namespace {

using game::kTileTemplates;
using game::Tile;

constexpr int kKinds = static_cast<int>(kTileTemplates.size());
// The physics keeps a thin skin around polygons: collider bounds are that much larger.
constexpr float kSkin = 0.025f;

class TileTemplatesTest : public maptest::DataDirTest {
  protected:
    void SetUp() override {
        DataDirTest::SetUp();
        eng::Random::Seed(3);
        eng::Physics2D::SetGravity({0, -9.81f});
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        game::RegisterTileTemplates(*world);
    }
    eng::GameObject* Make(int id) { return world->Instantiate(kTileTemplates[static_cast<std::size_t>(id)]); }
    std::unique_ptr<eng::World> world;
};

TEST_F(TileTemplatesTest, EveryKindHasATemplateCarryingWhatItsBehaviourUses) {
    for (int id = 0; id < kKinds; ++id) {
        SCOPED_TRACE(kTileTemplates[static_cast<std::size_t>(id)]);
        auto* o = Make(id);
        ASSERT_TRUE(o);
        Tile* t = o->GetComponent<Tile>();
        ASSERT_TRUE(t && t->tileData);
        EXPECT_EQ(t->tileData->id, id);
        // Every tile stands on something a fighter can tell ground from.
        ASSERT_TRUE(t->sp && t->bc);
        EXPECT_TRUE(t->bc->gameObject()->CompareTag(id == 6 ? "mur" : "sol"));
        EXPECT_EQ(t->bc->gameObject()->layer(), id == 7 ? game::layers::kHook : game::layers::kMap);
        const bool block = id < 8;
        if (block) {
            // The picture sits on a child that keeps its pattern from stretching.
            EXPECT_EQ(t->sp->transform().parent(), &o->transform());
            auto* adapt = t->sp->GetComponent<game::adaptSprite>();
            ASSERT_TRUE(adapt);
            EXPECT_EQ(adapt->parent.get(), o);
            EXPECT_EQ(adapt->sprite.get(), t->sp.get());
            EXPECT_EQ(t->sp->drawMode, eng::SpriteDrawMode::Tiled);
            ASSERT_TRUE(t->rb);
            EXPECT_EQ(t->rb->bodyType(), eng::BodyType::Static);
        }
        // The map editor's selection overlay is the one sprite renderer on the tile itself, off;
        // the pictures are on children, so that the editor finds the overlay whatever the kind.
        const auto own = o->GetComponents<eng::SpriteRenderer>();
        ASSERT_EQ(own.size(), 1u);
        EXPECT_FALSE(own[0]->enabled());
        EXPECT_NE(own[0], t->sp.get());
        EXPECT_GT(own[0]->sortingOrder, t->sp->sortingOrder);
        EXPECT_EQ(bool(t->bb), id == 4);
        EXPECT_EQ(bool(t->sm), id == 5);
        EXPECT_EQ(bool(t->mo), id == 8 || id == 9);
        EXPECT_EQ(bool(t->hj), id == 10);
        // What a run switches on is off in the template.
        EXPECT_FALSE(t->bb && t->bb->enabled());
        EXPECT_FALSE(t->sm && t->sm->enabled());
        EXPECT_TRUE(!t->sm || t->sm->sm == t->sm);
        EXPECT_FALSE(t->mo && t->mo->enabled());
        EXPECT_FALSE(t->hj && t->hj->enabled());
    }
    // Instances own their records.
    EXPECT_NE(Make(0)->GetComponent<Tile>()->tileData, Make(0)->GetComponent<Tile>()->tileData);
}

TEST_F(TileTemplatesTest, ColliderMatchesThePictureAtAnyScale) {
    for (int id = 0; id < kKinds; ++id) {
        SCOPED_TRACE(id);
        auto* o = Make(id);
        o->transform().SetPosition({static_cast<float>(id) * 20, 0, 0});
        o->transform().SetLocalScale({2.5f, 1.5f, 0});
        world->RunFixedFrames(1);
        Tile* t = o->GetComponent<Tile>();
        const auto collider = t->bc->bounds();
        const auto picture = t->sp->bounds();
        // The dark rim lies outside the shape, scaled with the picture.
        const eng::Vec3 drawn = t->sp->transform().lossyScale();
        const eng::Vec2 rim{t->sp->sprite.outline * drawn.x, t->sp->sprite.outline * drawn.y};
        EXPECT_NEAR(picture.min.x + rim.x, collider.min.x, kSkin);
        EXPECT_NEAR(picture.max.x - rim.x, collider.max.x, kSkin);
        EXPECT_NEAR(picture.min.y + rim.y, collider.min.y, kSkin);
        EXPECT_NEAR(picture.max.y - rim.y, collider.max.y, kSkin);
        // The selection overlay covers the tile exactly.
        const auto overlay = o->GetComponent<eng::SpriteRenderer>()->bounds();
        EXPECT_NEAR(overlay.min.x, collider.min.x, kSkin);
        EXPECT_NEAR(overlay.max.x, collider.max.x, kSkin);
        EXPECT_NEAR(overlay.min.y, collider.min.y, kSkin);
        EXPECT_NEAR(overlay.max.y, collider.max.y, kSkin);
    }
}

TEST_F(TileTemplatesTest, EveryKindPlaysAndReturnsToItsRecord) {
    std::vector<Tile*> tiles;
    for (int id = 0; id < kKinds; ++id) {
        auto* o = Make(id);
        o->transform().SetPosition({static_cast<float>(id) * 10, 5, 0});
        o->transform().SetRotation(id == 10 ? 0 : 15);
        o->transform().SetLocalScale({2, 1, 0});
        tiles.push_back(o->GetComponent<Tile>());
    }
    // Something to land on the hinge, so that it turns.
    auto* box = world->CreateObject("Box");
    box->transform().SetPosition({101.5f, 6, 0});
    box->AddComponent<eng::Rigidbody2D>()->SetMass(5);
    box->AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    world->RunFixedFrames(1);
    for (Tile* t : tiles) t->OnSave();
    for (Tile* t : tiles) t->Test();
    world->RunFixedFrames(200);
    EXPECT_LT(tiles[1]->transform().position().y, 4);  // the falling block fell
    EXPECT_GT(std::fabs(tiles[10]->transform().signedRotation()), 1);
    // The platforms travelled, their colliders with them.
    for (int id : {8, 9}) {
        const Tile* p = tiles[static_cast<std::size_t>(id)];
        const eng::Vec3 at = p->sp->transform().position();
        EXPECT_GT(std::hypot(at.x - p->transform().position().x, at.y - p->transform().position().y), 1)
            << id;
        EXPECT_NEAR(p->bc->bounds().center().x, at.x, 1e-3) << id;
        EXPECT_NEAR(p->bc->bounds().center().y, at.y, 1e-3) << id;
    }

    for (Tile* t : tiles) t->RemoveTest();
    world->RunFixedFrames(1);
    for (int id = 0; id < kKinds; ++id) {
        SCOPED_TRACE(id);
        const eng::Transform& tr = tiles[static_cast<std::size_t>(id)]->transform();
        EXPECT_NEAR(tr.position().x, static_cast<float>(id) * 10, 1e-3);
        EXPECT_NEAR(tr.position().y, 5, 1e-3);
        EXPECT_EQ(tr.localScale(), eng::Vec3(2, 1, 0));
        if (id < 8) {
            EXPECT_EQ(tiles[static_cast<std::size_t>(id)]->sp->size, eng::Vec2(2, 1));
        }
    }
}

TEST_F(TileTemplatesTest, SavedMapOfEveryKindLoadsBackIntoTheScene) {
    auto* loader = world->CreateObject("LevelInput")->AddComponent<game::LevelInputTest>();
    loader->TilePrefab = game::TileTemplateNames();
    for (int id = 0; id < kKinds; ++id) {
        auto* o = Make(id);
        o->transform().SetPosition({static_cast<float>(id) * 4 - 20, static_cast<float>(id % 3), 0});
        o->transform().SetRotation(static_cast<float>(id) * 30);
        o->transform().SetLocalScale({1 + static_cast<float>(id) * 0.5f, id % 2 ? -1.0f : 2.0f, 0});
    }
    world->RunFixedFrames(1);
    loader->Save("01");
    loader->Load("01");
    world->RunFixedFrames(1);  // the old tiles go at the end of the frame

    auto tiles = world->FindObjectsOfType<Tile>();
    ASSERT_EQ(tiles.size(), static_cast<std::size_t>(kKinds));
    ASSERT_EQ(game::SaveData::current->tiles.Count(), kKinds);
    std::vector<bool> seen(kKinds);
    for (Tile* t : tiles) {
        const int id = t->tileData->id;
        ASSERT_GE(id, 0);
        ASSERT_LT(id, kKinds);
        SCOPED_TRACE(id);
        seen[static_cast<std::size_t>(id)] = true;
        EXPECT_EQ(t->gameObject()->name(), kTileTemplates[static_cast<std::size_t>(id)]);
        const eng::Transform& tr = t->transform();
        EXPECT_NEAR(tr.position().x, static_cast<float>(id) * 4 - 20, 1e-4);
        EXPECT_NEAR(tr.rotation(), static_cast<float>(id) * 30, 1e-3);
        EXPECT_EQ(tr.localScale(), eng::Vec3(1 + static_cast<float>(id) * 0.5f, id % 2 ? -1.0f : 2.0f, 0));
        if (id < 8) {
            EXPECT_EQ(t->sp->size, eng::Vec2(1 + static_cast<float>(id) * 0.5f, id % 2 ? 1.0f : 2.0f));
        }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), kKinds);
}

}  // namespace
