// The two generic abilities: the shot fires the first idle projectile of its pool backwards along
// the ability aim, the throw fires its pool in turn along the aim with three placements.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/kit_fixture.h"
#include "weapons/kit/pooled_abilities.h"

namespace {

using kit_test::kShotMass;

// The abilities keep the address of this list in ListPrefabEffect, so it is static and outlives
// each weapon that points at it. It has one entry, which makes 0 the one valid ability number.
const game::ParticleConteneur& ShotList() {
    static const game::ParticleConteneur list{{std::string(kit_test::kShot)}};
    return list;
}

// Each component is compared on its own; the tolerance absorbs the rounding of turned vectors,
// whose zero component seldom comes out as exactly 0.
void ExpectNear(eng::Vec2 a, eng::Vec2 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

// Weapon builds a weapon with its ability switched off and an unfilled pool, Fire sets the aim and
// uses the ability, and ActiveCount tells how many projectiles are out. The exact position checks
// need bodies that do not fall, hence Weightless in SetUp.
class AbilityTest : public kit_test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        Weightless();
        aimer = Make<game::PlayerDirection>("Aimer");
        // The aimer only holds dirPower here. Switched off, its own per-tick code does not run
        // between Fire writing the aim and the checks.
        aimer->SetEnabled(false);
    }

    // A floating weapon body at `at`, turned by `rotation`, with a muzzle 1 unit along its x.
    template <class A>
    A* Weapon(int pool, eng::Vec2 at = {0, 20}, float rotation = 0, float muzzleRotation = 0) {
        auto* obj = world->CreateObject("Weapon");
        weaponBody = FloatingBody(obj, at);
        obj->transform().SetRotation(rotation);
        obj->SetTag("arme");
        auto* muzzle = world->CreateObject("Muzzle", obj);
        muzzle->transform().SetLocalPosition({1, 0, 0});
        muzzle->transform().SetLocalRotation(muzzleRotation);
        auto* a = obj->AddComponent<A>();
        a->arme = obj;
        a->rb = weaponBody;
        a->SpawnPoint = &muzzle->transform();
        a->ListPrefabEffect = &ShotList();
        // The slots start empty and the first use of the ability fills them, so the size set here
        // is the size of the pool.
        a->bullets.resize(static_cast<std::size_t>(pool));
        a->SpeedBullet = 10;
        // activated switches the ability on and it switches itself off when its duration is over,
        // so a fresh weapon starts switched off.
        a->SetEnabled(false);
        world->Frame(0);
        return a;
    }

    // The aim must be in dirPower before activated runs, because the launch happens inside that
    // call: tests read velocities right after Fire, without a step. The duration is in ticks, and
    // the first 0 is the ability number, an index into the effect list.
    void Fire(game::ABILITY_CLASS* a, eng::Vec2 aim, int duration = 5) {
        aimer->dirPower = aim;
        a->activated(duration, aimer, 0, 0);
    }

    // A slot that is empty, or whose projectile was destroyed, counts as not active, so pools with
    // holes can be passed too.
    static int ActiveCount(const std::vector<eng::Ref<eng::Rigidbody2D>>& pool) {
        int n = 0;
        for (const auto& b : pool)
            if (b && b->gameObject()->activeSelf()) ++n;
        return n;
    }

    game::PlayerDirection* aimer = nullptr;
    // Body of the weapon made last: each call of Weapon overwrites it, so it cannot stand for an
    // earlier weapon.
    eng::Rigidbody2D* weaponBody = nullptr;
};

