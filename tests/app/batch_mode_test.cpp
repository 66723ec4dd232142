// The game's batch mode, run as a player or CI would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

class BatchModeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("ra_batch_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    int Run(const std::string& args) {
        std::string cmd =
            std::string(RA_GAME_BINARY) + " " + args + " > " + (dir / "out.txt").string() + " 2>&1";
        int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    nlohmann::json Read(const fs::path& p) {
        std::ifstream in(p);
        return nlohmann::json::parse(in);
    }
    fs::path dir;
};

TEST_F(BatchModeTest, HeadlessMenuRunWritesTheReport) {
    fs::path data = dir / "data", report = dir / "r.json";
    ASSERT_EQ(Run("--headless --scene 0 --data-dir " + data.string() + " --max-seconds 2 --report " +
                  report.string()),
              0);
    auto r = Read(report);
    EXPECT_EQ(r["scene"], "Menu");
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
    std::ofstream(data / "prefs.json") << R"({"mode": 2})";
    ASSERT_EQ(Run("--headless --data-dir " + data.string() +
                  " --set map=5 --set HealthBar=1 --max-seconds 0.1 "
                  "--report " +
                  report.string()),
              0);
    auto r = Read(report);
    EXPECT_EQ(r["map"], 5);
    EXPECT_EQ(r["mode"], 2);
}

TEST_F(BatchModeTest, BadArgumentsAreRefusedWithAMessage) {
    const char* bad[] = {"--frobnicate",           "--seed abc",
                         "--max-seconds -1",       "--set nofield",
                         "--scene 99 --headless",  "--headless --set nosuchfield=1",
                         "--headless --set map=x", "--at 3"};
    for (const char* args : bad) {
        EXPECT_NE(Run(std::string(args) + " --data-dir " + (dir / "d").string()), 0) << args;
        std::ifstream in(dir / "out.txt");
        std::string out((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(out.find("ragdoll-arena:"), std::string::npos) << args;
    }
}

}  // namespace
