// The shuriken: the cycle of three throws and a dash, what the dash does to its holder and puts
// back (and what it leaves alone), the dash steered by the live stick, and a scripted fight of
// throws and a dash through the enemy.
#include "weapons/ranged/shuriken/shuriken.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fighter/fighter_look.h"
#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/ranged/shuriken/shuriken_template.h"

namespace {

using game::ShurikenCont;
using weapons_test::Fighter;
namespace bp = game::blueprint;

constexpr int kShuriken = 28;

class ShurikenTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
        holder = Enter({-20, 0}, 0, 0);
        game::AddFighterLook(holder.root);
        cont = static_cast<ShurikenCont*>(ArmNumber(holder, kShuriken, 0));
        ASSERT_NE(cont, nullptr);
        launch = cont->GetComponent<game::InstantReUsed>();
        dash = cont->fireDash;
        ASSERT_TRUE(launch && dash);
        Step();
    }
    // A use of the weapon as its release starts it, whatever the cooldown.
    void Use(eng::Vec2 aim = {1, 0}) {
        holder.pd->dirPower = aim;
        cont->activePower(cont->AbilityActive, 0);
    }
    int StarsFlying() const {
        int n = 0;
        for (const auto& b : launch->bullets) n += b && b->gameObject()->activeSelf();
        return n;
    }
    eng::SpriteRenderer* Sprite(bp::Part p) const {
        return holder.Part(p)->GetComponent<eng::SpriteRenderer>();
    }

    Fighter holder;
    ShurikenCont* cont = nullptr;
    game::InstantReUsed* launch = nullptr;
    game::FireDash* dash = nullptr;
};

TEST_F(ShurikenTest, EveryFourthUseIsTheDashWhateverTheCooldowns) {
    Weightless();
    // Uses one after another, each cooldown run out before the next, then back to back.
    for (int use = 1; use <= 12; ++use) {
        SCOPED_TRACE(use);
        const bool waits = use <= 8;
        const bool dashes = use % 4 == 0;
        const int thrownBefore = launch->numObj;
        Use();
        EXPECT_EQ(dash->enabled(), dashes);
        EXPECT_EQ(launch->numObj != thrownBefore, !dashes);
        EXPECT_EQ(cont->AbilityActive, use % 4);
        EXPECT_EQ(
            cont->TimeAbilityActive,
            game::ShurikenWeaponData().Cooldown[dashes ? game::shuriken::kDash : game::shuriken::kThrow]);
        EXPECT_FALSE(cont->indic[0]->activeSelf() || cont->indic[1]->activeSelf()) << "both out at a use";
        Step(dashes ? game::ShurikenWeaponData().ActiveDuration[game::shuriken::kDash] : 1);
        if (!waits) continue;
        // The star in the hand is gone from the third throw until the dash's cooldown is over.
        EXPECT_EQ(cont->spBase->gameObject()->activeSelf(), use % 4 == 1 || use % 4 == 2);
        WaitReady(*cont);
        const bool dashNext = use % 4 == 3;
        EXPECT_EQ(cont->indic[0]->activeSelf(), !dashNext);
        EXPECT_EQ(cont->indic[1]->activeSelf(), dashNext);
        EXPECT_EQ(cont->spBase->gameObject()->activeSelf(), !dashNext);
    }
}

