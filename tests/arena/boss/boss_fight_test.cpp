// The boss fight in the arena scene: the drawn boss fills slot 2 with its health, size, look,
// level, weapons and arena, and the player's own slot-3 settings, map, damage multiplier and
// damage rule come back when the fight ends or the scene is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "arena/arena_builder.h"
#include "arena/boss/anime_fight_data.h"
#include "arena/duel_scene.h"
#include "arena/game_begin.h"
#include "fighter/accessories/accessory_drawings.h"
#include "fighter/bot_ai.h"
#include "fighter/char_hp.h"
#include "fighter/colour_code.h"
#include "fighter/fighter_blueprint.h"
#include "fighter/fighter_template.h"
#include "fighter/player_direction.h"
#include "fighter/stickman_manag.h"
#include "platform/app/app.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "support/scratch_stores.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_controller.h"
#include "weapons/weapon_registry.h"

namespace {

using game::animeFightData;
constexpr int kMenuScene = 0;

// The player's own values of what the boss fight writes.
struct PlayerChoice {
    int type = -1, outline = 2, map = 5, weapon = 3, accessory = 4;
    std::string color = "abcdefabcde";
    float damageMult = 1.7f;
    bool damage = true;
};

class BossFightTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        stores_ = std::make_unique<test_support::ScratchStores>("boss_fight_test");
        eng::App::SetPersistentDataPath(stores_->dir());
        eng::Random::Seed(3);
        world = std::make_unique<eng::World>();
        world->AddSystem<eng::PhysicsWorld>();
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        world->Frame(0);
        // The boss mode as the home menu hands it over: one human, the player's slot-3 choices.
        gm->Mode = animeFightData::kBossMode;
        gm->TypePl = {0, -1, -1, -1};
        gm->TeamPl = {0, 1, 2, 3};
        gm->HealthBar = true;
        gm->TypePl[2] = mine.type;
        gm->Outline3 = mine.outline;
        gm->map = mine.map;
        gm->weaponG = mine.weapon;
        gm->AccesorieG = mine.accessory;
        gm->color3 = mine.color;
        gm->damageMult = mine.damageMult;
        gm->Damage = mine.damage;
        world->RegisterScene(kMenuScene, "Menu", [](eng::World&) {});
        world->RegisterScene(game::GameBegin::kArenaScene, "duel", game::BuildDuelScene);
    }
    void TearDown() override {
        world.reset();
        stores_.reset();
    }

    // Loads the arena in the boss mode and runs its start.
    animeFightData* LoadFight() {
        EXPECT_TRUE(world->LoadSceneImmediate(game::GameBegin::kArenaScene));
        boss = world->FindObjectOfType<animeFightData>(true);
        root = world->Find(game::FighterTemplateName(2));
        world->Frame(0);
        return boss;
    }
    // Reloads the scene until the drawn boss satisfies want (seeds 1, 2, ...).
    template <class F>
    animeFightData* LoadFightWhere(F want) {
        for (int seed = 1; seed < 200; ++seed) {
            eng::Random::Seed(static_cast<std::uint64_t>(seed));
            if (LoadFight() && want(*boss)) return boss;
        }
        ADD_FAILURE() << "no such boss drawn";
        return boss;
    }
    game::GameBegin* begin() const { return world->FindObjectOfType<game::GameBegin>(true); }
    game::PlayerDirection* BossHub() const {
        auto* hub = root ? root->transform().Find(game::FighterHubName(2)) : nullptr;
        return hub ? hub->gameObject()->GetComponent<game::PlayerDirection>() : nullptr;
    }
    void ExpectPlayersSettings(const std::string& when) const {
        EXPECT_EQ(gm->TypePl[2], mine.type) << when;
        EXPECT_EQ(gm->Outline3, mine.outline) << when;
        EXPECT_EQ(gm->map, mine.map) << when;
        EXPECT_EQ(gm->weaponG, mine.weapon) << when;
        EXPECT_EQ(gm->AccesorieG, mine.accessory) << when;
        EXPECT_EQ(gm->color3, mine.color) << when;
        EXPECT_FLOAT_EQ(gm->damageMult, mine.damageMult) << when;
        EXPECT_EQ(gm->Damage, mine.damage) << when;
    }
    void ExpectBossSettings(const std::string& when) const {
        ASSERT_NE(boss, nullptr) << when;
        EXPECT_EQ(gm->TypePl[2], boss->level3) << when;
        EXPECT_EQ(gm->map, boss->Map) << when;
        EXPECT_EQ(gm->color3, boss->color3) << when;
        EXPECT_FLOAT_EQ(gm->damageMult, 1) << when;
        EXPECT_FALSE(gm->Damage) << when;
    }

    PlayerChoice mine;
    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;
    animeFightData* boss = nullptr;
    eng::GameObject* root = nullptr;

  private:
    std::unique_ptr<test_support::ScratchStores> stores_;
};

