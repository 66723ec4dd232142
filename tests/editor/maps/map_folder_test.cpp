// The map folder: its listing, the naming of a new map, deletion, and saving and loading files.
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/maps/map_file_writer.h"
#include "editor/maps/save_manager.h"
#include "editor/maps/save_system.h"
#include "map_test_util.h"
#include "platform/core/world.h"
#include "support/file_size_limit.h"
#include "support/not_regular_files.h"

namespace {

using game::MapFolder;
using game::SaveSystem;
namespace fs = std::filesystem;

class MapFolderTest : public maptest::DataDirTest {
  protected:
    // The content is no map at all, which is enough here: listing, naming and deleting go by file
    // name alone.
    void Touch(const std::vector<std::string>& names) {
        for (const auto& n : names) WriteFile(n, "x");
    }
    // Cuts the full paths down to file names, so expectations need not repeat the folder.
    std::vector<std::string> ListedNames() {
        std::vector<std::string> out;
        for (const auto& f : MapFolder::ListMapFiles()) out.push_back(fs::path(f).filename().string());
        return out;
    }
};

// Both ends are included and numbers are padded to two digits: Maps(1, 9) gives 01.fun to 09.fun.
// The result is empty when from is greater than to.
std::vector<std::string> Maps(int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(MapFolder::NumberName(n) + ".fun");
    return out;
}

TEST_F(MapFolderTest, NewMapTakesTheLowestFreeNumberWhateverElseTheFolderHolds) {
    // Near misses, none of which takes a number: 00 and 100 lie outside 01 to 99, 1.fun lacks its
    // second digit, and the others have the wrong name or extension.
    const std::vector<std::string> strays = {"00.fun",  "03.bak", ".nomedia",  "1.fun",
                                             "100.fun", "ab.fun", "01.fun.tmp"};
    // The first gap wins, not the number after the highest: with 01, 02 and 04 present the answer
    // is 03. With all 99 taken there is no name to give.
    struct Case {
        std::vector<std::string> files;
        std::optional<std::string> expected;
    } cases[] = {
        {{"01.fun", "02.fun", "04.fun"}, "03"},
        {{"02.fun"}, "01"},
        {{}, "01"},
        {Maps(1, 9), "10"},
        {strays, "01"},  // ".nomedia" sorts first and would otherwise make the walk stop at 01
        {{"01.fun", "02.fun", "03.bak", "00.fun", ".nomedia"}, "03"},
        {Maps(1, 99), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.files.size() << " files, expecting " << c.expected.value_or("none"));
        // Each case needs an empty folder, or files of the case before would still take up
        // numbers.
        fs::remove_all(Saves());
        fs::create_directories(Saves());
        Touch(c.files);
        EXPECT_EQ(MapFolder::NewMapName(), c.expected);
    }
}

TEST_F(MapFolderTest, ListingKeepsOnlyMapFilesInNumberOrder) {
    // Created out of order, so the sorted result has to come from the listing itself.
    Touch({"12.fun", ".nomedia", "03.fun", "00.fun", "03.bak", "1.fun", "99.fun", "abc"});
    fs::create_directories(Saves() / "05.fun");  // a folder is not a map
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"03.fun", "12.fun", "99.fun"}));
    EXPECT_EQ(MapFolder::ListMapFiles().front(), (Saves() / "03.fun").string());  // full paths

    // The editor's list is the same listing, and it creates the folder when missing.
    fs::remove_all(Saves());
    eng::World world;
    auto* manager = world.CreateObject("SaveManager")->AddComponent<game::SaveManager>();
    world.RunFixedFrames(1);  // Start lists the folder
    EXPECT_TRUE(fs::is_directory(Saves()));
    EXPECT_TRUE(manager->saveFiles.empty());
    Touch({"02.fun", "01.bak"});
    // saveFiles was filled at Start, when the folder was empty; the files made since then call for
    // a new listing.
    ASSERT_TRUE(manager->CallMethod("GetLoadFiles"));
    EXPECT_EQ(manager->saveFiles, std::vector<std::string>{(Saves() / "02.fun").string()});
}

TEST_F(MapFolderTest, DeleteRemovesOnlyTheMapOfThatNumber) {
    // 02.bak shares the number of the map to be deleted and must survive it.
    Touch({"01.fun", "02.fun", "02.bak", ".nomedia", "00.fun"});
    EXPECT_TRUE(MapFolder::DeleteMap(2));
    EXPECT_TRUE(eng::Log::Contains((Saves() / "02.fun").string()));
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"01.fun"});
    EXPECT_TRUE(fs::exists(Saves() / "02.bak"));
    EXPECT_TRUE(fs::exists(Saves() / ".nomedia"));

    // 2 is already gone and the others are outside 1 to 99. For 0 a file of that name does exist,
    // and it must stay.
    for (int k : {2, 0, 100, -1}) EXPECT_FALSE(MapFolder::DeleteMap(k)) << k;
    EXPECT_TRUE(fs::exists(Saves() / "00.fun"));
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"01.fun"});
}

