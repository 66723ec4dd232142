// A shooter on team 0 holding weapon `Number` (controller `Cont`, its shot `Shot`) at (-20, 0),
// health bars on, the sounds the world plays recorded, and what the tests read of the shot: which
// of its bullets fly and how many, and whether one left in a tick.
#pragma once

#include <memory>
#include <vector>

#include "support/sound_record.h"
#include "support/weapon_fixture.h"

namespace weapons_test {

template <class Cont, class Shot, int Number>
class ShooterTest : public WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        sounds = std::make_unique<test_support::SoundRecord>(*world);
        gm->HealthBar = true;
        holder = Enter({-20, 0}, 0, 0);
        weapon = dynamic_cast<Cont*>(ArmNumber(holder, Number, 0));
        ASSERT_NE(weapon, nullptr);
        shot = weapon->template GetComponent<Shot>();
        ASSERT_NE(shot, nullptr);
    }

    std::vector<bool> Flying() const {
        std::vector<bool> f;
        for (const auto& b : shot->bullets) f.push_back(b && b->gameObject()->activeSelf());
        return f;
    }
    int FlyingCount() const {
        int n = 0;
        for (bool f : Flying()) n += f;
        return n;
    }
    // Whether a bullet that was put away before the tick is flying after it.
    bool Left(const std::vector<bool>& before) const {
        const std::vector<bool> after = Flying();
        for (std::size_t k = 0; k < after.size(); ++k)
            if (after[k] && (k >= before.size() || !before[k])) return true;
        return false;
    }

    std::unique_ptr<test_support::SoundRecord> sounds;
    Fighter holder;
    Cont* weapon = nullptr;
    Shot* shot = nullptr;
};

}  // namespace weapons_test