TEST_F(BossFightTest, TheDrawnBossFillsSlot2) {
    ASSERT_NE(LoadFight(), nullptr);
    ASSERT_NE(root, nullptr) << "the boss's slot is made although the player's slot 3 was empty";
    EXPECT_TRUE(root->activeSelf());
    ExpectBossSettings("during the fight");

    game::PlayerDirection* pd = BossHub();
    ASSERT_NE(pd, nullptr);
    EXPECT_EQ(pd->Type, boss->level3);
    EXPECT_EQ(pd->Team, 2);
    auto* bot = pd->gameObject()->GetComponent<game::BotAi>();
    ASSERT_NE(bot, nullptr);
    EXPECT_TRUE(bot->enabled());
    EXPECT_EQ(bot->level, boss->level3 - 1);
    ASSERT_NE(pd->CharData, nullptr);
    EXPECT_FLOAT_EQ(pd->CharData->Hp, boss->hp3);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, boss->size3);
    EXPECT_FLOAT_EQ(root->transform().localScale().y, boss->size3);

    // Its arena is the record's.
    const auto* begin = world->FindObjectOfType<game::GameBegin>(true);
    ASSERT_NE(begin, nullptr);
    EXPECT_EQ(begin->RandomMap, boss->Map);

    // Painted by its colour code, with its accessory on its head.
    auto* head = root->transform().Find(game::blueprint::kParts[game::blueprint::kHead].name);
    ASSERT_NE(head, nullptr);
    eng::Color want;
    ASSERT_TRUE(game::colour_code::PaletteColor(boss->color3[0], want));
    const eng::Color got = head->gameObject()->GetComponent<eng::SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(got.r, want.r);
    EXPECT_FLOAT_EQ(got.g, want.g);
    EXPECT_FLOAT_EQ(got.b, want.b);
    EXPECT_EQ(head->Find(game::accessories::TemplateName(boss->skin3)) != nullptr,
              boss->skin3 > game::accessories::kNone);
}

TEST_F(BossFightTest, AGrownBossKeepsItsFirstFootWhereItStood) {
    // Looked at when the scene is built, before the arena moves the fighters to its spawns.
    for (int seed = 1; seed < 200; ++seed) {
        eng::Random::Seed(static_cast<std::uint64_t>(seed));
        ASSERT_TRUE(world->LoadSceneImmediate(game::GameBegin::kArenaScene));
        boss = world->FindObjectOfType<animeFightData>(true);
        if (boss && boss->size3 > 1.4f) break;
    }
    ASSERT_TRUE(boss && boss->size3 > 1.4f);
    root = world->Find(game::FighterTemplateName(2));
    game::PlayerDirection* pd = BossHub();
    ASSERT_NE(pd, nullptr);
    ASSERT_FALSE(pd->PiedsR.empty());
    EXPECT_FLOAT_EQ(root->transform().localScale().x, boss->size3);
    const eng::Vec2 restFoot = game::blueprint::kParts[game::blueprint::kFoot1].position;
    const eng::Vec2 stood = game::duel_scene::kDefaultSpawn[2] + restFoot;
    const eng::Vec3 foot = pd->PiedsR[0]->transform().position();
    EXPECT_NEAR(foot.x, stood.x, 1e-3);
    EXPECT_NEAR(foot.y, stood.y, 1e-3);
    // The head rose with the size.
    const eng::Vec3 head = pd->tete->transform().position();
    const float restHead = game::blueprint::kParts[game::blueprint::kHead].position.y;
    EXPECT_NEAR(head.y - foot.y, (restHead - restFoot.y) * boss->size3, 1e-3);
}