TEST_F(MapFolderTest, SaveCreatesTheFolderAndLogsTheName) {
    ASSERT_FALSE(fs::exists(Saves()));
    // The golden file stores version 1, so this one clear must be the first change the list has
    // seen.
    game::SaveData::Current().tiles.Clear();
    ASSERT_TRUE(SaveSystem::Save("07"));
    EXPECT_EQ(ReadFile(Saves() / "07.fun"), maptest::LoadHex("map_n0_c0.hex"));
    auto& lines = eng::Log::Lines();
    // Checked first because size() is unsigned: with fewer than two lines, size() - 2 would wrap
    // round to a huge index.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].text, "Save 07");
    EXPECT_EQ(lines.back().text, "07");
    EXPECT_FALSE(fs::exists(Saves() / "07.fun.tmp"));
}

TEST_F(MapFolderTest, FailedSaveLeavesTheOldMapWhole) {
    const std::string old = maptest::LoadHex("map_n5_c8.hex");
    WriteFile("01.fun", old);
    game::SaveData::Current().tiles.Clear();
    {
        // The limit is confined to this block, so the reads that follow run without it. Eight
        // bytes are too few even for a map without tiles.
        test_support::FileSizeLimit full(8);  // the new file cannot be written whole
        EXPECT_FALSE(SaveSystem::Save("01"));
    }
    // The line with the name stands for a finished save, so a failed one must not log it.
    EXPECT_FALSE(eng::Log::Contains("Save 01"));
    EXPECT_EQ(ReadFile(Saves() / "01.fun"), old);
    auto map = SaveSystem::LoadTile("01");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->tiles.Count(), 5);
}

TEST_F(MapFolderTest, LoadLogsTheNameAndAMissingFileAsAnError) {
    WriteFile("03.fun", maptest::LoadHex("map_n1_c4.hex"));
    auto map = SaveSystem::LoadTile("03");
    ASSERT_TRUE(map);
    EXPECT_TRUE(eng::Log::Contains("Load  03"));
    EXPECT_EQ(eng::Log::ErrorCount(), 0u);

    EXPECT_FALSE(SaveSystem::LoadTile("04"));
    // Logged before the outcome is known, so this line alone does not mean that a map was read.
    EXPECT_TRUE(eng::Log::Contains("Load  04"));
    EXPECT_TRUE(eng::Log::Contains("Save file not fount in " + (Saves() / "04.fun").string()));
    EXPECT_EQ(eng::Log::ErrorCount(), 1u);
}

// What else may stand under a map's name: read as a missing map, without holding the game or
// filling its memory, and never replaced by a save.
TEST_F(MapFolderTest, AMapThatIsNoRegularFileIsNeitherReadNorWrittenOver) {
    auto cases = test_support::NotRegularFiles();
    cases.push_back({"a file larger than any map (sparse)",
                     [](const fs::path& p) {
                         // The temporary stream closes at the end of this statement, so the map's
                         // bytes are in the file before it is resized.
                         std::ofstream(p, std::ios::binary) << maptest::LoadHex("map_n1_c4.hex");
                         // Stretched to 1 GiB behind a valid map, so its opening bytes give no
                         // reason to refuse it.
                         fs::resize_file(p, std::uintmax_t{1} << 30);
                     },
                     nullptr});
    const fs::path file = Saves() / "01.fun";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Saves());
        fs::create_directories(Saves());
        c.make(file);
        // symlink_status does not follow links, so a link is recorded as a link. Comparing the
        // type again after the save shows whether the entry was replaced.
        const auto type = fs::symlink_status(file).type();
        // Every case uses the same path, so a line left from the case before would satisfy the
        // check below.
        eng::Log::Clear();
        EXPECT_FALSE(SaveSystem::LoadTile("01"));
        EXPECT_TRUE(eng::Log::Contains("Save file not fount in " + file.string()));
        if (!c.why) continue;  // a regular file, however large, may be saved over
        game::SaveData::Current().tiles.Clear();
        EXPECT_FALSE(SaveSystem::Save("01"));
        EXPECT_TRUE(eng::Log::Contains("Not written: " + file.string() + " " + c.why));
        EXPECT_EQ(fs::symlink_status(file).type(), type);
    }
}

}  // namespace
