// The paintbrush's ink: what a blob becomes by what it touches, the ignored first ticks, the bar
// laid from the brush to the blob, the soft block's shaping, an empty pool, and the brush's one
// joint shared by the tethers.
#include "weapons/ranged/paintbrush/paintbrush.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fighter/fighter_blueprint.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "support/weapon_fixture.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/paintbrush/paintbrush_template.h"

namespace {

namespace bp = weapons_test::bp;
constexpr int kPaintbrush = 30;

// The tests here skip the controller: throws go straight to the ink, and most contacts are handed
// to OnTriggerEnter2D by the test. The tick at which a blob touches something is therefore chosen
// exactly, without cooldowns or a lucky hit.
class PaintbrushTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        painter = Enter({-30, 0}, 0, 0);
        brush = dynamic_cast<game::PaintbrushCont*>(ArmNumber(painter, kPaintbrush, 0));
        ASSERT_NE(brush, nullptr);
        ink = brush->GetComponent<game::PaintbrushInk>();
        ASSERT_NE(ink, nullptr);
        Step(2);
    }
    // Throws a blob along aim and returns it.
    game::Encre* Throw(eng::Vec2 aim) {
        // The aim is set on the painter before activated is called, since the call itself is not
        // given it. No tick passes here, so the new blob still has a count of 0, which is how
        // Newest recognises it. The result is null when no such blob is found.
        painter.pd->dirPower = aim;
        ink->activated(game::paintbrush::kThrowTicks, painter.pd, 0, 0);
        const int slot = Newest();
        return slot < 0 ? nullptr : ink->bullets[static_cast<std::size_t>(slot)]->GetComponent<game::Encre>();
    }
    // A blob counts as new while it is active and its count is still 0. When several were thrown
    // without a step between them, the one latest in the pool wins. A caller expecting -1 must
    // step first, or an earlier throw would be taken for the new one.
    int Newest() const {
        int best = -1;
        for (std::size_t k = 0; k < ink->bullets.size(); ++k) {
            auto* e = ink->bullets[k]->GetComponent<game::Encre>();
            if (ink->bullets[k]->gameObject()->activeSelf() && e->count == 0) best = static_cast<int>(k);
        }
        return best;
    }
    // Makes something for a blob to touch, known by its tag and layer. It has a body of its own
    // because a tether connects to the collider's attached body, and no gravity, so it does not
    // fall before the contact.
    eng::Collider2D* Thing(const char* tag, int layer, eng::Vec2 at) {
        auto* o = world->CreateObject(std::string("Thing") + tag);
        o->SetTag(tag);
        o->SetLayer(layer);
        o->transform().SetPosition(eng::Vec3(at));
        o->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
        auto* c = o->AddComponent<eng::CircleCollider2D>();
        world->Frame(0);
        return c;
    }
    // Serves for bars and soft blocks alike, as both come from the blob's Solid pieces. It returns
    // the first active one, so pieces left from an earlier throw must be switched off first.
    static eng::GameObject* ActiveBar(const game::Encre& e) {
        for (auto* b : e.Solid)
            if (b->activeSelf()) return b;
        return nullptr;
    }

    weapons_test::Fighter painter;
    game::PaintbrushCont* brush = nullptr;
    game::PaintbrushInk* ink = nullptr;
};

