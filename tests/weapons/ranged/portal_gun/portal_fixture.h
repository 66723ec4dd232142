// A gunner on team 0 holding the portal gun, and a way to open its two portals where a test
// wants them.
#pragma once

#include <cmath>

#include "fighter/fighter_blueprint.h"
#include "platform/physics/physics.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/effect.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/ranged/portal_gun/portal_gun.h"
#include "weapons/ranged/portal_gun/portal_gun_template.h"

namespace portal_test {

inline constexpr int kPortalGun = 16;
namespace bp = weapons_test::bp;

// SetUp has to succeed before anything else here is used: Open and PortalAt both go through
// `shots`, which is null until then. Its fatal assertions end the test early when the weapon or
// its portals are not as expected.
class PortalFixture : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        gunner = Enter({-40, 0}, 0, 0);
        gun = dynamic_cast<game::PortalGunCont*>(ArmNumber(gunner, kPortalGun, 0));
        ASSERT_NE(gun, nullptr);
        shots = gun->GetComponent<game::PortalGunShot>();
        ASSERT_NE(shots, nullptr);
        ASSERT_EQ(shots->Portals.size(), 2u);
        Step(2);
    }

    // No range check: k must be 0 or 1, the two entries SetUp made sure of.
    game::Portal& PortalAt(int k) const {
        return *shots->Portals[static_cast<std::size_t>(k)]->GetComponent<game::Portal>();
    }

    // Binds the portals through one shot (which is then put away) and opens those asked for.
    void Open(eng::Vec2 at0, eng::Vec2 at1, bool open0 = true, bool open1 = true) {
        // Skipped once a first shot has been made, so a test may call Open again and again, for
        // instance once per case.
        if (!shots->FirstTime) {
            gunner.pd->dirPower = {0, -1};
            shots->activated(1, gunner.pd, 0, 0);
            // A shot left in flight would open its portal wherever it ended, in the middle of the
            // test.
            for (auto* b : shots->bullets) b->gameObject()->SetActive(false);
            for (int k = 0; k < 2; ++k) PortalAt(k).gameObject()->SetActive(false);
            Step();
        }
        const eng::Vec2 at[2] = {at0, at1};
        const bool open[2] = {open0, open1};
        for (int k = 0; k < 2; ++k) {
            eng::GameObject* p = PortalAt(k).gameObject();
            // Off before the move, so that an open portal is not dragged from its old place and
            // one already open is opened afresh.
            p->SetActive(false);
            game::kit::Place(*p, at[k], 0);
            p->SetActive(open[k]);
        }
    }

    // The fighter's figure is whole: finite, its hinges closed and its speeds bounded.
    static void ExpectWhole(const weapons_test::Fighter& f) {
        for (auto* rb : f.root->GetComponentsInChildren<eng::Rigidbody2D>()) {
            SCOPED_TRACE(rb->gameObject()->name());
            EXPECT_TRUE(std::isfinite(rb->position().x) && std::isfinite(rb->position().y));
            EXPECT_LT(rb->velocity().Length(), 60);
        }
        for (auto* j : f.root->GetComponentsInChildren<eng::HingeJoint2D>()) {
            auto* own = j->gameObject()->GetComponent<eng::Rigidbody2D>();
            if (!own || !j->connectedBody() || !j->enabled()) continue;
            // Both anchors are taken to world space, where a closed hinge has them at nearly the
            // same point; 0.35 is the gap allowed.
            const eng::Vec2 a = own->GetRelativePoint(j->anchor());
            const eng::Vec2 b = j->connectedBody()->GetRelativePoint(j->connectedAnchor());
            EXPECT_LT((a - b).Length(), 0.35f) << j->gameObject()->name();
        }
    }

    weapons_test::Fighter gunner;
    game::PortalGunCont* gun = nullptr;
    game::PortalGunShot* shots = nullptr;
};

}  // namespace portal_test
