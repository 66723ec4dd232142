// The hammer tick by tick: a fighter floating far from everything, its own movement switched off,
// so that the change of its momentum is exactly what the hammer gave it. Contacts are handed to
// the controller with stand-in objects to show who a spin drags.
#include "weapons/melee/hammer/hammer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fighter/char_hp.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/timers.h"
#include "weapons/melee/hammer/hammer_template.h"

namespace {

namespace layers = game::layers;
constexpr float kStep = 0.02f;
constexpr float kFullGauge = 1.13649f;

class HammerTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override { Make(0); }
    // The hammer bound with a slot part: 0 and 1 the hands, 2 the first foot.
    void Make(int part) {
        WeaponsTest::SetUp();
        Weightless();
        me = Spawn({0, 200}, 0, 1);
        eng::Rigidbody2D* limbs[] = {me.pd->mainsR[0], me.pd->mainsR[1], me.pd->PiedsR[0]};
        auto* obj = world->Instantiate(game::kHammerTemplate, me.root);
        hammer = obj->GetComponent<game::HammerCont>();
        hammer->InitWeapon(limbs[part], 0, me.pd, 1, part);
        spin = hammer->RotationAttack;
        Step(game::WeaponController::kStartTicks);
        // Its movement along the aim and its own gravity would hide what the hammer does.
        me.pd->SetEnabled(false);
    }
    eng::Vec2 HandleToHead() const {
        return eng::Vec2(hammer->transform().position()) - hammer->rbManche->position();
    }
    // Fires along aim (the ability aim), the stick back at the centre.
    void Fire(eng::Vec2 aim) {
        me.pd->dirPower = aim;
        me.pd->direction = {};
        hammer->activePower(0, 1);
    }
    eng::Vec2 Tick() {
        const eng::Vec2 before = me.Momentum();
        Step();
        return me.Momentum() - before;
    }

    weapons_test::Fighter me;
    game::HammerCont* hammer = nullptr;
    game::HammerRotation* spin = nullptr;
};

TEST_F(HammerTest, BindingPutsTheGripOnTheHandAndTheHandleOnTheFighter) {
    SetUp();
    EXPECT_EQ(hammer->hj->connectedBody(), me.pd->mainsR[0]);
    EXPECT_EQ(hammer->rbManche->transform().parent(), &me.root->transform());
    EXPECT_EQ(hammer->rbManche->gameObject()->layer(), layers::kWeapon[1]);
    EXPECT_EQ(hammer->gameObject()->layer(), layers::kWeapon[1]);
    for (auto* part : {hammer->colWeap, hammer->colManche}) {
        EXPECT_EQ(part->teamEffect, 1);
        EXPECT_EQ(part->PlayerBout2.get(), me.pd);
    }
    EXPECT_FLOAT_EQ(hammer->colWeap->impact->forceMagnitude, game::HammerCont::kImpactForce);
    const eng::Vec2 grip = hammer->rbManche->transform().TransformPoint(hammer->hj->anchor());
    EXPECT_LT(eng::Vec2::Distance(grip, me.pd->mainsR[0]->position()), 0.15f);
}

// The swing force along the aim grows by 20 per degree between the head and the aim.
TEST_F(HammerTest, TheSwingForceGrowsWithTheAngleFromTheHeadToTheAim) {
    struct Case {
        float turn;  // from the handle-to-head direction to the aim, degrees
        float angle;
    };
    for (const Case c : {Case{0, 0}, Case{90, 90}, Case{-90, 90}, Case{180, 180}}) {
        SCOPED_TRACE("turn " + std::to_string(c.turn));
        SetUp();
        const eng::Vec2 aim = HandleToHead().Normalized().Rotated(c.turn);
        me.pd->direction = aim;
        const eng::Vec2 dp = Tick();
        EXPECT_NEAR(hammer->compense, c.angle, 0.5f);
        const eng::Vec2 expected = aim * ((c.angle * 20 + hammer->maniement) * kStep * kStep);
        EXPECT_NEAR(dp.x, expected.x, 0.02f);
        EXPECT_NEAR(dp.y, expected.y, 0.02f);
    }
    EXPECT_EQ(game::HammerCont::SwingAngle({1, 0}, {}), 0) << "no aim, no angle";
    EXPECT_EQ(game::HammerCont::SwingAngle({}, {1, 0}), 0);
}

