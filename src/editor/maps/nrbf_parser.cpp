// Reads an MS-NRBF stream into its objects by id. Every read is checked against the bytes left,
// nested records are followed to a fixed depth, and nothing is allocated that the bytes already
// read or left cannot justify (arrays of objects keep only their non-null elements, since one
// null-run record can stand for two billion empty slots).
#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "editor/maps/nrbf.h"

namespace game::nrbf {
namespace {

constexpr int kMaxDepth = 64;
constexpr std::int32_t kMaxRank = 32;
constexpr std::int64_t kMaxArrayLength = 0x7FFFFFFF;

// Bytes of a raw primitive value; 0 for the variable-length ones; -1 when it can't be raw.
int FixedSize(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
            return 0;
        default:
            return -1;
    }
}

class Parser {
  public:
    Parser(std::string_view data, Graph& into) : data_(data), g_(into) { g_.Clear(); }

    bool Run() {
        std::uint8_t t = 0;
        std::int32_t headerId = 0, major = 0, minor = 0;
        if (!U8(t) || t != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) return false;
        if (!I32(g_.rootId) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
        if (major != 1 || minor != 0) return false;
        // Room for a map file's records at once (a tile takes some 60 bytes: three objects, four
        // values, two floats); other streams grow the lists as they need.
        const std::size_t records = Left() / 20;
        g_.objects.reserve(records);
        g_.values.reserve(records + records / 3);
        g_.singles.reserve(2 * records / 3);
        for (;;) {
            if (!U8(t)) return false;  // no message end
            auto type = static_cast<RecordType>(t);
            if (type == RecordType::MessageEnd) break;
            std::int32_t id = 0;
            if (type == RecordType::BinaryLibrary) {
                if (!Library()) return false;
            } else if (!Referenceable(type, id)) {
                return false;
            }
        }
        // Objects by id (a stream written in id order is so already); no id twice.
        auto& objects = g_.objects;
        auto byId = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (!std::is_sorted(objects.begin(), objects.end(), byId))
            std::stable_sort(objects.begin(), objects.end(), byId);
        if (std::adjacent_find(objects.begin(), objects.end(), [](const auto& a, const auto& b) {
                return a.first == b.first;
            }) != objects.end())
            return false;
        g_.MakeIndex();
        // Every reference (in a member or an array element) is to an object of the stream.
        auto missing = [&](const Value& v) {
            return v.kind == Value::Kind::Reference && g_.IndexOf(v.ref) < 0;
        };
        if (std::any_of(g_.values.begin(), g_.values.end(), missing) ||
            std::any_of(g_.elements.begin(), g_.elements.end(),
                        [&](const auto& e) { return missing(e.second); }))
            return false;
        for (std::int32_t lib : usedLibraries_)
            if (!libraries_.count(lib)) return false;
        if (g_.IndexOf(g_.rootId) < 0) return false;
        return true;
    }

  private:
    std::size_t Left() const { return data_.size() - pos_; }

    // N little-endian bytes at the read position (N of 1, 2, 4 or 8: one load on this machine).
    template <std::size_t N>
    std::uint64_t Bytes() const {
        if constexpr (std::endian::native == std::endian::little) {
            std::conditional_t<N == 1, std::uint8_t,
                               std::conditional_t<N == 2, std::uint16_t,
                                                  std::conditional_t<N == 4, std::uint32_t, std::uint64_t>>>
                v;
            std::memcpy(&v, data_.data() + pos_, N);
            return v;
        } else {
            const auto* p = reinterpret_cast<const unsigned char*>(data_.data() + pos_);
            std::uint64_t v = 0;
            for (std::size_t i = 0; i < N; ++i) v |= static_cast<std::uint64_t>(p[i]) << (8 * i);
            return v;
        }
    }
    // n bytes of 1, 2, 4 or 8 (the sizes of the format's raw values).
    bool Raw(std::size_t n, std::uint64_t* bits) {
        if (n > Left()) return false;
        if (bits) *bits = n == 1 ? Bytes<1>() : n == 2 ? Bytes<2>() : n == 4 ? Bytes<4>() : Bytes<8>();
        pos_ += n;
        return true;
    }
    bool U8(std::uint8_t& v) {
        if (Left() < 1) return false;
        v = static_cast<std::uint8_t>(data_[pos_++]);
        return true;
    }
    bool I32(std::int32_t& v) {
        if (Left() < 4) return false;
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(Bytes<4>()));
        pos_ += 4;
        return true;
    }
    // Length-prefixed string: at most five 7-bit groups, a length that fits an Int32.
    bool String(std::string* out) {
        std::uint64_t length = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b = 0;
            if (i == 5 || !U8(b)) return false;
            length |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        if (length > 0x7FFFFFFF || length > Left()) return false;
        if (out) out->assign(data_.substr(pos_, static_cast<std::size_t>(length)));
        pos_ += static_cast<std::size_t>(length);
        return true;
    }

