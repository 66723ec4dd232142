// The game's batch mode, run as a player or CI would run it, and as a hostile user would: bad
// arguments, text that is not UTF-8, stores and report paths that are no regular files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/not_regular_files.h"

namespace fs = std::filesystem;

namespace {

// Each test starts the built game as a child process through the shell and judges it from outside,
// by its exit code, its captured output and the files it leaves. SetUp gives the test an empty
// folder of its own. Run sends both output streams of the command to out.txt in that folder, and
// Output, Text and Read look at the results once the game has ended. Every Run overwrites out.txt,
// so a check of the output has to come before the next Run.
class BatchModeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name together keep test programs running side by side, and
        // tests within one of them, out of each other's folder.
        dir = fs::temp_directory_path() / ("ra_batch_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a folder left by a run that never reached TearDown
        // is emptied first.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // The game's exit code; `prefix` goes before the command (a time limit).
    int Run(const std::string& args, const std::string& prefix = "") {
        // The shell splits this line, so no argument or path may hold a space or a shell
        // character. The 2>&1 has to follow the redirection to the file, or the error stream would
        // not land there.
        std::string cmd =
            prefix + std::string(RA_GAME_BINARY) + " " + args + " > " + (dir / "out.txt").string() + " 2>&1";
        int status = std::system(cmd.c_str());
        // A game killed by a signal comes out as 128 plus the signal's number when the shell
        // reports it (134 for an abort), and as -1 when the wait status itself says so. Neither
        // equals the 0, 1 or 2 that the tests ask for.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    nlohmann::json Read(const fs::path& p) {
        std::ifstream in(p);
        // A missing or malformed file makes parse throw, which fails the test instead of handing
        // back an empty value.
        return nlohmann::json::parse(in);
    }
    static std::string Text(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string Output() const { return Text(dir / "out.txt"); }
    fs::path dir;
};

// Two level-3 bots on an arena, to the end of their match (a minute or so of game time).
constexpr const char* kBotsMatch =
    "--headless --scene 1 --seed 4 --set map=5 --set HealthBar=1 --max-seconds 120";

TEST_F(BatchModeTest, HeadlessMenuRunWritesTheReport) {
    fs::path data = dir / "data", report = dir / "r.json";
    ASSERT_EQ(Run("--headless --scene 0 --data-dir " + data.string() + " --max-seconds 2 --report " +
                  report.string()),
              0);
    auto r = Read(report);
    EXPECT_EQ(r["scene"], "Menu");
    // Two seconds at 50 ticks a second, so the run ends on the exact tick and not on the wall
    // clock.
    EXPECT_EQ(r["ticks"], 100);
    EXPECT_NEAR(r["seconds"].get<double>(), 2.0, 1e-6);
    EXPECT_EQ(r["mode"], 0);
    EXPECT_EQ(r["map"], 21);
    EXPECT_TRUE(r["winner"].is_null());
    EXPECT_TRUE(r["fighters"].is_array());
    EXPECT_GT(r["logLines"].get<int>(), 0);
    EXPECT_TRUE(r["errors"].empty());
}

TEST_F(BatchModeTest, SetAssignsGameStateFieldsAfterTheStoresLoad) {
    fs::path data = dir / "data", report = dir / "r.json";
    fs::create_directories(data);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // game starts.
    std::ofstream(data / "prefs.json") << R"({"mode": 2})";
    ASSERT_EQ(Run("--headless --data-dir " + data.string() +
                  " --set map=5 --set HealthBar=1 --max-seconds 0.1 "
                  "--report " +
                  report.string()),
              0);
    auto r = Read(report);
    // The map comes from --set and the mode from prefs.json: setting one field leaves the other
    // loaded ones as they were.
    EXPECT_EQ(r["map"], 5);
    EXPECT_EQ(r["mode"], 2);
}

TEST_F(BatchModeTest, SetTakesOnlyValuesTheStoredSettingsCouldHold) {
    struct Case {
        const char* set;
        const char* message;
    } cases[] = {
        {"TeamPl=9,-7,0,0", "TeamPl must lie in 0..3"},   {"TypePl=7,7,7,7", "TypePl must lie in -1..3"},
        {"damageMult=-1", "damageMult must lie in 0..5"}, {"jumpTime=0", "jumpTime must lie in 5..55"},
        {"map=9999", "map must lie in 0..140"},           {"map=-5", "map must lie in 0..140"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        // The refusal must be the same whether the run would open the arena or the menu.
        for (const char* scene : {"--scene 1", "--scene 0"}) {
            EXPECT_EQ(Run(std::string("--headless ") + scene + " --max-seconds 0.1 --data-dir " +
                          (dir / "d").string() + " --set " + c.set),
                      2);
            // The message repeats the argument as it was typed, then names the field and its
            // range.
            EXPECT_NE(Output().find(std::string("ragdoll-arena: --set ") + c.set + ": " + c.message),
                      std::string::npos)
                << Output();
        }
    }
}

// Text that is not UTF-8 used to end the run at the first write of JSON (exit 134).
TEST_F(BatchModeTest, TextThatIsNotUtf8NeverEndsTheRun) {
    // The folder name is split in two literals because a hex escape takes every hex digit that
    // follows: the e of "es" would become part of \xe9. A lone byte 0xe9 is no valid UTF-8, as it
    // opens a sequence of three bytes.
    const fs::path data = dir / "d",
                   latin1 = dir /
                            "donn\xe9"
                            "es",
                   report = dir / "r.json";
    // An unreadable map in the folder of that name: its error line carries the folder's name.
    fs::create_directories(latin1 / "saves");
    std::ofstream(latin1 / "saves" / "01.fun") << "not a map";
    struct Case {
        const char* what;
        std::string args;
        fs::path prefs;
        int exitCode;
    } cases[] = {
        // A tap on no object ends the run before any report.
        {"a tap on an object of that name", "--tap 0.2:caf\xe9 --data-dir " + data.string(), data, 2},
        {"a colour code stored at Go",
         "--set color1=\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9\xe9 --tap 1:Player1Button --tap 2:Go "
         "--data-dir " +
             data.string(),
         data, 0},
        {"the data folder's name in an error", "--scene 1 --set map=42 --data-dir " + latin1.string(), latin1,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Run("--headless --max-seconds 3 --report " + report.string() + " " + c.args), c.exitCode)
            << Output();
        if (c.exitCode != 0) continue;
        const auto r = Read(report);
        EXPECT_EQ(r["errorCount"], r["errors"].size());
        // A run may end without having written the store. With exceptions off, parse returns a
        // discarded value for malformed text, bad UTF-8 included, and that is no object, so the
        // check fails without a throw.
        if (fs::exists(c.prefs / "prefs.json")) {
            EXPECT_TRUE(nlohmann::json::parse(Text(c.prefs / "prefs.json"), nullptr, false).is_object());
        }
        // All cases share one report path; removing the file makes sure the next case reads its
        // own.
        fs::remove(report);
    }
}

TEST_F(BatchModeTest, AReportPathThatIsNoRegularFileIsRefusedAndLeftAsItWas) {
    const fs::path report = dir / "report";
    for (const auto& c : test_support::NotRegularFiles()) {
        SCOPED_TRACE(c.what);
        // One path serves every kind of file, so what the previous round made has to go first.
        fs::remove_all(report);
        c.make(report);
        // symlink_status does not follow links, so a link is seen as a link and not as its target.
        const auto type = fs::symlink_status(report).type();
        EXPECT_EQ(Run("--headless --max-seconds 0.1 --data-dir " + (dir / "d").string() + " --report " +
                      report.string()),
                  2);
        EXPECT_NE(Output().find("ragdoll-arena: --report " + report.string() + ": " + c.why),
                  std::string::npos)
            << Output();
        // An unchanged type shows that the refused path was neither deleted nor replaced by a
        // regular file.
        EXPECT_EQ(fs::symlink_status(report).type(), type);
    }
}

TEST_F(BatchModeTest, AScreenshotNotSavedEndsTheRunWithAFailure) {
    // A folder already standing under the picture's name makes the save itself fail, although the
    // time of 0.5 is reached.
    fs::create_directories(dir / "folder.png");
    const std::string cases[] = {
        "--screenshot " + (dir / "late.png").string() + " --at 5",  // after the end of the run
        "--screenshot " + (dir / "folder.png").string() + " --at 0.5",
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args);
        const fs::path report = dir / "r.json";
        EXPECT_EQ(Run("--headless --max-seconds 1 --data-dir " + (dir / "d").string() + " --report " +
                      report.string() + " " + args),
                  1);
        EXPECT_NE(Output().find("ragdoll-arena: no screenshot was saved to "), std::string::npos) << Output();
        EXPECT_TRUE(fs::exists(report)) << "the report is written all the same";
    }
}

// A FIFO named prefs.json used to hold the start-up for ever.
TEST_F(BatchModeTest, AStoreThatIsAFifoNeitherHoldsTheStartNorIsReplaced) {
    const fs::path data = dir / "d";
    fs::create_directories(data);
    ASSERT_EQ(::mkfifo((data / "prefs.json").c_str(), 0644), 0);
    // Opening a FIFO to read waits until someone opens it to write. The time limit turns such a
    // wait into exit code 124, a failed check instead of a test program that hangs.
    EXPECT_EQ(
        Run("--headless --max-seconds 1 --tap 0.2:Player1Button --tap 0.5:Go --data-dir " + data.string(),
            "timeout 60 "),
        0);
    // Saving by renaming a new file over the old one would have left a regular file here.
    EXPECT_TRUE(fs::is_fifo(data / "prefs.json"));
    EXPECT_NE(Output().find("is not a regular file"), std::string::npos) << Output();
}

// A store edited by hand and broken (one trailing comma) is read as empty; the match start
// and end write the stores again, and the player's coins and unlocks are kept beside them.
TEST_F(BatchModeTest, ACorruptStoreIsKeptBesideTheNewOneAfterAMatch) {
    const fs::path data = dir / "d";
    fs::create_directories(data);
    const std::string prefs = R"({"mode": 1, "coin": 5000, "exp": 40000,})";
    const std::string save = R"({"type": [3, 3, -1, -1], "weapon": [true, true, true],})";
    std::ofstream(data / "prefs.json") << prefs;
    std::ofstream(data / "savegame.json") << save;
    ASSERT_EQ(
        Run("--headless --data-dir " + data.string() + " --tap 1:Player1Button --tap 2:Go --max-seconds 20"),
        0)
        << Output();
    // The kept copy is compared byte for byte, trailing comma included, so that a player can still
    // mend it by hand.
    EXPECT_EQ(Text(data / "prefs.json.corrupt"), prefs);
    EXPECT_EQ(Text(data / "savegame.json.corrupt"), save);
    EXPECT_TRUE(Read(data / "prefs.json").is_object());
    EXPECT_TRUE(Read(data / "savegame.json").is_object());
    EXPECT_NE(Output().find("kept as " + (data / "prefs.json.corrupt").string()), std::string::npos);
}

// Counters at the int limit: a whole match adds to them without wrapping (the sanitizer build
// of CI would stop at the first overflow).
TEST_F(BatchModeTest, CountersAtTheLimitStayThereThroughAMatch) {
    const fs::path data = dir / "d", report = dir / "r.json";
    fs::create_directories(data);
    // 2147483647 is INT_MAX: adding even 1 to it overflows a signed int.
    std::ofstream(data / "prefs.json") << R"({"mode": 1, "coin": 2147483647, "exp": 2147483647, )"
                                          R"("value": 2147483647, "mat": 2147483647})";
    // kBotsMatch names no fighters itself; the stored type does, with level 3 for the first two
    // places.
    std::ofstream(data / "savegame.json") << R"({"type": [3, 3, -1, -1]})";
    ASSERT_EQ(Run(std::string(kBotsMatch) + " --set VictoryPl=2147483647,2147483647,0,0 --data-dir " +
                  data.string() + " --report " + report.string()),
              0)
        << Output();
    // Without an ended match the additions made at its end would not have run, and the checks
    // below would pass without testing them.
    ASSERT_FALSE(Read(report)["winner"].is_null()) << "the match did not end";
    const auto stored = Read(data / "prefs.json");
    for (const char* key : {"coin", "exp", "value", "mat"}) EXPECT_EQ(stored[key], INT_MAX) << key;
}

TEST_F(BatchModeTest, BadArgumentsAreRefusedWithAMessage) {
    const char* bad[] = {"--frobnicate",           "--seed abc",
                         "--max-seconds -1",       "--set nofield",
                         "--scene 99 --headless",  "--headless --set nosuchfield=1",
                         "--headless --set map=x", "--at 3"};
    for (const char* args : bad) {
        // A crash gives a non-zero code as well; the game's own prefix in the output, checked
        // below, tells a refusal from one.
        EXPECT_NE(Run(std::string(args) + " --data-dir " + (dir / "d").string()), 0) << args;
        std::ifstream in(dir / "out.txt");
        std::string out((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(out.find("ragdoll-arena:"), std::string::npos) << args;
    }
}

}  // namespace