TEST_F(BossFightTest, EveryBossFitsUnderTheRoofOfItsArena) {
    // Drawn by seed until every record has fought once: the boss, grown, stands at slot 2's
    // place of its arena with nothing of the map inside its body.
    const std::size_t count = game::BossLevels().levels.size();
    std::vector<bool> seen(count, false);
    std::size_t left = count;
    for (int seed = 1; seed < 2000 && left > 0; ++seed) {
        eng::Random::Seed(static_cast<std::uint64_t>(seed));
        ASSERT_NE(LoadFight(), nullptr);
        const auto it =
            std::find(game::BossLevels().levels.begin(), game::BossLevels().levels.end(), boss->Data);
        ASSERT_NE(it, game::BossLevels().levels.end());
        const auto index = static_cast<std::size_t>(it - game::BossLevels().levels.begin());
        if (seen[index]) continue;
        seen[index] = true;
        --left;
        world->RunFixedFrames(1);
        const auto* frame = begin()->builtMap ? begin()->builtMap->GetComponent<game::ArenaFrame>() : nullptr;
        ASSERT_NE(frame, nullptr) << boss->Data;
        const eng::Vec2 feet = frame->spawns[2];
        const float height = 3.7f * boss->size3, width = 0.9f * boss->size3;
        const auto inside = eng::Physics2D::OverlapBoxAll({feet.x, feet.y + 0.3f + height / 2},
                                                          {width, height}, 0, 1u << game::layers::kMap);
        EXPECT_TRUE(inside.empty()) << "record " << index << " " << boss->Data << " on map " << boss->Map
                                    << ": " << (inside.empty() ? "" : inside[0]->name());
    }
    EXPECT_EQ(left, 0u);
}

TEST_F(BossFightTest, AGrownBossTurnsItsLimbsAtTheirGrownJoints) {
    // A boss with nothing on its foot: a foot weapon (or the weapon standing in for one not in the
    // game yet, drawn from those that are) hangs its weight on the leg's joints.
    LoadFightWhere([](const animeFightData& b) { return b.size3 >= 2 && b.weapon33 == 0; });
    // Its weapons held still: a weapon pushed along the aim pulls on the joints measured here.
    for (auto* weapon : root->GetComponentsInChildren<game::WeaponController>(true))
        weapon->SetEnabled(false);
    world->RunFixedFrames(150);
    namespace bp = game::blueprint;
    // Each limb turns about the point of its joint grown with the boss: that point sits at the
    // grown distance from the centre of the part it hangs on, however the limbs have moved.
    for (int part : {bp::kHand1, bp::kHand2, bp::kArm1, bp::kFoot1, bp::kLeg2, bp::kHead}) {
        const bp::PartDef& def = bp::kParts[static_cast<std::size_t>(part)];
        const bp::PartDef& parent = bp::kParts[static_cast<std::size_t>(def.parent)];
        auto* own = root->transform().Find(def.name)->gameObject();
        const auto* body = own->GetComponent<eng::Rigidbody2D>();
        const auto* up = root->transform().Find(parent.name)->gameObject()->GetComponent<eng::Rigidbody2D>();
        const eng::Vec2 pivot = body->GetRelativePoint(own->GetComponent<eng::HingeJoint2D>()->anchor());
        const float want = (def.anchor - parent.position).Length() * boss->size3;
        EXPECT_NEAR((pivot - up->position()).Length(), want, 0.04f * want + 0.02f) << def.name;
    }
}

TEST_F(BossFightTest, TheBossHoldsItsExtraWeaponsInItsSecondHandAndFirstFoot) {
    LoadFightWhere([](const animeFightData& b) { return b.weapon32 != 0 && b.weapon33 != 0; });
    world->RunFixedFrames(2);
    game::PlayerDirection* pd = BossHub();
    ASSERT_NE(pd, nullptr);
    bool hand1 = false, hand2 = false, foot1 = false;
    for (auto* w : root->GetComponentsInChildren<game::WeaponController>(true)) {
        hand1 |= w->rbAttached == pd->mainsR[0];
        hand2 |= w->rbAttached == pd->mainsR[1];
        foot1 |= w->rbAttached == pd->PiedsR[0];
        EXPECT_EQ(w->numTeam, 2);
    }
    EXPECT_TRUE(hand1) << boss->Data;
    EXPECT_TRUE(hand2) << boss->Data;
    EXPECT_TRUE(foot1) << boss->Data;
}

