// The pairing of an original object tree with its clone, handed to every cloned component so
// that references into the cloned tree point at the copy afterwards. References to anything
// outside the tree (the owner, the shared sound objects, assets) are left as they are.
//
// A component with references lists them in its RemapReferences override:
//     void RemapReferences(const eng::CloneMap& m) override { m.All(body, parts, flow); }
// Fields may be raw pointers or Ref handles to objects, transforms or components (or to bases
// of components), or vectors and arrays of those.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"

namespace eng {

class CloneMap {
  public:
    // Pairs every object and component of original with its place in copy (same shape).
    CloneMap(GameObject& original, GameObject& copy);

    // The copy of an object or component of the original tree, or null when it is not in it.
    GameObject* CopyOf(const GameObject* original) const;
    Component* CopyOf(const Component* original) const;

    template <class T>
    void operator()(T*& p) const {
        if (!p) return;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            if (auto* c = CopyOf(static_cast<const GameObject*>(p))) p = static_cast<T*>(c);
        } else if constexpr (std::is_same_v<std::remove_const_t<T>, Transform>) {
            if (auto* c = CopyOf(p->gameObject())) p = &c->transform();
        } else if constexpr (std::is_base_of_v<Component, T>) {
            if (auto* c = CopyOf(static_cast<const Component*>(p))) p = dynamic_cast<T*>(c);
        } else {
            // A pointer to another base of a component (an interface it implements).
            static_assert(std::is_polymorphic_v<T>, "only references to objects and components are remapped");
            if (auto* c = CopyOf(dynamic_cast<const Component*>(p))) p = dynamic_cast<T*>(c);
        }
    }
    template <class T>
    void operator()(Ref<T>& r) const {
        T* p = r.get();
        (*this)(p);
        r = p;
    }
    template <class T, class A>
    void operator()(std::vector<T, A>& v) const {
        for (auto& e : v) (*this)(e);
    }
    template <class T, std::size_t N>
    void operator()(std::array<T, N>& a) const {
        for (auto& e : a) (*this)(e);
    }
    template <class T, std::size_t N>
    void operator()(T (&a)[N]) const {
        for (auto& e : a) (*this)(e);
    }
    template <class... Fields>
    void All(Fields&... fields) const {
        ((*this)(fields), ...);
    }

    // Calls RemapReferences on every component of the copy.
    void RemapAll() const;

  private:
    void Pair(GameObject& original, GameObject& copy);
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

// Words of a cloned component that still hold the address of an object, a transform or a
// component of the original tree, copied unchanged from the original component (a raw pointer or
// handle the component's RemapReferences left out), as lines naming the field's place and its
// target. For tests: it sees fields held in the component itself, not in containers, and pointers
// to an interface inside a component are not told from other words.
std::vector<std::string> ReferencesLeftInOriginal(const GameObject& original, const GameObject& copy);

}  // namespace eng
