// The gauntlet in the test arena: the wielder on team 0 pushes its stick towards a team-1 fighter
// and lets go, the way a human does, with each power in turn the one drawn (the controller's draw
// seeded for it). Each power shows its colour and its object where it belongs, the bolt and the ray
// leave with -PowerHit x their speed, the enemy is hurt, and every power runs and cools as
// ability 0; then the glove's colour through a cooldown and the side its picture faces.
#include "weapons/melee/gauntlet/gauntlet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/shooting.h"
#include "weapons/melee/gauntlet/gauntlet_template.h"

namespace {

using game::GauntletCont;
using game::GauntletPower;

constexpr int kGauntlet = 23;

class GauntletTest : public weapons_test::WeaponsTest {
  protected:
    // A fresh scene with `power` the first one drawn; the start is over when it returns.
    void StartFight(int power, float gap = 3.5f) {
        StartFirstAbilityFight(kGauntlet, power, {-22, 0}, gap, me, foe, glove);
    }
    void Fire(eng::Vec2 aim) { HoldAndRelease(me, aim, 12); }
    GauntletPower* Power() const { return dynamic_cast<GauntletPower*>(glove->Abilities[0]); }

    weapons_test::Fighter me, foe;
    GauntletCont* glove = nullptr;
};

TEST_F(GauntletTest, EachPowerShowsItsColourAndObjectAndHurtsTheEnemy) {
    const auto& data = game::GauntletWeaponData();
    for (int power = 0; power < GauntletCont::kPowerCount; ++power) {
        SCOPED_TRACE("power " + std::to_string(power));
        StartFight(power);
        EXPECT_EQ(glove->sp->color, GauntletCont::kPowerColours[static_cast<std::size_t>(power)]);
        const eng::Vec2 aim = eng::Vec2{1, 0.1f}.Normalized();
        const float health = foe.Health();
        for (int k = 0; k < 12; ++k) Push(me, aim);
        GauntletPower* p = Power();
        // Where the knuckles are as the release tick starts: where the power's object is put.
        const eng::Vec2 knuckles(p->SpawnPoint->position());
        Release(me);
        ASSERT_TRUE(p->enabled());
        EXPECT_EQ(p->numAb, power);
        EXPECT_EQ(p->time, data.ActiveDuration[0]);
        EXPECT_EQ(glove->TimeAbilityActive, data.Cooldown[0]);
        EXPECT_EQ(glove->AbilityActive, power) << "the draw is left as it was";
        EXPECT_EQ(glove->sp->color, eng::Color::White());
        const auto i = static_cast<std::size_t>(power);
        if (power == GauntletPower::kBolt || power == GauntletPower::kRay) {
            eng::Rigidbody2D* shot = p->bullets[i].get();
            ASSERT_NE(shot, nullptr);
            EXPECT_TRUE(shot->gameObject()->activeSelf());
            const float speed = power == GauntletPower::kBolt ? p->SpeedBullet : p->SpeedRay;
            const eng::Vec2 expected = game::kit::ShotImpulse(p->PowerHit, speed) / shot->mass();
            EXPECT_NEAR(shot->velocity().x, expected.x, 1e-3f);
            EXPECT_NEAR(shot->velocity().y, expected.y, 1e-3f);
            // Put at the knuckles, then one step of flight.
            EXPECT_LT(eng::Vec2::Distance(shot->position() - shot->velocity() * 0.02f, knuckles), 0.05f);
        } else {
            eng::GameObject* field = p->Champ[i].get();
            ASSERT_NE(field, nullptr);
            EXPECT_TRUE(field->activeSelf());
            EXPECT_EQ(field->transform().parent(), &glove->transform()) << "under the glove";
            if (power == 0) {
                EXPECT_EQ(field->transform().localPosition(), GauntletPower::kAbove);
            } else {
                // At the knuckles, and carried by the glove from there.
                const eng::Vec3 at = field->transform().localPosition(), k = p->SpawnPoint->localPosition();
                EXPECT_NEAR(at.x, k.x, 1e-3f);
                EXPECT_NEAR(at.y, k.y, 1e-3f);
            }
        }
        for (int k = 0; k < 45 && foe.Health() == health; ++k) Push(me, aim);
        EXPECT_LT(foe.Health(), health) << "the enemy was hurt";
        EXPECT_FLOAT_EQ(me.Health(), 1);
    }
}

TEST_F(GauntletTest, TheGloveIsWhiteThroughTheCooldownThenTakesTheNewPowersColour) {
    StartFight(2, 12);
    Fire({0, 1});
    while (glove->TimeAbilityActive > 1) {
        Step();
        ASSERT_EQ(glove->sp->color, eng::Color::White());
    }
    Step();
    EXPECT_EQ(glove->sp->color, GauntletCont::kPowerColours[static_cast<std::size_t>(glove->AbilityActive)]);
}

TEST_F(GauntletTest, ThePictureKeepsItsSideWhileTheAimIsWithinATenthOfUpright) {
    StartFight(0, 12);
    struct Beat {
        float x;
        bool mirrored;
    };
    const Beat beats[] = {{0.5f, false}, {0.1f, false}, {-0.1f, false}, {-0.11f, true},
                          {0, true},     {0.1f, true},  {0.11f, false}, {-0.05f, false}};
    for (const Beat b : beats) {
        SCOPED_TRACE("aim x " + std::to_string(b.x));
        Push(me, {b.x, 0.9f});
        EXPECT_EQ(glove->spSkin->flipX, b.mirrored);
    }
}

}  // namespace
