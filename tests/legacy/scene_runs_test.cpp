// Each script in its practice scene. A scripted run: the human flicks once after the first 100
// ticks and the power does what it is for (the target hurt, an object switched on at its tick,
// the body carried, balance off and back, a layer moved and restored). A bot run: a level-3 bot
// carrier against a level-3 sword bot for 60 s; the power fires, nothing turns to NaN and no
// error is logged (nobody wins: practice refills the fallen).
#include <functional>

#include "fighter/char_hp.h"
#include "fighter/congelation.h"
#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "legacy/arbalet.h"
#include "legacy/arc.h"
#include "legacy/arm_cannon.h"
#include "legacy/baguette.h"
#include "legacy/baton.h"
#include "legacy/blade.h"
#include "legacy/bomb_launcher.h"
#include "legacy/boomerang.h"
#include "legacy/boot.h"
#include "legacy/bouclier.h"
#include "legacy/cards.h"
#include "legacy/double_axe.h"
#include "legacy/faux.h"
#include "legacy/firearms.h"
#include "legacy/gauntlet.h"
#include "legacy/grappin.h"
#include "legacy/guitarre.h"
#include "legacy/hache.h"
#include "legacy/hammer.h"
#include "legacy/ice_cream.h"
#include "legacy/infinity_gauntlet.h"
#include "legacy/katana.h"
#include "legacy/knife.h"
#include "legacy/lamp.h"
#include "legacy/lance.h"
#include "legacy/lancier.h"
#include "legacy/lightsab.h"
#include "legacy/lollipop.h"
#include "legacy/pinceau.h"
#include "legacy/pioche.h"
#include "legacy/portal_gun.h"
#include "legacy/sci.h"
#include "legacy/shuriken.h"
#include "legacy/sword.h"
#include "legacy/yoyo.h"
#include "legacy_bench.h"
#include "script_rows.h"
#include "state/layers.h"

