// Damage, the death sequence and the fighter's set-up on its team: what a hit does to health
// with and without health bars, who dies and who is told, when a dead body is faded out, the
// health bar, and the layers of each team.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "fighter/health/health_fixture.h"
#include "fighter/weapon_parts.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"

namespace {

using health_test::HealthTest;
using health_test::Mortal;
namespace bp = game::blueprint;

// A weapon controller as the weapon framework puts one on a fighter.
class FakeController : public eng::Behaviour<FakeController>, public game::WeaponControllerPart {};

// The body's contact-damage part, recording how the set-up bound it.
class FakeContactPart : public eng::Behaviour<FakeContactPart>, public game::ContactDamagePart {
  public:
    int team = -1;
    game::PlayerDirection* owner = nullptr;
    bool activeWhileBound = false;
    eng::GameObject* impact = nullptr;
    void SetTeamEffect(int t) override { team = t; }
    void ChangeExplosMask(game::PlayerDirection* o) override {
        owner = o;
        activeWhileBound = gameObject()->activeInHierarchy();
    }
    eng::GameObject* ImpactObject() const override { return impact; }
};

// The survival course, counting the runs it was told to end.
class FakeRun : public eng::Behaviour<FakeRun>, public game::SurvivalRun {
  public:
    int ends = 0;
    void endGame() override { ++ends; }
};

// ---- What one hit does to health ----

struct HitCase {
    const char* name;
    bool healthBars;
    bool survivalRun;
    float startHp;
    float damage;
    float expectHp;
};

class health_hit : public HealthTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(health_hit, LeavesTheHealthTheRulesSay) {
    const HitCase& c = GetParam();
    gm->HealthBar = c.healthBars;
    gm->Survival = c.survivalRun;
    Mortal f = Join(0, 0);
    Join(1, 1);
    Step(1);
    f.hp->Hp = c.startHp;
    f.hp->ApplyDamage(c.damage);
    EXPECT_FLOAT_EQ(f.hp->Hp, c.expectHp);
    EXPECT_EQ(f.hp->death, c.expectHp <= 0 && !c.survivalRun);
}

INSTANTIATE_TEST_SUITE_P(
    Table, health_hit,
    ::testing::Values(
        // Health bars off: weapon damage does not count, only a hit above the kill threshold.
        HitCase{"BarsOffSmallHit", false, false, 1, 0.5f, 1},
        HitCase{"BarsOffHazard", false, false, 1, 20, -1},
        HitCase{"BarsOffExactlyThreshold", false, false, 1, 15, 1},
        HitCase{"BarsOffJustAboveThreshold", false, false, 1, 15.01f, -1},
        // Health bars on: damage is taken off; a hit of exactly 15 is not a kill by threshold.
        HitCase{"BarsOnSmallHit", true, false, 1, 0.5f, 0.5f},
        HitCase{"BarsOnFinishingHit", true, false, 0.3f, 0.3f, 0},
        HitCase{"BarsOnExactlyThreshold", true, false, 1, 15, -14},
        HitCase{"BarsOnHazard", true, false, 0.4f, 20, -1},
        // Healing never passes full health.
        HitCase{"HealCapped", true, false, 0.8f, -0.5f, 1},
        // A survival run counts damage even without health bars.
        HitCase{"SurvivalBarsOff", false, true, 1, 0.25f, 0.75f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Who dies, and who is told ----

struct DeathCase {
    const char* name;
    int mode;
    bool stateSurvival;  // GameManager.Survival
    bool hpSurvival;     // CharHP.Survival
    bool bot;
    bool mapEditor;
    float expectHp;
    bool expectDeath;
    bool expectControlsOff;
    int expectKnockOuts;  // "value"
    bool expectRefereeTold;
    bool expectRunEnded;
};

class health_death : public HealthTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(health_death, RunsTheSequenceOfItsMode) {
    const DeathCase& c = GetParam();
    gm->Mode = c.mode;
    gm->Survival = c.stateSurvival;
    auto* run = world->CreateObject("SurvivorMapGeneration")->AddComponent<FakeRun>();
    Mortal f = Join(0, 0);
    Join(1, 1);
    auto* controller = f.root->transform().GetChild(0)->gameObject()->AddComponent<FakeController>();
    f.hp->Survival = c.hpSurvival;
    f.hp->bot = c.bot;
    f.hp->mapEditor = c.mapEditor;
    Step(1);
    const bool listed = std::count(referee->targets.begin(), referee->targets.end(), f.pd) == 1;
    EXPECT_EQ(listed, c.mode != -1) << "fighters join the referee's list outside the editor";
    eng::Log::Clear();

    f.hp->ApplyDamage(20);

    EXPECT_FLOAT_EQ(f.hp->Hp, c.expectHp);
    EXPECT_EQ(f.hp->death, c.expectDeath);
    EXPECT_EQ(!f.pd->enabled(), c.expectControlsOff);
    for (auto* comp : f.hp->scriptRemove) EXPECT_EQ(comp->enabled(), !c.expectControlsOff);
    EXPECT_EQ(eng::Preferences::GetInt("value", 0), c.expectKnockOuts);
    EXPECT_EQ(gm->nombreParty, c.expectKnockOuts);
    EXPECT_EQ(eng::Log::Contains("Stickman Removed"), c.expectRefereeTold);
    EXPECT_EQ(std::count(referee->targets.begin(), referee->targets.end(), f.pd) == 0,
              c.expectRefereeTold || c.mode == -1);
    EXPECT_EQ(!controller->enabled(), c.expectRefereeTold)
        << "the weapon controller goes off with the referee told";
    EXPECT_EQ(run->ends, c.expectRunEnded ? 1 : 0);
    EXPECT_EQ(f.hp->IsInvoking("DeathStep1"), c.expectRefereeTold);

    // A second fatal hit changes nothing more.
    f.hp->ApplyDamage(20);
    EXPECT_EQ(eng::Preferences::GetInt("value", 0), c.expectKnockOuts);
    EXPECT_EQ(run->ends, c.expectRunEnded ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, health_death,
    ::testing::Values(
        // name            mode  stSurv hpSurv bot    editor  hp  death  off    value told   ended
        DeathCase{"Battle", 1, false, false, false, false, -1, true, true, 1, true, false},
        DeathCase{"SurvivalEnemy", 5, true, false, true, false, -1, false, false, 0, false, false},
        DeathCase{"SurvivalRunEnds", 5, true, true, false, false, -1, true, false, 0, false, true},
        // The game state's survival flag alone: controls off, but neither "value" nor referee.
        DeathCase{"SurvivalStateOnly", 5, true, false, false, false, -1, true, true, 0, false, false},
        DeathCase{"EditorWithoutRefill", -1, false, false, false, false, -1, false, false, 0, false, false},
        DeathCase{"EditorTestRefills", -1, false, false, false, true, 1, false, false, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The dead body fades out, unless nobody is left ----

class health_death_sequence : public HealthTest {
  protected:
    static bool CollidersOn(const Mortal& f) {
        return f.Part(bp::kChest)->GetComponent<eng::Collider2D>()->enabled();
    }
    static bool Simulated(const Mortal& f) { return f.Body(bp::kChest)->simulated(); }
    static eng::GameObject* Fill(const Mortal& f) { return f.hp->barreHp->bar[0]->gameObject(); }
};

TEST_F(health_death_sequence, ColliderOffAfterThreeSecondsHiddenAfterSixLastFighterKept) {
    Mortal first = Join(0, 0);
    Mortal second = Join(1, 1);
    Step(1);

    first.hp->ApplyDamage(20);
    Step(145);  // 2.9 s
    EXPECT_TRUE(CollidersOn(first));
    Step(10);  // 3.1 s
    EXPECT_FALSE(CollidersOn(first)) << "the body falls through the ground";
    EXPECT_TRUE(Simulated(first));
    Step(140);  // 5.9 s
    EXPECT_TRUE(Simulated(first));
    EXPECT_TRUE(Fill(first)->activeSelf());
    Step(10);  // 6.1 s
    EXPECT_FALSE(Simulated(first));
    EXPECT_FALSE(Fill(first)->activeSelf()) << "sprites off the body layers go with their objects";
    auto* shieldLook =
        first.root->transform().Find("Bouclier")->gameObject()->GetComponent<eng::SpriteRenderer>();
    EXPECT_FALSE(shieldLook->enabled()) << "sprites on a body layer are hidden";

    // The last fighter: nobody remains to watch it fade.
    second.hp->ApplyDamage(20);
    EXPECT_TRUE(referee->targets.empty());
    EXPECT_FALSE(second.hp->IsInvoking("DeathStep1"));
    Step(320);
    EXPECT_TRUE(CollidersOn(second));
    EXPECT_TRUE(Simulated(second));
    EXPECT_TRUE(Fill(second)->activeSelf());
    EXPECT_EQ(eng::Preferences::GetInt("value", 0), 2);
}

TEST_F(health_death_sequence, TheKnockOutCountStopsAtTheLimit) {
    eng::Preferences::SetInt("value", INT_MAX);
    Mortal first = Join(0, 0);
    Join(1, 1);
    Step(1);
    first.hp->ApplyDamage(20);
    EXPECT_EQ(eng::Preferences::GetInt("value", 0), INT_MAX);
    EXPECT_EQ(gm->nombreParty, INT_MAX);
}

// ---- The arena set-up puts a fighter on its team ----

struct TeamCase {
    int team;
    int bodyLayer;
    int boutLayer;
};

class health_init_player : public HealthTest, public ::testing::WithParamInterface<TeamCase> {};

TEST_P(health_init_player, MovesBodiesAndHubToTheTeamLayers) {
    const TeamCase& c = GetParam();
    fighter_test::Fighter raw = Spawn(game::test_arena::kSpawn, 2);
    auto* hp = raw.root->GetComponent<game::CharHP>();
    auto* partObj = world->CreateObject("Colision", raw.root);
    auto* part = partObj->AddComponent<FakeContactPart>();
    part->impact = world->CreateObject("Impact");
    part->impact->SetLayer(game::layers::kAbility[1]);
    partObj->SetActive(false);
    hp->colWeap = part;

    hp->InitPlayer(c.team, 3);

    EXPECT_EQ(hp->TeamP, c.team);
    EXPECT_EQ(raw.pd->Team, c.team);
    EXPECT_EQ(raw.pd->Type, 3);
    EXPECT_EQ(hp->bout->layer(), c.boutLayer);
    for (auto* rb : hp->allRb) EXPECT_EQ(rb->gameObject()->layer(), c.bodyLayer) << rb->gameObject()->name();
    EXPECT_EQ(hp->allRb.size(), static_cast<std::size_t>(bp::kPartCount + 1)) << "the parts and the shield";
    EXPECT_EQ(part->team, c.team);
    EXPECT_EQ(part->owner, raw.pd);
    EXPECT_TRUE(part->activeWhileBound);
    EXPECT_FALSE(partObj->activeSelf());
    EXPECT_EQ(partObj->layer(), game::layers::kAbility[1]);
}

INSTANTIATE_TEST_SUITE_P(Teams, health_init_player,
                         ::testing::Values(TeamCase{0, 8, 9}, TeamCase{1, 11, 12}, TeamCase{2, 22, 24},
                                           TeamCase{3, 23, 25},
                                           // Outside 0..3: bodies on layer 0, the hub left where it was.
                                           TeamCase{7, 0, 9}, TeamCase{-1, 0, 9}));

// ---- The impact burst its weapons share ----

class health_template : public HealthTest {};

TEST_F(health_template, TheFighterTakesItsImpactBurstWhenTheWeaponsRegisteredIt) {
    fighter_test::Fighter without = Spawn(game::test_arena::kSpawn, 0);
    EXPECT_FALSE(without.pd->ImpactDedic) << "made by the weapons on first use";
    world->RegisterTemplate("ImpactDedic", [](eng::World& w) { return w.CreateObject("ImpactDedic"); });
    fighter_test::Fighter with = Spawn(game::test_arena::kSpawn, 1);
    ASSERT_TRUE(with.pd->ImpactDedic);
    EXPECT_FALSE(with.pd->ImpactDedic->activeSelf());
    EXPECT_FALSE(with.pd->ImpactDedic->transform().IsChildOf(&with.root->transform()));
}

// ---- The health bar ----

class health_bar : public HealthTest {
  protected:
    static game::barre* Bar(const Mortal& f) { return f.hp->barreHp; }
    static eng::SpriteRenderer* Fill(const Mortal& f) { return f.hp->barreHp->bar[0]; }
};

TEST_F(health_bar, ShrinksTowardItsRightEndShowsForAWhileInTheTeamColour) {
    gm->HealthBar = true;
    Mortal f = Join(0, 2);
    Step(6);  // past the 0.1 s that reads the full health
    ASSERT_FLOAT_EQ(Bar(f)->MaxHp, 1);
    EXPECT_FALSE(Fill(f)->enabled()) << "hidden until health changes";

    f.hp->ApplyDamage(0.25f);
    const eng::Transform& t = Fill(f)->transform();
    EXPECT_FLOAT_EQ(t.localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(t.localPosition().x, game::barre::kHalfWidth * 0.25f);
    EXPECT_TRUE(Fill(f)->enabled());
    EXPECT_EQ(Fill(f)->color.r, eng::style::kTeam[2].r);
    EXPECT_EQ(Fill(f)->color.a, 1);

    Step(150);
    EXPECT_TRUE(Fill(f)->enabled());
    Step(1);
    EXPECT_FALSE(Fill(f)->enabled()) << "150 ticks after the change";
    EXPECT_FALSE(Bar(f)->enabled());

    f.hp->ApplyDamage(20);
    EXPECT_FLOAT_EQ(t.localScale().x, 0) << "a dead fighter's bar is empty";
    EXPECT_FLOAT_EQ(t.localPosition().x, game::barre::kHalfWidth);
}

TEST_F(health_bar, IsEmptyWhileTheFullHealthIsZeroOrUnknown) {
    gm->HealthBar = true;
    Mortal f = Join(0, 0);
    Step(1);
    // Before the full health is read (and for a fighter whose full health is 0): no division.
    f.hp->ApplyDamage(0.5f);
    EXPECT_FLOAT_EQ(Fill(f)->transform().localScale().x, 0);
    Bar(f)->MaxHp = 0;
    Bar(f)->ChangeHP(0.4f);
    EXPECT_TRUE(std::isfinite(Fill(f)->transform().localPosition().x));
    EXPECT_FLOAT_EQ(Fill(f)->transform().localScale().x, 0);
}

TEST_F(health_bar, StaysTransparentWithHealthBarsOff) {
    gm->HealthBar = false;
    Mortal f = Join(0, 1);
    Step(6);
    f.hp->ApplyDamage(20);
    EXPECT_TRUE(Fill(f)->enabled());
    EXPECT_EQ(Fill(f)->color.a, 0);
    EXPECT_EQ(Bar(f)->bar[1]->color.a, 0);
}

}  // namespace
