// The map file reader: streams laid out differently from the writer's, streams with records it
// does not need, and every kind of damage, which must read as a missing file and never crash.
#include <gtest/gtest.h>

#include "editor/maps/map_file_reader.h"
#include "editor/maps/map_file_writer.h"
#include "editor/maps/save_system.h"
#include "map_test_util.h"

namespace {

using maptest::Bytes;

const std::string kListName = "System.Collections.Generic.List`1[[TileData, MapLib, Version=2.0.0.0]]";

void ExpectTile(const game::TileData& t, int id, std::array<float, 2> scale, std::array<float, 2> pos,
                float rot) {
    EXPECT_EQ(t.id, id);
    EXPECT_EQ(t.scale, scale);
    EXPECT_EQ(t.position, pos);
    EXPECT_EQ(t.rotation, rot);
}

// Objects before the records that refer to them and after, members in other orders and with
// extras, the class kinds without member types, a system class list, an object array with an
// inline tile, another root id and another library name.
TEST(MapFileReader, ReadsRecordsInAnotherOrderWithForwardReferences) {
    Bytes b;
    b.Header(42);
    b.Floats(100, 2, 1);  // tile A's scale, before tile A
    b.Library(9, "MapLib, Version=2.0.0.0");
    // Tile A: class with members (3), no member types; values are records.
    b.U8(3)
        .I32(50)
        .Str("TileData")
        .I32(5)
        .Str("rotation")
        .Str("position")
        .Str("note")
        .Str("id")
        .Str("scale")
        .I32(9);
    b.U8(8).U8(11).F32(90);        // rotation
    b.Ref(101);                    // position: an array further on
    b.U8(6).I32(60).Str("hello");  // note: an inline string the reader has no use for
    b.U8(8).U8(8).I32(7);          // id
    b.Ref(100);                    // scale
    // The root, with a member it doesn't need before the list.
    b.U8(5).I32(42).Str("SaveData").I32(2).Str("name").Str("tiles").U8(1).U8(3).Str(kListName).I32(9);
    b.U8(6).I32(61).Str("my map");
    b.Ref(43);  // the list, further on
    // The list: system class with members (2), members reordered.
    b.U8(2).I32(43).Str(kListName).I32(3).Str("_version").Str("_items").Str("_size");
    b.U8(8).U8(8).I32(17).Ref(44).U8(8).U8(8).I32(3);
    // Its items as an array of objects (16) of 6 slots: A, an inline tile B, C further on.
    b.U8(16).I32(44).I32(6);
    b.Ref(50);
    b.U8(1).I32(51).I32(50);  // tile B reuses A's class description
    b.U8(8).U8(11).F32(0).Ref(103).U8(10).U8(8).U8(8).I32(0).Ref(102);
    b.Ref(52);
    b.U8(13).U8(3);
    // Tile C: class with members and types (5), yet another member order.
    b.U8(5).I32(52).Str("TileData").I32(4).Str("scale").Str("id").Str("rotation").Str("position");
    b.U8(7).U8(0).U8(0).U8(7).U8(11).U8(8).U8(11).U8(11).I32(9);
    b.Ref(104).I32(12).F32(45).Ref(105);
    b.Floats(101, -3.5f, 10).Floats(102, 1, 1).Floats(103, 0, 0);
    // C's scale as a binary array of primitives, its position as a single primitive array.
    b.U8(7).I32(104).U8(0).I32(1).I32(2).U8(0).U8(11).F32(-1).F32(3);
    b.Floats(105, 10, 4);
    b.U8(11);

    auto map = game::MapFileReader::Read(b.s);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->tiles.Count(), 3);
    EXPECT_EQ(map->tiles.Capacity(), 6);
    EXPECT_EQ(map->tiles.Version(), 17);
    ExpectTile(*map->tiles[0], 7, {2, 1}, {-3.5f, 10}, 90);
    ExpectTile(*map->tiles[1], 0, {1, 1}, {0, 0}, 0);
    ExpectTile(*map->tiles[2], 12, {-1, 3}, {10, 4}, 45);
}

