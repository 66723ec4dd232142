// The wheels on a fighter standing in the test arena: how they are bound to the feet, what a
// release of the stick does (the ride), and what a touch does during the ride and outside it.
#include "weapons/melee/wheels/wheels.h"

#include <gtest/gtest.h>

#include <string>

#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/melee/wheels/wheels_template.h"

namespace {

namespace layers = game::layers;
constexpr int kWheelsNumber = 45;

class WheelsTest : public weapons_test::WeaponsTest {
  protected:
    void Arm(int team = 0) {
        me = Enter({-20, 0}, 0, team);
        wheels = dynamic_cast<game::wheelCont*>(ArmNumber(me, kWheelsNumber, team));
        ASSERT_NE(wheels, nullptr);
        ride = dynamic_cast<game::hotwheels*>(wheels->DashAttack);
        ASSERT_NE(ride, nullptr);
    }
    // Past the 100-tick start (the counter is set on the first tick).
    void Ready() {
        Step();
        WaitReady(*wheels);
    }
    bool BalanceOn() const { return me.pd->corps[0]->enabled() && me.pd->corps[1]->enabled(); }
    eng::Color TrailColour(std::size_t i) const { return wheels->sp[i]->trailColor.colorKeys.front().color; }
    void ExpectTrails(eng::Color c) const {
        for (std::size_t i = 0; i < 2; ++i)
            for (const auto& key : wheels->sp[i]->trailColor.colorKeys) {
                EXPECT_FLOAT_EQ(key.color.r, c.r) << "wheel " << i;
                EXPECT_FLOAT_EQ(key.color.g, c.g) << "wheel " << i;
                EXPECT_FLOAT_EQ(key.color.b, c.b) << "wheel " << i;
            }
    }
    // A contact of the first wheel with a new object of that tag.
    void Touch(const char* tag) { ride->OnCollisionEnter2D(ContactWith(tag, layers::kMap)); }

    weapons_test::Fighter me;
    game::wheelCont* wheels = nullptr;
    game::hotwheels* ride = nullptr;
};

// Bound for each team: both wheels on the team's ability layer from the start, each hinged under
// its own foot and carrying a foot that lifts the head for the owner; the second wheel lives beside
// the first under the fighter; the legs keep their speed.
TEST_F(WheelsTest, BoundUnderBothFeetOnTheTeamsAbilityLayerWithTheLegsLeftAlone) {
    for (int team = 0; team < layers::kTeamCount; ++team) {
        SCOPED_TRACE("team " + std::to_string(team));
        WeaponsTest::SetUp();
        eng::Log::Clear();
        Arm(team);
        const int ability = layers::kAbility[static_cast<std::size_t>(team)];
        EXPECT_TRUE(me.pd->pied1eq && me.pd->pied2eq) << "both feet claimed";
        EXPECT_FALSE(me.pd->main1eq) << "the hands stay free";
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE("wheel " + std::to_string(i));
            eng::GameObject* wheel = wheels->rbBoots[i]->gameObject();
            EXPECT_EQ(wheel->layer(), ability);
            EXPECT_EQ(wheel->transform().parent(), &me.root->transform());
            EXPECT_EQ(wheels->hj[i]->connectedBody(), me.pd->PiedsR[i]);
            const eng::Vec2 hub = me.pd->PiedsR[i]->transform().TransformPoint(wheels->hubOnFoot);
            EXPECT_LT(eng::Vec2::Distance(wheels->rbBoots[i]->position(), hub), 0.05f) << "under its foot";
            EXPECT_EQ(wheels->bootPied[i]->rg, me.pd->tete);
            EXPECT_EQ(wheels->bootPied[i]->DirectionJoueur, me.pd);
            EXPECT_FLOAT_EQ(wheels->colWeap[i]->impact->forceMagnitude, game::wheelCont::kImpactForce);
            EXPECT_FLOAT_EQ(wheels->colWeap[i]->impact->GetComponent<eng::CircleCollider2D>()->radius(),
                            game::wheelCont::kImpactRadius);
        }
        for (const auto* leg : me.pd->jambes) EXPECT_FLOAT_EQ(leg->revSpeed, game::blueprint::kLegRevSpeed);
        EXPECT_EQ(weapons_test::LogLinesStartingWith("jambe speed = " +
                                                     std::to_string(game::blueprint::kLegRevSpeed)),
                  1);
        ExpectTrails(game::WheelsWeaponData().col[0]);
    }
}

