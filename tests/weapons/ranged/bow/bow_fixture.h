// An archer on team 0 holding the bow, and what the tests read of it: the arrows flying, the
// arrows that left in a tick.
#pragma once

#include <vector>

#include "support/sound_record.h"
#include "support/weapon_fixture.h"
#include "weapons/ranged/bow/bow.h"
#include "weapons/ranged/bow/bow_template.h"

namespace bow_test {

inline constexpr int kBow = 7;

class BowFixture : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        sounds = std::make_unique<test_support::SoundRecord>(*world);
        gm->HealthBar = true;
        archer = Enter({-20, 0}, 0, 0);
        bow = dynamic_cast<game::BowCont*>(ArmNumber(archer, kBow, 0));
        ASSERT_NE(bow, nullptr);
        shot = bow->GetComponent<game::BowShot>();
        ASSERT_NE(shot, nullptr);
    }

    std::vector<bool> Flying() const {
        std::vector<bool> f;
        for (const auto& b : shot->bullets) f.push_back(b && b->gameObject()->activeSelf());
        return f;
    }
    // Whether an arrow that was put away before the tick is flying after it.
    bool Left(const std::vector<bool>& before) const {
        const std::vector<bool> after = Flying();
        for (std::size_t k = 0; k < after.size(); ++k)
            if (after[k] && (k >= before.size() || !before[k])) return true;
        return false;
    }

    std::unique_ptr<test_support::SoundRecord> sounds;
    weapons_test::Fighter archer;
    game::BowCont* bow = nullptr;
    game::BowShot* shot = nullptr;
};

}  // namespace bow_test