TEST_F(PaintbrushTest, WhatABlobTouchesDecidesWhatTheInkBecomes) {
    Weightless();
    struct Case {
        const char* what;
        const char* tag;
        int layer;
        int state;
        bool flies;
    };
    namespace L = game::layers;
    // Tag and layer both matter. On the map layer, "mur" gives a bar while an untagged piece is
    // ignored, yet an untagged piece on kEnd gives a bar. The owner's own team is not spared: a
    // part on kAbility[0] is tethered like an enemy's.
    const Case cases[] = {
        {"an enemy's body", "membre", L::kBody[1], game::Encre::kTether, false},
        {"an enemy's weapon", "arme", L::kWeapon[2], game::Encre::kTether, false},
        {"an ability part of the owner's team", "Untagged", L::kAbility[0], game::Encre::kTether, false},
        {"a wall", "mur", L::kMap, game::Encre::kBar, false},
        {"a hazard", "Untagged", L::kEnd, game::Encre::kBar, false},
        {"an untagged map piece", "Untagged", L::kMap, game::Encre::kFlying, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::Encre* e = Throw({1, 0.3f});
        ASSERT_NE(e, nullptr);
        // Contacts before this many ticks are ignored, so without the wait each row would stay in
        // flight.
        Step(game::Encre::kIgnoredTicks);
        eng::Collider2D* thing =
            Thing(c.tag, c.layer, eng::Vec2(e->transform().position()) + eng::Vec2(0.5f, 0));
        e->OnTriggerEnter2D(*thing);
        EXPECT_EQ(e->state, c.state);
        // Only the bar ends the blob at once. A tethered blob stays active to hold its joint, and
        // an ignored contact leaves it flying.
        EXPECT_EQ(e->gameObject()->activeSelf(), c.state != game::Encre::kBar);
        if (c.state == game::Encre::kTether) {
            EXPECT_EQ(e->dj->connectedBody(), thing->attachedRigidbody());
            EXPECT_TRUE(e->dj->enabled());
            EXPECT_EQ(e->traitFin, &thing->transform());
        }
        if (c.state == game::Encre::kBar) {
            eng::GameObject* bar = ActiveBar(*e);
            ASSERT_NE(bar, nullptr);
            EXPECT_EQ(bar->layer(), L::kMap);
            EXPECT_TRUE(bar->CompareTag("rebond"));
            EXPECT_EQ(bar->GetComponent<eng::SpriteRenderer>()->color, eng::Color(0, 0, 0, 1));
            EXPECT_EQ(bar->GetComponent<eng::Rigidbody2D>()->constraints(), eng::FreezeAll);
        }
        if (c.flies) {
            // It flies on and makes a soft block at its 30th tick.
            Step(game::Encre::kBlockAt - game::Encre::kIgnoredTicks - 1);
            // The ticks stepped so far add up to kIgnoredTicks + (kBlockAt - kIgnoredTicks - 1) =
            // kBlockAt - 1, the last one in flight. The next step must make the block.
            EXPECT_EQ(e->state, game::Encre::kFlying);
            Step();
            EXPECT_EQ(e->state, game::Encre::kBlock);
            eng::GameObject* block = ActiveBar(*e);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->layer(), L::kHook);
            EXPECT_TRUE(block->CompareTag("sol"));
            EXPECT_EQ(block->GetComponent<eng::SpriteRenderer>()->color, eng::Color(0, 1, 1, 1));
        }
        // Each row needs a clean start: a piece still active here could be the one ActiveBar
        // returns for the next row.
        world->Destroy(thing->gameObject());
        e->gameObject()->SetActive(false);
        for (auto* b : e->Solid) b->SetActive(false);
        Step();
    }
}

TEST_F(PaintbrushTest, ABlobIgnoresAnotherBlobAndEverythingInItsFirstFourTicks) {
    Weightless();
    game::Encre* e = Throw({1, 0});
    game::Encre* other = Throw({0, 1});
    ASSERT_TRUE(e && other && e != other);
    // The wall is put far from both blobs, so that it is touched only through the calls below.
    eng::Collider2D* wall = Thing("mur", game::layers::kMap, {0, 30});
    for (int t = 1; t < game::Encre::kIgnoredTicks; ++t) {
        Step();
        e->OnTriggerEnter2D(*wall);
        EXPECT_EQ(e->state, game::Encre::kFlying) << "tick " << t;
    }
    Step();
    // The count now allows contacts, so the other blob is ignored for being a blob. The wall,
    // accepted just after on the same tick, proves that.
    e->OnTriggerEnter2D(*other->cc);
    EXPECT_EQ(e->state, game::Encre::kFlying);
    EXPECT_FALSE(e->Col);
    e->OnTriggerEnter2D(*wall);
    EXPECT_EQ(e->state, game::Encre::kBar);
}

TEST_F(PaintbrushTest, ABarRunsFromTheBrushToTheBlob) {
    Weightless();
    game::Encre* e = Throw({1, 1});
    Step(8);
    // Both ends are read before the contact, which lays the bar and switches the blob off.
    const eng::Vec2 a(e->encreOrigin->position());
    const eng::Vec2 b(e->transform().position());
    eng::Collider2D* wall = Thing("sol", game::layers::kMap, b + eng::Vec2(0, 0.4f));
    e->OnTriggerEnter2D(*wall);
    eng::GameObject* bar = ActiveBar(*e);
    ASSERT_NE(bar, nullptr);
    // The bar is centred between the ends and its x scale is their distance. For ends (0, 0) and
    // (6, 8) the centre is (3, 4) and the scale 10.
    EXPECT_NEAR(bar->transform().position().x, (a.x + b.x) / 2, 1e-3f);
    EXPECT_NEAR(bar->transform().position().y, (a.y + b.y) / 2, 1e-3f);
    EXPECT_NEAR(bar->transform().localScale().x, (b - a).Length(), 1e-3f);
    const float angle = std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14159265f - e->angleRot;
    // Angles are compared modulo a full turn: 350 and -10 degrees differ by 360, which leaves a
    // remainder of 0.
    EXPECT_NEAR(std::remainder(bar->transform().rotation() - angle, 360.0f), 0, 0.05f);
}

