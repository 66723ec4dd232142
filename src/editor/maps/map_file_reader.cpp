#include "editor/maps/map_file_reader.h"

#include <optional>
#include <unordered_map>

#include "editor/maps/nrbf.h"

namespace game {
namespace {

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[TileData,";
constexpr std::string_view kListSuffix = "]]";

// Walks the parsed objects from the root; every step checks the class, member and kind it
// expects, so a stream of another shape (or with a reference cycle) fails instead of looping.
class MapDecoder {
  public:
    explicit MapDecoder(const nrbf::Graph& g) : g_(g) {}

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

        std::vector<TileList::Item> records;
        records.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            auto record = Tile(array->Element(i));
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
        return o.values[static_cast<std::size_t>(i)];
    }

    // A two-float array member.
    bool Pair(const nrbf::Object& o, std::string_view name, std::array<float, 2>& out) const {
        auto v = Member(o, name);
        const nrbf::Object* arr = v ? Referenced(*v) : nullptr;
        if (!arr || arr->kind != nrbf::Object::Kind::Array || !arr->primitive ||
            arr->elementType != nrbf::PrimitiveType::Single || arr->singles.size() != 2)
            return false;
        out = {arr->singles[0], arr->singles[1]};
        return true;
    }

    // One list element: a TileData object. The same object twice gives the same record twice.
    TileList::Item Tile(const nrbf::Value& v) {
        if (v.kind != nrbf::Value::Kind::Reference) return nullptr;
        if (auto it = decoded_.find(v.ref); it != decoded_.end()) return it->second;
        const nrbf::Object* o = ClassObject(v.ref);
        if (!o || g_.ClassOf(*o).name != "TileData") return nullptr;
        auto record = std::make_shared<TileData>();
        auto id = Member(*o, "id");
        auto rotation = Member(*o, "rotation");
        if (!id || !id->AsInt32() || !rotation || !rotation->AsSingle()) return nullptr;
        record->id = *id->AsInt32();
        record->rotation = *rotation->AsSingle();
        if (!Pair(*o, "scale", record->scale) || !Pair(*o, "position", record->position)) return nullptr;
        decoded_[v.ref] = record;
        return record;
    }

    const nrbf::Graph& g_;
    std::unordered_map<std::int32_t, TileList::Item> decoded_;
};

}  // namespace

std::shared_ptr<SaveData> MapFileReader::Read(std::string_view bytes) {
    auto graph = nrbf::Parse(bytes);
    if (!graph) return nullptr;
    return MapDecoder(*graph).Decode();
}

}  // namespace game