// Records of every other kind before the message end: classes and arrays nobody refers to,
// with primitives of every size (a multi-byte character, a decimal), strings, nulls, a
// rectangular array with lower bounds, and a second library.
TEST(MapFileReader, IgnoresRecordsItDoesNotNeed) {
    const std::string golden = maptest::LoadHex("map_n1_c4.hex");
    Bytes extra;
    extra.Library(30, "Weather, Version=0.0.0.1");
    extra.U8(4).I32(200).Str("System.Weather").I32(6);
    extra.Str("wet").Str("wind").Str("letter").Str("price").Str("label").Str("names");
    extra.U8(0).U8(0).U8(0).U8(0).U8(1).U8(6);
    extra.U8(1).U8(6).U8(3).U8(5);  // Boolean, Double, Char, Decimal
    extra.U8(1).F32(0).F32(0).Raw("\xc3\xa9").Str("12.50");
    extra.U8(6).I32(201).Str("cloudy");
    extra.U8(17).I32(202).I32(4).U8(6).I32(203).Str("rain").U8(10).Ref(201).U8(10);  // inline string array
    extra.U8(7).I32(210).U8(5).I32(2).I32(2).I32(3).I32(1).I32(1).U8(0).U8(8);  // 2 x 3 Int32 from (1, 1)
    for (int i = 0; i < 6; ++i) extra.I32(i);
    extra.U8(15).I32(211).I32(2).U8(9).I32(1).I32(0).I32(2).I32(0);  // two Int64
    extra.U8(3).I32(212).Str("Cloud").I32(1).Str("size").I32(30).U8(8).U8(6).I32(0).I32(0);
    extra.U8(16).I32(213).I32(300).U8(14).I32(299).Ref(212);
    const std::string bytes = golden.substr(0, golden.size() - 1) + extra.s + "\x0b";

    auto map = game::MapFileReader::Read(bytes);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->tiles.Count(), 1);
    EXPECT_EQ(map->tiles.Capacity(), 4);
    ExpectTile(*map->tiles[0], 3, {2, 1}, {-3.5f, 10}, 270);
}

// A list whose backing array is as long as the format allows is still a few bytes (one null
// run): it must read without reserving the slots, and write back the same.
TEST(MapFileReader, HugeButWellFormedArrayIsReadWithoutAllocatingIt) {
    std::string bytes = maptest::LoadHex("map_n1_c4.hex");
    Bytes from, to;
    from.U8(7).I32(4).U8(0).I32(1).I32(4);
    to.U8(7).I32(4).U8(0).I32(1).I32(0x7FFFFFFF);
    bytes.replace(bytes.find(from.s), from.s.size(), to.s);
    bytes.replace(bytes.find(std::string("\x0d\x03", 2)), 2, Bytes().U8(14).I32(0x7FFFFFFE).s);

    auto map = game::MapFileReader::Read(bytes);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->tiles.Count(), 1);
    EXPECT_EQ(map->tiles.Capacity(), 0x7FFFFFFF);
    EXPECT_EQ(game::MapFileWriter::Write(*map), bytes);
}

// Maps read one after another, a damaged one between them, each read as it is; and the records
// of a map read earlier (which tiles keep when their map is gone) stay as they were.
TEST(MapFileReader, MapsReadInTurnKeepTheirOwnRecords) {
    const std::string five = maptest::LoadHex("map_n5_c8.hex");
    const std::string one = maptest::LoadHex("map_n1_c4.hex");
    auto first = game::MapFileReader::Read(five);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->tiles.Count(), 5);
    const game::TileData kept = *first->tiles[4];
    const game::TileList::Item record = first->tiles[4];
    first.reset();

    EXPECT_FALSE(game::MapFileReader::Read(five.substr(0, five.size() / 2)));
    auto second = game::MapFileReader::Read(one);
    ASSERT_TRUE(second);
    ASSERT_EQ(second->tiles.Count(), 1);
    EXPECT_EQ(second->tiles.Capacity(), 4);
    ExpectTile(*second->tiles[0], 3, {2, 1}, {-3.5f, 10}, 270);
    ExpectTile(*record, kept.id, kept.scale, kept.position, kept.rotation);

    auto again = game::MapFileReader::Read(five);
    ASSERT_TRUE(again);
    EXPECT_EQ(game::MapFileWriter::Write(*again), five);
    EXPECT_NE(again->tiles[4], record);
}