// The bosses whose records name a weapon of the melee families (hammer 2, flail 6, dagger 12,
// axe 19, spear 24, laser sword 25, pickaxe 27, battle axe 31, lollipop 38, circular saw 18, staff 34, katana
// 14, ice cream 10, scythe 17, lance 20, boots 11) or a shooter (bow 7, bazooka 26, crossbow 36) hold that
// weapon, not a stand-in, on the limb the record names it for: main weapon in the first hand, second weapon
// in the second, third on the first foot. A number is checked once its family is in the game. The miner's and
// the warlord's hammer sits on the first foot, whose slot it claims, and spins there without holding either
// arm. A main weapon held in both hands claims the second hand too: no record names a second-hand weapon
// beside one.
TEST_F(BossFightTest, RecordsNamingTheMeleeWeaponsAndShootersGiveThemOnTheNamedLimbs) {
    constexpr int kHammer = 2;
    const int numbers[] = {kHammer, 6, 12, 19, 24, 25, 27, 31, 38, 7, 26, 36, 18, 34, 14, 10, 17, 20, 11};
    // Bow, sniper, crossbow, katana, staff, lance.
    const int bothHands[] = {7, 21, 36, 14, 34, 20};
    struct Named {
        std::string record;
        int slot;  // 0 main, 1 second hand, 2 first foot
        int number;
        // The main weapon takes both hands, so this second-hand weapon is refused.
        bool refused = false;
        bool seen = false;
    };
    std::vector<Named> named;
    for (const std::string& r : game::BossLevels().levels) {
        animeFightData d;
        d.Decode(r);
        const int slots[] = {d.weapon31, d.weapon32, d.weapon33};
        const bool mainTakesBoth =
            std::find(std::begin(bothHands), std::end(bothHands), d.weapon31) != std::end(bothHands) &&
            !game::WeaponTemplateName(d.weapon31).empty();
        for (int k = 0; k < 3; ++k)
            if (std::find(std::begin(numbers), std::end(numbers), slots[k]) != std::end(numbers) &&
                !game::WeaponTemplateName(slots[k]).empty())
                named.push_back({r, k, slots[k], k == 1 && mainTakesBoth});
    }
    for (const Named& n : named) EXPECT_EQ(animeFightData::PlayableWeapon(n.number), n.number);
    EXPECT_FALSE(std::any_of(named.begin(), named.end(), [](const Named& n) { return n.refused; }))
        << "a second-hand weapon named beside a two-handed one";
    ASSERT_FALSE(named.empty()) << "the records name the dagger and the spear";

    const auto unseen = [&named] {
        return std::count_if(named.begin(), named.end(), [](const Named& n) { return !n.seen; });
    };
    for (int seed = 1; seed < 2000 && unseen() > 0; ++seed) {
        eng::Random::Seed(static_cast<std::uint64_t>(seed));
        eng::Log::Clear();
        ASSERT_NE(LoadFight(), nullptr);
        bool drawn = false;
        for (const Named& n : named) drawn |= !n.seen && n.record == boss->Data;
        if (!drawn) continue;
        world->RunFixedFrames(2);  // the extra weapons come after the arena's start
        game::PlayerDirection* pd = BossHub();
        ASSERT_NE(pd, nullptr);
        for (Named& n : named) {
            if (n.seen || n.record != boss->Data) continue;
            n.seen = true;
            SCOPED_TRACE(n.record + " weapon " + std::to_string(n.number));
            const std::string standIn = "Boss weapon " + std::to_string(n.number) + " not in the game yet";
            for (const auto& line : eng::Log::Lines()) EXPECT_EQ(line.text.find(standIn), std::string::npos);
            eng::Rigidbody2D* limbs[] = {pd->mainsR[0], pd->mainsR[1], pd->PiedsR[0]};
            game::WeaponController* held = nullptr;
            for (auto* w : root->GetComponentsInChildren<game::WeaponController>(true))
                if (!w->gameObject()->isDestroyed() && w->rbAttached == limbs[n.slot]) held = w;
            if (n.refused) {
                EXPECT_EQ(held, nullptr) << "the second hand is the main weapon's";
                EXPECT_TRUE(pd->main1eq && pd->main2eq);
                continue;
            }
            ASSERT_NE(held, nullptr) << "nothing held on the named limb";
            EXPECT_EQ(held->weaponNumber, n.number);
            EXPECT_EQ(held->gameObject()->name(), game::WeaponTemplateName(n.number));
            const bool claimed[] = {pd->main1eq, pd->main2eq, pd->pied1eq};
            EXPECT_TRUE(claimed[n.slot]) << "the named limb's slot is the weapon's";
            if (n.number != kHammer || n.slot != 2) continue;

            // The hammer's spin on the foot, the boss's brain and stick left out: it runs, and
            // neither arm is held while it does. The brain's scans are delayed calls, which reach
            // a switched-off component: they go too, so that no stick fires the other weapons.
            auto* brain = pd->gameObject()->GetComponent<game::BotAi>();
            brain->SetEnabled(false);
            brain->CancelInvoke();
            pd->direction = {};
            pd->JoystickTouch = false;
            world->RunFixedFrames(game::WeaponController::kStartTicks);
            held->activePower(0, held->numTeam);
            EXPECT_GT(held->TimeAbilityActive, 0);
            for (int k = 0; k < held->weapData->ActiveDuration[0] + 1; ++k) {
                world->RunFixedFrames(1);
                for (int i = 0; i < 2; ++i)
                    EXPECT_EQ(pd->BrasR[static_cast<std::size_t>(i)]->constraints(), 0) << i;
            }
        }
    }
    EXPECT_EQ(unseen(), 0) << "every such record drawn";
}

