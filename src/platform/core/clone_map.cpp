#include "platform/core/clone_map.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace eng {

CloneMap::CloneMap(GameObject& original, GameObject& copy) : copyRoot_(&copy) {
    Pair(original, copy);
}

void CloneMap::Pair(GameObject& original, GameObject& copy) {
    objects_[&original] = &copy;
    // A component that could not be copied is missing from the copy: pair by type and order.
    std::size_t next = 0;
    const auto& mine = copy.components();
    for (const auto& c : original.components()) {
        for (std::size_t j = next; j < mine.size(); ++j)
            if (typeid(*mine[j]) == typeid(*c)) {
                components_[c.get()] = mine[j].get();
                next = j + 1;
                break;
            }
    }
    const auto& from = original.transform().children();
    const auto& to = copy.transform().children();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        Pair(*from[i]->gameObject(), *to[i]->gameObject());
}

GameObject* CloneMap::CopyOf(const GameObject* original) const {
    auto it = objects_.find(original);
    return it == objects_.end() ? nullptr : it->second;
}

Component* CloneMap::CopyOf(const Component* original) const {
    if (!original) return nullptr;
    auto it = components_.find(original);
    return it == components_.end() ? nullptr : it->second;
}

void CloneMap::RemapAll() const {
    for (const auto& [original, copy] : components_) copy->RemapReferences(*this);
}

namespace {
using Targets = std::unordered_map<std::uintptr_t, std::string>;

// The addresses a reference to part of the tree holds: each object, its transform, each component.
void Collect(const GameObject& o, Targets& out) {
    const std::string where = "'" + o.name() + "'";
    out[reinterpret_cast<std::uintptr_t>(&o)] = "the object " + where;
    out[reinterpret_cast<std::uintptr_t>(&o.transform())] = "the transform of " + where;
    for (const auto& c : o.components())
        out[reinterpret_cast<std::uintptr_t>(c.get())] = std::string(typeid(*c).name()) + " of " + where;
    for (const auto* ch : o.transform().children()) Collect(*ch->gameObject(), out);
}

// The copy's component of each of the original's, paired as CloneMap pairs them (by type and
// order, children by index).
void PairComponents(const GameObject& original, const GameObject& copy,
                    std::vector<std::pair<const Component*, const Component*>>& out) {
    std::size_t next = 0;
    const auto& mine = copy.components();
    for (const auto& c : original.components())
        for (std::size_t j = next; j < mine.size(); ++j)
            if (typeid(*mine[j]) == typeid(*c)) {
                out.emplace_back(c.get(), mine[j].get());
                next = j + 1;
                break;
            }
    const auto& from = original.transform().children();
    const auto& to = copy.transform().children();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        PairComponents(*from[i]->gameObject(), *to[i]->gameObject(), out);
}

// A word is a reference left in the original when it points into the original tree and the
// original component holds the very same word at the same place: it was copied and not remapped.
// Bytes a copy constructor leaves unwritten (padding, the unused tail of a short string) hold
// leftovers of the heap, which may happen to look like such an address but are not copies.
void Scan(const GameObject& original, const GameObject& copy, const Targets& targets,
          std::vector<std::string>& found) {
    std::vector<std::pair<const Component*, const Component*>> pairs;
    PairComponents(original, copy, pairs);
    for (const auto& [from, c] : pairs) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(c);
        const auto* was = reinterpret_cast<const unsigned char*>(from);
        const std::size_t size = c->ObjectSize();
        for (std::size_t off = 0; off + sizeof(std::uintptr_t) <= size; off += alignof(std::uintptr_t)) {
            std::uintptr_t word, originalWord;
            std::memcpy(&word, bytes + off, sizeof word);
            std::memcpy(&originalWord, was + off, sizeof originalWord);
            if (word != originalWord) continue;
            if (auto it = targets.find(word); it != targets.end())
                found.push_back(c->gameObject()->name() + ": " + typeid(*c).name() + " (at byte " +
                                std::to_string(off) + ") points at " + it->second + " of the original");
        }
    }
}
}  // namespace

std::vector<std::string> ReferencesLeftInOriginal(const GameObject& original, const GameObject& copy) {
    Targets targets;
    Collect(original, targets);
    std::vector<std::string> found;
    Scan(original, copy, targets, found);
    return found;
}

}  // namespace eng
