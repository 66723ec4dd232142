// Boss records: how each field of a 24-character record decodes, the game's own records, and the
// records and values the boss fight refuses (with a log line) in favour of a playable boss.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "arena/boss/anime_fight_data.h"
#include "arena/boss/level_data.h"
#include "fighter/colour_code.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "state/game_manager.h"
#include "support/scratch_stores.h"
#include "support/weapon_fixture.h"
#include "weapons/arming.h"
#include "weapons/weapon_registry.h"

namespace {

using game::animeFightData;

// A record from its fields, in record order.
template <class... Fields>
std::string Rec(const Fields&... fields) {
    // The fold starts from an empty string, so literals and strings alike are converted and
    // appended in argument order. A full record is 11 colour characters, three two-digit weapons,
    // a two-digit skin, one letter each for health and size, one level digit and two map digits:
    // 11 + 6 + 2 + 2 + 1 + 2 = 24. The length is not checked here, so the refusal cases can build
    // a record of 25 characters with it.
    return (std::string() + ... + std::string(fields));
}

// Counts lines, not occurrences, and the log keeps growing until it is cleared: a test that
// expects an exact number has to clear the log first.
int LogLinesContaining(std::string_view text) {
    int n = 0;
    for (const auto& l : eng::Log::Lines())
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

// ---- Decoding, field by field ----

TEST(boss_record, DigitsCountOneToNineAndAnythingElseZero) {
    struct Case {
        char c;
        int value;
    };
    // A letter, a blank or a sign gives 0 instead of an error, so after decoding a damaged digit
    // cannot be told from a real '0'.
    for (Case k : std::vector<Case>{{'1', 1}, {'5', 5}, {'9', 9}, {'0', 0}, {'a', 0}, {' ', 0}, {'-', 0}})
        EXPECT_EQ(animeFightData::Digit(k.c), k.value) << k.c;
}

TEST(boss_record, TwoDigitNumbersAreTensThenUnits) {
    struct Case {
        const char* text;
        int value;
    };
    // Each digit is read on its own: "7x" is 7 * 10 + 0 = 70 and "x5" is 0 * 10 + 5 = 5. Reading
    // that stopped at the first bad character would give 7 and 0 instead.
    for (Case k : std::vector<Case>{{"27", 27}, {"07", 7}, {"7x", 70}, {"x5", 5}, {"00", 0}, {"99", 99}})
        EXPECT_EQ(animeFightData::TwoDigits(k.text, 0), k.value) << k.text;
    // A number cut off by the end of the text counts 0.
    EXPECT_EQ(animeFightData::TwoDigits("12", 1), 0);
}

TEST(boss_record, LetterCodesOfHealthAndSize) {
    struct Case {
        char c;
        float value;
    };
    // Case matters: 'h' is 1.5 but 'H' is 2, and 'n' is 1 while 'N' is unknown. Unknown characters
    // give 0, a value that the boss setup later refuses for health and size.
    for (Case k : std::vector<Case>{{'l', 0.5f},
                                    {'g', 0.75f},
                                    {'n', 1},
                                    {'o', 1.25f},
                                    {'h', 1.5f},
                                    {'H', 2},
                                    {'m', 2.5f},
                                    {'M', 3},
                                    {'N', 0},
                                    {'L', 0},
                                    {'x', 0},
                                    {'1', 0}})
        EXPECT_FLOAT_EQ(animeFightData::LetterCode(k.c), k.value) << k.c;
}

// The nine values a record fills, in record order. The expected values are written as brace lists,
// which go by position: swapping two members of the same type, such as hp and size, would still
// compile and would silently compare the wrong values.
struct Decoded {
    std::string color;
    int w1, w2, w3, skin;
    float hp, size;
    int level, map;
};

Decoded Fields(const animeFightData& d) {
    // Returns a copy, so a snapshot taken before a check keeps the old values while the component
    // changes.
    return {d.color3, d.weapon31, d.weapon32, d.weapon33, d.skin3, d.hp3, d.size3, d.level3, d.Map};
}

// Uses EXPECT throughout, so one bad record reports each field that differs and not just the
// first.
void ExpectFields(const Decoded& got, const Decoded& want, const std::string& what) {
    EXPECT_EQ(got.color, want.color) << what;
    EXPECT_EQ(got.w1, want.w1) << what;
    EXPECT_EQ(got.w2, want.w2) << what;
    EXPECT_EQ(got.w3, want.w3) << what;
    EXPECT_EQ(got.skin, want.skin) << what;
    EXPECT_FLOAT_EQ(got.hp, want.hp) << what;
    EXPECT_FLOAT_EQ(got.size, want.size) << what;
    EXPECT_EQ(got.level, want.level) << what;
    EXPECT_EQ(got.map, want.map) << what;
}

TEST(boss_record, EveryPositionDecodesIntoItsField) {
    struct Case {
        std::string record;
        Decoded want;
    };
    // Decode keeps to the characters and judges no range: the third record ends up with health 0
    // and level 0, which SetUp refuses in a later test. The last record mixes digits and letters:
    // "1a" gives 10, "a1" gives 1 and "2b" gives 20.
    const std::vector<Case> cases = {
        {Rec("e5555555544", "25", "22", "11", "12", "M", "h", "3", "40"),
         {"e5555555544", 25, 22, 11, 12, 3, 1.5f, 3, 40}},
        {Rec("ABCDEFabcde", "27", "07", "7x", "01", "l", "g", "1", "07"),
         {"ABCDEFabcde", 27, 7, 70, 1, 0.5f, 0.75f, 1, 7}},
        // Zeros and letters outside the tables decode to 0; the colour code is taken as it is.
        {Rec("xyz  xyz  x", "00", "00", "00", "00", "q", "?", "0", "00"),
         {"xyz  xyz  x", 0, 0, 0, 0, 0, 0, 0, 0}},
        {Rec("99999999999", "41", "1a", "a1", "99", "o", "m", "9", "2b"),
         {"99999999999", 41, 10, 1, 99, 1.25f, 2.5f, 9, 20}},
    };
    for (const Case& c : cases) {
        // Guards the table itself: a mistyped record of another length would decode to nothing and
        // show up as a row of puzzling field mismatches.
        ASSERT_EQ(c.record.size(), game::boss_record::kLength) << c.record;
        // A fresh object for each record, because Decode adds to what the fields already hold; a
        // shared one would sum up the cases.
        animeFightData d;
        d.Decode(c.record);
        ExpectFields(Fields(d), c.want, c.record);
    }
}

TEST(boss_record, DecodedValuesAddToTheSceneValues) {
    animeFightData d;
    // Values as a scene could have set them before the record is read. The numbers add up: weapon
    // 1 + 2 = 3, health 0.5 + 1 = 1.5, level 1 + 1 = 2, map 2 + 10 = 12. Decoding twice into the
    // same object would therefore count the record twice.
    d.weapon31 = 1;
    d.hp3 = 0.5f;
    d.level3 = 1;
    d.Map = 2;
    d.color3 = "Z";
    d.Decode(Rec("0123456789A", "02", "00", "00", "01", "n", "n", "1", "10"));
    EXPECT_EQ(d.weapon31, 3);
    EXPECT_FLOAT_EQ(d.hp3, 1.5f);
    EXPECT_EQ(d.level3, 2);
    EXPECT_EQ(d.Map, 12);
    // Each character goes in at its own position: the scene's text ends up after them.
    EXPECT_EQ(d.color3, "0123456789AZ");
}

TEST(boss_record, AShortRecordDecodesNothing) {
    animeFightData d;
    // The text has colour characters and readable digits at the right places, yet even those are
    // left alone: a record is decoded whole or not at all.
    d.Decode("FFFFFFFFFFF0100");
    ExpectFields(Fields(d), {"", 0, 0, 0, 0, 0, 0, 0, 0}, "short");
}

// ---- The game's own records ----

TEST(boss_record, TheGamesRecordsArePlayableBossesOfRisingDifficulty) {
    const auto& levels = game::BossLevels().levels;
    // Also keeps the loop below from passing on an empty list.
    ASSERT_GE(levels.size(), 20u);
    float lastHealth = 0;
    int lastLevel = 0;
    for (const std::string& r : levels) {
        ASSERT_EQ(r.size(), game::boss_record::kLength) << r;
        // Cleared for each record, so the count of 0 further down speaks of this record alone.
        eng::Log::Clear();
        animeFightData d;
        d.Decode(r);
        // The snapshot is taken between Decode and CheckDecoded. The check replaces values it
        // refuses, so a difference between the two states means that part of the record was not
        // playable.
        const Decoded before = Fields(d);
        d.CheckDecoded();
        // Nothing for the check to refuse.
        ExpectFields(Fields(d), before, r);
        EXPECT_EQ(eng::Log::Count(), 0u) << r;
        // Only the return value matters here: it tells whether the character is in the palette,
        // and the colour written to col is ignored.
        for (char c : d.color3) {
            eng::Color col;
            EXPECT_TRUE(game::colour_code::PaletteColor(c, col)) << r << ": '" << c << "'";
        }
        EXPECT_GE(d.weapon31, 1) << r << ": a boss has a main weapon";
        EXPECT_TRUE(d.hp3 >= 1 && d.size3 >= 1) << r;
        EXPECT_NE(d.Map, animeFightData::kRandomMap) << r << ": each boss has its own arena";
        // Equal neighbours are allowed, a drop is not. A new record must therefore go where both
        // its health and its level fit between those around it.
        EXPECT_GE(d.hp3, lastHealth) << r;
        EXPECT_GE(d.level3, lastLevel) << r;
        lastHealth = d.hp3;
        lastLevel = d.level3;
    }
    // As levels never fall along the list, a last level of 3 also means that no record asks for
    // more than 3.
    EXPECT_EQ(lastLevel, 3);
}

TEST(boss_record, PaletteCharactersAndTheirColours) {
    struct Case {
        char c;
        bool known;
        eng::Color color;
    };
    // Upper and lower case are separate entries: 'F' is black and 'f' a grey, 'A' and 'a' two
    // different blues. 'G', just past the letters used, is unknown, and so is a blank.
    const std::vector<Case> cases = {{'9', true, {0, 1, 1}},
                                     {'F', true, {0, 0, 0}},
                                     {'e', true, {1, 1, 1}},
                                     {'a', true, {0, 0.5f, 1}},
                                     {'A', true, {0, 0, 1}},
                                     {'D', true, {1, 0.6557f, 0.45754f}},
                                     {'f', true, {0.368f, 0.368f, 0.368f}},
                                     {'x', false, {}},
                                     {'G', false, {}},
                                     {' ', false, {}}};
    for (const Case& k : cases) {
        // Starts from a colour that no case expects, so a call that reports a known character
        // without writing red, green and blue is caught.
        eng::Color got{0.1f, 0.2f, 0.3f, 1};
        EXPECT_EQ(game::colour_code::PaletteColor(k.c, got), k.known) << k.c;
        // An unknown character has no expected colour, so only the return value is compared for
        // it.
        if (!k.known) continue;
        EXPECT_FLOAT_EQ(got.r, k.color.r) << k.c;
        EXPECT_FLOAT_EQ(got.g, k.color.g) << k.c;
        EXPECT_FLOAT_EQ(got.b, k.color.b) << k.c;
        EXPECT_FLOAT_EQ(got.a, 1) << k.c;
    }
}

// ---- Drawing a record into the game state, and what is refused ----

class BossSetUpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        // A fixed seed makes the draws the same in each run, which the test that counts draws
        // relies on.
        eng::Random::Seed(11);
        stores_ = std::make_unique<test_support::ScratchStores>("boss_record_test");
        world = std::make_unique<eng::World>();
        gm = world->CreateObject("GameManager")->AddComponent<game::GameManager>();
        world->Frame(0);
        // Set after the first frame, so that nothing GameManager does while starting can overwrite
        // these values. Map 5 and weapon 3 differ from what the records below name, which shows
        // whether the boss setup has written to them.
        gm->Mode = animeFightData::kBossMode;
        gm->map = 5;
        gm->weaponG = 3;
    }
    void TearDown() override {
        // The world goes first, so its components still have the scratch stores while they are
        // being destroyed.
        world.reset();
        stores_.reset();
    }
    // Returns a boss component with its records but not yet set up; the test calls SetUp itself.
    // The component keeps a pointer to the list, so the list must outlive its use, while the
    // component belongs to the world.
    animeFightData* Boss(const game::LevelData* levels) {
        auto* d = world->CreateObject("animeFightData")->AddComponent<animeFightData>();
        d->lvlData = levels;
        return d;
    }

