// Cloning a live object: references between the parts of the cloned tree lead to the copy's own
// parts; references to anything outside the tree stay where they were.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/core/clone_map.h"
#include "platform/core/world.h"

namespace {

class Part : public eng::Behaviour<Part> {
  public:
    int value = 0;
};

// A component of an interface, reached through a pointer to that interface.
class Shows {
  public:
    virtual ~Shows() = default;
    virtual int Shown() const = 0;
};
class Lamp : public eng::Behaviour<Lamp>, public Shows {
  public:
    int Shown() const override { return 7; }
};

class Holder : public eng::Behaviour<Holder> {
  public:
    Part* sibling = nullptr;
    eng::Ref<Part> child;
    eng::GameObject* childObject = nullptr;
    eng::Transform* childTransform = nullptr;
    std::vector<Part*> parts;
    std::array<eng::Ref<eng::GameObject>, 2> objects;
    Shows* lamp = nullptr;
    // Outside the tree.
    Part* outside = nullptr;
    eng::Ref<eng::GameObject> outsideObject;
    // Listed nowhere: left pointing at the original.
    Part* forgotten = nullptr;

    void RemapReferences(const eng::CloneMap& m) override {
        m.All(sibling, child, childObject, childTransform, parts, objects, lamp, outside, outsideObject);
    }
};

struct Tree {
    eng::GameObject* root = nullptr;
    Holder* holder = nullptr;
    Part* rootPart = nullptr;
    Part* childPart = nullptr;
};

Tree MakeTree(eng::World& w, eng::GameObject* outside) {
    Tree t;
    t.root = w.CreateObject("root");
    t.rootPart = t.root->AddComponent<Part>();
    auto* kid = w.CreateObject("kid", t.root);
    t.childPart = kid->AddComponent<Part>();
    auto* lamp = kid->AddComponent<Lamp>();
    t.holder = t.root->AddComponent<Holder>();
    t.holder->sibling = t.rootPart;
    t.holder->child = t.childPart;
    t.holder->childObject = kid;
    t.holder->childTransform = &kid->transform();
    t.holder->parts = {t.rootPart, t.childPart, outside->GetComponent<Part>()};
    t.holder->objects = {eng::Ref<eng::GameObject>(kid), eng::Ref<eng::GameObject>(outside)};
    t.holder->lamp = lamp;
    t.holder->outside = outside->GetComponent<Part>();
    t.holder->outsideObject = outside;
    t.holder->forgotten = t.childPart;
    return t;
}

TEST(Clone, ReferencesIntoTheTreeLeadToTheCopyAndOthersStay) {
    eng::World w;
    auto* outside = w.CreateObject("outside");
    auto* outsidePart = outside->AddComponent<Part>();
    const Tree t = MakeTree(w, outside);

    eng::GameObject* copy = w.Instantiate(t.root);
    ASSERT_NE(copy, nullptr);
    auto* h = copy->GetComponent<Holder>();
    auto* kid = copy->transform().Find("kid")->gameObject();
    auto* kidPart = kid->GetComponent<Part>();

    EXPECT_EQ(h->sibling, copy->GetComponent<Part>());
    EXPECT_EQ(h->child.get(), kidPart);
    EXPECT_EQ(h->childObject, kid);
    EXPECT_EQ(h->childTransform, &kid->transform());
    EXPECT_EQ(h->parts, (std::vector<Part*>{copy->GetComponent<Part>(), kidPart, outsidePart}));
    EXPECT_EQ(h->objects[0].get(), kid);
    EXPECT_EQ(h->objects[1].get(), outside);
    EXPECT_EQ(h->lamp, static_cast<Shows*>(kid->GetComponent<Lamp>()));
    EXPECT_EQ(h->outside, outsidePart);
    EXPECT_EQ(h->outsideObject.get(), outside);
    // The original is untouched.
    EXPECT_EQ(t.holder->child.get(), t.childPart);
    EXPECT_EQ(t.holder->sibling, t.rootPart);
}

TEST(Clone, AReferenceLeftOutIsFoundByTheCheck) {
    eng::World w;
    auto* outside = w.CreateObject("outside");
    outside->AddComponent<Part>();
    const Tree t = MakeTree(w, outside);
    eng::GameObject* copy = w.Instantiate(t.root);
    const auto left = eng::ReferencesLeftInOriginal(*t.root, *copy);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0].find("Holder"), std::string::npos);

    copy->GetComponent<Holder>()->forgotten = nullptr;
    EXPECT_TRUE(eng::ReferencesLeftInOriginal(*t.root, *copy).empty());

    // Bytes of the copy that were never copied from the original (padding, the unused tail of a
    // short string) may hold an old address that falls inside the original: that is no reference
    // left behind. Here the copy's word holds such an address where the original holds another.
    copy->GetComponent<Holder>()->forgotten = t.rootPart;
    EXPECT_TRUE(eng::ReferencesLeftInOriginal(*t.root, *copy).empty());
}

}  // namespace