TEST_F(ShurikenTest, TheDashHidesTheFighterAndPutsBackWhatItHad) {
    Weightless();
    Use({1, 0});  // a star in flight under the fighter
    ASSERT_EQ(StarsFlying(), 1);
    eng::Rigidbody2D* star = launch->bullets[0].get();
    const int starLayer = star->gameObject()->layer();
    // A see-through head and a limb already intangible: the dash must give each its own back.
    Sprite(bp::kHead)->color.a = 0.5f;
    eng::Rigidbody2D* shin = holder.Body(bp::kLeg1);
    shin->gameObject()->SetLayer(game::layers::kIntangible);
    Use();
    Use();
    cont->maniment = 1234;
    Use();  // the dash
    ASSERT_TRUE(dash->enabled());
    EXPECT_EQ(Sprite(bp::kChest)->color.a, 0);
    EXPECT_EQ(Sprite(bp::kHead)->color.a, 0);
    EXPECT_EQ(holder.Body(bp::kChest)->gameObject()->layer(), game::layers::kIntangible);
    EXPECT_EQ(cont->maniment, ShurikenCont::kDashManiment);
    EXPECT_FALSE(dash->cc->enabled());
    EXPECT_TRUE(dash->bullets->activeSelf()) << "the fire burns";
    EXPECT_EQ(cont->gameObject()->layer(), game::layers::kWeapon[0]) << "the weapon keeps its layer";
    EXPECT_EQ(star->gameObject()->layer(), starLayer) << "a thrown star is left alone";
    EXPECT_GT(cont->spBase->color.a, 0);
    Step(game::ShurikenWeaponData().ActiveDuration[game::shuriken::kDash]);
    ASSERT_FALSE(dash->enabled());
    EXPECT_EQ(Sprite(bp::kChest)->color.a, 1);
    EXPECT_EQ(Sprite(bp::kHead)->color.a, 0.5f);
    EXPECT_EQ(holder.Body(bp::kChest)->gameObject()->layer(), game::layers::kBody[0]);
    EXPECT_EQ(shin->gameObject()->layer(), game::layers::kIntangible);
    EXPECT_EQ(cont->maniment, ShurikenCont::kAfterDashManiment) << "400 whatever it was before";
    EXPECT_TRUE(dash->cc->enabled());
    EXPECT_FALSE(dash->bullets->activeSelf());
}

TEST_F(ShurikenTest, ADashOfNoDurationEndsAfterOneTick) {
    for (int ticks : {0, 1}) {
        SCOPED_TRACE(ticks);
        holder.pd->dirPower = {1, 0};
        dash->activated(ticks, holder.pd, 0, 0);
        ASSERT_EQ(Sprite(bp::kChest)->color.a, 0);
        Step();
        EXPECT_FALSE(dash->enabled());
        EXPECT_EQ(Sprite(bp::kChest)->color.a, 1);
        EXPECT_EQ(holder.Body(bp::kChest)->gameObject()->layer(), game::layers::kBody[0]);
    }
}

// The push of each tick takes the ability aim as it is then: turned mid-dash, the dash turns.
TEST_F(ShurikenTest, TheDashFollowsTheLiveAbilityAim) {
    Weightless();
    Use();
    Use();
    Use();
    // The dash drives a free body here, so that only its pushes move it.
    auto* free = world->CreateObject("Free")->AddComponent<eng::Rigidbody2D>();
    free->SetMass(1);
    free->SetGravityScale(0);
    dash->rb = free;
    holder.pd->dirPower = {1, 0};
    Use();
    ASSERT_TRUE(dash->enabled());
    Step(3);
    const float push = game::shuriken::kSpeedDash;
    EXPECT_NEAR(free->velocity().x, 3 * push, 1e-3f);
    holder.pd->dirPower = {0, 1};
    Step(2);
    EXPECT_NEAR(free->velocity().x, 3 * push, 1e-3f);
    EXPECT_NEAR(free->velocity().y, 2 * push, 1e-3f) << "upwards, as the stick is now";
}

// An enemy ahead: three throws at it, then a dash through it; the fire hurts it on the way and
// the holder, invisible and intangible, is carried along the aim.
TEST_F(ShurikenTest, ThrowsAndADashHurtTheEnemy) {
    Fighter enemy = Enter({-10, 0}, 1, 1);
    Step(game::WeaponController::kStartTicks);
    float health = enemy.Health();
    for (int k = 0; k < 3; ++k) {
        const eng::Vec2 to = enemy.pd->corpsR->position() - cont->rbShuriken->position();
        Flick(holder, to.Normalized());
        Step(20);
        WaitReady(*cont);
    }
    EXPECT_LT(enemy.Health(), health) << "the throws";
    health = enemy.Health();
    const eng::Vec2 start = holder.pd->corpsR->position();
    Flick(holder, {1, 0});
    ASSERT_TRUE(dash->enabled());
    bool invisible = true, intangible = true;
    while (dash->enabled()) {
        holder.pd->dirPower = {1, 0};
        invisible = invisible && Sprite(bp::kChest)->color.a == 0;
        intangible =
            intangible && holder.Body(bp::kChest)->gameObject()->layer() == game::layers::kIntangible;
        Step();
    }
    EXPECT_TRUE(invisible && intangible);
    EXPECT_GT(holder.pd->corpsR->position().x - start.x, 4) << "driven along the aim";

    EXPECT_LT(enemy.Health(), health) << "the fire";
    EXPECT_FLOAT_EQ(holder.Health(), 1);
}

}  // namespace