namespace legacy_test {
namespace {

using namespace game::legacy;

// ---------------- Scripted runs ----------------

class ScriptedRun : public LegacyBench {
  protected:
    // Flicks toward the target once the script may fire, then runs `ticks` more.
    void FlickAtTarget(int ticks, eng::Vec2 d = {1, 0}) {
        // The delay has to pass first, since a flick inside it would not fire. The default
        // direction points right, where the target stands.
        PastFirstAttackDelay();
        Flick(d);
        Step(ticks);
    }
    // Health is a fraction with 1 as full, so this is the share lost since the scene opened and
    // not since the flick. A refill of the target would bring it back down.
    float Lost() const { return 1 - target.hp->Hp; }
};

TEST_F(ScriptedRun, SwordGasHitCarriesTheBladeIntoTheTarget) {
    Open("legacy-sword");
    const float bladeBefore = Script<Sword>().rbSword->position().x;
    FlickAtTarget(30);
    EXPECT_GT(Script<Sword>().rbSword->position().x - bladeBefore, 2);
    EXPECT_GT(Lost(), 0.05f);
}

// Stops on the blast tick itself to see the collider on, and only then lets the blast do its work
// for 30 ticks.
TEST_F(ScriptedRun, YoyoThrowSetsItsBlastOffAtTheTarget) {
    Open("legacy-yoyo");
    auto& yoyo = Script<Yoyo>();
    PastFirstAttackDelay();
    Flick({1, 0});
    while (yoyo.Cooldown > Yoyo::kBlastAt) Step();
    EXPECT_TRUE(yoyo.ExplosionYoyoCollider->activeSelf());
    Step(30);
    EXPECT_GT(Lost(), 0.05f);
}

TEST_F(ScriptedRun, KatanaDragonFliesIntoTheTarget) {
    Open("legacy-katana");
    FlickAtTarget(60);
    EXPECT_GT(Lost(), 0.05f);
}

TEST_F(ScriptedRun, LanceThrustReachesTheTarget) {
    Open("legacy-lance");
    FlickAtTarget(70);
    EXPECT_GT(Lost(), 0.05f);
}

TEST_F(ScriptedRun, DoubleAxeThrowHitsTheTargetAndComesBack) {
    Open("legacy-double-axe");
    auto& axe = Script<DoubleAxe>();
    PastFirstAttackDelay();
    // Chosen by hand, so the flick fires the throw whatever power the script would have held at
    // this point.
    axe.PowerChoice = DoubleAxe::kThrow;
    Flick({1, 0.2f});
    int away = 0;
    // The limit of 400 ticks ends the loop if the axe never returns, and the check on Throw below
    // then fails.
    while (axe.Throw && away < 400) {
        Step();
        ++away;
    }
    EXPECT_FALSE(axe.Throw);
    EXPECT_GT(Lost(), 0.05f);
}

TEST_F(ScriptedRun, AxeLeapsTheFighterAndSmashesItDownOnItsPowerLayer) {
    Open("legacy-axe");
    auto& axe = Script<Hache>();
    // The standing height, taken before the delay; the leap is measured from here.
    const float ground = Position(carrier, bp::kChest).y;
    float top = ground;
    PastFirstAttackDelay();
    Flick({0.4f, 1});
    // Follows the highest point of the chest while the power runs and checks the layer on each
    // tick, so a layer put back too early is caught.
    while (axe.Cooldown > Hache::kSmashAbove) {
        Step();
        top = std::max(top, Position(carrier, bp::kChest).y);
        EXPECT_EQ(axe.gameObject()->layer(), game::layers::kAbility[0]);
    }
    EXPECT_GT(top - ground, 8) << "the leap";
    // Measured from the top and not from the ground: the fighter must have come down at least 4
    // units by the time the smash ends.
    EXPECT_LT(Position(carrier, bp::kChest).y, top - 4) << "the smash";
    while (axe.Cooldown >= Hache::kLayerBackAt) Step();
    // The loop above leaves when the counter has gone one below kLayerBackAt, so the tick that
    // restores the layer has already run.
    EXPECT_EQ(axe.gameObject()->layer(), game::layers::kWeapon[0]);
}

TEST_F(ScriptedRun, HammerJetCarriesTheFighterIntoTheTarget) {
    Open("legacy-hammer");
    const float startX = Position(carrier, bp::kChest).x;
    FlickAtTarget(40);
    EXPECT_GT(Position(carrier, bp::kChest).x - startX, 3) << "carried along the flick";
    EXPECT_GT(Lost(), 0.05f);
}

TEST_F(ScriptedRun, PickaxeTntGoesOffWhereItLandsAtTheEndOfItsFuse) {
    Open("legacy-pickaxe");
    auto& pick = Script<Pioche>();
    PastFirstAttackDelay();
    pick.StatePower = Pioche::kTnt;
    Flick({0.7f, 0.7f});
    ASSERT_TRUE(pick.Tnt->activeSelf()) << "switched on at the firing tick";
    eng::GameObject* blast = world->Find("TntBlast");
    // Stops the test here, as the pointer is used further down.
    ASSERT_NE(blast, nullptr);
    eng::Vec2 last;
    while (pick.Tnt->activeSelf()) {
        // Read before each Step, so after the loop it holds the place of the TNT one tick before
        // it switched off. The 1.5 units allowed below cover what it may still have moved.
        last = pick.Tnt->transform().position();
        Step();
    }
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_LT((eng::Vec2(blast->transform().position()) - last).Length(), 1.5f);
}

TEST_F(ScriptedRun, LaserSwordLightningStrikesTheTargetFromTheOtherArm) {
    Open("legacy-laser-sword");
    auto& saber = Script<lightsab>();
    PastFirstAttackDelay();
    saber.power = lightsab::kLightning;
    Flick({1, 0});
    // Steps by the difference of the two counter values, which brings the countdown from its start
    // to the casting tick.
    Step(lightsab::kCooldown - lightsab::kCastAt);
    EXPECT_TRUE(saber.forceEclairPower->activeSelf());
    Step(20);
    EXPECT_GT(Lost(), 0.03f);
}

TEST_F(ScriptedRun, KnifeDashCarriesTheWholeFighterAlongTheFlick) {
    Open("legacy-knife");
    PastFirstAttackDelay();
    // Taken after the delay, so only movement from the flick onward counts toward the 3 units.
    const float startX = Position(carrier, bp::kPelvis).x;
    Flick({1, 0.2f});
    Step(15);
    EXPECT_GT(Position(carrier, bp::kPelvis).x - startX, 3);
}

TEST_F(ScriptedRun, ScytheShockCircleAndItsSpiritsHurtTheTarget) {
    Open("legacy-scythe");
    auto& faux = Script<Faux>();
    // Two spirits gathered first.
    Step(7 * 50 + 5);
    // PastFirstAttackDelay is not needed here: the 355 ticks just stepped, 7.1 s at 50 ticks a
    // second, are far more than the first 100.
    Flick({1, 0});
    EXPECT_TRUE(faux.ObjectEnvoi->activeSelf()) << "switched on at the firing tick";
    Step(120);
    EXPECT_GT(Lost(), 0.03f);
}

TEST_F(ScriptedRun, SawAimedDownSwitchesTheBalanceOffUntilTheTeethReturn) {
    Open("legacy-saw");
    auto& saw = Script<SCi>();
    PastFirstAttackDelay();
    // True if either of the two parts is on, so a false result below means that both are off.
    auto balance = [&] { return carrier.pd->corps[0]->enabled() || carrier.pd->corps[1]->enabled(); };
    // Without this the later checks for a lost balance would also pass on a fighter that never had
    // one.
    ASSERT_TRUE(balance());
    Flick({0.2f, -1});
    EXPECT_FALSE(balance());
    while (saw.Cooldown > SCi::kBackAt + 1) Step();
    // Still off one tick before kBackAt; the next Step must bring it back, which fixes the return
    // to a single tick.
    EXPECT_FALSE(balance());
    Step();
    EXPECT_TRUE(balance());
}

TEST_F(ScriptedRun, GlovesFlyIntoTheTargetAndFireTheirJetsAt119) {
    Open("legacy-gloves");
    auto& gloves = Script<Gauntlet>();
    const float targetX = Position(target, bp::kChest).x;
    PastFirstAttackDelay();
    Flick({1, 0});
    // The jets must be dark on every tick above kJetsAt. If the flick had not fired, the loop
    // would be skipped and the jet check after it would fail.
    while (gloves.UltTime > Gauntlet::kJetsAt) {
        EXPECT_FALSE(gloves.PunchJet1->activeSelf());
        Step();
    }
    EXPECT_TRUE(gloves.PunchJet1->activeSelf() && gloves.PunchJet2->activeSelf());
    // The gloves' knock-back bubble throws the target back as they fly into it.
    EXPECT_GT(Position(target, bp::kChest).x - targetX, 3);
}

TEST_F(ScriptedRun, CrystalGauntletRayHitsTheTarget) {
    Open("legacy-crystal-gauntlet");
    auto& crystal = Script<InfinityGauntlet>();
    PastFirstAttackDelay();
    // The power is picked before the flick, because the flick fires whichever one is set at that
    // moment.
    crystal.StatePower = InfinityGauntlet::kRay;
    Flick({1, 0.1f});
    EXPECT_TRUE(crystal.Rayon->activeSelf()) << "switched on at the firing tick";
    Step(20);
    EXPECT_GT(Lost(), 0.05f);
}

TEST_F(ScriptedRun, BootKickBlastsWhereItLandsAndBringsTheLegsBack) {
    Open("legacy-boot");
    auto& boot = Script<Boot>();
    PastFirstAttackDelay();
    Flick({1, 0.3f});
    // Stays at -1 until the blast is seen, then holds the counter at that tick, so the check below
    // needs no separate flag.
    int blastAt = -1;
    for (int i = 0; i < 60 && blastAt < 0; ++i) {
        // Looked at before the Step, so a blast on the firing tick is not missed. One more tick
        // runs after the blast is found, and the legs and GoOn are read after it.
        if (boot.ExplosionYoyo->activeSelf()) blastAt = boot.Cooldown;
        Step();
    }
    EXPECT_GE(blastAt, 0) << "the kick touched something and went off";
    EXPECT_FALSE(boot.GoOn);
    EXPECT_TRUE(carrier.pd->corps[0]->enabled() && carrier.pd->jambes[0]->enabled());
}

TEST_F(ScriptedRun, ShieldChargeDrivesIntoTheTarget) {
    Open("legacy-shield");
    auto& shield = Script<Bouclier>();
    PastFirstAttackDelay();
    shield.Power = Bouclier::kCharge;
    // The charge is judged by how far the target is pushed and not by lost health.
    const float targetX = Position(target, bp::kChest).x;
    Flick({1, 0});
    Step(50);
    EXPECT_GT(Position(target, bp::kChest).x - targetX, 2) << "pushed by the swollen shield";
}

TEST_F(ScriptedRun, StaffGrowsIntoTheTargetAndComesBackToItsLength) {
    Open("legacy-staff");
    auto& staff = Script<baton>();
    PastFirstAttackDelay();
    Flick({1, 0});
    float longest = 0;
    // The staff must both grow and shrink back before the counter reaches 120, so the peak is kept
    // along the way and the scale is read again at the end.
    while (staff.Cooldown > 120) {
        Step();
        longest = std::max(longest, staff.transform().localScale().x);
    }
    EXPECT_GT(longest, baton::kRestScale + 1);
    EXPECT_FLOAT_EQ(staff.transform().localScale().x, baton::kRestScale);
    EXPECT_GT(Lost(), 0.01f);
}

TEST_F(ScriptedRun, SpearBlockFliesIntoTheTarget) {
    Open("legacy-spear");
    auto& spear = Script<Lancier>();
    PastFirstAttackDelay();
    spear.PowerDiff = Lancier::kBlock;
    Flick({1, 0.3f});
    EXPECT_TRUE(spear.Montagne->activeSelf()) << "switched on at the firing tick";
    Step(60);
    EXPECT_GT(Lost(), 0.03f);
}

TEST_F(ScriptedRun, LollipopDashGrabsTheTargetAndPutsTheLayersBack) {
    Open("legacy-lollipop");
    auto& lolly = Script<Lollipop>();
    PastFirstAttackDelay();
    Flick({1, 0.1f});
    bool grabbed = false;
    // Polls tick by tick, as the moment of contact depends on how the two bodies meet; after 60
    // ticks the dash counts as a miss.
    for (int i = 0; i < 60 && !grabbed; ++i) {
        Step();
        grabbed = lolly.grab;
    }
    ASSERT_TRUE(grabbed) << "the dash met the target";
    EXPECT_FLOAT_EQ(carrier.hp->damRedu, Lollipop::kHoldingDamRedu);
    while (lolly.Attack) Step();
    // Both changes made for the grab are undone once Attack ends: damage reduction is back at 1
    // and the chest is on its body layer again.
    EXPECT_FLOAT_EQ(carrier.hp->damRedu, 1);
    EXPECT_EQ(carrier.Part(bp::kChest)->layer(), game::layers::kBody[0]);
}

TEST_F(ScriptedRun, IceCreamBlockFreezesTheTarget) {
    Open("legacy-ice-cream");
    PastFirstAttackDelay();
    Flick({1, 0.15f});
    bool frozen = false;
    // Leaves the loop at the first frozen tick, so a freeze that wears off within the 80 ticks is
    // still seen.
    for (int i = 0; i < 80 && !frozen; ++i) {
        Step();
        frozen = target.root->GetComponent<game::congelation>()->enabled();
    }
    EXPECT_TRUE(frozen);
}

TEST_F(ScriptedRun, WhipCracksIntoTheTargetAndItsFlickFiresNothing) {
    Open("legacy-whip");
    const float targetX = Position(target, bp::kChest).x;
    PastFirstAttackDelay();
    // The stick is held for 25 ticks to swing the whip before the flick, since this weapon has no
    // power of its own to fire.
    Stick({1, 0.1f});
    Step(25);
    Flick({1, 0.1f});
    EXPECT_FALSE(Any().PowerhitReady || Any().directionChosen);
    Step(20);
    // Adds health lost and distance moved, so either one alone can pass: a target pushed 0.1 units
    // without a scratch is enough.
    EXPECT_GT(Lost() + (Position(target, bp::kChest).x - targetX), 0.05f) << "hurt or thrown back";
}

TEST_F(ScriptedRun, GrappleHooksTheRightWallAndHaulsTheFighterToIt) {
    Open("legacy-grapple");
    auto& hook = Script<grappin>();
    const float startX = Position(carrier, bp::kChest).x;
    // Over the target's head, to the wall.
    FlickAtTarget(0, {1, 0.45f});
    bool anchored = false;
    // The hook has its full flight time to touch something; without contact by then the ASSERT
    // below ends the test.
    for (int i = 0; i < grappin::kFlightTicks && !anchored; ++i) {
        Step();
        anchored = hook.Contact;
    }
    ASSERT_TRUE(anchored);
    // Stops early once isGrab is true again. Running out of the 80 ticks is no failure in itself,
    // as the distance hauled decides.
    for (int i = 0; i < 80 && !hook.isGrab; ++i) Step();
    EXPECT_GT(Position(carrier, bp::kChest).x - startX, 3) << "hauled along the rope";
}

TEST_F(ScriptedRun, BoomerangHitsTheTargetAndIsCaughtOnItsWayBack) {
    Open("legacy-boomerang");
    auto& boom = Script<Boomerang>();
    FlickAtTarget(0, {1, 0.1f});
    // Proves that the throw took place; otherwise the loop below would end at once and the catch
    // would pass for nothing.
    ASSERT_FALSE(boom.InHand());
    int out = 0;
    // The limit of 250 ticks turns a boomerang that never comes back into a failed catch.
    while (!boom.InHand() && out < 250) {
        Step();
        ++out;
    }
    EXPECT_TRUE(boom.InHand()) << "caught";
    EXPECT_GT(Lost(), 0.03f);
}

TEST_F(ScriptedRun, BladesThrowBlade1IntoTheTargetAndTheLineJoinsThemOnceCharged) {
    Open("legacy-blades");
    auto& blades = Script<blade>();
    FlickAtTarget(30, {1, 0.1f});
    EXPECT_GT(Lost(), 0.03f);
    bool joined = false;
    // Runs for up to two full charges, because the first may already be partly used or lost to the
    // opening throw.
    for (int i = 0; i < 2 * blades.DelayUlt && !joined; ++i) {
        // Waiting at the end of its charge with both blades back: one is thrown.
        if (blades.InHand(1) && blades.InHand(2) && blades.tempo == static_cast<float>(blades.DelayUlt - 1))
            Flick({1, 0.6f});
        // The Step comes after the possible flick, so elec is read when the script has had another
        // tick with one blade away.
        Step();
        joined = blades.elec->activeSelf();
    }
    EXPECT_TRUE(joined);
}

TEST_F(ScriptedRun, BowMultishotRainsArrowsOnTheTarget) {
    Open("legacy-bow");
    // Pulled back away from the target: the arrows fly toward it.
    FlickAtTarget(Arc::kCooldown - Arc::kBackAt, {-1, 0.1f});
    // The wait passed to FlickAtTarget is the counter's run from kCooldown down to kBackAt.
    EXPECT_GT(Lost(), 0.05f);
}

TEST_F(ScriptedRun, CrossbowHeavyBoltHitsTheTarget) {
    Open("legacy-crossbow");
    auto& bow = Script<arbalet>();
    PastFirstAttackDelay();
    bow.power = arbalet::kPiercing;
    // The flick points left, away from the target, because the bolt flies against the pulled
    // stick.
    Flick({-1, 0.05f});
    EXPECT_TRUE(bow.BulletUlt2->gameObject()->activeSelf()) << "switched on at the firing tick";
    Step(30);
    EXPECT_GT(Lost(), 0.05f);
}

TEST_F(ScriptedRun, HarpAndWandArrowsFlyIntoTheTarget) {
    // Both weapons run on the same Baguette script, so one test covers the two scenes.
    for (const char* scene : {"legacy-harp", "legacy-wand"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        // Fetched again after each Open, since the script belongs to the scene just loaded.
        auto& caster = Script<Baguette>();
        PastFirstAttackDelay();
        caster.StatePower = Baguette::kArrow;
        Flick({1, 0.15f});
        EXPECT_TRUE(caster.arrow[0]->activeSelf()) << "switched on at the firing tick";
        Step(25);
        EXPECT_GT(Lost(), 0.03f);
    }
}

TEST_F(ScriptedRun, GuitarUpBlowCarriesItsFighterUp) {
    Open("legacy-guitar");
    auto& guitar = Script<Guitarre>();
    PastFirstAttackDelay();
    guitar.StatePower = Guitarre::kUpBlow;
    const float before = Position(carrier, bp::kChest).y;
    // The highest point is kept because the fighter may be on its way down again when the 80 ticks
    // are over.
    float top = before;
    Flick({1, 0});
    for (int i = 0; i < 80; ++i) {
        Step();
        top = std::max(top, Position(carrier, bp::kChest).y);
    }
    EXPECT_GT(top - before, 2);
}

TEST_F(ScriptedRun, LampFireballFliesIntoTheTarget) {
    Open("legacy-lamp");
    auto& lamp = Script<Lamp>();
    PastFirstAttackDelay();
    lamp.StatePower = PowerTrio::kFire;
    Flick({1, 0.15f});
    EXPECT_TRUE(lamp.red->gameObject()->activeSelf()) << "switched on at the firing tick";
    Step(30);
    EXPECT_GT(Lost(), 0.05f);
}

TEST_F(ScriptedRun, IronHandLaserHitsTheTarget) {
    Open("legacy-iron-hand");
    auto& hand = Script<IronHand>();
    PastFirstAttackDelay();
    hand.StatePower = PowerTrio::kLaser;
    Flick({1, 0.1f});
    EXPECT_TRUE(hand.Laser->gameObject()->activeSelf()) << "switched on at the firing tick";
    Step(20);
    EXPECT_GT(Lost(), 0.05f);
}

TEST_F(ScriptedRun, ACardThrownAtTheTargetHurtsIt) {
    Open("legacy-cards");
    FlickAtTarget(25, {1, 0.1f});
    // A card that has already hit may be switched off by now, so lost health is accepted as proof
    // of the throw as well.
    EXPECT_TRUE(Script<Cards>().Cardstr[0]->activeSelf() || Lost() > 0) << "thrown";
    EXPECT_GT(Lost(), 0.03f);
}

TEST_F(ScriptedRun, PaintBrushInkHitsTheTarget) {
    Open("legacy-paint-brush");
    FlickAtTarget(25, {1, 0.15f});
    EXPECT_GT(Lost(), 0.03f);
}

TEST_F(ScriptedRun, PortalGunBulletFliesIntoTheTargetAgainstTheFlick) {
    Open("legacy-portal-gun");
    // The bullet leaves opposite to the flick, so left and slightly down sends it right and
    // slightly up.
    FlickAtTarget(25, {-1, -0.1f});
    EXPECT_TRUE(Script<PortalGun>().SuperBullet2->gameObject()->activeSelf() || Lost() > 0);
    EXPECT_GT(Lost(), 0.03f);
}

TEST_F(ScriptedRun, BazookaBigShotHitsTheTarget) {
    Open("legacy-bazooka");
    FlickAtTarget(25, {1, 0.1f});
    EXPECT_GT(Lost(), 0.05f);
}

TEST_F(ScriptedRun, GunFanHitsTheTargetAgainstTheFlick) {
    Open("legacy-gun");
    FlickAtTarget(25, {-1, -0.05f});
    EXPECT_GT(Lost(), 0.05f);
}

TEST_F(ScriptedRun, SniperHeavyShotHitsTheTargetAgainstThePulledStick) {
    Open("legacy-sniper");
    FlickAtTarget(20, {-1, -0.05f});
    EXPECT_GT(Lost(), 0.1f);
}

TEST_F(ScriptedRun, ArmCannonRedLaserHitsTheTargetAfterItsCharge) {
    Open("legacy-arm-cannon");
    auto& cannon = Script<ArmCannon>();
    PastFirstAttackDelay();
    cannon.Ability = ArmCannon::kRedLaser;
    // Unlike the powers that show on the firing tick, the laser appears only when the counter has
    // run down to kLaserAt, so the test steps there before it looks.
    Flick({-1, 0.05f});
    while (cannon.Cooldown > ArmCannon::kLaserAt) Step();
    EXPECT_TRUE(cannon.SuperBullet1->activeSelf()) << "switched on at 151";
    Step(25);
    EXPECT_GT(Lost(), 0.1f);
}

TEST_F(ScriptedRun, BombThrownAtTheTargetBlowsUpOnIt) {
    Open("legacy-bomb");
    FlickAtTarget(60, {1, 0.1f});
    EXPECT_GT(Lost(), 0.05f);
}

TEST_F(ScriptedRun, PotionGiantDrinkMakesTheFighterAGiantForFiveSeconds) {
    Open("legacy-potion");
    auto& potion = Script<Potion>();
    PastFirstAttackDelay();
    // Set before the flick so that it drinks this potion and not another.
    potion.ability = Potion::kGiant;
    const float before = carrier.Part(bp::kChest)->transform().localScale().x;
    Flick({1, 0});
    EXPECT_TRUE(potion.BIG);
    EXPECT_GT(carrier.Part(bp::kChest)->transform().localScale().x, before * 1.2f);
    // At 50 ticks a second, 260 ticks are 5.2 s, a little more than the five seconds the drink
    // lasts.
    Step(260);
    EXPECT_FALSE(potion.BIG);
    EXPECT_NEAR(carrier.Part(bp::kChest)->transform().localScale().x, before, 0.01f) << "back to size";
}

TEST_F(ScriptedRun, ShurikenStarHitsTheTargetAndThrowsItBack) {
    Open("legacy-shuriken");
    const float targetX = Position(target, bp::kChest).x;
    FlickAtTarget(20, {1, 0.15f});
    EXPECT_EQ(Script<Shuriken>().NumberShuriken, 1);
    // Ten units of throw weigh as much as a full health bar. With no health lost, a push of 1.2
    // units adds 0.12 and passes; 0.8 units give 0.08 and do not.
    EXPECT_GT(Lost() + (Position(target, bp::kChest).x - targetX) / 10, 0.1f) << "hurt or thrown";
}

// ---------------- Bot runs ----------------

class BotRun : public LegacyBench, public ::testing::WithParamInterface<ScriptRow> {};

// Runs once for each row of kScriptRows, for 3000 ticks at 50 a second. Both fighters are bots, so
// the test gives no input of its own.
TEST_P(BotRun, ALevel3BotFiresItsPowerAgainstASwordBotFor60Seconds) {
    Open(GetParam().script, kBotLevel3, kBotLevel3);
    int fired = 0;
    bool was = false;
    for (int tick = 0; tick < 60 * 50; ++tick) {
        Step();
        // A row without a fired function gives false throughout, and the short circuit keeps the
        // null pointer from being called.
        const bool now = GetParam().fired && GetParam().fired(Any());
        // Counts only the change from false to true. The sign stays true for as long as a cooldown
        // runs, so a firing of 200 ticks adds one and not 200.
        if (now && !was) ++fired;
        was = now;
        // The bodies are looked through once a second, 60 times in the run, while the firing count
        // above needs every tick.
        if (tick % 50 != 0) continue;
        for (auto* rb : world->FindObjectsOfType<eng::Rigidbody2D>()) {
            // An ASSERT, so the first bad body ends the run and its name and tick are reported
            // once.
            ASSERT_TRUE(Finite(rb->position()) && Finite(rb->velocity()))
                << rb->name() << " at tick " << tick;
        }
    }
    // A weapon without a power still has to get through the other checks, but is not asked to
    // fire.
    if (GetParam().fired) {
        EXPECT_GE(fired, 1);
    }
    EXPECT_EQ(ErrorLines(), 0);

    // Adds the number of firings to the test report; it has no effect on the result.
    RecordProperty("powers", fired);
}

// A new row in the table gets its bot run without a change here; its name comes from RowName.
INSTANTIATE_TEST_SUITE_P(EveryScript, BotRun, ::testing::ValuesIn(kScriptRows),
                         [](const auto& info) { return RowName(info.param); });

}  // namespace
}  // namespace legacy_test
