// The map file writer against hand-written golden files, and the list bookkeeping stored in them.
#include <gtest/gtest.h>

#include <functional>

#include "editor/maps/map_file_reader.h"
#include "editor/maps/map_file_writer.h"
#include "editor/maps/save_data.h"
#include "map_test_util.h"

namespace {

using game::SaveData;
using game::TileData;
using game::TileList;

std::shared_ptr<TileData> Record(int id, float sx, float sy, float px, float py, float rot) {
    auto t = std::make_shared<TileData>();
    t->id = id;
    t->scale = {sx, sy};
    t->position = {px, py};
    t->rotation = rot;
    return t;
}

// The maps of the golden files, built the way the editor builds them: a save clears the list,
// then adds the scene's tiles one by one.
SaveData EmptyNeverFilled() {
    SaveData m;
    m.tiles.Clear();
    return m;
}
SaveData EmptyAfterOneTile() {
    SaveData m;
    m.tiles.Clear();
    m.tiles.Add(Record(3, 1, 1, 0, 0, 0));
    m.tiles.Clear();
    return m;
}
SaveData OneTile() {
    SaveData m;
    m.tiles.Clear();
    m.tiles.Add(Record(3, 2, 1, -3.5f, 10, 270));
    return m;
}
SaveData FiveTiles() {
    SaveData m;
    m.tiles.Clear();
    m.tiles.Add(Record(1, 1, 1, 0, 0, 0));
    m.tiles.Add(Record(2, 4, 0.5f, 1.5f, -2, 90));
    m.tiles.Add(Record(10, -1, 3, 10, 4, 180));
    m.tiles.Add(Record(4, 2, -2, -3.5f, 1, 45));
    m.tiles.Add(Record(0, 1.5f, 1.5f, 3, 0.5f, 270));
    return m;
}

struct GoldenCase {
    const char* file;
    std::function<SaveData()> build;
    int count, capacity, version;
};

const GoldenCase kGoldens[] = {
    {"map_n0_c0.hex", EmptyNeverFilled, 0, 0, 1},
    {"map_n0_c4.hex", EmptyAfterOneTile, 0, 4, 3},
    {"map_n1_c4.hex", OneTile, 1, 4, 2},
    {"map_n5_c8.hex", FiveTiles, 5, 8, 6},
};

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
        out += ' ';
    }
    return out;
}

TEST(MapFileFormat, WriterOutputEqualsTheGoldenFiles) {
    for (const auto& g : kGoldens) {
        SCOPED_TRACE(g.file);
        SaveData map = g.build();
        ASSERT_EQ(map.tiles.Count(), g.count);
        ASSERT_EQ(map.tiles.Capacity(), g.capacity);
        ASSERT_EQ(map.tiles.Version(), g.version);
        const std::string golden = maptest::LoadHex(g.file);
        const std::string written = game::MapFileWriter::Write(map);
        EXPECT_EQ(Hex(written), Hex(golden));  // hex, so a failure shows where the bytes part
    }
}

TEST(MapFileFormat, ReaderReadsTheGoldenFilesBack) {
    for (const auto& g : kGoldens) {
        SCOPED_TRACE(g.file);
        auto map = game::MapFileReader::Read(maptest::LoadHex(g.file));
        ASSERT_TRUE(map);
        SaveData expected = g.build();
        ASSERT_EQ(map->tiles.Count(), g.count);
        EXPECT_EQ(map->tiles.Capacity(), g.capacity);
        EXPECT_EQ(map->tiles.Version(), g.version);
        for (int i = 0; i < g.count; ++i) {
            const TileData& a = *map->tiles[i];
            const TileData& b = *expected.tiles[i];
            EXPECT_EQ(a.id, b.id) << "tile " << i;
            EXPECT_EQ(a.scale, b.scale) << "tile " << i;
            EXPECT_EQ(a.position, b.position) << "tile " << i;
            EXPECT_EQ(a.rotation, b.rotation) << "tile " << i;
        }
    }
}

// The empty slots after the tiles take one record whatever their number: none, a single null,
// a null run with a one-byte count (2 to 255), or with a 32-bit count beyond.
TEST(MapFileFormat, EmptySlotsAreWrittenAsOneNullRecord) {
    struct Case {
        int added, kept;  // records added one by one, then how many are kept (the rest removed)
        int capacity;
        std::string nulls;  // the bytes after the last slot reference
    } cases[] = {
        {4, 4, 4, ""},
        {3, 3, 4, std::string("\x0a", 1)},
        {5, 5, 8, std::string("\x0d\x03", 2)},
        {257, 257, 512, std::string("\x0d\xff", 2)},
        {300, 0, 512, std::string("\x0e\x00\x02\x00\x00", 5)},
        {300, 256, 512, std::string("\x0e\x00\x01\x00\x00", 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.added << " added, " << c.kept << " kept");
        SaveData map;
        std::vector<std::shared_ptr<TileData>> records;
        for (int i = 0; i < c.added; ++i) {
            records.push_back(Record(i, 1, 1, static_cast<float>(i), 0, 0));
            map.tiles.Add(records.back());
        }
        for (int i = c.kept; i < c.added; ++i)
            ASSERT_TRUE(map.tiles.Remove(records[static_cast<std::size_t>(i)]));
        ASSERT_EQ(map.tiles.Capacity(), c.capacity);
        const std::string bytes = game::MapFileWriter::Write(map);

        // The array record's elements start after its class type information.
        maptest::Bytes array;
        array.U8(7).I32(4).U8(0).I32(1).I32(c.capacity).U8(4).Str("TileData").I32(2);
        for (int i = 0; i < c.kept; ++i) array.Ref(5 + i);
        array.Raw(c.nulls).U8(c.kept > 0 ? 5 : 11);  // then the first tile, or the message end
        EXPECT_NE(bytes.find(array.s), std::string::npos);

        auto back = game::MapFileReader::Read(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->tiles.Count(), c.kept);
        EXPECT_EQ(back->tiles.Capacity(), c.capacity);
        EXPECT_EQ(back->tiles.Version(), map.tiles.Version());
        if (c.kept > 0) {
            EXPECT_EQ(back->tiles[c.kept - 1]->position[0], static_cast<float>(c.kept - 1));
        }
    }
}

TEST(MapFileFormat, ListCapacityGrowsFromFourByDoublingAndEveryChangeCounts) {
    TileList list;
    EXPECT_EQ(list.Capacity(), 0);
    const int expected[] = {4, 4, 4, 4, 8, 8, 8, 8, 16};
    for (int i = 0; i < 9; ++i) {
        list.Add(Record(i, 1, 1, 0, 0, 0));
        EXPECT_EQ(list.Capacity(), expected[i]) << "after " << i + 1 << " additions";
    }
    EXPECT_EQ(list.Version(), 9);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 16);  // clearing keeps the array
    EXPECT_EQ(list.Version(), 10);
    auto stray = Record(99, 1, 1, 0, 0, 0);
    EXPECT_FALSE(list.Remove(stray));
    EXPECT_EQ(list.Version(), 10);  // nothing removed, nothing changed

    // A list read from a file continues from the array length and count read.
    TileList read({}, 8, 6);
    read.Clear();
    for (int i = 0; i < 8; ++i) read.Add(Record(i, 1, 1, 0, 0, 0));
    EXPECT_EQ(read.Capacity(), 8);
    EXPECT_EQ(read.Version(), 15);
}

}  // namespace
