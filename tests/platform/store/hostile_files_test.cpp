// The stores as a careless hand-editor or a hostile user leaves them: a file that cannot be read
// is kept beside before it is written over, whatever is not a regular file is neither read nor
// replaced, text that is not UTF-8 is still written, and games writing at once never share a
// temporary file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/json_file.h"
#include "platform/store/preferences.h"
#include "platform/store/save_game.h"
#include "support/not_regular_files.h"

namespace fs = std::filesystem;

namespace {

class HostileStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Log::SetQuiet(true);
        eng::Log::Clear();
        dir = fs::temp_directory_path() / ("ra_hostile_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A store that blocks start-up fails the test instead of holding it for ever.
        ::alarm(60);
    }
    void TearDown() override {
        ::alarm(0);
        MakeWritable(dir / "prefs.json");
        fs::remove_all(dir);
    }
    // A read-only store made by a case may be removed again. Only a regular file itself: through
    // a link, the change would reach the device linked to.
    static void MakeWritable(const fs::path& file) {
        std::error_code ec;
        if (fs::is_regular_file(fs::symlink_status(file, ec)))
            fs::permissions(file, fs::perms::owner_all, fs::perm_options::add, ec);
    }
    void Write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static nlohmann::json ReadJson(const fs::path& file) {
        return nlohmann::json::parse(Read(file), nullptr, false);
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
        return names;
    }
    bool Logged(std::string_view part) const {
        for (const auto& l : eng::Log::Lines())
            if (l.text.find(part) != std::string::npos) return true;
        return false;
    }
    fs::path dir;
};

std::string Nested(int depth) {
    return "{\"a\": " + std::string(static_cast<std::size_t>(depth - 1), '[') +
           std::string(static_cast<std::size_t>(depth - 1), ']') + "}";
}

TEST_F(HostileStoreTest, AnUnreadableStoreIsKeptBesideBeforeItIsWrittenOver) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"a trailing comma left by a hand edit", R"({"coin": 5000, "exp": 40000,})"},
        {"an array", "[1, 2, 3]"},
        {"nested 50000 levels deep under a key", Nested(50000)},
        {"nested 65 levels deep", Nested(65)},
        {"bytes that are not UTF-8", "{\"color1\": \"caf\xe9\"}"},
        {"larger than any store grows", "{\"pad\": \"" + std::string(eng::kMaxStoreFileBytes, 'x') + "\"}"},
    };
    const fs::path prefs = dir / "prefs.json", aside = dir / "prefs.json.corrupt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(prefs, c.text);
        eng::Log::Clear();
        eng::Preferences::Open(dir);
        EXPECT_FALSE(eng::Preferences::HasKey("coin"));
        EXPECT_TRUE(Logged("Corrupt store file " + prefs.string()));
        // The match start writes the store: the unreadable file is kept first (the newest
        // replacing an older copy), and where it went is logged.
        eng::Preferences::SetInt("coin", 2);
        ASSERT_TRUE(eng::Preferences::Save());
        EXPECT_TRUE(Read(aside) == c.text) << "the unreadable file is not kept whole";
        EXPECT_TRUE(Logged("kept as " + aside.string()));
        EXPECT_EQ(ReadJson(prefs)["coin"], 2);
        // Once kept, the next writes do not touch the copy.
        eng::Preferences::SetInt("coin", 3);
        ASSERT_TRUE(eng::Preferences::Save());
        EXPECT_TRUE(Read(aside) == c.text);
    }
    // The deepest a store may nest is read as it is.
    Write(prefs, Nested(eng::kMaxStoreNesting));
    eng::Preferences::Open(dir);
    EXPECT_TRUE(eng::Preferences::HasKey("a"));

    // The save-game store the same way: its unlocks are not lost at the next write.
    const std::string unlocks = R"({"weapon": [true, true, false, true],})";
    Write(dir / "savegame.json", unlocks);
    eng::SaveGame::Open(dir);
    ASSERT_TRUE(eng::SaveGame::SaveInts("type", {0, 1, -1, -1}));
    EXPECT_EQ(Read(dir / "savegame.json.corrupt"), unlocks);
    EXPECT_EQ(ReadJson(dir / "savegame.json")["type"], (nlohmann::json{0, 1, -1, -1}));
}

// A store grown past any real one (a sparse file: its size costs no disk) is never read into
// memory: it is corrupt, kept beside as it is, and the store starts again.
TEST_F(HostileStoreTest, AStoreLargerThanAnyRealOneIsNotReadAndIsKeptBeside) {
    const std::uintmax_t sizes[] = {eng::kMaxStoreFileBytes + 1, std::uintmax_t{1} << 30};
    const fs::path prefs = dir / "prefs.json", aside = dir / "prefs.json.corrupt";
    for (const auto size : sizes) {
        SCOPED_TRACE(size);
        fs::remove(aside);
        Write(prefs, R"({"coin": 5000})");
        fs::resize_file(prefs, size);
        eng::Log::Clear();
        eng::Preferences::Open(dir);
        EXPECT_FALSE(eng::Preferences::HasKey("coin"));
        EXPECT_TRUE(Logged("Corrupt store file " + prefs.string() + " (larger than 16 MB)"));
        eng::Preferences::SetInt("coin", 2);
        ASSERT_TRUE(eng::Preferences::Save());
        EXPECT_EQ(fs::file_size(aside), size);
        EXPECT_EQ(ReadJson(prefs)["coin"], 2);
    }
}