    std::unique_ptr<eng::World> world;
    game::GameManager* gm = nullptr;

  private:
    std::unique_ptr<test_support::ScratchStores> stores_;
};

TEST_F(BossSetUpTest, TheDrawnRecordBecomesSlot2sSettings) {
    // With a single record the draw can only give index 0, which makes the log line and all the
    // values below certain.
    const game::LevelData levels{{Rec("e5555555544", "01", "01", "01", "12", "M", "h", "3", "40")}};
    // Both start at values other than the expected ones, so the last two checks prove that SetUp
    // writes them.
    gm->Damage = true;
    gm->damageMult = 1.8f;
    animeFightData* d = Boss(&levels);
    ASSERT_TRUE(d->SetUp());
    EXPECT_EQ(LogLinesContaining("num Boss = 0"), 1);
    EXPECT_EQ(d->Data, levels.levels[0]);
    // The boss sits in slot index 2, which the fields named with a 3 describe too: Outline3 and
    // color3 belong to the same fighter as TypePl[2]. Its type is the record's level digit, here
    // 3.
    EXPECT_EQ(gm->TypePl[2], 3);
    EXPECT_EQ(gm->Outline3, 1);
    EXPECT_EQ(gm->map, 40);
    EXPECT_EQ(gm->weaponG, 1);
    EXPECT_EQ(gm->AccesorieG, 12);
    EXPECT_EQ(gm->color3, "e5555555544");
    // Always damage multiplier 1 and the instant knock-out of hazards.
    EXPECT_FLOAT_EQ(gm->damageMult, 1);
    EXPECT_FALSE(gm->Damage);
}