    bool Primitive(PrimitiveType t, Value& v) {
        v.kind = Value::Kind::Primitive;
        v.type = t;
        int size = FixedSize(t);
        if (size > 0) return Raw(static_cast<std::size_t>(size), &v.bits);
        if (t == PrimitiveType::Decimal) return String(nullptr);
        if (t != PrimitiveType::Char) return false;
        // One character in UTF-8: the lead byte gives the length.
        std::uint8_t lead = 0;
        if (!U8(lead)) return false;
        std::size_t more = lead < 0x80             ? 0
                           : (lead & 0xE0) == 0xC0 ? 1
                           : (lead & 0xF0) == 0xE0 ? 2
                           : (lead & 0xF8) == 0xF0 ? 3
                                                   : 9;
        return more < 9 && Raw(more, nullptr);
    }
    static bool RawPrimitive(std::uint8_t t) { return FixedSize(static_cast<PrimitiveType>(t)) >= 0; }

    bool Library() {
        std::int32_t id = 0;
        if (!I32(id) || !String(nullptr)) return false;
        return libraries_.insert(id).second;
    }

    // Ids seen twice are found once all are read.
    bool Add(std::int32_t id, Object obj) {
        if (id == 0) return false;
        g_.objects.emplace_back(id, std::move(obj));
        return true;
    }

    // A class, array or string record whose type byte has been read.
    bool Referenceable(RecordType t, std::int32_t& id) {
        switch (t) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ClassRecord(t, id);
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return ArrayRecord(t, id);
            case RecordType::BinaryObjectString: {
                Object s;
                s.kind = Object::Kind::String;
                return I32(id) && String(nullptr) && Add(id, std::move(s));
            }
            default:
                return false;  // method calls and returns included: map files never hold them
        }
    }

    bool ClassRecord(RecordType t, std::int32_t& id) {
        Object obj;
        obj.kind = Object::Kind::Class;
        if (t == RecordType::ClassWithId) {
            std::int32_t metadataId = 0;
            if (!I32(id) || !I32(metadataId)) return false;
            // Records of one class mostly follow each other: the last one found is tried first.
            if (!lastMetadata_ || lastMetadata_->first != metadataId) {
                auto it = metadata_.find(metadataId);
                if (it == metadata_.end()) return false;  // a class must be described before it is reused
                lastMetadata_ = *it;
            }
            obj.classIndex = lastMetadata_->second;
        } else {
            ClassInfo info;
            std::int32_t count = 0;
            if (!I32(id) || !String(&info.name) || !I32(count)) return false;
            if (count < 0 || static_cast<std::size_t>(count) > Left()) return false;
            info.members.resize(static_cast<std::size_t>(count));
            for (auto& m : info.members)
                if (!String(&m)) return false;
            info.typed =
                t == RecordType::SystemClassWithMembersAndTypes || t == RecordType::ClassWithMembersAndTypes;
            if (info.typed && !MemberTypes(info)) return false;
            if (t == RecordType::ClassWithMembers || t == RecordType::ClassWithMembersAndTypes) {
                if (!I32(info.libraryId)) return false;
                usedLibraries_.push_back(info.libraryId);
            }
            obj.classIndex = static_cast<int>(g_.classes.size());
            g_.classes.push_back(std::move(info));
            metadata_[id] = obj.classIndex;
            lastMetadata_.reset();
        }
        if (!Members(obj)) return false;
        return Add(id, std::move(obj));
    }

    bool MemberTypes(ClassInfo& info) {
        const std::size_t count = info.members.size();
        if (count > Left()) return false;
        info.types.resize(count);
        info.elementTypes.assign(count, PrimitiveType::Null);
        for (auto& bt : info.types) {
            std::uint8_t b = 0;
            if (!U8(b) || b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) return false;
            bt = static_cast<BinaryType>(b);
        }
        for (std::size_t i = 0; i < count; ++i)
            if (!AdditionalInfo(info.types[i], &info.elementTypes[i])) return false;
        return true;
    }