TEST_F(BossFightTest, HealthAboveFullLastsPastTheFirstHit) {
    LoadFightWhere([](const animeFightData& b) { return b.hp3 >= 2; });
    game::CharHP* hp = BossHub()->CharData;
    const float start = hp->Hp;
    hp->ApplyDamage(0.1f);
    EXPECT_NEAR(hp->Hp, start - 0.1f, 1e-5) << "a strong boss is not cut down to 1 by a scratch";
    // Healing never lifts it past where it was.
    hp->ApplyDamage(-0.5f);
    EXPECT_NEAR(hp->Hp, start - 0.1f, 1e-5);
}

TEST_F(BossFightTest, ThePlayersSettingsComeBackWhenTheFightEnds) {
    ASSERT_NE(LoadFight(), nullptr);
    world->RunFixedFrames(5);
    ExpectBossSettings("before the end");
    // The boss falls: the referee ends the match with the boss's slot still counted.
    BossHub()->CharData->ApplyDamage(100);
    world->RunFixedFrames(3);
    const auto* referee = world->FindObjectOfType<game::StickmanManag>(true);
    ASSERT_TRUE(referee && referee->matchEnded);
    EXPECT_EQ(referee->WinningTeam, 0);
    ExpectPlayersSettings("after the end");

    // The next save stores the player's values.
    gm->SaveParam();
    EXPECT_EQ(eng::Preferences::GetInt("weaponG", -9), mine.weapon);
    EXPECT_EQ(eng::Preferences::GetInt("skinG", -9), mine.accessory);
    EXPECT_EQ(eng::Preferences::GetInt("outG", -9), mine.outline);
    EXPECT_EQ(eng::Preferences::GetString("color3"), mine.color);
    EXPECT_FLOAT_EQ(eng::Preferences::GetFloat("damageMult", -9), mine.damageMult);
    EXPECT_EQ(eng::Preferences::GetInt("param", 0) & 4, 4) << "the damage rule";
    EXPECT_EQ(eng::SaveGame::LoadInts("type", {}), (std::vector<int>{0, -1, -1, -1}));

    // A change the player makes afterwards is not undone when the scene goes.
    gm->weaponG = 9;
    world->LoadSceneImmediate(kMenuScene);
    EXPECT_EQ(gm->weaponG, 9);
}

TEST_F(BossFightTest, ThePlayersSettingsComeBackWhenTheSceneIsLeftMidFight) {
    ASSERT_NE(LoadFight(), nullptr);
    world->RunFixedFrames(20);
    ExpectBossSettings("mid-fight");
    // A replay draws a new boss over the player's values, not over the last boss's.
    ASSERT_NE(LoadFight(), nullptr);
    ExpectBossSettings("replayed");
    world->RunFixedFrames(5);
    ASSERT_TRUE(world->LoadSceneImmediate(kMenuScene));
    ExpectPlayersSettings("back at the menu");
}

TEST_F(BossFightTest, OtherModesHaveNoBoss) {
    gm->Mode = 1;
    gm->TypePl = {0, 1, -1, -1};
    ASSERT_TRUE(world->LoadSceneImmediate(game::GameBegin::kArenaScene));
    EXPECT_EQ(world->FindObjectOfType<animeFightData>(true), nullptr);
    EXPECT_EQ(world->Find(game::FighterTemplateName(2)), nullptr);
    EXPECT_EQ(gm->map, mine.map);
}

}  // namespace