// The first use builds the whole pool and launches one projectile while the others wait inactive.
// FirstTime is true once the pool has been made, and later uses must find the same objects in the
// same slots.
TEST_F(AbilityTest, ShotPoolIsMadeOnceUnderTheWeaponAndBoundToItsOwner) {
    auto* shot = Weapon<game::InstanteProjectil>(3);
    Fire(shot, {1, 0});
    ASSERT_TRUE(shot->FirstTime);
    for (const auto& slot : shot->bullets) {
        eng::Rigidbody2D* b = slot.get();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->transform().parent(), &shot->arme->transform());
        auto* e = b->GetComponent<game::Effect>();
        EXPECT_EQ(e->rbLink.get(), weaponBody);
        EXPECT_EQ(e->playDir.get(), aimer);
    }
    EXPECT_EQ(ActiveCount(shot->bullets), 1);
    // A copy of the handles, not a reference: the comparison after the second shot could not
    // notice a rebuilt pool otherwise.
    const std::vector<eng::Ref<eng::Rigidbody2D>> first = shot->bullets;
    Fire(shot, {1, 0});
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(shot->bullets[i] == first[i]);
}

// With no idle projectile left, FirstIdle gives null and the launch is skipped, but the recoil is
// applied all the same.
TEST_F(AbilityTest, ShotWithEveryProjectileFlyingFiresNothingButStillRecoils) {
    auto* shot = Weapon<game::InstanteProjectil>(3);
    shot->Recoil = true;
    shot->recoilForce = 50;
    for (int i = 0; i < 3; ++i) {
        Fire(shot, {1, 0});
        Step();
        EXPECT_EQ(ActiveCount(shot->bullets), i + 1);
    }
    EXPECT_EQ(shot->FirstIdle(), nullptr);
    // Read after three recoils. The step after the fourth use must still move the weapon by a
    // single kick, 50 x 0.02 = 1 unit, so earlier kicks do not add up as lasting speed.
    const eng::Vec2 before = weaponBody->position();
    const eng::Vec2 flying = shot->bullets[0]->position();
    Fire(shot, {1, 0});
    Step();
    EXPECT_EQ(ActiveCount(shot->bullets), 3);
    // The first shot was not pulled back to the muzzle.
    EXPECT_GT(std::fabs(shot->bullets[0]->position().x - flying.x), 0.1f);
    ExpectNear(weaponBody->position(), before + eng::Vec2{1, 0} * (50 * 0.02f));
}