// Standing on its wheels, the fighter keeps its balance and its height over the ground.
TEST_F(WheelsTest, TheFighterStandsOnItsWheels) {
    Arm();
    Step(200);
    EXPECT_TRUE(BalanceOn());
    const float ground = wheels->rbBoots[0]->position().y - game::wheels::kRadius;
    EXPECT_GT(me.pd->tete->position().y - ground, 2.8f) << "upright";
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_LT(eng::Vec2::Distance(wheels->rbBoots[i]->position(),
                                      me.pd->PiedsR[i]->transform().TransformPoint(wheels->hubOnFoot)),
                  0.05f)
            << "still under foot " << i;
}

// A release after a push starts the ride: its cooldown, white trails, the ride on for its run on
// the ability layer; a push and release while it cools starts nothing more; when the cooldown
// ends the trails are in the ready colour again.
TEST_F(WheelsTest, AReleaseStartsTheRideAndTheTrailsShowTheCooldown) {
    Arm();
    const game::WeaponData& data = game::WheelsWeaponData();
    Ready();
    Flick(me, {1, 0});
    ASSERT_TRUE(ride->enabled());
    EXPECT_EQ(wheels->TimeAbilityActive, data.Cooldown[0]);
    EXPECT_EQ(ride->time, data.ActiveDuration[0]) << "the ride runs from the next tick";
    EXPECT_EQ(wheels->gameObject()->layer(), layers::kAbility[0]) << "no swap back to the weapon layer";
    ExpectTrails(game::wheelCont::kUsed);

    Step(10);
    Flick(me, {-1, 0});
    EXPECT_EQ(wheels->TimeAbilityActive, data.Cooldown[0] - 12) << "not fired again while cooling";

    for (int k = 0; k < data.ActiveDuration[0]; ++k) Step();
    EXPECT_FALSE(ride->enabled());
    EXPECT_TRUE(BalanceOn()) << "the balance is back at the end";
    EXPECT_EQ(wheels->gameObject()->layer(), layers::kAbility[0]);
    ExpectTrails(game::wheelCont::kUsed);
    WaitReady(*wheels);
    ExpectTrails(data.col[0]);
}

// During the ride, a touch of the ground, a wall or a bouncy surface switches the balance off and
// stops both feet lifting; a weapon or a body changes nothing; outside the ride no touch does.
TEST_F(WheelsTest, WhatATouchDoesDuringTheRideAndOutsideIt) {
    struct Case {
        const char* tag;
        bool riding;
        bool knocksOff;
    };
    const Case cases[] = {{"sol", true, true},     {"mur", true, true},     {"rebond", true, true},
                          {"arme", true, false},   {"membre", true, false}, {"sol", false, false},
                          {"rebond", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.riding ? " riding" : " not riding"));
        WeaponsTest::SetUp();
        Arm();
        Ready();
        if (c.riding) Flick(me, {1, 0});
        ASSERT_EQ(ride->enabled(), c.riding);
        for (game::Pied* p : me.pd->pieds) p->haut = true;
        Touch(c.tag);
        EXPECT_EQ(BalanceOn(), !c.knocksOff);
        for (const game::Pied* p : me.pd->pieds) EXPECT_EQ(p->haut, !c.knocksOff) << "the feet lift";
    }
}

// Ride lengths: after a touch, a run of n ticks keeps the balance off until its n-th tick and gives
// it back then; a run of 0 or 1 tick gives it back after one.
TEST_F(WheelsTest, TheBalanceComesBackOnTheRidesLastTick) {
    for (const int duration : {0, 1, 2, 30}) {
        SCOPED_TRACE("duration " + std::to_string(duration));
        WeaponsTest::SetUp();
        Arm();
        Ready();
        game::WeaponData data{{duration}, {1000}, {eng::Color::White()}};
        wheels->weapData = &data;
        Flick(me, {1, 0});
        const int ticks = std::max(duration, 1);
        ASSERT_TRUE(ride->enabled());
        Touch("sol");
        for (int k = 1; k < ticks; ++k) {
            Step();
            ASSERT_FALSE(BalanceOn()) << "tick " << k;
        }
        Step();
        EXPECT_FALSE(ride->enabled());
        EXPECT_TRUE(BalanceOn());
    }
}

}  // namespace
