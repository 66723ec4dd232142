/*
 * Serializes a map's tiles into one byte string, strictly front to back, with nothing patched
 * afterwards. Object ids are therefore worked out from the tile count, and references may name
 * objects whose records come later. ByteWriter gathers the bytes, while the helpers write runs of
 * empty slots and pairs of floats. The id in a reference has to match the one put on the object's
 * own record, so both come from the same formulas.
 */
#include "editor/maps/map_file_writer.h"

#include <bit>
#include <cstdint>

#include "editor/maps/nrbf.h"

namespace game {
namespace {

// Little-endian output of the standard's primitive encodings.
class ByteWriter {
  public:
    void U8(std::uint8_t v) { out.push_back(static_cast<char>(v)); }
    void I32(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    // Writes the float's bit pattern, unrounded: 1.0f is 0x3F800000 and comes out as 00 00 80 3F.
    void F32(float v) { I32(std::bit_cast<std::int32_t>(v)); }
    // Length-prefixed string: the byte length in 7-bit groups, low group first.
    void String(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        // The high bit marks that another group follows. A length of 300 gives AC 02: the low
        // seven bits 0x2C with the mark, then 300 >> 7 = 2.
        while (n >= 0x80) {
            U8(static_cast<std::uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<std::uint8_t>(n));
        out.append(s);
    }
    void Record(nrbf::RecordType t) { U8(static_cast<std::uint8_t>(t)); }
    void Reference(std::int32_t id) {
        Record(nrbf::RecordType::MemberReference);
        I32(id);
    }
    std::string out;
};

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kListId = 3;
constexpr std::int32_t kArrayId = 4;
// Tiles take ids from here up, so the fixed ids above must stay below it.
constexpr std::int32_t kFirstTileId = 5;

// Picks the shortest record for the run: 1 slot takes one byte, 2 to 255 take two, more take five.
// A full array writes nothing.
void WriteNullSlots(ByteWriter& w, std::int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        w.Record(nrbf::RecordType::ObjectNull);
    } else if (count <= 255) {
        w.Record(nrbf::RecordType::ObjectNullMultiple256);
        w.U8(static_cast<std::uint8_t>(count));
    } else {
        w.Record(nrbf::RecordType::ObjectNullMultiple);
        w.I32(count);
    }
}

void WriteFloatArray(ByteWriter& w, std::int32_t id, const std::array<float, 2>& values) {
    w.Record(nrbf::RecordType::ArraySinglePrimitive);
    w.I32(id);
    w.I32(2);
    w.U8(static_cast<std::uint8_t>(nrbf::PrimitiveType::Single));
    w.F32(values[0]);
    w.F32(values[1]);
}

}  // namespace

std::string MapFileWriter::Write(const SaveData& map) {
    using nrbf::BinaryType;
    using nrbf::PrimitiveType;
    using nrbf::RecordType;
    const std::string listClass = nrbf::ListClassName("TileData", kMapLibraryName);
    const std::int32_t n = map.tiles.Count();
    ByteWriter w;
    w.out.reserve(400 + static_cast<std::size_t>(n) * 40);

    w.Record(RecordType::SerializedStreamHeader);
    w.I32(kRootId);
    w.I32(-1);  // header id
    w.I32(1);   // major version
    w.I32(0);   // minor version

    w.Record(RecordType::BinaryLibrary);
    w.I32(kLibraryId);
    w.String(kMapLibraryName);

    w.Record(RecordType::ClassWithMembersAndTypes);
    w.I32(kRootId);
    w.String("SaveData");
    w.I32(1);
    w.String("tiles");
    w.U8(static_cast<std::uint8_t>(BinaryType::SystemClass));
    w.String(listClass);
    w.I32(kLibraryId);
    w.Reference(kListId);

    w.Record(RecordType::SystemClassWithMembersAndTypes);
    w.I32(kListId);
    w.String(listClass);
    w.I32(3);
    w.String("_items");
    w.String("_size");
    w.String("_version");
    // All the type bytes come first, then the extra details in member order: class name and
    // library for _items, one primitive type each for the two integers.
    w.U8(static_cast<std::uint8_t>(BinaryType::Class));
    w.U8(static_cast<std::uint8_t>(BinaryType::Primitive));
    w.U8(static_cast<std::uint8_t>(BinaryType::Primitive));
    w.String("TileData[]");
    w.I32(kLibraryId);
    w.U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
    w.U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
    // The values follow in the order the members were named.
    w.Reference(kArrayId);
    w.I32(n);
    w.I32(map.tiles.Version());

    // The array is as long as the list's capacity, not its size: with 3 tiles and capacity 4,
    // three references and one null fill it.
    const std::int32_t capacity = map.tiles.Capacity();
    w.Record(RecordType::BinaryArray);
    w.I32(kArrayId);
    w.U8(static_cast<std::uint8_t>(nrbf::BinaryArrayType::Single));
    w.I32(1);  // rank
    w.I32(capacity);
    w.U8(static_cast<std::uint8_t>(BinaryType::Class));
    w.String("TileData");
    w.I32(kLibraryId);
    for (std::int32_t i = 0; i < n; ++i) w.Reference(kFirstTileId + i);
    WriteNullSlots(w, capacity - n);

    for (std::int32_t i = 0; i < n; ++i) {
        // Each of the first n entries must point to a tile.
        const TileData& t = *map.tiles[i];
        const std::int32_t id = kFirstTileId + i;
        // Later tiles name the first one's id to reuse its description, so this tile has to be
        // written before them.
        if (i == 0) {
            w.Record(RecordType::ClassWithMembersAndTypes);
            w.I32(id);
            w.String("TileData");
            w.I32(4);
            w.String("id");
            w.String("scale");
            w.String("position");
            w.String("rotation");
            w.U8(static_cast<std::uint8_t>(BinaryType::Primitive));
            w.U8(static_cast<std::uint8_t>(BinaryType::PrimitiveArray));
            w.U8(static_cast<std::uint8_t>(BinaryType::PrimitiveArray));
            w.U8(static_cast<std::uint8_t>(BinaryType::Primitive));
            w.U8(static_cast<std::uint8_t>(PrimitiveType::Int32));
            w.U8(static_cast<std::uint8_t>(PrimitiveType::Single));
            w.U8(static_cast<std::uint8_t>(PrimitiveType::Single));
            w.U8(static_cast<std::uint8_t>(PrimitiveType::Single));
            w.I32(kLibraryId);
        } else {
            w.Record(RecordType::ClassWithId);
            w.I32(id);
            w.I32(kFirstTileId);  // the first tile's class description
        }
        w.I32(t.id);
        // Float array ids start after the last tile's, two per tile. With n = 2 the tiles are 5
        // and 6, their scales 7 and 9, their positions 8 and 10.
        w.Reference(kFirstTileId + n + 2 * i);
        w.Reference(kFirstTileId + n + 2 * i + 1);
        w.F32(t.rotation);
    }

    // Same id formulas as in the tiles' references; writing in this order keeps object ids
    // ascending, which spares the parser its sort.
    for (std::int32_t i = 0; i < n; ++i) {
        WriteFloatArray(w, kFirstTileId + n + 2 * i, map.tiles[i]->scale);
        WriteFloatArray(w, kFirstTileId + n + 2 * i + 1, map.tiles[i]->position);
    }

    w.Record(RecordType::MessageEnd);
    // A member of a local isn't moved implicitly; without std::move the whole string would be
    // copied.
    return std::move(w.out);
}

}  // namespace game
