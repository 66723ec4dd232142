// Blocks that react to touches: the crumbling block, the breakable crate, the wearing pillar,
// the repelling block, and the shrinking tile's width rule; none reaches a collider of no size.
#include <cmath>

#include "arena/hazards/block_pieces.h"
#include "arena/hazards/hazards_fixture.h"
#include "arena/objects/block_des.h"
#include "arena/objects/block_repul.h"
#include "arena/objects/break_block.h"
#include "arena/objects/chute_bloc.h"
#include "arena/objects/small.h"
#include "platform/render/sprite_renderer.h"

namespace {

using hazards_test::CaseName;
using hazards_test::HazardWorld;

// Builds single blocks through the piece builders, or by hand for the shrinking tile, then mostly
// reports touches by calling the collision handler directly and steps the world to watch size,
// tint, constraints or active state. The crate is also struck by a moving body, so that the
// physics delivers the contact itself. Tick counts are exact, so a change to a shrink rate, a fade
// or a threshold shows up here as a failed number.
class blocks : public HazardWorld {
  protected:
    game::pieces::BlockLook look{eng::Color::Rgb8(100, 80, 60), eng::Color::Rgb8(110, 190, 80),
                                 eng::Color::Rgb8(128, 128, 140)};
    // Created on first use and then shared, so blocks and things placed under it in one test
    // belong to the same group.
    eng::GameObject* root() {
        if (!root_) root_ = world->CreateObject("Arena");
        return root_;
    }

  private:
    eng::GameObject* root_ = nullptr;
};

// ---- chutebloc ----

TEST_F(blocks, ACrumblingBlockShrinksFromItsFullSizeAndLeaves272TicksAfterTheTouch) {
    auto* o = game::pieces::Crumbling(*world, root(), look, -4, 4, 6);
    auto* cb = o->GetComponent<game::chutebloc>();
    auto* box = o->GetComponent<eng::BoxCollider2D>();
    Step(50);
    EXPECT_EQ(cb->time, 0) << "untouched, it waits";
    // Bounds carry the physics' thin skin around polygons, a few hundredths of a unit.
    EXPECT_NEAR(box->bounds().size().x, 8, 0.05f) << "authored at its full size";
    EXPECT_NEAR(box->bounds().size().y, 1.4f, 0.05f);

    StandIn f = Fighter({0, 7});
    cb->OnCollisionEnter2D(Touch(f.torso));
    // Despite its name, time holds the current size: 0 while untouched, the start size at the
    // touch, then falling.
    EXPECT_FLOAT_EQ(cb->time, game::chutebloc::kStartSize);
    Step();
    EXPECT_FLOAT_EQ(o->transform().localScale().x, game::chutebloc::kStartSize);
    Step(99);
    cb->OnCollisionEnter2D(Touch(f.torso));  // a second touch does not restart it
    // A restart would have put time back to the start size, so being more than 1 below it shows
    // that the second touch was ignored.
    EXPECT_LT(cb->time, game::chutebloc::kStartSize - 1);
    const float half = o->transform().localScale().x;
    // The first tick after the touch still shows the full size, so 100 ticks make 99 shrinks of
    // 0.02, or 1.98 in all.
    EXPECT_NEAR(half, game::chutebloc::kStartSize - 99 * 0.02f, 1e-3);
    // The block spans -4 to 4, so its width of 8 shrinks in proportion to the scale.
    EXPECT_NEAR(box->bounds().size().x, 8 * half / game::chutebloc::kStartSize, 0.05f)
        << "the collider follows";

    float smallest = half;
    const int more = StepsUntil(
        [&] {
            // Sampled only while the block is active, so smallest is the last size seen in play.
            if (o->activeSelf()) smallest = std::min(smallest, o->transform().localScale().x);
            return !o->activeSelf();
        },
        400);
    // The 100 ticks already run are added to those counted here; if the block never left, more
    // would be -1 and the sum 99.
    EXPECT_EQ(100 + more, 272);
    EXPECT_GT(smallest, 0.04f) << "out of play before it is nothing";
    Step(5);
    EXPECT_FALSE(o->activeSelf());
}

// ---- breakBlock ----

struct HitCase {
    float speed;
    bool frees;
};

TEST_F(blocks, ACrateBreaksLooseOnlyUnderAHitFasterThanItsThreshold) {
    // Squared: 841 and 849.7 hold, 852.6 and 900 free it.
    const HitCase cases[] = {{0, false}, {29, false}, {29.15f, false}, {29.2f, true}, {30, true}};
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.speed);
        auto* crate = game::pieces::Breakable(*world, root(), {0, 0}, 2);
        auto* bb = crate->GetComponent<game::breakBlock>();
        Step();
        // The 0.6 and 0.8 parts give a vector exactly as long as the speed: 30 becomes (18, -24).
        // Neither part alone passes the threshold, so the whole length has to be what counts.
        bb->OnCollisionEnter2D(Touch(Thing("Hammer", 9, "arme"), {1, 0}, {c.speed * 0.6f, -c.speed * 0.8f}));
        EXPECT_EQ(bb->rb->constraints(), c.frees ? eng::FreezeNone : eng::FreezeAll);
        // Each speed gets its own crate, so one freed by an earlier case cannot affect the next.
        world->Destroy(crate);
        Step();
    }
}