class DamagedMapFile : public maptest::DataDirTest {
  protected:
    // Writes the bytes as map 01 and loads it: nothing back and the missing-file line.
    void ExpectRejected(const std::string& bytes, const std::string& what) {
        WriteFile("01.fun", bytes);
        eng::Log::Clear();
        auto map = game::SaveSystem::LoadTile("01");
        EXPECT_FALSE(map) << what;
        EXPECT_TRUE(eng::Log::Contains("Save file not fount in " + (Saves() / "01.fun").string())) << what;
        EXPECT_EQ(eng::Log::ErrorCount(), 1u) << what;
    }
    static std::string Patch(std::string bytes, const std::string& from, const std::string& to) {
        auto at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << "pattern not in the golden file";
        if (at != std::string::npos) bytes.replace(at, from.size(), to);
        return bytes;
    }
};

TEST_F(DamagedMapFile, EveryTruncationIsRejected) {
    for (const char* file : {"map_n0_c0.hex", "map_n0_c4.hex", "map_n1_c4.hex", "map_n5_c8.hex"}) {
        const std::string golden = maptest::LoadHex(file);
        for (std::size_t n = 0; n < golden.size(); ++n) {
            ExpectRejected(golden.substr(0, n),
                           std::string(file) + " cut to " + std::to_string(n) + " bytes");
            if (HasFailure()) return;
        }
    }
}