// Without dirArme the projectile's angle is the aim's angle plus defaultRot, and it leaves against
// the aim: up (90) plus 0 gives 90 and a velocity along (0, -1). With dirArme the muzzle's angle
// replaces the aim's, 30 + 90 = 120, and the launch direction is the pair of ratios turned by that
// sum. defaultpos is turned by the projectile's angle too: (0.5, 0) at 90 degrees becomes (0, 0.5)
// from the muzzle.
TEST_F(AbilityTest, ShotOrientationAndLaunch) {
    struct Case {
        const char* what;
        bool dirArme;
        float defaultRot;
        eng::Vec2 aim;
        float muzzleRotation;
        eng::Vec2 ratios;
        eng::Vec2 defaultpos;
        float rotation;         // the projectile's, in degrees
        eng::Vec2 velocityDir;  // unit
        eng::Vec2 offsetFromMuzzle;
    };
    const Case cases[] = {
        {"aim along x, a quarter turn", false, 90, {1, 0}, 0, {}, {}, 90, {-1, 0}, {}},
        {"aim up, no turn", false, 0, {0, 1}, 0, {}, {}, 90, {0, -1}, {}},
        {"offset in the projectile's frame", false, 90, {1, 0}, 0, {}, {0.5f, 0}, 90, {-1, 0}, {0, 0.5f}},
        {"by the muzzle", true, 90, {1, 0}, 30, {1, 0}, {}, 120, eng::Vec2{1, 0}.Rotated(120), {}},
        {"by the muzzle, ratios", true, 0, {0, 1}, 0, {0, -1}, {}, 0, {0, -1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* shot = Weapon<game::InstanteProjectil>(1, {0, 20}, 0, c.muzzleRotation);
        shot->DirArme = c.dirArme;
        shot->defaultRot = c.defaultRot;
        shot->xRatioRel = c.ratios.x;
        shot->yRatioRel = c.ratios.y;
        shot->defaultpos = c.defaultpos;
        Fire(shot, c.aim);
        eng::Rigidbody2D* b = shot->bullets[0].get();
        ASSERT_TRUE(b->gameObject()->activeSelf());
        // Compared as a difference of angles, since 120 and 480 degrees are the same turn but far
        // apart as numbers.
        EXPECT_NEAR(eng::math::DeltaAngle(b->transform().rotation(), c.rotation), 0, 1e-3f);
        // SpeedBullet acts as an impulse, so the launch speed is 10 divided by the projectile's
        // mass. It is read before a step has moved the projectile from its starting place.
        ExpectNear(b->velocity(), c.velocityDir * (10 / kShotMass));
        ExpectNear(b->position(), eng::Vec2(shot->SpawnPoint->position()) + c.offsetFromMuzzle);
        // The next case puts its weapon at the same place, so this one has to go first; the frame
        // carries out the removal.
        world->Destroy(shot->gameObject());
        world->Frame(0);
    }
}

// The kick goes with the aim although the shot leaves against it: 100 x 0.02 = 2 units up in one
// step, and no movement with Recoil off.
TEST_F(AbilityTest, RecoilMovesTheWeaponTowardsTheAimOnlyWhenOn) {
    for (bool recoil : {false, true}) {
        SCOPED_TRACE(recoil);
        // The flag counts as 0 or 1, so the second weapon stands 10 units away from the first,
        // which is still in the world.
        auto* shot = Weapon<game::InstanteProjectil>(1, {10.0f * recoil, 20});
        shot->Recoil = recoil;
        shot->recoilForce = 100;
        const eng::Vec2 before = weaponBody->position();
        Fire(shot, {0, 1});
        Step();
        ExpectNear(weaponBody->position(), before + eng::Vec2{0, recoil ? 2.0f : 0.0f});
    }
}

// Checks directions by the sign of a dot product instead of exact values, so one check serves slow
// and fast shots, weak and strong kicks, and straight and slanted aims.
TEST_F(AbilityTest, RecoilAndShotPointOppositeWays) {
    for (float speed : {0.5f, 10.0f, 60.0f}) {
        for (float factor : {1.0f, 30.0f}) {
            for (eng::Vec2 aim : {eng::Vec2{1, 0}, eng::Vec2{-0.6f, 0.8f}, eng::Vec2{0, -1}}) {
                SCOPED_TRACE(::testing::Message() << speed << " " << factor << " " << aim.x << "," << aim.y);
                auto* shot = Weapon<game::InstanteProjectil>(1);
                shot->SpeedBullet = speed;
                shot->Recoil = true;
                shot->recoilForce = factor;
                const eng::Vec2 before = weaponBody->position();
                Fire(shot, aim);
                // The launch velocity exists right after Fire, but the weapon moves during the
                // step, so the kick is measured after it. For aim (1, 0) and factor 1 the kick is
                // (0.02, 0) and the launch points to -x, which makes the product negative.
                const eng::Vec2 launched = shot->bullets[0]->velocity();
                Step();
                const eng::Vec2 kick = weaponBody->position() - before;
                EXPECT_LT(kick.x * launched.x + kick.y * launched.y, 0);
                world->Destroy(shot->gameObject());
                world->Frame(0);
            }
        }
    }
}

TEST_F(AbilityTest, ShotPoolAtTheTopOfTheSceneWhenNotParented) {
    auto* shot = Weapon<game::InstanteProjectil>(2);
    shot->parentWeap = false;
    Fire(shot, {1, 0});
    for (const auto& b : shot->bullets) EXPECT_EQ(b->transform().parent(), nullptr);
}

// A duration of 3 means three ticks: the ability is still on after the second and goes off in the
// third.
TEST_F(AbilityTest, AbilityRunsForItsDurationThenSwitchesOff) {
    auto* shot = Weapon<game::InstanteProjectil>(1);
    Fire(shot, {1, 0}, 3);
    Step(2);
    EXPECT_TRUE(shot->enabled());
    Step();
    EXPECT_FALSE(shot->enabled());
}

// The throw does not look for an idle projectile. numObj is the slot to use now and then moves on
// by one, wrapping at the pool's size: with 2 slots, five throws use 0, 1, 0, 1, 0 and leave it at
// 1.
TEST_F(AbilityTest, ThrowFiresThePoolInTurnAndNamesTheSlot) {
    auto* thr = Weapon<game::InstantReUsed>(2);
    const int expected[] = {0, 1, 0, 1, 0};
    for (int slot : expected) {
        // Cleared for each throw, or the line left by an earlier throw from the same slot would
        // satisfy the check.
        eng::Log::Clear();
        Fire(thr, {0, 1});
        EXPECT_TRUE(eng::Log::Contains("numObj = " + std::to_string(slot)));
        eng::Rigidbody2D* b = thr->bullets[static_cast<std::size_t>(slot)].get();
        // Re-thrown from the muzzle even while still flying, along the aim.
        ExpectNear(b->position(), eng::Vec2(thr->SpawnPoint->position()) + eng::Vec2{-2, 0});
        EXPECT_GT(b->velocity().y, 0);
        Step(3);
    }
    EXPECT_EQ(thr->numObj, 1);
}

// The muzzle sits one unit along the weapon's x, which points up after the quarter turn, so it is
// at (0, 21). From there num 0 gives (-2, 21), num 1 gives (2, 21) and num 2 gives (0, 19). The
// velocity does not depend on the placement.
TEST_F(AbilityTest, ThrowPlacementVariants) {
    // The weapon is turned a quarter, its muzzle a further quarter: muzzle at 180 degrees.
    struct Case {
        int num;
        eng::Vec2 offset;
        float rotation;
    };
    const Case cases[] = {
        {0, {-2, 0}, 0},  // left of the muzzle whatever the weapon's rotation
        {1, {2, 0}, 0},   // along the muzzle's own -x, then half a turn (180 + 180)
        {2, {0, -2}, 0},  // along the ability object's own -x, then upright
        {7, {0, 0}, 0},   // any other value: at the muzzle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        auto* thr = Weapon<game::InstantReUsed>(1, {0, 20}, 90, 90);
        thr->num = c.num;
        Fire(thr, {1, 0});
        eng::Rigidbody2D* b = thr->bullets[0].get();
        ExpectNear(b->position(), eng::Vec2(thr->SpawnPoint->position()) + c.offset);
        EXPECT_NEAR(eng::math::DeltaAngle(b->transform().rotation(), c.rotation), 0, 1e-3f);
        ExpectNear(b->velocity(), eng::Vec2{1, 0} * (10 / kShotMass));
        world->Destroy(thr->gameObject());
        world->Frame(0);
    }
}

// The first three faults fire nothing, while a missing spawn point is reported and the projectile
// still goes out.
TEST_F(AbilityTest, TemplateFaultsFireNothingAndSay) {
    struct Case {
        const char* what;
        int pool;
        bool list;
        int numAbility;
        bool muzzle;
        const char* log;
        // Projectiles launched per use: the shot is used twice and must show double this number,
        // the throw once.
        int fired;
    };
    const Case cases[] = {
        {"empty pool", 0, true, 0, true, "the projectile pool has no slot", 0},
        {"no effect list", 2, false, 0, true, "no effect list", 0},
        {"ability number past the list", 2, true, 3, true, "", 0},
        {"no muzzle", 2, true, 0, false, "no spawn point", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Log::Clear();
        auto* shot = Weapon<game::InstanteProjectil>(c.pool);
        if (!c.list) shot->ListPrefabEffect = nullptr;
        if (!c.muzzle) shot->SpawnPoint = nullptr;
        for (int i = 0; i < 2; ++i) {
            aimer->dirPower = {1, 0};
            // Called directly, because Fire passes ability number 0 and one case needs a number
            // past the list.
            shot->activated(5, aimer, c.numAbility, 0);
        }
        EXPECT_EQ(ActiveCount(shot->bullets), c.fired * 2);
        if (*c.log) {
            // Two uses give one line, so the fault is not repeated at each use. The count is taken
            // before the throw is made, whose own report would add to it.
            EXPECT_EQ(kit_test::LogLinesWith(c.log), 1);
        }
        auto* thr = Weapon<game::InstantReUsed>(c.pool);
        if (!c.list) thr->ListPrefabEffect = nullptr;
        if (!c.muzzle) thr->SpawnPoint = nullptr;
        thr->activated(5, aimer, c.numAbility, 0);
        EXPECT_EQ(ActiveCount(thr->bullets), c.fired);
        world->Destroy(shot->gameObject());
        world->Destroy(thr->gameObject());
        world->Frame(0);
    }
}

// FirstTime stays false when the instances could not be made, and that is what lets the next use
// build the pool again once the template is known.
TEST_F(AbilityTest, PoolThatCouldNotBeMadeIsTriedAgainAtTheNextUse) {
    // A template the world cannot build (as while the scene is torn down) gives no instance.
    static const game::ParticleConteneur later{{"KitShotLater"}};
    auto* shot = Weapon<game::InstanteProjectil>(2);
    shot->ListPrefabEffect = &later;
    Fire(shot, {1, 0});
    EXPECT_FALSE(shot->FirstTime);
    EXPECT_EQ(ActiveCount(shot->bullets), 0);
    world->RegisterTemplate("KitShotLater", kit_test::BuildShot);
    Fire(shot, {1, 0});
    EXPECT_TRUE(shot->FirstTime);
    EXPECT_EQ(ActiveCount(shot->bullets), 1);
}

// An instance without a body leaves its slot empty, yet the pool counts as made and is not
// rebuilt. Hence 4 lines after three uses of each ability: 2 slots x 2 abilities. The throw's
// turns went 0, 1, 0, so numObj stands at 1.
TEST_F(AbilityTest, ProjectilesWithoutABodyAreReportedAndSkipped) {
    static const game::ParticleConteneur bodiless{{"KitNoBody"}};
    world->RegisterTemplate("KitNoBody", [](eng::World& w) {
        auto* o = w.CreateObject("KitNoBody");
        o->AddComponent<game::Effect>();
        return o;
    });
    auto* shot = Weapon<game::InstanteProjectil>(2);
    shot->ListPrefabEffect = &bodiless;
    auto* thr = Weapon<game::InstantReUsed>(2);
    thr->ListPrefabEffect = &bodiless;
    for (int i = 0; i < 3; ++i) {
        Fire(shot, {1, 0});
        Fire(thr, {1, 0});
    }
    EXPECT_TRUE(shot->FirstTime);
    for (const auto& b : shot->bullets) EXPECT_FALSE(b);
    EXPECT_EQ(kit_test::LogLinesWith("projectile 'KitNoBody' has no rigid body"), 4);
    // The throw still takes its turns.
    EXPECT_EQ(thr->numObj, 1);
}

// The shot passes over an empty slot and takes the next idle projectile in the same use, while the
// throw spends a whole turn on it. Its numObj goes from 0 to 1 with the first throw, to 0 on the
// lost slot, and to 1 again with the last throw.
TEST_F(AbilityTest, ADestroyedProjectileLeavesAnEmptySlot) {
    auto* shot = Weapon<game::InstanteProjectil>(2);
    auto* thr = Weapon<game::InstantReUsed>(2);
    Fire(shot, {1, 0});
    Fire(thr, {1, 0});
    world->Destroy(shot->bullets[0]->gameObject());
    world->Destroy(thr->bullets[1]->gameObject());
    world->Frame(0);
    EXPECT_FALSE(shot->bullets[0]);
    Fire(shot, {1, 0});
    EXPECT_TRUE(shot->bullets[1]->gameObject()->activeSelf());
    Fire(thr, {1, 0});  // slot 1: gone, its turn passes
    Fire(thr, {1, 0});
    EXPECT_EQ(thr->numObj, 1);
}

// Without an owner there is no dirPower to read, so PowerHit is zero; the ability still counts
// down its two ticks and switches off.
TEST_F(AbilityTest, NoOwnerGivesAZeroAimAndNoCrash) {
    auto* shot = Weapon<game::InstanteProjectil>(1);
    shot->activated(2, nullptr, 0, 0);
    EXPECT_EQ(shot->PowerHit, eng::Vec2{});
    Step(3);
    EXPECT_FALSE(shot->enabled());
}

}  // namespace