TEST_F(PaintbrushTest, ASoftBlockRelaxesTowardsASquareThenShrinksToFive) {
    auto* obj = world->CreateObject("Block");
    auto* box = obj->AddComponent<eng::BoxCollider2D>();
    auto* shaper = obj->AddComponent<game::solidEncre>();
    shaper->box = box;
    Step();
    struct Case {
        const char* what;
        eng::Vec3 start;
        std::vector<eng::Vec2> scales;
    };
    // While the sides differ clearly, each tick moves a quarter of the difference from the longer
    // to the shorter: 12 and 1 differ by 11, so 2.75 moves, giving 9.25 and 3.75. Nearly equal
    // sides become one square that loses 0.5 per tick while above five: 6.05, 5.55, 5.05, then
    // 4.55, where it stays.
    const Case cases[] = {
        {"a long bar", {12, 1, 1}, {{9.25f, 3.75f}, {7.875f, 5.125f}, {7.1875f, 5.8125f}}},
        {"a square above five",
         {6.05f, 6, 1},
         {{5.55f, 5.55f}, {5.05f, 5.05f}, {4.55f, 4.55f}, {4.55f, 4.55f}}},
        {"a short one", {3, 3, 1}, {{0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The shaper is off while the scale and its two dimensions are set, so that enabling it
        // starts a new shaping from matching values.
        shaper->SetEnabled(false);
        obj->transform().SetLocalScale(c.start);
        shaper->xDim = c.start.x;
        shaper->yDim = c.start.y;
        shaper->SetEnabled(true);
        EXPECT_FALSE(box->enabled());
        for (eng::Vec2 want : c.scales) {
            Step();
            // A wanted scale of 0 is only a mark for "size unchanged", not a size to compare with.
            if (want.x == 0) {
                // A square of 3 is not shrunk: it keeps its size.
                EXPECT_FLOAT_EQ(obj->transform().localScale().x, 3);
                continue;
            }
            EXPECT_NEAR(obj->transform().localScale().x, want.x, 1e-4f);
            EXPECT_NEAR(obj->transform().localScale().y, want.y, 1e-4f);
        }
        // The box, off when shaping starts, is back by the end of each row, even the first, whose
        // sides still differ at 7.1875 and 5.8125.
        EXPECT_TRUE(box->enabled());
    }
}

TEST_F(PaintbrushTest, WithEveryBlobFlyingAThrowOnlySounds) {
    Weightless();
    for (int k = 0; k < game::paintbrush::kBlobs; ++k)
        ASSERT_NE(Throw({1, 0.1f * static_cast<float>(k)}), nullptr);
    std::vector<eng::Vec2> at;
    for (auto& b : ink->bullets) at.push_back(b->position());
    // This step moves the counts off 0. Without it Newest would find an old blob and the throw
    // below would not return null.
    Step();
    // With no speed and no weight the blobs stay put, so a blob thrown a second time would show up
    // as movement.
    for (auto& b : ink->bullets) b->SetVelocity({});
    std::vector<eng::Vec2> before;
    for (auto& b : ink->bullets) before.push_back(b->position());
    EXPECT_EQ(Throw({0, 1}), nullptr);
    Step();
    for (std::size_t k = 0; k < ink->bullets.size(); ++k)
        EXPECT_LT((ink->bullets[k]->position() - before[k]).Length(), 0.05f)
            << "blob " << k << " thrown again";
}

TEST_F(PaintbrushTest, AnOlderTethersEndLeavesTheNewerOne) {
    Weightless();
    eng::Collider2D* first = Thing("membre", game::layers::kBody[1], {-20, 3});
    eng::Collider2D* second = Thing("membre", game::layers::kBody[1], {-20, 6});
    game::Encre* older = Throw({1, 0});
    Step(game::Encre::kIgnoredTicks);
    older->OnTriggerEnter2D(*first);
    // The older blob is still active on its tether, so this throw has to take another one from the
    // pool.
    game::Encre* newer = Throw({1, 0.2f});
    Step(game::Encre::kIgnoredTicks);
    newer->OnTriggerEnter2D(*second);
    ASSERT_EQ(newer->dj->connectedBody(), second->attachedRigidbody());
    // Switching a blob off ends its tether, but the joint now holds the newer blob's target. The
    // older one may release it only if it is still its own, or the newer tether would be cut.
    older->gameObject()->SetActive(false);
    EXPECT_EQ(newer->dj->connectedBody(), second->attachedRigidbody());
    EXPECT_TRUE(newer->dj->enabled());
    // Its own end lets go.
    newer->gameObject()->SetActive(false);
    EXPECT_FALSE(newer->dj->enabled());
    EXPECT_EQ(newer->dj->connectedBody(), nullptr);
}

}  // namespace
