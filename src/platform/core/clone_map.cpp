#include "platform/core/clone_map.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <typeinfo>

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
struct Span {
    std::uintptr_t begin, end;
    std::string what;
};

void Collect(const GameObject& o, std::vector<Span>& out) {
    const auto at = reinterpret_cast<std::uintptr_t>(&o);
    out.push_back({at, at + sizeof(GameObject), "the object '" + o.name() + "'"});
    for (const auto& c : o.components()) {
        const auto ca = reinterpret_cast<std::uintptr_t>(c.get());
        out.push_back({ca, ca + c->ObjectSize(), std::string(typeid(*c).name()) + " of '" + o.name() + "'"});
    }
    for (const auto* ch : o.transform().children()) Collect(*ch->gameObject(), out);
}

void Scan(const GameObject& copy, const std::vector<Span>& original, std::vector<std::string>& found) {
    for (const auto& c : copy.components()) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.get());
        const std::size_t size = c->ObjectSize();
        for (std::size_t off = 0; off + sizeof(std::uintptr_t) <= size; off += alignof(std::uintptr_t)) {
            std::uintptr_t word;
            std::memcpy(&word, bytes + off, sizeof word);
            for (const Span& s : original)
                if (word >= s.begin && word < s.end) {
                    found.push_back(copy.name() + ": " + typeid(*c).name() + " (at byte " +
                                    std::to_string(off) + ") points into " + s.what + " of the original");
                    break;
                }
        }
    }
    for (const auto* ch : copy.transform().children()) Scan(*ch->gameObject(), original, found);
}
}  // namespace

std::vector<std::string> ReferencesLeftInOriginal(const GameObject& original, const GameObject& copy) {
    std::vector<Span> spans;
    Collect(original, spans);
    std::vector<std::string> found;
    Scan(copy, spans, found);
    return found;
}

}  // namespace eng
