/*
 * Keeps the map's list of shared tile records in order, together with the capacity and change
 * count a map file stores beside them.
 */
#include "editor/maps/save_data.h"

#include <algorithm>
#include <limits>

namespace game {

std::shared_ptr<SaveData> SaveData::current;
std::shared_ptr<allLevel> allLevel::current;

SaveData& SaveData::Current() {
    if (!current) current = std::make_shared<SaveData>();
    return *current;
}

TileList::TileList(std::vector<Item> items, std::int32_t capacity, std::int32_t version)
    : items_(std::move(items)), capacity_(capacity), version_(version) {
    // A file may state a smaller capacity than it has records. Raising it (5 records with capacity
    // 2 give 5) keeps the equality test in Add able to notice a full list.
    capacity_ = std::max<std::int32_t>(capacity_, static_cast<std::int32_t>(items_.size()));
}

void TileList::Add(Item record) {
    if (!record) return;  // the list's slots before its size always hold a record
    if (Count() == capacity_) {
        constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
        // Past half the 32-bit maximum a doubling would overflow, so the capacity stops at the
        // maximum instead.
        capacity_ = capacity_ == 0 ? 4 : (capacity_ > kMax / 2 ? kMax : capacity_ * 2);
    }
    items_.push_back(std::move(record));
    Changed();
}

bool TileList::Remove(const Item& record) {
    auto it = std::find(items_.begin(), items_.end(), record);
    if (it == items_.end()) return false;
    items_.erase(it);
    Changed();
    return true;
}

void TileList::Clear() {
    items_.clear();
    Changed();
}

void TileList::Changed() {
    // The count wraps like the 32-bit integer it is stored as.
    version_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(version_) + 1u);
}

}  // namespace game
