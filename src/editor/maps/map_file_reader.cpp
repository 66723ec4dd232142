#include "editor/maps/map_file_reader.h"

#include <optional>
#include <vector>

#include "editor/maps/nrbf.h"

namespace game {
namespace {

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[TileData,";
constexpr std::string_view kListSuffix = "]]";

// Walks the parsed objects from the root; every step checks the class, member and kind it
// expects, so a stream of another shape (or with a reference cycle) fails instead of looping.
class MapDecoder {
  public:
    explicit MapDecoder(const nrbf::Graph& g)
        : g_(g), decoded_(g.objects.size(), -1), tileClasses_(g.classes.size()) {}

    std::shared_ptr<SaveData> Decode() {
        const nrbf::Object* root = ClassObject(g_.rootId);
        if (!root || g_.ClassOf(*root).name != "SaveData") return nullptr;
        auto list = Member(*root, "tiles");
        if (!list) return nullptr;
        const nrbf::Object* listObj =
            list->kind == nrbf::Value::Kind::Reference ? ClassObject(list->ref) : nullptr;
        if (!listObj || !IsTileList(g_.ClassOf(*listObj).name)) return nullptr;

        auto items = Member(*listObj, "_items");
        auto size = Member(*listObj, "_size");
        auto version = Member(*listObj, "_version");
        if (!items || !size || !size->AsInt32()) return nullptr;
        const nrbf::Object* array = Referenced(*items);
        if (!array || array->kind != nrbf::Object::Kind::Array || array->primitive) return nullptr;
        const std::int32_t count = *size->AsInt32();
        if (count < 0 || count > array->length) return nullptr;

        // The elements present, in order: the first count slots must all be there.
        const auto elements = g_.ElementsOf(*array);
        if (static_cast<std::size_t>(count) > elements.size()) return nullptr;
        // The records share one block, made at once: as many as the tiles at most.
        block_ = std::make_shared<TileData[]>(static_cast<std::size_t>(count));
        std::vector<TileList::Item> records;
        records.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (elements[at].first != i) return nullptr;
            auto record = Tile(elements[at].second);
            if (!record) return nullptr;
            records.push_back(std::move(record));
        }
        auto map = std::make_shared<SaveData>();
        std::int32_t v = version ? version->AsInt32().value_or(0) : 0;
        map->tiles = TileList(std::move(records), static_cast<std::int32_t>(array->length), v);
        return map;
    }

  private:
    static bool IsTileList(std::string_view name) {
        return name.size() >= kListPrefix.size() + kListSuffix.size() && name.starts_with(kListPrefix) &&
               name.ends_with(kListSuffix);
    }

    const nrbf::Object* Referenced(const nrbf::Value& v) const {
        return v.kind == nrbf::Value::Kind::Reference ? g_.Get(v.ref) : nullptr;
    }
    const nrbf::Object* ClassObject(std::int32_t id) const {
        const nrbf::Object* o = g_.Get(id);
        return o && o->kind == nrbf::Object::Kind::Class ? o : nullptr;
    }
    std::optional<nrbf::Value> Member(const nrbf::Object& o, std::string_view name) const {
        int i = g_.ClassOf(o).Find(name);
        if (i < 0) return std::nullopt;
        return g_.ValuesOf(o)[static_cast<std::size_t>(i)];
    }

    // A two-float array member.
    bool Pair(const nrbf::Value& v, std::array<float, 2>& out) const {
        const nrbf::Object* arr = Referenced(v);
        if (!arr || arr->kind != nrbf::Object::Kind::Array || !arr->primitive ||
            arr->elementType != nrbf::PrimitiveType::Single || arr->count != 2)
            return false;
        const auto singles = g_.SinglesOf(*arr);
        out = {singles[0], singles[1]};
        return true;
    }

    // Where a class's tile members are; none when it is not TileData or lacks one of them. Worked
    // out once per class description, however many tiles share it.
    struct TileMembers {
        bool known = false, tile = false;
        std::size_t id = 0, scale = 0, position = 0, rotation = 0;
    };
    const TileMembers& TileClass(int classIndex) {
        TileMembers& m = tileClasses_[static_cast<std::size_t>(classIndex)];
        if (m.known) return m;
        m.known = true;
        const nrbf::ClassInfo& c = g_.classes[static_cast<std::size_t>(classIndex)];
        const int id = c.Find("id"), scale = c.Find("scale"), position = c.Find("position"),
                  rotation = c.Find("rotation");
        m.tile = c.name == "TileData" && id >= 0 && scale >= 0 && position >= 0 && rotation >= 0;
        if (m.tile) {
            m.id = static_cast<std::size_t>(id);
            m.scale = static_cast<std::size_t>(scale);
            m.position = static_cast<std::size_t>(position);
            m.rotation = static_cast<std::size_t>(rotation);
        }
        return m;
    }

    // One list element: a TileData object. The same object twice gives the same record twice.
    TileList::Item Tile(const nrbf::Value& v) {
        if (v.kind != nrbf::Value::Kind::Reference) return nullptr;
        const std::ptrdiff_t at = g_.IndexOf(v.ref);
        if (at < 0) return nullptr;
        std::int32_t& known = decoded_[static_cast<std::size_t>(at)];
        if (known >= 0) return {block_, &block_[static_cast<std::size_t>(known)]};
        const nrbf::Object& o = g_.objects[static_cast<std::size_t>(at)].second;
        if (o.kind != nrbf::Object::Kind::Class) return nullptr;
        const TileMembers& m = TileClass(o.classIndex);
        if (!m.tile) return nullptr;
        const auto values = g_.ValuesOf(o);
        const auto id = values[m.id].AsInt32();
        const auto rotation = values[m.rotation].AsSingle();
        if (!id || !rotation) return nullptr;
        TileList::Item record(block_, &block_[used_]);
        record->id = *id;
        record->rotation = *rotation;
        if (!Pair(values[m.scale], record->scale) || !Pair(values[m.position], record->position))
            return nullptr;
        known = static_cast<std::int32_t>(used_++);
        return record;
    }

    const nrbf::Graph& g_;
    std::vector<std::int32_t> decoded_;  // by place in the graph's objects: the record's in block_, or -1
    std::vector<TileMembers> tileClasses_;
    std::shared_ptr<TileData[]> block_;
    std::size_t used_ = 0;
};

}  // namespace

std::shared_ptr<SaveData> MapFileReader::Read(std::string_view bytes) {
    // The parsed lists are kept from one map to the next: a map's reading makes its records and
    // next to nothing else. Past a megabyte of file (some 16,000 tiles), their room is given back.
    constexpr std::size_t kKeptBytes = 1u << 20;
    thread_local nrbf::Graph graph;
    std::shared_ptr<SaveData> map = nrbf::Parse(bytes, graph) ? MapDecoder(graph).Decode() : nullptr;
    if (bytes.size() > kKeptBytes) graph = {};
    return map;
}

}  // namespace game
