// The game as a player starts it: the home menu first, then, through taps given to the input
// layer, a mode, Go and the arena with the set-up the menu chose.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

class MenuBatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ra_menu_batch_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        // The consent question was answered on an earlier run.
        std::ofstream(dir / "data" / "prefs.json") << R"({"Eu": 1})";
    }
    void TearDown() override { fs::remove_all(dir); }
    nlohmann::json Run(const std::string& args) {
        const fs::path report = dir / "report.json";
        const std::string cmd = std::string(RA_GAME_BINARY) + " --headless --data-dir " +
                                (dir / "data").string() + " --report " + report.string() + " " + args +
                                " > " + (dir / "out.txt").string() + " 2>&1";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
        std::ifstream in(report);
        return nlohmann::json::parse(in, nullptr, false);
    }
    // A run that should be refused: its exit status and what it printed.
    std::pair<int, std::string> RunRefused(const std::string& args) {
        const std::string cmd = std::string(RA_GAME_BINARY) + " --headless --data-dir " +
                                (dir / "data").string() + " " + args + " > " + (dir / "out.txt").string() +
                                " 2>&1";
        const int status = std::system(cmd.c_str());
        std::ifstream in(dir / "out.txt");
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                std::string((std::istreambuf_iterator<char>(in)), {})};
    }
    fs::path dir;
};

TEST_F(MenuBatchTest, OneAgainstOneAndGoReachTheArenaWithTheMenusSetUp) {
    const auto r = Run("--max-seconds 6 --tap 1:Player1Button --tap 2:Go");
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["scene"], "duel");
    EXPECT_EQ(r["mode"], 1);
    ASSERT_EQ(r["fighters"].size(), 2u);
    EXPECT_EQ(r["fighters"][0]["slot"], 0);
    EXPECT_EQ(r["fighters"][0]["kind"], "human");
    EXPECT_EQ(r["fighters"][0]["team"], 0);
    EXPECT_EQ(r["fighters"][1]["slot"], 1);
    EXPECT_EQ(r["fighters"][1]["kind"], "bot");
    EXPECT_EQ(r["fighters"][1]["level"], 1);
    EXPECT_EQ(r["fighters"][1]["team"], 1);
    EXPECT_TRUE(r["errors"].empty()) << r["errors"].dump();
    // The menu stored the set-up for the next run.
    std::ifstream prefs(dir / "data" / "prefs.json");
    const auto p = nlohmann::json::parse(prefs, nullptr, false);
    EXPECT_EQ(p["mode"], 1);
}

TEST_F(MenuBatchTest, TheGameStartsAtTheHomeMenuAndTheMapEditorButtonOpensTheEditor) {
    auto r = Run("--max-seconds 1");
    EXPECT_EQ(r["scene"], "Menu");
    r = Run("--max-seconds 3 --tap 1:MapEditorButton");
    EXPECT_EQ(r["scene"], "Editor");
    EXPECT_EQ(r["mode"], -1);
}

// A tap on an object by name reaches the one the player sees: the rules panel's BACK, not the BACK
// of a closed popup of the same name; a name nothing on screen carries ends the run with a message.
TEST_F(MenuBatchTest, ATapByNameReachesTheObjectShownOrEndsTheRunWithAMessage) {
    auto r = Run("--max-seconds 6 --tap 1:Player1Button --tap 2:Parameter --tap 3:Back --tap 4:Go");
    EXPECT_EQ(r["scene"], "duel") << "BACK left the rules panel, and Go was there to tap";
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--max-seconds 2 --tap 1:Nothing", "--tap 1:Nothing: no object of that name"},
        {"--max-seconds 2 --tap 1.5:Go", "--tap 1.5:Go: no interface object of that name is on screen"},
    };
    for (const Case& c : cases) {
        const auto [status, out] = RunRefused(c.args);
        EXPECT_EQ(status, 2) << c.args;
        EXPECT_NE(out.find(std::string("ragdoll-arena: ") + c.message), std::string::npos) << out;
    }
}

TEST_F(MenuBatchTest, BadSizesAndTapsAreRefusedWithAMessage) {
    const char* bad[] = {"--size 100", "--size 0x720", "--size 1280x", "--tap 1",
                         "--tap x:Go", "--tap -1:Go",  "--tap 2:"};
    for (const char* args : bad) {
        const auto [status, out] = RunRefused(args);
        EXPECT_EQ(status, 2) << args;
        EXPECT_NE(out.find("ragdoll-arena:"), std::string::npos) << args;
    }
}

TEST_F(MenuBatchTest, TheArenaCanStillBeStartedDirectly) {
    const auto r = Run("--scene 1 --max-seconds 0.5");
    EXPECT_EQ(r["scene"], "duel");
    EXPECT_GE(r["fighters"].size(), 2u);
}

// A paused game stands still, but the run goes on by its own clock: the later taps arrive (here
// Home, from the pause panel) and the run ends at its limit.
TEST_F(MenuBatchTest, APausedMatchDoesNotHoldTheRun) {
    auto r = Run("--scene 1 --max-seconds 5 --tap 2:Pause");
    EXPECT_EQ(r["scene"], "duel");
    EXPECT_LT(r["seconds"].get<double>(), 2.5) << "the game stood still from the pause on";
    r = Run("--scene 1 --max-seconds 6 --tap 2:Pause --tap 3.5:Home");
    EXPECT_EQ(r["scene"], "Menu");
    EXPECT_TRUE(r["errors"].empty()) << r["errors"].dump();
}

}  // namespace
