// The slot set-up: the random-weapon pool, weapon numbers to templates, and what each slot's
// fighter becomes.
#include <set>

#include "arena/match/match_fixture.h"
#include "fighter/bot_ai.h"
#include "fighter/hum_cont.h"
#include "platform/core/random.h"
#include "platform/render/line_renderer.h"
#include "platform/store/save_game.h"
#include "platform/ui/virtual_joystick.h"
#include "state/layers.h"
#include "weapons/arming.h"
#include "weapons/framework/weapon_controller.h"
#include "weapons/weapon_registry.h"

namespace match_test {
namespace {

// ---- The pool and weapon numbers ----

struct PoolCase {
    // Names the case in the suite's test names, through the lambda at the end of the
    // instantiation.
    const char* name;
    // The index is the template index, one less than the weapon number. An empty string marks a
    // weapon that is not in the game.
    std::vector<std::string> templates;
    // nullopt writes nothing to that store, so InitWeapon has to fall back on its defaults.
    std::optional<std::vector<bool>> unlocked, random;
    // The expected template indexes, in rising order.
    std::vector<int> pool;
};

class match_pool : public MatchTest, public ::testing::WithParamInterface<PoolCase> {};

// The saved arrays are written before InitWeapon, which builds the pool from them. The chooser is
// a plain local object, so no scene is built and InitWeapon is called by hand.
TEST_P(match_pool, HoldsWeaponsUnlockedInTheRandomSetThatExist) {
    const PoolCase& c = GetParam();
    if (c.unlocked) eng::SaveGame::SaveBools("weapon", *c.unlocked);
    if (c.random) eng::SaveGame::SaveBools("randWeap", *c.random);
    game::weaponChoose wc;
    wc.weapon = c.templates;
    // This counts only when no "weapon" array was saved. In Defaults it unlocks indexes 0, 1 and
    // 2; in Both the saved array wins, and indexes 3 and 4 reach the pool although they lie above
    // 2.
    wc.unlockedWeapon = 2;
    wc.InitWeapon();
    // Compares whole vectors, so a wrong order or an index listed twice fails as well.
    EXPECT_EQ(wc.weaponAvailable, c.pool);
}

const std::vector<std::string> kFive{"a", "b", "c", "d", "e"};

// An index must pass every test to enter the pool. In Both, index 1 is unlocked but not in the
// random set and index 2 is in the set but locked, which leaves 0, 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    Stores, match_pool,
    ::testing::Values(
        // A first start: indexes up to unlockedWeapon are unlocked, all are in the random set.
        PoolCase{"Defaults", kFive, std::nullopt, std::nullopt, {0, 1, 2}},
        PoolCase{"Both",
                 kFive,
                 std::vector<bool>{true, true, false, true, true},
                 std::vector<bool>{true, false, true, true, true},
                 {0, 3, 4}},
        // Only the indexes both arrays hold.
        PoolCase{"DifferentLengths",
                 kFive,
                 std::vector<bool>{true, true, true, true, true},
                 std::vector<bool>{true, true},
                 {0, 1}},
        // A weapon not in the game yet is never drawn.
        PoolCase{"NotYetBuilt", {"a", "", "c", "", "e"}, std::vector<bool>(5, true), std::nullopt, {0, 2, 4}},
        PoolCase{"Empty", kFive, std::vector<bool>(5, false), std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The second argument of weapSel is the weapon number. Numbers count from 1 and templates from 0,
// so 5 gives 4 and 1 gives 0; the number 0 asks for a draw.
TEST_F(MatchTest, WeaponNumbersGiveTheirTemplateAndZeroDrawsFromThePool) {
    game::weaponChoose wc;
    wc.weaponAvailable = {3, 7};
    EXPECT_EQ(wc.weapSel(0, 5), 4);
    EXPECT_EQ(wc.weapSel(0, 1), 0);
    std::set<int> drawn;
    // Comparing the set of a hundred draws shows two things: both pool entries turn up, and the
    // result is the entry itself (3 or 7), not its place in the pool (0 or 1).
    for (int k = 0; k < 100; ++k) drawn.insert(wc.weapSel(0, 0));
    EXPECT_EQ(drawn, (std::set<int>{3, 7}));
    // One line is logged per draw. The 2 is the same in all of them although the draws give 3 and
    // 7, so it is not the drawn index.
    EXPECT_EQ(LogLines("random weapon 2"), 100);

    // With nothing to draw from, the result is -1, which callers must not use as a template index.
    // The log is cleared first so that the count covers this one call.
    wc.weaponAvailable.clear();
    eng::Log::Clear();
    EXPECT_EQ(wc.weapSel(0, 0), -1);
    EXPECT_EQ(LogLines("choose = -1"), 1);
}

TEST_F(MatchTest, RandomNeverDrawsAWeaponTakenOutOfThePool) {
    // Fake templates for all 41 weapons, so that the pool is the player's choice alone.
    std::vector<std::string> all;
    for (int n = 1; n <= 41; ++n) all.push_back("fake " + std::to_string(n));
    struct Case {
        const char* name;
        // Takes a template index, so 0 is weapon 1. A plain function pointer is enough because the
        // lambdas below capture nothing.
        bool (*out)(int flag);  // taken out of the pool
    };
    // The cases leave pools of 40, 2 and 27 weapons. In the last, the multiples of 3 from 0 to 39
    // are out, 14 of the 41.
    const Case cases[] = {{"the sword out", [](int i) { return i == 0; }},
                          {"all but two out", [](int i) { return i != 4 && i != 30; }},
                          {"every third out", [](int i) { return i % 3 == 0; }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> out;
        for (int i = 0; i < 41; ++i)
            if (c.out(i)) out.insert(i);
        std::vector<bool> pool(41, true);
        for (int i : out) pool[static_cast<std::size_t>(i)] = false;
        // Everything is unlocked, so the random set alone decides what is in the pool.
        eng::SaveGame::SaveBools("weapon", std::vector<bool>(41, true));
        eng::SaveGame::SaveBools("randWeap", pool);
        game::weaponChoose wc;
        wc.weapon = all;
        wc.InitWeapon();
        for (int seed = 0; seed < 20; ++seed) {
            // Seeding before every single draw means that the seed printed on a failure is enough
            // to repeat it.
            eng::Random::Seed(static_cast<std::uint64_t>(seed));
            const int drawn = wc.weapSel(0, 0);
            // Needed beside the next check: the -1 of an empty pool is not in `out` either, so the
            // count alone would let it pass.
            EXPECT_GE(drawn, 0) << seed;
            EXPECT_EQ(out.count(drawn), 0u) << "seed " << seed << " drew " << drawn;
        }
    }
}

// ---- The slots ----

// Whether the slot's fighter holds a controller bound to it at its first hand.
game::WeaponController* HeldWeapon(const game::PlayerDirection* pd, eng::GameObject* root) {
    // Matches on playDir alone and gives the first hit, or null when no controller under the root
    // is bound to this fighter. Which hand it sits on is left to the caller, which compares
    // rbAttached with mainsR[0].
    for (auto* c : root->GetComponentsInChildren<game::WeaponController>(true))
        if (c->playDir == pd) return c;
    return nullptr;
}

TEST_F(MatchTest, EachSlotBecomesItsKindOnItsTeamWithItsWeapon) {
    // One slot of each sort: 0 is played by hand, -1 is empty, and a positive type is a bot. Types
    // and teams must be set before Build(), which sets the slots up from them.
    gm->TypePl = {0, 3, -1, 2};
    // Slots 0 and 1 get teams other than their own number, so code that mixed up slot and team
    // would fail below.
    gm->TeamPl = {2, 0, 1, 3};
    Build();
    auto& targets = match.referee->targets;

    EXPECT_TRUE(match.setUp->humanCont[0]->enabled());
    EXPECT_FALSE(match.setUp->BotCont[0]->enabled());
    EXPECT_EQ(match.setUp->numPlayer, 1);
    // A bot's level is its type less one: type 3 gives 2 and type 2 gives 1. The -1 entries are
    // fillers, as the loop visits only slots 1 and 3.
    const int levels[4] = {-1, 2, -1, 1};
    for (int s : {1, 3}) {
        const auto i = static_cast<std::size_t>(s);
        EXPECT_FALSE(match.setUp->humanCont[i]->enabled()) << s;
        ASSERT_TRUE(match.setUp->BotCont[i]->enabled()) << s;
        EXPECT_EQ(match.setUp->BotCont[i]->level, levels[s]) << s;
    }
    // Slot 2 is left out because it is empty and has no fighter to ask.
    for (int s : {0, 1, 3}) {
        const auto i = static_cast<std::size_t>(s);
        game::PlayerDirection* pd = Hub(s);
        EXPECT_EQ(pd->Team, gm->TeamPl[i]) << s;
        EXPECT_EQ(pd->Type, gm->TypePl[i]) << s;
        EXPECT_EQ(pd->corpsR->gameObject()->layer(), game::layers::BodyLayer(gm->TeamPl[i])) << s;
        EXPECT_NE(std::find(targets.begin(), targets.end(), pd), targets.end()) << s;
        game::WeaponController* weapon = HeldWeapon(pd, root[s]);
        ASSERT_NE(weapon, nullptr) << s;
        EXPECT_EQ(weapon->rbAttached, pd->mainsR[0]) << s;
        EXPECT_EQ(weapon->numTeam, gm->TeamPl[i]) << s;
        EXPECT_TRUE(pd->main1eq) << s;
        ASSERT_NE(Health(s)->colWeap, nullptr) << "the body's own contact part, slot " << s;
    }
    // Three different fighters were found in the list above, so a size of 3 proves that it holds
    // no duplicate and nothing for the empty slot.
    EXPECT_EQ(targets.size(), 3u);
}

TEST_F(MatchTest, AStoredWeaponNotInTheGameYetGivesABuiltOne) {
    int soon = 0;
    // Finds the lowest weapon number without a template. Numbers start at 1, which leaves 0 free
    // to mean that none was found.
    for (int n = 1; n <= game::kMenuWeaponCount && soon == 0; ++n)
        if (game::WeaponTemplateName(n).empty()) soon = n;
    // Once every number has a template there is nothing to replace, so the test skips and does not
    // fail.
    if (soon == 0) GTEST_SKIP() << "every weapon is built";
    gm->TypePl = {1, 1, -1, -1};
    // Slot 0 takes its weapon from weaponB, which is why root[0] is the fighter examined.
    gm->weaponB = soon;
    Build();
    // No slot goes unarmed for it: a built weapon in its place, and a line that says so.
    const int held = game::HeldWeaponNumber(*root[0]);
    EXPECT_NE(held, 0);
    EXPECT_FALSE(game::WeaponTemplateName(held).empty());
    EXPECT_EQ(
        LogLines("Weapon " + std::to_string(soon) + " not in the game yet: weapon " + std::to_string(held)),
        1);
}

TEST_F(MatchTest, AnEmptySlotsFighterIsRemovedAndNeverJoinsTheList) {
    gm->TypePl = {1, 1, -1, -1};
    placeAll = true;
    Build();
    Step();
    // Find gives null once no object of that name is left. Slots 2 and 3 are the two with type -1.
    EXPECT_EQ(world->Find(game::FighterTemplateName(2)), nullptr);
    EXPECT_EQ(world->Find(game::FighterTemplateName(3)), nullptr);
    EXPECT_EQ(match.referee->targets.size(), 2u);
    // Nobody plays by hand: the sticks are hidden.
    EXPECT_FALSE(match.setUp->JoystickCanvas->activeSelf());
}

TEST_F(MatchTest, TheSameRandomWeaponIsDrawnOnceForEveryone) {
    gm->TypePl = {0, 1, 2, 3};
    // Number 0 in all four slots asks for a random weapon each time.
    gm->weaponB = gm->weaponR = gm->weaponG = gm->weaponP = 0;
    for (bool same : {false, true}) {
        gm->RandomSameWeapon = same;
        // Cleared on each turn, so the second count leaves out the lines of the first.
        eng::Log::Clear();
        game::weaponChoose* wc = world->CreateObject("weaponChoose")->AddComponent<game::weaponChoose>();
        // The template list must be in place before Frame(0), since the chooser does its drawing
        // during that frame.
        wc->weapon = game::WeaponTemplates();
        world->Frame(0);
        // Whichever built weapon is drawn, it is drawn once or once per fighter.
        const auto starting = [](std::string_view prefix) {
            int n = 0;
            // The comparison adds 1 for a line that begins with the prefix and 0 otherwise,
            // whatever weapon number follows it.
            for (const auto& l : eng::Log::Lines()) n += l.text.starts_with(prefix);
            return n;
        };
        EXPECT_EQ(starting("random weapon "), same ? 1 : 4);
        EXPECT_EQ(starting("choose = "), same ? 1 : 4);
    }
}

struct LabelCase {
    int mode;
    bool shown;
};

class match_labels : public MatchTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(match_labels, VictoryPointsShowInBattlesAboveTheFighters) {
    gm->Mode = GetParam().mode;
    gm->TypePl = {1, 1, 1, 1};
    // The teams run against the slots, so a label coloured by slot would fail: slot 0 is on team 3
    // and must get the fourth colour.
    gm->TeamPl = {3, 2, 1, 0};
    // Includes a 0, which has to be shown as "0" like other scores.
    gm->VictoryPl = {4, 0, 7, 1};
    Build();
    const eng::Color colors[4] = {{0, 0.8f, 1, 1}, {1, 0.8f, 0, 1}, {0.3f, 1, 0.3f, 1}, {1, 0.3f, 1, 1}};
    for (int s = 0; s < 4; ++s) {
        const auto i = static_cast<std::size_t>(s);
        eng::TextMesh* label = match.setUp->score[i].get();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->gameObject()->activeSelf(), GetParam().shown) << s;
        // A hidden label's text, colour and place are not part of the rule, so they are not
        // checked.
        if (!GetParam().shown) continue;
        EXPECT_EQ(label->text, std::to_string(gm->VictoryPl[i])) << s;
        EXPECT_EQ(match.setUp->scoreOutline[i]->text, label->text) << s;
        EXPECT_EQ(label->color, colors[gm->TeamPl[i]]) << s;
        const eng::Vec3 head = Hub(s)->tete->transform().position();
        // Slot 2 has its own offset, 2 to the left of the head and 5 below it; the other three
        // labels sit 2 above the head.
        const eng::Vec3 offset = s == 2 ? eng::Vec3{-2, -5, 0} : eng::Vec3{0, 2, 0};
        EXPECT_NEAR(label->transform().position().x, head.x + offset.x, 1e-4) << s;
        EXPECT_NEAR(label->transform().position().y, head.y + offset.y, 1e-4) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, match_labels,
                         ::testing::Values(LabelCase{1, true}, LabelCase{4, true}, LabelCase{5, false},
                                           LabelCase{6, false}));

}  // namespace
}  // namespace match_test