TEST_F(BossSetUpTest, OutsideTheBossModeNothingHappens) {
    const game::LevelData levels{{Rec("e5555555544", "01", "01", "01", "12", "M", "h", "3", "40")}};
    gm->Mode = 1;
    animeFightData* d = Boss(&levels);
    // SetUp reports false and holds no player settings to give back. The map keeps the fixture's 5
    // and slot 2 stays at -1, empty.
    EXPECT_FALSE(d->SetUp());
    EXPECT_FALSE(d->keepsPlayerSettings());
    EXPECT_EQ(gm->map, 5);
    EXPECT_EQ(gm->TypePl[2], -1);
    EXPECT_EQ(game::CreateBossFight(*world), nullptr);
}

TEST_F(BossSetUpTest, RefusedRecordsAndValuesGiveAPlayableBoss) {
    struct Case {
        const char* what;
        std::vector<std::string> levels;
        const char* log;  // the refusal line, or part of it
        Decoded want;
    };
    // The boss used when a record is refused as a whole: weapon 1 alone, skin 1, normal health and
    // size, bot level 2, and map 21, the number for a random arena.
    const Decoded fallback{"FFFFFFFFFFF", 1, 0, 0, 1, 1, 1, 2, 21};
    // Two kinds of refusal. A missing record or one of the wrong length is replaced whole by the
    // fallback, whereas a record of the right length loses only its bad values: with weapons 57,
    // 42 and 99 all three become 0, but colour, skin 2, level 1 and map 1 stay.
    const std::vector<Case> cases = {
        {"empty list", {}, "No boss record: the default boss fights", fallback},
        {"short record",
         {"e555555554401011"},
         "Boss record 0 refused: 16 characters instead of 24",
         fallback},
        {"empty record", {""}, "Boss record 0 refused: 0 characters instead of 24", fallback},
        {"long record",
         {Rec("e5555555544", "01", "01", "01", "12", "M", "h", "3", "40", "9")},
         "Boss record 0 refused: 25 characters instead of 24",
         fallback},
        {"weapons past the table",
         {Rec("e5555555544", "57", "42", "99", "02", "n", "n", "1", "01")},
         "Boss weapon 57 refused: no such weapon",
         {"e5555555544", 0, 0, 0, 2, 1, 1, 1, 1}},
        {"map past the table",
         {Rec("e5555555544", "01", "00", "00", "02", "n", "n", "1", "55")},
         "Boss map 55 refused: no such arena, a random one",
         {"e5555555544", 1, 0, 0, 2, 1, 1, 1, 21}},
        {"health outside the letters",
         {Rec("e5555555544", "01", "00", "00", "02", "z", "n", "1", "01")},
         "Boss health refused",
         {"e5555555544", 1, 0, 0, 2, 1, 1, 1, 1}},
        {"size outside the letters",
         {Rec("e5555555544", "01", "00", "00", "02", "n", "0", "1", "01")},
         "Boss size refused",
         {"e5555555544", 1, 0, 0, 2, 1, 1, 1, 1}},
        {"level 0 (a human)",
         {Rec("e5555555544", "01", "00", "00", "02", "n", "n", "0", "01")},
         "Boss bot level 0 refused: level 2",
         {"e5555555544", 1, 0, 0, 2, 1, 1, 2, 1}},
        {"level 7 (no controller)",
         {Rec("e5555555544", "01", "00", "00", "02", "n", "n", "7", "01")},
         "Boss bot level 7 refused: level 2",
         {"e5555555544", 1, 0, 0, 2, 1, 1, 2, 1}},
    };
    for (const Case& c : cases) {
        eng::Log::Clear();
        // Lives for one turn of the loop while the component points to it, so the boss is
        // destroyed and a frame is run before the turn ends.
        const game::LevelData levels{c.levels};
        animeFightData* d = Boss(&levels);
        ASSERT_TRUE(d->SetUp()) << c.what;
        EXPECT_GE(LogLinesContaining(c.log), 1) << c.what;
        ExpectFields(Fields(*d), c.want, c.what);
        // What the game state receives is playable.
        EXPECT_EQ(gm->TypePl[2], c.want.level) << c.what;
        // A refused map arrives as 21 and is passed on as it is; the random arena is not chosen
        // here.
        EXPECT_EQ(gm->map, c.want.map) << c.what;
        // Weapon 0 means no weapon and needs no template; each other number must have one.
        EXPECT_TRUE(gm->weaponG == 0 || !game::WeaponTemplateName(gm->weaponG).empty()) << c.what;
        // Gives the game state its earlier values back, so the next case starts from the player's
        // settings and not from this boss's.
        d->RestorePlayerSettings();
        world->Destroy(d->gameObject());
        world->Frame(0);
    }
    // Each of the three weapon numbers is refused on its own.
    eng::Log::Clear();
    // Three different bad numbers, so that each log line can be traced to its own position in the
    // record.
    const game::LevelData three{{Rec("e5555555544", "57", "42", "99", "02", "n", "n", "1", "01")}};
    Boss(&three)->SetUp();
    for (const char* line : {"Boss weapon 57 refused", "Boss weapon 42 refused", "Boss weapon 99 refused"})
        EXPECT_EQ(LogLinesContaining(line), 1) << line;
}