TEST_F(blocks, AThrownBodyFreesTheCrateOnlyFastEnough) {
    for (float speed : {20.0f, 45.0f}) {
        SCOPED_TRACE(speed);
        auto* crate = game::pieces::Breakable(*world, root(), {0, -1}, 2);
        auto* rb = crate->GetComponent<eng::Rigidbody2D>();
        StandIn f = Fighter({-4, 0});
        Step();
        f.hp->corps->SetVelocity({speed, 0});
        // Twenty ticks are 0.4 s, in which even the slower body could cover 8 units, twice the
        // distance from its start to the crate's centre.
        Step(20);
        // The 30 only tells the two test speeds apart; the real threshold lies between 29.15 and
        // 29.2, as the test above shows.
        EXPECT_EQ(rb->constraints(), speed > 30 ? eng::FreezeNone : eng::FreezeAll);
        world->Destroy(crate);
        world->Destroy(f.hp->gameObject());
        Step();
    }
}

// ---- BlockDes ----

TEST_F(blocks, APillarGreysWithEveryWeaponHitAndBreaksOnTheSeventeenth) {
    auto* o = game::pieces::Wearing(*world, root(), {0, 0}, 6);
    auto* bd = o->GetComponent<game::BlockDes>();
    Step();
    EXPECT_EQ(bd->Hp, bd->MaxHp);
    auto* sword = Thing("Sword", 9, "arme", world->CreateObject("Stickman"));
    // The fist hangs under the same parent as the sword, so the parent cannot be why it is
    // ignored.
    auto* fist = Thing("Main", 8, "membre", sword->transform().parent()->gameObject());
    bd->OnCollisionEnter2D(Touch(fist));
    EXPECT_EQ(bd->Hp, bd->MaxHp) << "only weapons wear it";
    for (int hit = 1; hit <= 16; ++hit) {
        bd->OnCollisionEnter2D(Touch(sword));
        ASSERT_TRUE(o->activeSelf()) << hit;
        // The tint is the share of health left, the same for red and green, while alpha stays at
        // 1.
        const float left = bd->Hp / bd->MaxHp;
        EXPECT_FLOAT_EQ(bd->AppBlock->color.r, left);
        EXPECT_FLOAT_EQ(bd->AppBlock->color.g, left);
        EXPECT_EQ(bd->AppBlock->color.a, 1);
    }
    // Sixteen hits leave just 0.04, less than one hit takes, so the seventeenth breaks the pillar.
    EXPECT_NEAR(bd->Hp, 0.04f, 1e-4);
    bd->OnCollisionEnter2D(Touch(sword));
    EXPECT_FALSE(o->activeSelf());
    // Checked without a step in between: the reset happens as the pillar is switched off, not on a
    // later tick.
    EXPECT_EQ(bd->Hp, bd->MaxHp) << "switched off, it is whole again";
    EXPECT_EQ(bd->AppBlock->color, eng::Color::White());
}