TEST_F(DamagedMapFile, DamageOfEveryKindIsRejected) {
    const std::string one = maptest::LoadHex("map_n1_c4.hex");
    const std::string five = maptest::LoadHex("map_n5_c8.hex");
    auto s = [](const char* p, std::size_t n) { return std::string(p, n); };
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a string longer than the file",
         Patch(one, s("\x0c\x02\x00\x00\x00\x43", 6), s("\x0c\x02\x00\x00\x00\xff\xff\xff\xff\x07", 10))},
        {"a string length of six groups",
         Patch(one, s("\x0c\x02\x00\x00\x00\x43", 6), s("\x0c\x02\x00\x00\x00\x80\x80\x80\x80\x80\x01", 11))},
        {"a wrong string length", Patch(one, "\x08SaveData", "\x7fSaveData")},
        {"a float array one longer",
         Patch(one, s("\x0f\x07\x00\x00\x00\x02", 6), s("\x0f\x07\x00\x00\x00\x03", 6))},
        {"a float array of one float",
         Patch(one, s("\x02\x00\x00\x00\x0b\x00\x00\x60\xc0\x00\x00\x20\x41", 13),
               s("\x01\x00\x00\x00\x0b\x00\x00\x60\xc0", 9))},
        {"a huge member count",
         Patch(one, s("\x08TileData\x04\x00\x00\x00", 13), s("\x08TileData\xff\xff\xff\x7f", 13))},
        {"a huge array length", Patch(one, s("\x01\x00\x00\x00\x04\x00\x00\x00\x04\x08", 10),
                                      s("\x01\x00\x00\x00\xff\xff\xff\x7f\x04\x08", 10))},
        {"a huge float array",
         Patch(one, s("\x0f\x07\x00\x00\x00\x02", 6), s("\x0f\x07\x00\x00\x00\xff\xff\xff\x7f", 9))},
        {"a huge rank", Patch(one, s("\x07\x04\x00\x00\x00\x00\x01\x00\x00\x00", 10),
                              s("\x07\x04\x00\x00\x00\x00\xff\xff\xff\x7f", 10))},
        {"nulls past the array's end", Patch(one, s("\x0d\x03", 2), s("\x0d\x04", 2))},
        {"more records than the array holds", Patch(one, s("\x09\x04\x00\x00\x00\x01\x00\x00\x00", 9),
                                                    s("\x09\x04\x00\x00\x00\x05\x00\x00\x00", 9))},
        {"a negative record count", Patch(one, s("\x09\x04\x00\x00\x00\x01\x00\x00\x00", 9),
                                          s("\x09\x04\x00\x00\x00\xff\xff\xff\xff", 9))},
        {"a reference to nothing", Patch(one, s("\x09\x06\x00\x00\x00", 5), s("\x09\x63\x00\x00\x00", 5))},
        {"the list referring to the root",
         Patch(one, s("\x09\x03\x00\x00\x00", 5), s("\x09\x01\x00\x00\x00", 5))},
        {"an array where the list belongs",
         Patch(one, s("\x09\x03\x00\x00\x00", 5), s("\x09\x04\x00\x00\x00", 5))},
        {"the list holding itself", Patch(one, s("\x09\x04\x00\x00\x00", 5), s("\x09\x03\x00\x00\x00", 5))},
        {"a tile as its own scale", Patch(one, s("\x09\x06\x00\x00\x00", 5), s("\x09\x05\x00\x00\x00", 5))},
        {"a root of another class", Patch(one, "\x08SaveData", "\x08SaveDatx")},
        {"the list as the root",
         Patch(one, s("\x00\x01\x00\x00\x00\xff", 6), s("\x00\x03\x00\x00\x00\xff", 6))},
        {"a tile of another class", Patch(one, "\x08TileData\x04", "\x08TileDatx\x04")},
        {"an id stored as a float",
         Patch(one, s("\x00\x07\x07\x00\x08\x0b", 6), s("\x00\x07\x07\x00\x0b\x0b", 6))},
        {"an undefined member type",
         Patch(one, s("\x00\x07\x07\x00\x08\x0b", 6), s("\x00\x07\x07\x00\x04\x0b", 6))},
        {"a missing member", Patch(one, "\x08rotation", "\x08rotatiox")},
        {"two objects with one id", Patch(one, s("\x0f\x07\x00\x00\x00", 5), s("\x0f\x06\x00\x00\x00", 5))},
        {"a class reused before it is described",
         Patch(five, s("\x01\x06\x00\x00\x00\x05", 6), s("\x01\x06\x00\x00\x00\x63", 6))},
        {"a library that is never declared",
         Patch(one, s("]]\x02\x00\x00\x00\x09", 7), s("]]\x03\x00\x00\x00\x09", 7))},
        {"another format version", Patch(one, s("\xff\xff\xff\xff\x01", 5), s("\xff\xff\xff\xff\x02", 5))},
        {"an unknown record", one.substr(0, one.size() - 1) + "\x13\x0b"},
        {"a remoting method call", one.substr(0, one.size() - 1) + "\x15\x0b"},
        {"a second header", one.substr(0, one.size() - 1) + one},
        {"a null where a record belongs",
         Patch(one, s("\x09\x05\x00\x00\x00\x0d\x03", 7), s("\x0a\x0d\x03", 3))},
        {"text instead of a stream", "{\"tiles\": []}"},
    };
    for (const auto& c : cases) ExpectRejected(c.bytes, c.what);
}

// Objects nested inside objects are followed to a fixed depth, not until the stack runs out.
TEST_F(DamagedMapFile, DeepNestingIsRejectedWithoutRecursingWithoutBound) {
    Bytes b;
    b.Header().Library(2, "MapLib");
    b.U8(3).I32(1).Str("SaveData").I32(1).Str("tiles").I32(2);
    for (int depth = 0; depth < 200000; ++depth) b.U8(16).I32(10 + depth).I32(1);
    ExpectRejected(b.s, "200000 nested arrays");
}

}  // namespace