// At the release the fighter is launched along the ability aim when on the ground; in the air it
// is stopped first when falling, and not launched at all when rising.
TEST_F(HammerTest, TheLaunchByGroundAndFall) {
    struct Case {
        const char* what;
        float ground;
        float vy;
        eng::Vec2 impulse;
    };
    const eng::Vec2 aim = eng::Vec2{1, 1}.Normalized();
    const Case cases[] = {
        {"on the ground", 1, -3, aim * 100},
        {"falling", 0, -3, eng::Vec2{0, 15} + aim * 100},
        {"rising", 0, 3, {}},
        {"neither", 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        me.pd->DirectionHaut = c.ground;
        me.pd->AvanceCorps->SetVelocity({0, c.vy});
        const eng::Vec2 before = me.Momentum();
        Fire(aim);
        const eng::Vec2 dp = me.Momentum() - before;
        EXPECT_NEAR(dp.x, c.impulse.x, 1e-3f);
        EXPECT_NEAR(dp.y, c.impulse.y, 1e-3f);
    }
}

// The head goes round towards the ability aim's side: clockwise for an aim to the right, the
// other way for an aim to the left, not at all for a straight aim; on a foot as in a hand.
TEST_F(HammerTest, TheSpinTurnsTheHeadByTheAimsSide) {
    struct Case {
        int part;
        eng::Vec2 aim;
        float minTurn, maxTurn;  // degrees of the head about the grip over the spin
    };
    const Case cases[] = {
        {0, {1, 0}, -1000, -180}, {0, {-1, 0}, 180, 1000}, {0, {0, 1}, -30, 30}, {2, {1, 0}, -1000, -180}};
    for (const Case& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.part) + " aim x " + std::to_string(c.aim.x));
        Make(c.part);
        // Neither on the ground nor falling: no launch.
        me.pd->AvanceCorps->SetVelocity({});
        Fire(c.aim);
        float turned = 0;
        float last = game::kit::AngleOf(HandleToHead());
        while (spin->enabled()) {
            Step();
            const float now = game::kit::AngleOf(HandleToHead());
            turned += eng::math::DeltaAngle(last, now);
            last = now;
        }
        EXPECT_GT(turned, c.minTurn);
        EXPECT_LT(turned, c.maxTurn);
    }
}

// During the spin the fighter cannot turn; afterwards its two bodies have no constraints at all,
// whatever they had before. The arm of the hand holding the hammer is kept in line with the hand;
// for any other slot part no arm is turned.
TEST_F(HammerTest, TheSpinLocksTheArmOfItsHandAndLeavesNoConstraints) {
    struct Case {
        int part, partEquipped, hand;
        bool locked;
    };
    for (const Case c :
         {Case{0, 0, 0, true}, Case{1, 1, 1, true}, Case{0, 2, 0, false}, Case{0, 3, 0, false}}) {
        SCOPED_TRACE("part " + std::to_string(c.partEquipped));
        Make(c.part);
        hammer->PartEquipped = c.partEquipped;
        me.pd->rb2->SetConstraints(eng::FreezePositionX);
        me.pd->AvanceCorps->SetConstraints(eng::FreezePositionY);
        me.pd->AvanceCorps->SetVelocity({});
        Fire({c.hand == 0 ? 1.0f : -1.0f, 0});
        EXPECT_EQ(me.pd->rb2->constraints(), eng::FreezeRotation);
        EXPECT_EQ(me.pd->AvanceCorps->constraints(), eng::FreezeRotation);
        const auto i = static_cast<std::size_t>(c.hand);
        float widest = 0;
        while (spin->enabled()) {
            Step();
            widest = std::max(widest, std::fabs(eng::math::DeltaAngle(me.pd->BrasR[i]->rotation(),
                                                                      me.pd->mainsR[i]->rotation())));
        }
        if (c.locked) {
            EXPECT_LT(widest, 30.0f);
        } else {
            EXPECT_GT(widest, 40.0f);
        }
        EXPECT_EQ(me.pd->rb2->constraints(), eng::FreezeNone);
        EXPECT_EQ(me.pd->AvanceCorps->constraints(), eng::FreezeNone);
    }
}

TEST_F(HammerTest, TheGaugeKeepsItsLookUntilTheFirstSpinThenFillsWithTheCooldown) {
    eng::Transform& gauge = hammer->sp->transform();
    const eng::Color authored = hammer->sp->color;
    EXPECT_NEAR(gauge.localScale().y, kFullGauge, 1e-5f);
    Fire({1, 0});
    EXPECT_EQ(hammer->sp->color, eng::Color(0.2f, 0.2f, 0.2f, 1));
    const int cooldown = game::HammerWeaponData().Cooldown[0];
    for (int k = 1; k <= cooldown; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        Step();
        const float f = static_cast<float>(k) / static_cast<float>(cooldown);
        EXPECT_NEAR(gauge.localScale().y, f * kFullGauge, 1e-4f);
        EXPECT_NEAR(gauge.localPosition().y, 1.0231f * (1 - f), 1e-4f);
        EXPECT_FLOAT_EQ(gauge.localPosition().z, -4.165527f);
    }
    EXPECT_EQ(hammer->sp->color, game::HammerWeaponData().col[0]);
    EXPECT_EQ(authored, game::HammerWeaponData().col[0]) << "the template shows it ready";
}

