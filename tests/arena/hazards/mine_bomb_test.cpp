// The mine and the countdown bomb: what arms them, when they go off, whom the blast hurts, and
// the bomb that runs out after the match is over.
#include <cmath>

#include "arena/hazards/hazard_blast.h"
#include "arena/hazards/hazard_pieces.h"
#include "arena/hazards/hazards_fixture.h"
#include "arena/hazards/time_bomb.h"
#include "arena/hazards/trap.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace {

using hazards_test::CaseName;
using hazards_test::HazardWorld;

class mines : public HazardWorld {
  protected:
    game::Trap* PlaceMine(eng::Vec2 at) {
        auto* root = world->CreateObject("Arena");
        auto* o = game::pieces::Mine(*world, root, at);
        Step();  // starts: the explosion is set loose
        return o->GetComponent<game::Trap>();
    }
};

// A touch is described by layer and tag together, since either can decide: a weapon tag arms the
// mine even on layer 0, while layer 12 without a tag does not.
struct ArmCase {
    const char* name;
    int layer;
    const char* tag;
    bool arms;
};

class mine_touch : public mines, public ::testing::WithParamInterface<ArmCase> {};

TEST_P(mine_touch, ABodyPartOrAWeaponArmsItAndItGoesOffOnTheThirdTick) {
    const ArmCase& c = GetParam();
    game::Trap* mine = PlaceMine({4, 0});
    ASSERT_TRUE(mine->Explose);
    // With no parent, the explosion can stay active when the mine switches itself off.
    EXPECT_EQ(mine->Explose->transform().parent(), nullptr) << "the explosion lives on its own";
    EXPECT_FALSE(mine->Explose->activeSelf());

    mine->OnCollisionEnter2D(Touch(Thing("Toucher", c.layer, c.tag)));
    EXPECT_EQ(mine->Etat, c.arms);
    // Compares two truth values: the armed colour must show exactly when the touch arms the mine.
    EXPECT_EQ(mine->sp->color == mine->ColorGrenade, c.arms);
    Step(2);
    EXPECT_TRUE(mine->gameObject()->activeSelf()) << "still there two ticks after";
    Step();
    EXPECT_EQ(mine->gameObject()->activeSelf(), !c.arms);
    EXPECT_EQ(mine->Explose->activeSelf(), c.arms);
    if (c.arms) {
        // The mine stands away from the origin, so an explosion left at (0, 0) would fail here.
        EXPECT_EQ(eng::Vec2(mine->Explose->transform().position()), eng::Vec2(4, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Touchers, mine_touch,
                         ::testing::Values(ArmCase{"blue body", 8, "membre", true},
                                           ArmCase{"red body", 11, "tete", true},
                                           ArmCase{"green body", 22, "pointfaible", true},
                                           ArmCase{"purple body", 23, "membre", true},
                                           ArmCase{"a weapon", 9, "arme", true},
                                           ArmCase{"a weapon on no team layer", 0, "arme", true},
                                           ArmCase{"ground", 10, "sol", false},
                                           ArmCase{"an untagged weapon layer", 12, "Untagged", false}),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST_F(mines, TheBlastHurtsEachFighterInReachOnceAndThrowsThemAway) {
    // Doubled from the fixture's 1, so the expected loss below also proves that the multiplier is
    // applied.
    gm->damageMult = 2;
    game::Trap* mine = PlaceMine({0, 0});
    auto* blast = mine->Explose->GetComponent<game::HazardBlast>();
    EXPECT_FLOAT_EQ(mine->explData->forceMagnitude, mine->magn) << "Chang sets the push";
    StandIn near = Fighter({1.5f, 0.5f});
    // Three units beyond the blast radius and on another team, so its health must stay at 1.
    StandIn far = Fighter({blast->radius + 3, 0}, 1);
    // A second part of the near fighter inside the blast: still one hit.
    auto* arm = world->CreateObject("Bras", near.hp->gameObject());
    // Layer 8 is a body layer and the arm belongs to the near fighter, so the blast meets two of
    // that fighter's colliders.
    arm->SetLayer(8);
    arm->transform().SetPosition({1, 1});
    arm->AddComponent<eng::BoxCollider2D>()->SetSize({0.2f, 0.8f});
    Step();

    mine->OnCollisionEnter2D(Touch(near.torso));
    // The mine needs three ticks to go off, so six leave room for the blast to land; StepsUntil
    // returns -1 if it never does.
    ASSERT_GT(StepsUntil([&] { return near.hp->Hp < 1; }, 6), 0);
    EXPECT_NEAR(near.hp->Hp, 1 - blast->damage * 2, 1e-5);
    EXPECT_EQ(far.hp->Hp, 1);
    Step(3);
    EXPECT_NEAR(near.hp->Hp, 1 - blast->damage * 2, 1e-5) << "once, not every tick";
    // The fighter stands to the right of the mine, so a push away from it has a positive x.
    EXPECT_GT(near.hp->corps->velocity().x, 0) << "pushed away from the mine";

    // The explosion switches itself off again; the limit is its own lifetime plus two ticks.
    ASSERT_GT(StepsUntil([&] { return !mine->Explose->activeSelf(); }, blast->lifeTicks + 2), 0);
}

TEST_F(mines, SwitchingTheMineOffAndOnDisarmsIt) {
    game::Trap* mine = PlaceMine({0, 0});
    mine->OnCollisionEnter2D(Touch(Thing("Sword", 9, "arme")));
    Step();
    // One of the three ticks has been counted, so the mine is armed but has not gone off when it
    // is switched off.
    EXPECT_EQ(mine->timeDisapear, 1);
    mine->gameObject()->SetActive(false);
    mine->gameObject()->SetActive(true);
    EXPECT_FALSE(mine->Etat);
    EXPECT_EQ(mine->timeDisapear, 0);
    EXPECT_EQ(mine->sp->color, eng::Color::White());
    // More than the three ticks an armed mine needs, so a leftover countdown would show here.
    Step(5);
    EXPECT_TRUE(mine->gameObject()->activeSelf());
    EXPECT_FALSE(mine->Explose->activeSelf());
}

// ---- TimeBomb ----

class bombs : public HazardWorld {
  protected:
    // Unlike PlaceMine this runs no tick, so callers can seed the draw or add a fighter before the
    // bomb starts.
    game::TimeBomb* PlaceBomb() {
        auto* root = world->CreateObject("Arena");
        auto* o = game::pieces::Bomb(*world, root, {0, 0});
        return o->GetComponent<game::TimeBomb>();
    }
    static std::string Shown(const game::TimeBomb* b) {
        return b->TimeBombe->GetComponent<eng::TextMesh>()->text;
    }
};

TEST_F(bombs, TheCountdownShowsOneLessThanItDrewAndEndsAfterThatManySeconds) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        // Must come before the bomb's first tick, where the seconds are drawn; eight seeds try
        // several draws.
        eng::Random::Seed(seed);
        game::TimeBomb* bomb = PlaceBomb();
        Step();  // starts (at the frame's start, time 0): draws its seconds
        const int drawn = bomb->timeToActivate;
        EXPECT_GE(drawn, game::TimeBomb::kMinSeconds);
        EXPECT_LE(drawn, game::TimeBomb::kMaxSeconds);
        EXPECT_EQ(Shown(bomb), "");
        Step(5);  // 0.1 s after the start
        EXPECT_EQ(Shown(bomb), std::to_string(drawn - 1));
        // Goes off 0.1 s + drawn seconds after the start: on tick 5 + 50 * drawn.
        const int ticks = StepsUntil([&] { return bomb->explosion; }, 50 * 31);
        // Counts the starting tick, the five after it and those until the explosion. A draw of 10
        // has to end on tick 505, so ticks is 499.
        EXPECT_EQ(1 + 5 + ticks, 5 + 50 * drawn);
        EXPECT_TRUE(bomb->Explosion->activeSelf());
        EXPECT_EQ(Shown(bomb), "");
        EXPECT_FALSE(bomb->GetComponent<eng::SpriteRenderer>()->enabled());
        EXPECT_EQ(bomb->rb->constraints(), eng::FreezeAll);
        world->Destroy(bomb->gameObject());
        Step();
    }
}

// The bomb stays silent only if the message object exists, is active and has its sprite on.
// Without a message object the two flags after it are not used.
struct EndCase {
    const char* name;
    bool messageObject, spriteOn, objectActive;
    bool explodes;
};

class bomb_end : public bombs, public ::testing::WithParamInterface<EndCase> {};

TEST_P(bomb_end, ABombThatRunsOutAfterTheEndMessageFreezesAndHidesSilently) {
    const EndCase& c = GetParam();
    if (c.messageObject) {
        auto* msg = world->CreateObject("EndMessage");
        msg->AddComponent<eng::SpriteRenderer>()->SetEnabled(c.spriteOn);
        msg->SetActive(c.objectActive);
    }
    game::TimeBomb* bomb = PlaceBomb();
    // Placed before the first tick and close enough to be hurt, so unchanged health in the silent
    // case means there was no blast.
    StandIn f = Fighter({2.5f, 1});
    Step();
    // Setting the seconds to 0 and calling the countdown by hand makes the bomb run out at once.
    bomb->timeToActivate = 0;
    bomb->Bommbedelay();
    EXPECT_TRUE(bomb->explosion);
    EXPECT_EQ(bomb->Explosion->activeSelf(), c.explodes);
    Step(3);
    const float damage = bomb->Explosion->GetComponent<game::HazardBlast>()->damage;
    // The fixture's damage multiplier is 1, so the loss equals the blast's own damage.
    EXPECT_NEAR(f.hp->Hp, c.explodes ? 1 - damage : 1, 1e-5) << "a silent bomb hurts nobody";
    EXPECT_EQ(bomb->rb->constraints(), eng::FreezeAll);
    EXPECT_FALSE(bomb->GetComponent<eng::SpriteRenderer>()->enabled());
    EXPECT_EQ(Shown(bomb), "");
    // Done for the match: later seconds change nothing.
    bomb->Explosion->SetActive(false);
    bomb->Bommbedelay();
    EXPECT_FALSE(bomb->Explosion->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Ends, bomb_end,
                         ::testing::Values(EndCase{"no end message", false, false, false, true},
                                           EndCase{"end message hidden", true, false, true, true},
                                           EndCase{"end message object off", true, true, false, true},
                                           EndCase{"end message shown", true, true, true, false}),
                         [](const auto& info) { return CaseName(info.param.name); });

}  // namespace