TEST_F(BossSetUpTest, TheBossIsNobodysTeammate) {
    // One entry per slot: teams holds team numbers, types holds -1 for an empty slot, 0 for a
    // human and a bot's level otherwise. The boss is slot 2, and refused tells whether its team
    // number had to change.
    struct Case {
        std::array<int, 4> teams, types;
        int bossTeam;
        bool refused;
    };
    // When the wanted team is taken, the boss gets the lowest number that no present fighter has.
    // In the third row it wants 0, slot 0 has 0 and slot 1 has 1, so it gets 2. In the last row
    // slots 0, 1 and 3 are all on team 2, so 0 is free. The fourth row keeps team 1, as slot 1 is
    // absent.
    const std::vector<Case> cases = {
        {{0, 1, 2, 3}, {0, -1, -1, -1}, 2, false},
        // Slot 1 is absent: its team is free.
        {{0, 1, 0, 3}, {0, -1, -1, -1}, 1, true},
        {{0, 1, 0, 3}, {0, 1, -1, -1}, 2, true},
        {{0, 1, 1, 3}, {0, -1, -1, -1}, 1, false},
        {{2, 2, 2, 2}, {0, 3, -1, 0}, 0, true},
    };
    const game::LevelData levels{{Rec("e5555555544", "01", "00", "00", "02", "n", "n", "1", "01")}};
    for (const Case& c : cases) {
        eng::Log::Clear();
        gm->TeamPl = c.teams;
        gm->TypePl = c.types;
        animeFightData* d = Boss(&levels);
        ASSERT_TRUE(d->SetUp());
        EXPECT_EQ(gm->TeamPl[2], c.bossTeam) << c.teams[2];
        EXPECT_EQ(LogLinesContaining("Boss team"), c.refused ? 1 : 0) << c.bossTeam;
        d->RestorePlayerSettings();
        // Both arrays come back whole, including the boss's own type, which SetUp had turned from
        // -1 into its level 1.
        EXPECT_EQ(gm->TeamPl, c.teams);
        EXPECT_EQ(gm->TypePl, c.types);
    }
}