    bool AdditionalInfo(BinaryType bt, PrimitiveType* prim) {
        std::uint8_t p = 0;
        std::int32_t lib = 0;
        switch (bt) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!U8(p) || !RawPrimitive(p)) return false;
                *prim = static_cast<PrimitiveType>(p);
                return true;
            case BinaryType::SystemClass:
                return String(nullptr);
            case BinaryType::Class:
                return String(nullptr) && I32(lib);
            default:
                return true;
        }
    }

    bool Members(Object& obj) {
        // Nested records may grow the class table and the values meanwhile: both are looked up
        // again for each member, and each value is read aside before it is stored.
        const auto c = static_cast<std::size_t>(obj.classIndex);
        const std::size_t count = g_.classes[c].members.size();
        if (count > Left()) return false;  // every value takes at least one byte
        obj.first = static_cast<std::uint32_t>(g_.values.size());
        obj.count = static_cast<std::uint32_t>(count);
        g_.values.resize(g_.values.size() + count);
        for (std::size_t i = 0; i < count; ++i) {
            const ClassInfo& info = g_.classes[c];
            Value v;
            bool ok = info.typed && info.types[i] == BinaryType::Primitive
                          ? Primitive(info.elementTypes[i], v)
                          : ValueRecord(v, nullptr);
            if (!ok) return false;
            g_.values[obj.first + i] = v;
        }
        return true;
    }

    // One member or element given as a record. nullRun, where runs of nulls are allowed, gets
    // the number of slots the record fills.
    bool ValueRecord(Value& v, std::int32_t* nullRun) {
        std::uint8_t b = 0;
        for (;;) {
            if (!U8(b)) return false;
            if (b != static_cast<std::uint8_t>(RecordType::BinaryLibrary)) break;
            if (!Library()) return false;
        }
        v = Value{};
        auto t = static_cast<RecordType>(b);
        switch (t) {
            case RecordType::MemberPrimitiveTyped: {
                std::uint8_t p = 0;
                return U8(p) && RawPrimitive(p) && Primitive(static_cast<PrimitiveType>(p), v);
            }
            case RecordType::MemberReference:
                v.kind = Value::Kind::Reference;
                return I32(v.ref);
            case RecordType::ObjectNull:
                return true;
            case RecordType::ObjectNullMultiple256: {
                std::uint8_t n = 0;
                if (!nullRun || !U8(n)) return false;
                *nullRun = n;
                return true;
            }
            case RecordType::ObjectNullMultiple:
                return nullRun && I32(*nullRun) && *nullRun >= 0;
            default: {
                if (depth_ >= kMaxDepth) return false;
                ++depth_;
                std::int32_t id = 0;
                bool ok = Referenceable(t, id);
                --depth_;
                v.kind = Value::Kind::Reference;
                v.ref = id;
                return ok;
            }
        }
    }

    bool ArrayRecord(RecordType t, std::int32_t& id) {
        Object arr;
        arr.kind = Object::Kind::Array;
        std::int32_t length = 0;
        if (t != RecordType::BinaryArray) {
            if (!I32(id) || !I32(length) || length < 0) return false;
            arr.length = length;  // not negative
            if (t == RecordType::ArraySinglePrimitive) {
                std::uint8_t p = 0;
                if (!U8(p) || !RawPrimitive(p)) return false;
                if (!PrimitiveElements(arr, static_cast<PrimitiveType>(p))) return false;
            } else if (!ObjectElements(arr)) {
                return false;
            }
            return Add(id, std::move(arr));
        }
        std::uint8_t arrayType = 0, bt = 0;
        std::int32_t rank = 0;
        if (!I32(id) || !U8(arrayType) || !I32(rank)) return false;
        if (arrayType > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) return false;
        if (rank < 1 || rank > kMaxRank) return false;
        std::int64_t slots = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            if (!I32(length) || length < 0) return false;
            slots *= length;
            if (slots > kMaxArrayLength) return false;
        }
        arr.length = static_cast<std::int32_t>(slots);
        if (arrayType >= static_cast<std::uint8_t>(BinaryArrayType::SingleOffset))
            for (std::int32_t i = 0; i < rank; ++i)
                if (!I32(length)) return false;  // lower bounds: not needed
        PrimitiveType prim = PrimitiveType::Null;
        if (!U8(bt) || bt > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) return false;
        if (!AdditionalInfo(static_cast<BinaryType>(bt), &prim)) return false;
        bool ok = static_cast<BinaryType>(bt) == BinaryType::Primitive ? PrimitiveElements(arr, prim)
                                                                       : ObjectElements(arr);
        return ok && Add(id, std::move(arr));
    }

    bool PrimitiveElements(Object& arr, PrimitiveType t) {
        arr.primitive = true;
        arr.elementType = t;
        const int size = FixedSize(t);
        const auto minBytes =
            static_cast<std::uint64_t>(arr.length) * static_cast<std::uint64_t>(std::max(size, 1));
        if (minBytes > Left()) return false;
        if (size == 0) {  // characters and decimals: of their own lengths, read one by one
            Value v;
            for (std::int64_t i = 0; i < arr.length; ++i)
                if (!Primitive(t, v)) return false;
            return true;
        }
        // Of a fixed size, all there (checked above): Singles are kept, the rest passed over.
        if (t == PrimitiveType::Single) {
            arr.first = static_cast<std::uint32_t>(g_.singles.size());
            arr.count = static_cast<std::uint32_t>(arr.length);
            for (std::int64_t i = 0; i < arr.length; ++i, pos_ += 4)
                g_.singles.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(Bytes<4>())));
            return true;
        }
        pos_ += static_cast<std::size_t>(minBytes);
        return true;
    }

    bool ObjectElements(Object& arr) {
        // A reference, the shortest record of an element, takes five bytes.
        // Nested arrays fill the graph's list meanwhile: this one's are kept aside until it ends.
        std::vector<std::pair<std::int64_t, Value>> elements;
        elements.reserve(static_cast<std::size_t>(std::min<std::int64_t>(arr.length, Left() / 5)));
        for (std::int64_t i = 0; i < arr.length;) {
            Value v;
            std::int32_t run = 1;
            if (!ValueRecord(v, &run)) return false;
            if (run > arr.length - i) return false;
            if (v.kind != Value::Kind::Null) elements.emplace_back(i, v);
            i += run;
        }
        arr.first = static_cast<std::uint32_t>(g_.elements.size());
        arr.count = static_cast<std::uint32_t>(elements.size());
        g_.elements.insert(g_.elements.end(), elements.begin(), elements.end());
        return true;
    }

    std::string_view data_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    Graph& g_;
    std::unordered_map<std::int32_t, int> metadata_;  // object id of a class description -> class
    std::optional<std::pair<std::int32_t, int>> lastMetadata_;
    std::unordered_set<std::int32_t> libraries_;
    std::vector<std::int32_t> usedLibraries_;
};

}  // namespace

