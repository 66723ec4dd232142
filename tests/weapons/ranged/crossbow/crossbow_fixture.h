// A hunter on team 0 holding the crossbow, the sounds the world plays, and the bolts it reads.
#pragma once

#include <memory>
#include <vector>

#include "support/sound_record.h"
#include "support/weapon_fixture.h"
#include "weapons/ranged/crossbow/crossbow.h"
#include "weapons/ranged/crossbow/crossbow_template.h"

namespace crossbow_test {

inline constexpr int kCrossbow = 36;

class CrossbowFixture : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        sounds = std::make_unique<test_support::SoundRecord>(*world);
        gm->HealthBar = true;
        hunter = Enter({-20, 0}, 0, 0);
        crossbow = dynamic_cast<game::CrossBowCont*>(ArmNumber(hunter, kCrossbow, 0));
        ASSERT_NE(crossbow, nullptr);
        volley = crossbow->GetComponent<game::CrossBowShot>();
        ASSERT_NE(volley, nullptr);
    }

    std::vector<bool> Flying() const {
        std::vector<bool> f;
        for (const auto& b : volley->bullets) f.push_back(b && b->gameObject()->activeSelf());
        return f;
    }
    bool Left(const std::vector<bool>& before) const {
        const std::vector<bool> after = Flying();
        for (std::size_t k = 0; k < after.size(); ++k)
            if (after[k] && (k >= before.size() || !before[k])) return true;
        return false;
    }

    std::unique_ptr<test_support::SoundRecord> sounds;
    weapons_test::Fighter hunter;
    game::CrossBowCont* crossbow = nullptr;
    game::CrossBowShot* volley = nullptr;
};

}  // namespace crossbow_test
