// The enumerations of the MS-NRBF binary object stream (.NET Remoting: Binary Format Data
// Structure) that map files use, and the parsed form of a stream: its objects by id.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// The class name of a generic List<T> of a class from a named library, in the format's notation.
inline std::string ListClassName(std::string_view element, std::string_view library) {
    std::string s = "System.Collections.Generic.List`1[[";
    s.append(element).append(", ").append(library).append("]]");
    return s;
}

// A member or array element of a parsed stream.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Null;  // Primitive
    std::int32_t ref = 0;                      // Reference: the object id
    std::uint64_t bits = 0;                    // Primitive: the little-endian bytes (not for Char, Decimal)

    std::optional<std::int32_t> AsInt32() const {
        if (kind != Kind::Primitive || type != PrimitiveType::Int32) return std::nullopt;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
    std::optional<float> AsSingle() const {
        if (kind != Kind::Primitive || type != PrimitiveType::Single) return std::nullopt;
        return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    }
};

// A class description: its name and member names, and member types when the stream gave them.
struct ClassInfo {
    std::string name;
    std::vector<std::string> members;
    bool typed = false;
    std::vector<BinaryType> types;            // typed only
    std::vector<PrimitiveType> elementTypes;  // typed only: for Primitive and PrimitiveArray members
    std::int32_t libraryId = 0;               // 0 for system classes

    // The member's index, or -1.
    int Find(std::string_view member) const;
};

struct Object {
    enum class Kind : std::uint8_t { Class, Array, String };
    Kind kind = Kind::Class;
    bool primitive = false;  // Array: an array of raw primitive values
    PrimitiveType elementType = PrimitiveType::Null;
    // Class: the object's class; its values, in member order, are values[first, first + count) of
    // the graph. Primitive Single arrays: their elements are singles[first, first + count). Object
    // arrays: their non-null elements, by index, are elements[first, first + count).
    int classIndex = -1;
    std::uint32_t first = 0, count = 0;
    std::int32_t length = 0;  // Array: its slots (at most 2^31 - 1)
};

// A whole stream: the root's id, the objects ordered by id and the class descriptions. The
// values of all class objects, the elements of all Single arrays and those of all object arrays
// lie in one list each.
struct Graph {
    std::int32_t rootId = 0;
    std::vector<std::pair<std::int32_t, Object>> objects;  // by increasing id
    std::vector<ClassInfo> classes;
    std::vector<Value> values;
    std::vector<float> singles;
    std::vector<std::pair<std::int64_t, Value>> elements;

    // The object of an id and its place in objects (-1 and null when there is none).
    std::ptrdiff_t IndexOf(std::int32_t id) const;
    const Object* Get(std::int32_t id) const {
        const std::ptrdiff_t i = IndexOf(id);
        return i < 0 ? nullptr : &objects[static_cast<std::size_t>(i)].second;
    }
    const ClassInfo& ClassOf(const Object& o) const {
        return classes[static_cast<std::size_t>(o.classIndex)];
    }
    std::span<const Value> ValuesOf(const Object& o) const { return {values.data() + o.first, o.count}; }
    std::span<const float> SinglesOf(const Object& o) const { return {singles.data() + o.first, o.count}; }
    std::span<const std::pair<std::int64_t, Value>> ElementsOf(const Object& o) const {
        return {elements.data() + o.first, o.count};
    }

    // Makes IndexOf direct, once the objects are in order: ids of a stream are mostly dense.
    void MakeIndex();
    // Empties every list, keeping their room.
    void Clear();

  private:
    std::vector<std::int32_t> places_;  // place in objects of id firstId_ + i, or -1; empty when sparse
    std::int32_t firstId_ = 0;
};

// Parses a stream into a graph, emptied first (its lists keep their room, so that a graph used
// again for the next stream allocates next to nothing). False, with the graph in no useful
// state, for anything that is not a well-formed stream: truncated, a length
// past the end, unknown records, duplicate ids, references to missing objects, nesting deeper
// than a fixed limit, or a remoting method call or return.
bool Parse(std::string_view bytes, Graph& into);

}  // namespace game::nrbf
