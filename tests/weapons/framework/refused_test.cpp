// A weapon given a hand its owner already holds a weapon in: it binds and shows for the rest of
// the frame, then goes whole. The probe weapon here does what the two-piece families do: its
// binding moves a piece of it (a joint object) out from under its root onto the fighter, and its
// contact part makes a private impact burst at the top of the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/impact_burst.h"
#include "weapons/framework/weapon_controller.h"
#include "weapons/framework/weapon_template.h"

namespace {

constexpr const char* kProbe = "ReachingProbe";

class ReachingCont : public eng::Behaviour<ReachingCont, game::WeaponController> {
  public:
    eng::GameObject* piece = nullptr;
    void RemapReferences(const eng::CloneMap& m) override {
        WeaponController::RemapReferences(m);
        m.All(piece);
    }

  protected:
    std::vector<game::CollisionWeapon*> ContactParts() const override {
        return {piece->GetComponent<game::CollisionWeapon>()};
    }
    void OnBound(game::PlayerDirection&) override {
        piece->transform().SetParent(transform().parent());
        piece->SetLayer(gameObject()->layer());
    }
    std::vector<eng::GameObject*> PartsOutsideRoot() const override { return {piece}; }
};

eng::GameObject* BuildProbe(eng::World& w) {
    const game::WeaponRoot root = game::BuildWeaponRoot(w, {.name = kProbe, .boxSize = {0.2f, 1}});
    auto* cont = root.object->AddComponent<ReachingCont>();
    cont->hj = root.hinge;
    cont->piece = w.CreateObject("Piece", root.object);
    auto* part = game::AddContact(*cont->piece, {.damage = 0.1f, .sharedBurst = false});
    part->ColPartPrefab = std::string(game::kImpactBurstTemplate);
    return root.object;
}

class RefusedWeapon : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        world->RegisterTemplate(kProbe, BuildProbe);
    }
    int Named(const std::string& name) const {
        int n = 0;
        world->ForEachObject([&](eng::GameObject& o) { n += o.name() == name; });
        return n;
    }
};

TEST_F(RefusedWeapon, GoesWholeAtTheEndOfTheFrameAndTheFirstStays) {
    const weapons_test::Fighter f = Spawn({0, 0}, 0, 1);
    auto* first = dynamic_cast<ReachingCont*>(Arm(f, kProbe, 1));
    ASSERT_NE(first, nullptr);
    Step();
    const std::size_t objects = world->ObjectCount();
    ASSERT_EQ(Named("Piece"), 1);
    ASSERT_EQ(first->piece->transform().parent(), &f.root->transform());

    auto* second = dynamic_cast<ReachingCont*>(Arm(f, kProbe, 1));
    ASSERT_NE(second, nullptr);
    // Bound and shown for the rest of the frame, its piece on the fighter like the first one's.
    eng::Ref<eng::GameObject> root(second->gameObject()), piece(second->piece),
        burst(second->piece->GetComponent<game::CollisionWeapon>()->collision);
    EXPECT_TRUE(root && piece && burst);
    EXPECT_EQ(second->piece->transform().parent(), &f.root->transform());
    EXPECT_EQ(second->numTeam, 1);
    EXPECT_EQ(second->gameObject()->layer(), game::layers::kWeapon[1]);

    Step();
    EXPECT_FALSE(root);
    EXPECT_FALSE(piece) << "the piece moved onto the fighter stays behind";
    EXPECT_FALSE(burst) << "the private burst stays behind";
    EXPECT_EQ(world->ObjectCount(), objects);
    EXPECT_EQ(Named("Piece"), 1);
    EXPECT_FALSE(first->gameObject()->isDestroyed());
    EXPECT_TRUE(f.pd->main1eq);
}

}  // namespace