TEST_F(blocks, AWeaponOfThePillarsOwnGroupDoesNotWearIt) {
    auto* o = game::pieces::Wearing(*world, root(), {0, 0}, 6);
    auto* bd = o->GetComponent<game::BlockDes>();
    Step();
    // Placed under root(), the pillar's own parent, which is what spares the pillar.
    auto* rackWeapon = Thing("Sword", 9, "arme", root());
    bd->OnCollisionEnter2D(Touch(rackWeapon));
    EXPECT_EQ(bd->Hp, bd->MaxHp);
    // Having no parent at all does not count as the same group, so this sword takes off one full
    // hit.
    auto* loose = Thing("Sword", 9, "arme");
    bd->OnCollisionEnter2D(Touch(loose));
    EXPECT_NEAR(bd->Hp, bd->MaxHp - game::BlockDes::kWearPerHit, 1e-6);
}

// ---- blockrepul ----

struct RepelCase {
    const char* name;
    const char* tag;
    bool thrown;
};

class repel : public blocks, public ::testing::WithParamInterface<RepelCase> {};

TEST_P(repel, EveryTouchFlashesItAndLooseMapPiecesAreThrownBack) {
    const RepelCase& c = GetParam();
    auto* o = game::pieces::Repeller(*world, root(), look, -3, 3, 0);
    auto* br = o->GetComponent<game::blockrepul>();
    auto* other = Thing("Loose", 10, c.tag);
    other->transform().SetPosition({0, 2});
    auto* rb = other->AddComponent<eng::Rigidbody2D>();
    other->AddComponent<eng::BoxCollider2D>();
    Step();
    // Both parts are non-zero, so a throw must replace the whole velocity: (3, -7) becomes (0,
    // 10), with the sideways part gone and the speed pointing against the normal.
    rb->SetVelocity({3, -7});
    // Landing on top: the normal points from the piece down into the block.
    br->OnCollisionEnter2D(Touch(other, {0, -1}));
    EXPECT_EQ(br->colorIntensity, 1);
    EXPECT_EQ(br->Bloc->color, eng::Color(0, 1, 0));
    EXPECT_EQ(rb->velocity(), c.thrown ? eng::Vec2(0, 10) : eng::Vec2(3, -7));
    Step(4);
    // Four ticks of 0.05 take the green from 1 to 0.8.
    EXPECT_NEAR(br->Bloc->color.g, 0.8f, 1e-5) << "fades 0.05 a tick";
    Step(40);
    // After 44 ticks a steady fade would be far below zero, so these bounds show that it comes to
    // rest near 0.1 instead.
    EXPECT_LE(br->colorIntensity, 0.1f + 1e-6);
    EXPECT_GT(br->colorIntensity, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Tags, repel,
                         ::testing::Values(RepelCase{"ground piece", "sol", true},
                                           RepelCase{"bouncy piece", "rebond", true},
                                           RepelCase{"wall piece", "mur", false},
                                           RepelCase{"body part", "membre", false}),
                         [](const auto& info) { return CaseName(info.param.name); });

// ---- small ----

TEST_F(blocks, AShrinkingTileOfWidthFiveVanishesOnThe101stTick) {
    // The width loses 0.04 a tick and the tile goes once it is below 1: from 5, 100 ticks leave
    // 1.00 and the 101st leaves 0.96; from 2 it takes 26. A negative width counts by its size, and
    // one that starts near or below 1 goes on the first tick.
    struct Case {
        float width;
        int ticks;
    } cases[] = {{5, 101}, {-5, 101}, {2, 26}, {1.02f, 1}, {0.04f, 1}, {0.02f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        auto* o = world->CreateObject("Shrink");
        o->transform().SetLocalScale({c.width, 1, 0});
        auto* s = o->AddComponent<game::small>();
        // The tile is put together by hand here, so its references to itself, its collider and its
        // sprite must be set before it is touched.
        s->sm = s;
        s->bx = o->AddComponent<eng::BoxCollider2D>();
        s->sp = o->AddComponent<eng::SpriteRenderer>();
        Step();
        s->OnCollisionEnter2D(Touch(o));
        const int ticks = StepsUntil(
            [&] {
                // Runs before the check, so even a touch on the very tick the tile vanishes must
                // not switch it back on.
                s->OnCollisionEnter2D(Touch(o));  // further touches do not restart it
                return !s->enabled();
            },
            300);
        EXPECT_EQ(ticks, c.ticks);
        if (c.width == 5) {
            EXPECT_NEAR(std::fabs(o->transform().localScale().x), 0.96f, 1e-4);
        }
        EXPECT_FALSE(s->bx->enabled()) << "no collider left, of whatever size";
        world->Destroy(o);
        Step();
    }
}

}  // namespace