TEST(HammerDrag, TargetsByContactKindWithZeroVectorsCountedAsZero) {
    struct Case {
        const char* what;
        eng::Vec2 fromOwner, handleToHead, headVelocity;
        bool body;
        eng::Vec2 target;  // from the torso
    };
    const Case cases[] = {
        {"body", {3, 0}, {0, 2}, {0, -5}, true, eng::Vec2{1, 2 - 1} * 0.9f},
        {"weapon", {3, 0}, {0, 2}, {0, -5}, false, eng::Vec2{0.5f, 1 - 4.5f}},
        {"body, still and on the owner", {}, {0, 2}, {}, true, eng::Vec2{0, 1.8f}},
        {"weapon, still and on the owner", {}, {0, 2}, {}, false, eng::Vec2{0, 1}},
    };
    const eng::Vec2 torso{10, 4};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::Vec2 at =
            game::HammerCont::DragTarget(torso, c.fromOwner, c.handleToHead, c.headVelocity, c.body);
        EXPECT_NEAR(at.x, torso.x + c.target.x, 1e-5f);
        EXPECT_NEAR(at.y, torso.y + c.target.y, 1e-5f);
    }
}

// Who a contact during the spin drags on the controller's next tick: a fighter's body part, or
// a fighter through its weapon unless that weapon is in flight (portals may move it); nobody
// outside a spin, and nobody for a part of no fighter.
TEST_F(HammerTest, WhoAContactDrags) {
    struct Case {
        const char* what;
        const char* tag;
        int layer;
        bool ofAFighter, flying, flyingOn, spinning;
        bool drags, body;
    };
    const Case cases[] = {
        {"a limb", "membre", layers::kBody[0], true, false, false, true, true, true},
        {"a weapon", "arme", layers::kWeapon[0], true, false, false, true, true, false},
        {"a weapon in flight", "arme", layers::kAbility[0], true, true, true, true, false, false},
        {"a weapon that flew", "arme", layers::kWeapon[0], true, true, false, true, true, false},
        {"a body part of no fighter", "tete", layers::kBody[2], false, false, false, true, false, false},
        {"a limb, no spin", "membre", layers::kBody[0], true, false, false, false, false, false},
        {"the ground", "sol", layers::kMap, false, false, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const weapons_test::Fighter foe = Spawn({10, 200}, 1, 0);
        auto* thing = world->CreateObject("Thing", c.ofAFighter ? foe.root : nullptr);
        thing->SetTag(c.tag);
        thing->SetLayer(c.layer);
        if (c.flying) thing->AddComponent<game::teleportable>()->SetEnabled(c.flyingOn);
        if (c.spinning) Fire({1, 0});
        eng::Collision2D contact;
        contact.gameObject = thing;
        hammer->OnCollisionEnter2D(contact);
        EXPECT_EQ(hammer->frappe, c.drags);
        if (c.drags) {
            EXPECT_EQ(hammer->corpAutre.get(), foe.hp);
            EXPECT_EQ(hammer->type, c.body);
        }
    }
}

// The drag itself: the same floating enemy, struck or not; on the next tick the struck one's
// torso is carried towards the target the controller saw as the tick began.
TEST_F(HammerTest, TheNextTickCarriesTheStruckTorsoTowardsItsTarget) {
    eng::Vec2 moved[2], target;
    for (bool struck : {false, true}) {
        SetUp();
        const weapons_test::Fighter foe = Spawn({3, 201}, 1, 0);
        foe.pd->SetEnabled(false);
        Fire({1, 0});
        Step(3);
        eng::Collision2D contact;
        contact.gameObject = foe.Part(weapons_test::bp::kHead);
        if (struck) hammer->OnCollisionEnter2D(contact);
        const eng::Vec2 p = foe.hp->corps->position();
        target = game::HammerCont::DragTarget(
            p, p - me.pd->AvanceCorps->position(),
            eng::Vec2(hammer->transform().position()) - hammer->rbManche->position(), hammer->veloce, true);
        Step();
        moved[struck] = foe.hp->corps->position() - p;
        if (struck) {
            const eng::Vec2 drag = moved[1] - moved[0];
            // Pulled back through its joints by the rest of its body, it goes part of the way.
            EXPECT_GT(eng::Vec2::Dot(drag, (target - p).Normalized()),
                      0.15f * eng::Vec2::Distance(p, target));
            EXPECT_GT(eng::Vec2::Dot(drag.Normalized(), (target - p).Normalized()), 0.8f) << "towards it";
        }
    }
}

TEST_F(HammerTest, TwoContactsInATickMakeOneDragOfTheLastAndAGoneFighterNone) {
    const weapons_test::Fighter a = Spawn({10, 200}, 1, 0), b = Spawn({-10, 200}, 2, 2);
    Fire({1, 0});
    eng::Collision2D first, second;
    first.gameObject = a.Part(weapons_test::bp::kHead);
    second.gameObject = b.Part(weapons_test::bp::kChest);
    hammer->OnCollisionEnter2D(first);
    hammer->OnCollisionEnter2D(second);
    EXPECT_EQ(hammer->corpAutre.get(), b.hp);
    const eng::Vec2 aBefore = a.hp->corps->position();
    Step();
    EXPECT_FALSE(hammer->frappe);
    EXPECT_LT(eng::Vec2::Distance(a.hp->corps->position(), aBefore), 0.05f)
        << "only the last one struck moves";

    // Struck, then gone before the next tick: nobody is dragged and nothing breaks.
    hammer->OnCollisionEnter2D(first);
    world->Destroy(a.root);
    world->Frame(0);
    Step();
    EXPECT_FALSE(hammer->frappe);
    Step(5);
}

}  // namespace
