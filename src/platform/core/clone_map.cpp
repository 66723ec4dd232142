#include "platform/core/clone_map.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace eng {

namespace {
// Pairs the components of one object with those of its copy by type and order (a component that
// could not be copied is missing from the copy), calling pair(original's, copy's) for each pair.
template <class F>
void PairByType(const GameObject& original, const GameObject& copy, F&& pair) {
    std::size_t next = 0;
    const auto& mine = copy.components();
    for (const auto& c : original.components()) {
        const Component& from = *c;
        for (std::size_t j = next; j < mine.size(); ++j) {
            const Component& to = *mine[j];
            if (typeid(to) == typeid(from)) {
                pair(c.get(), mine[j].get());
                next = j + 1;
                break;
            }
        }
    }
}
}  // namespace

CloneMap::CloneMap(GameObject& original, GameObject& copy) {
    Pair(original, copy);
}

void CloneMap::Pair(GameObject& original, GameObject& copy) {
    objects_[&original] = &copy;
    PairByType(original, copy, [this](Component* from, Component* to) { components_[from] = to; });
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
    for (const auto& c : o.components()) {
        const Component& comp = *c;
        out[reinterpret_cast<std::uintptr_t>(&comp)] = std::string(typeid(comp).name()) + " of " + where;
    }
    for (const auto* ch : o.transform().children()) Collect(*ch->gameObject(), out);
}

// The copy's component of each of the original's, paired as CloneMap pairs them (by type and
// order, children by index).
void PairComponents(const GameObject& original, const GameObject& copy,
                    std::vector<std::pair<const Component*, const Component*>>& out) {
    PairByType(original, copy,
               [&out](const Component* from, const Component* to) { out.emplace_back(from, to); });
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