TEST_F(BossSetUpTest, AWeaponNotInTheGameYetGivesTheBossOneThatIs) {
    // 27, the pickaxe, is in the weapon table; whether it is in the game yet or not, the boss
    // holds a weapon that is.
    const game::LevelData levels{{Rec("e5555555544", "27", "00", "00", "02", "n", "n", "1", "01")}};
    animeFightData* d = Boss(&levels);
    ASSERT_TRUE(d->SetUp());
    // The component keeps the number from the record; only the weapon handed to the game state is
    // swapped for one that can be built.
    EXPECT_EQ(d->weapon31, 27);
    ASSERT_FALSE(game::WeaponTemplateName(gm->weaponG).empty()) << gm->weaponG;
    // Holds the boss to the pickaxe itself as soon as that weapon has a template, and asks nothing
    // more until then.
    if (!game::WeaponTemplateName(27).empty()) {
        EXPECT_EQ(gm->weaponG, 27);
    }
    for (int n : {0, 1}) EXPECT_EQ(animeFightData::PlayableWeapon(n), n);
}

TEST_F(BossSetUpTest, ARecordNamingAWeaponOfTheGameGivesTheBossThatWeapon) {
    // The weapon a record names, once in the game, is the boss's own, as main weapon or as a
    // second or third one: no stand-in.
    struct Case {
        // The same weapon twice, as the two characters of the record and as the number expected
        // from them; the two must agree.
        const char* number;
        int weapon;
    };
    const Case cases[] = {
        {"22", 22},  // the shield
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        eng::Log::Clear();
        // Without a template the boss would rightly get another weapon, so this stops the test
        // before it could blame SetUp.
        ASSERT_FALSE(game::WeaponTemplateName(c.weapon).empty()) << "in the game";
        const game::LevelData levels{{Rec("e5555555544", c.number, "00", "00", "02", "n", "n", "1", "01")}};
        animeFightData* d = Boss(&levels);
        ASSERT_TRUE(d->SetUp());
        EXPECT_EQ(gm->weaponG, c.weapon);
        EXPECT_EQ(animeFightData::PlayableWeapon(c.weapon), c.weapon);
        EXPECT_FALSE(eng::Log::Contains("not in the game yet"));
        d->RestorePlayerSettings();
        world->Destroy(d->gameObject());
        world->Frame(0);
    }
}