TEST_F(HostileStoreTest, OnlyRegularFilesAreReadOrWrittenOverAndAnythingElseIsLeftAsItWas) {
    auto cases = test_support::NotRegularFiles();
    cases.push_back({"a link to nothing",
                     [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); },
                     "is a link to nothing"});
    cases.push_back({"a read-only file",
                     [](const fs::path& p) {
                         std::ofstream(p) << R"({"coin": 7})";
                         fs::permissions(
                             p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                     },
                     "is read-only"});
    const fs::path prefs = dir / "prefs.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeWritable(prefs);
        fs::remove_all(prefs);
        c.make(prefs);
        const auto type = fs::symlink_status(prefs).type();
        const auto link = fs::is_symlink(prefs) ? fs::read_symlink(prefs) : fs::path();
        const std::string content = fs::is_regular_file(prefs) ? Read(prefs) : "";
        eng::Log::Clear();

        // Read at start-up without blocking; written neither by the store nor by a report.
        eng::Preferences::Open(dir);
        eng::Preferences::SetInt("coin", 1);
        EXPECT_FALSE(eng::Preferences::Save());
        bool refused = false;
        EXPECT_FALSE(eng::WriteFileAtomic(prefs, "{}\n", &refused));
        EXPECT_TRUE(refused);
        EXPECT_TRUE(Logged("Not written: " + prefs.string() + " " + c.why));

        EXPECT_EQ(fs::symlink_status(prefs).type(), type);
        if (!link.empty()) {
            EXPECT_EQ(fs::read_symlink(prefs), link);
        }
        if (type == fs::file_type::regular) {
            EXPECT_EQ(Read(prefs), content);
        }
        EXPECT_EQ(Names(), std::set<std::string>{"prefs.json"}) << "a file was left beside it";
    }
}

TEST_F(HostileStoreTest, ALinkToARegularFileIsWrittenThroughAndStaysALink) {
    fs::create_directories(dir / "elsewhere");
    const fs::path real = dir / "elsewhere" / "prefs.json";
    Write(real, R"({"coin": 5})");
    fs::create_symlink(real, dir / "prefs.json");
    eng::Preferences::Open(dir);
    EXPECT_EQ(eng::Preferences::GetInt("coin"), 5);
    eng::Preferences::SetInt("coin", 6);
    ASSERT_TRUE(eng::Preferences::Save());
    EXPECT_TRUE(fs::is_symlink(dir / "prefs.json"));
    EXPECT_EQ(ReadJson(real)["coin"], 6);
}

TEST_F(HostileStoreTest, GamesWritingAtOnceEachUseTheirOwnTemporaryFile) {
    // Six games on one data folder, each saving its store 40 times.
    const fs::path prefs = dir / "prefs.json";
    constexpr int kGames = 6, kWrites = 40;
    std::vector<pid_t> games;
    for (int g = 0; g < kGames; ++g) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failed = 0;
            for (int i = 0; i < kWrites; ++i)
                failed += !eng::WriteFileAtomic(prefs, "{\"game\": " + std::to_string(g) + "}\n");
            ::_exit(failed);
        }
        games.push_back(pid);
    }
    for (pid_t pid : games) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "writes failed in one game";
    }
    EXPECT_TRUE(ReadJson(prefs).contains("game"));
    EXPECT_EQ(Names(), std::set<std::string>{"prefs.json"});
}

TEST_F(HostileStoreTest, TextThatIsNotUtf8IsWrittenWithItsBadBytesReplaced) {
    const char* const texts[] = {"caf\xe9 cr\xe8me", "\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8\xf7\xf6\xf5",
                                 "cut \xc3", "surrogate \xed\xa0\x80"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        eng::Preferences::Open(dir);
        eng::Preferences::SetString("color1", text);
        ASSERT_TRUE(eng::Preferences::Save());
        const auto stored = ReadJson(dir / "prefs.json");
        ASSERT_TRUE(stored.is_object());
        EXPECT_NE(stored["color1"].get<std::string>().find("\xef\xbf\xbd"), std::string::npos);
        const auto report = eng::JsonText(nlohmann::json{{"errors", {text}}});
        ASSERT_TRUE(report);
        EXPECT_TRUE(nlohmann::json::parse(*report, nullptr, false).is_object());
    }
}

}  // namespace
