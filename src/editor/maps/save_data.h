// The records of a map file: the map (SaveData), its tiles (TileData) and their list.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class Tile;

// The record of one tile. Records are shared: a tile object holds the same record that the
// map's list holds, so a save refreshes the list through the tiles.
class TileData {
  public:
    TileData() = default;
    // A copy of the tile's record with new arrays.
    explicit TileData(const Tile& tile);

    std::int32_t id = 0;                  // tile kind, the index of its template
    std::array<float, 2> scale{1, 1};     // local scale, x then y (may be negative)
    std::array<float, 2> position{0, 0};  // world position, x then y
    float rotation = 0;                   // degrees about the screen normal, [0, 360)
};

// The list of records of a map. It keeps the bookkeeping of a growable array list (the length
// of its backing array and its change count), because a map file stores both: capacity 0 until
// the first addition, then 4, doubled whenever an addition finds it full; clearing keeps the
// capacity; every clear and every addition counts as one change.
class TileList {
  public:
    using Item = std::shared_ptr<TileData>;

    TileList() = default;
    // A list as read from a file: its records, the array length and the change count read.
    TileList(std::vector<Item> items, std::int32_t capacity, std::int32_t version);

    int Count() const { return static_cast<int>(items_.size()); }
    std::int32_t Capacity() const { return capacity_; }
    std::int32_t Version() const { return version_; }
    const Item& operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    std::vector<Item>::const_iterator begin() const { return items_.begin(); }
    std::vector<Item>::const_iterator end() const { return items_.end(); }

    void Add(Item record);  // a null record is not added
    // Removes the first occurrence of that very record; false when it is not in the list.
    bool Remove(const Item& record);
    void Clear();

  private:
    void Changed();
    std::vector<Item> items_;
    std::int32_t capacity_ = 0;
    std::int32_t version_ = 0;
};

class SaveData {
  public:
    TileList tiles;  // in the order the tiles were collected

    // The map being edited or played; kept for the whole run. Never stored.
    static std::shared_ptr<SaveData> current;
    // current, created with an empty list when absent.
    static SaveData& Current();
};

// A level made of an array of tile records, one of the game's map classes. No map file holds
// one, and neither the save nor the load path uses it.
class allLevel {
  public:
    allLevel() = default;
    explicit allLevel(std::vector<std::shared_ptr<TileData>> datas) : buildingDatas(std::move(datas)) {}

    std::vector<std::shared_ptr<TileData>> buildingDatas;
    TileList tiles;

    static std::shared_ptr<allLevel> current;
};

}  // namespace game
