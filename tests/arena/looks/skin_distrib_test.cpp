// SkinDistrib at the start of a match: each slot's accessory on its fighter's head, in its
// placement and just in front of the head; none for accessory 1 or a number with no template.
#include "arena/looks/skin_distrib.h"

#include "support/looks_fixture.h"

namespace looks_test {
namespace {

namespace acc = game::accessories;

class SkinDistribTest : public LooksTest {
  protected:
    // Slot 0's fighter wearing accessory n as the match starts; the accessory put on, or null.
    eng::GameObject* Start(int n) {
        fighter = Spawn(0);
        gm->AccesorieB = n;
        game::SetUpSkinDistrib(*world, {fighter.root, nullptr, nullptr, nullptr});
        Frames(2);
        eng::Transform* worn = Head(fighter.root)->transform().Find(acc::TemplateName(n));
        return worn ? worn->gameObject() : nullptr;
    }
    test_support::MadeFighter fighter;
};

TEST_F(SkinDistribTest, PutsTheSlotsAccessoryOnItsHeadOnly) {
    struct Case {
        int number;
        bool worn;
    };
    for (Case c : {Case{1, false}, Case{acc::kLast + 1, false}, Case{41, false}, Case{0, false},
                   Case{-2, false}, Case{4, true}, Case{acc::kLast, true}}) {
        SCOPED_TRACE(c.number);
        TearDown();
        SetUp();
        eng::GameObject* worn = Start(c.number);
        EXPECT_EQ(worn != nullptr, c.worn);
        EXPECT_EQ(game::WornAccessory(*fighter.root), c.worn ? c.number : acc::kNone);
        if (!worn) continue;
        // In its placement on the head, just in front of it.
        EXPECT_FLOAT_EQ(worn->transform().position().z, game::SkinDistrib::kDepth);
        const acc::RootPlacement p = acc::RootPlacementOf(c.number);
        EXPECT_NEAR(worn->transform().localPosition().x, p.position.x, 1e-4f);
        EXPECT_NEAR(worn->transform().localPosition().y, p.position.y, 1e-4f);
        EXPECT_FLOAT_EQ(worn->transform().localScale().x, p.scale);
    }
}

}  // namespace
}  // namespace looks_test
