// A marksman on team 0 holding the sniper rifle, the sounds the world plays, and its bullets.
#pragma once

#include <memory>

#include "support/sound_record.h"
#include "support/weapon_fixture.h"
#include "weapons/ranged/sniper/sniper.h"
#include "weapons/ranged/sniper/sniper_template.h"

namespace sniper_test {

inline constexpr int kSniper = 21;

class SniperFixture : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        sounds = std::make_unique<test_support::SoundRecord>(*world);
        gm->HealthBar = true;
        marksman = Enter({-20, 0}, 0, 0);
        rifle = dynamic_cast<game::SniperCont*>(ArmNumber(marksman, kSniper, 0));
        ASSERT_NE(rifle, nullptr);
        shot = rifle->GetComponent<game::ShootSniper>();
        ASSERT_NE(shot, nullptr);
    }

    int Flying() const {
        int n = 0;
        for (const auto& b : shot->bullets) n += b && b->gameObject()->activeSelf();
        return n;
    }

    std::unique_ptr<test_support::SoundRecord> sounds;
    weapons_test::Fighter marksman;
    game::SniperCont* rifle = nullptr;
    game::ShootSniper* shot = nullptr;
};

}  // namespace sniper_test