int ClassInfo::Find(std::string_view member) const {
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i] == member) return static_cast<int>(i);
    return -1;
}

void Graph::MakeIndex() {
    places_.clear();
    if (objects.empty()) return;
    firstId_ = objects.front().first;
    const std::int64_t span = static_cast<std::int64_t>(objects.back().first) - firstId_ + 1;
    if (span > 2 * static_cast<std::int64_t>(objects.size()) + 64) return;  // sparse: searched
    places_.assign(static_cast<std::size_t>(span), -1);
    for (std::size_t i = 0; i < objects.size(); ++i)
        places_[static_cast<std::size_t>(objects[i].first - firstId_)] = static_cast<std::int32_t>(i);
}

std::ptrdiff_t Graph::IndexOf(std::int32_t id) const {
    if (!places_.empty()) {
        const std::int64_t at = static_cast<std::int64_t>(id) - firstId_;
        return at < 0 || at >= static_cast<std::int64_t>(places_.size())
                   ? -1
                   : places_[static_cast<std::size_t>(at)];
    }
    auto it = std::lower_bound(objects.begin(), objects.end(), id,
                               [](const auto& o, std::int32_t i) { return o.first < i; });
    return it != objects.end() && it->first == id ? it - objects.begin() : -1;
}

void Graph::Clear() {
    rootId = 0;
    objects.clear();
    classes.clear();
    values.clear();
    singles.clear();
    elements.clear();
    places_.clear();
}

bool Parse(std::string_view bytes, Graph& into) {
    return Parser(bytes, into).Run();
}

}  // namespace game::nrbf