TEST_F(BossSetUpTest, TheGunslingerHoldsTheGun) {
    // The gunslinger's record names the gun (4) and a dagger.
    const game::LevelData levels{{Rec("6777777778F", "04", "12", "00", "03", "m", "H", "3", "25")}};
    eng::Log::Clear();
    animeFightData* d = Boss(&levels);
    ASSERT_TRUE(d->SetUp());
    EXPECT_EQ(gm->weaponG, 4);
    EXPECT_FALSE(eng::Log::Contains("Boss weapon 4 not in the game yet"));
    // Numbers that come back unchanged are weapons the boss can hold without a replacement.
    for (int n : {4, 15, 35, 13, 5, 37}) EXPECT_EQ(animeFightData::PlayableWeapon(n), n);
}

TEST_F(BossSetUpTest, TheDrawIsUniformOverTheRecords) {
    game::LevelData levels;
    // The records differ only in their map, "01" to "04", so the map of the boss tells which
    // record was drawn. The index is a single digit after "0", which keeps the length at 24.
    for (int i = 0; i < 4; ++i)
        levels.levels.push_back(Rec("e5555555544", "01", "00", "00", "02", "n", "n", "1", "0") +
                                std::to_string(i + 1));
    int seen[4] = {};
    for (int k = 0; k < 400; ++k) {
        animeFightData* d = Boss(&levels);
        d->SetUp();
        // Checked before Map - 1 is used as an index into the four counters.
        ASSERT_TRUE(d->Map >= 1 && d->Map <= 4);
        ++seen[d->Map - 1];
        d->RestorePlayerSettings();
        world->Destroy(d->gameObject());
    }
    // 400 draws over 4 records give about 100 each, with a spread of about 9, so 60 leaves ample
    // room for chance yet catches a record that is hardly ever drawn.
    for (int i = 0; i < 4; ++i) EXPECT_GT(seen[i], 60) << i;
}

// ---- The limbs the records' weapons claim ----

// Every weapon a record names, once its family is in the game, goes on the limb named for it the
// way the boss is armed (main weapon on the first hand, second weapon on the second, third on the
// first foot) and keeps it: no record names a weapon for a limb that its other weapons claim (a
// two-hand weapon leaves no second hand). The twin katana master as it once was shows what the
// check catches: a second katana beside the first.
class BossRecordClaims : public weapons_test::WeaponsTest {
  protected:
    // The record's built weapons armed on a fresh fighter; how many of them were refused.
    int Refused(const std::string& record, int& armed) {
        animeFightData d;
        d.Decode(record);
        // A new fighter for each record, in the boss's slot and on team 2, so no claim of an
        // earlier record's weapons is left on its limbs.
        const weapons_test::Fighter f = Spawn({0, 0}, animeFightData::kBossSlot, 2);
        // Pairs with named by index: weapon k goes on limb k, and k is also passed as the part.
        eng::Rigidbody2D* limbs[] = {f.pd->mainsR[0], f.pd->mainsR[1], f.pd->PiedsR[0]};
        const int named[] = {d.weapon31, d.weapon32, d.weapon33};
        std::vector<game::WeaponController*> held;
        for (int k = 0; k < 3; ++k) {
            // An empty position and a weapon without a template are skipped; neither counts as
            // armed.
            if (named[k] == 0 || game::WeaponTemplateName(named[k]).empty()) continue;
            auto* w = game::ArmFighter(*world, {.weaponNumber = named[k],
                                                .fighter = f.root,
                                                .owner = f.pd,
                                                .limb = limbs[k],
                                                .part = k,
                                                .team = 2});
            EXPECT_NE(w, nullptr) << record << " weapon " << named[k];
            if (w) held.push_back(w);
        }
        // Counts each weapon that was created, including those refused afterwards.
        armed = static_cast<int>(held.size());
        int refused = 0;
        // A refused weapon shows as a destroyed object. This must be read before the frame below,
        // because destruction is completed at the end of a frame and the pointers in held would
        // then no longer be valid.
        for (auto* w : held) refused += w->gameObject()->isDestroyed();
        world->Frame(0);
        return refused;
    }
};

TEST_F(BossRecordClaims, NoRecordNamesAWeaponForALimbItsOtherWeaponsClaim) {
    int armedAll = 0;
    for (const std::string& r : game::BossLevels().levels) {
        int armed = 0;
        EXPECT_EQ(Refused(r, armed), 0) << r;
        armedAll += armed;
    }
    // Without this the loop would also pass if no weapon could be built, as each record would then
    // have 0 refused out of 0.
    EXPECT_GT(armedAll, 10) << "the records name weapons that are in the game";
    // The counter-example needs weapon 14; until it has a template there is nothing to arm.
    if (game::WeaponTemplateName(14).empty()) return;
    int armed = 0;
    EXPECT_EQ(Refused(Rec("c55555555cc", "14", "14", "11", "09", "M", "m", "3", "32"), armed), 1)
        << "the second katana finds no free hand";
}

}  // namespace
