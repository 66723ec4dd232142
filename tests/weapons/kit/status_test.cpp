// Status contacts against a real fighter: freezing, electric paralysis, the electric blade's
// damage by body part and its repelling of weapons. No team filter: they touch anyone.
#include <gtest/gtest.h>

#include "fighter/congelation.h"
#include "support/kit_fixture.h"
#include "weapons/kit/status_contacts.h"

namespace {

using Part = kit_test::bp::Part;

class StatusTest : public kit_test::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        target = Spawn(game::test_arena::kSpawn, 1, 1);
        world->Frame(0);
    }
    // Null entries are skipped, and a single body free to turn makes it false. With no bodies at
    // all it would be true.
    bool RotationFrozen() const {
        for (auto* rb : target.hp->allRb)
            if (rb && !rb->freezeRotation()) return false;
        return true;
    }
    kit_test::Fighter target;
};

// The trigger handler is called directly with the head's collider, so no physics step or overlap
// is needed. The shot hands its own TimeCongel to the fighter's component, then puts its object
// away.
TEST_F(StatusTest, FreezingShotFreezesTheFighterAndGoes) {
    auto* g = Make<game::GlaciatEffect>("IceShot");
    g->TimeCongel = 40;
    world->Frame(0);
    g->OnTriggerEnter2D(*target.Collider(Part::kHead));
    auto* freeze = target.root->GetComponent<game::congelation>();
    EXPECT_TRUE(freeze->enabled());
    EXPECT_EQ(freeze->TimeCongel, 40);
    EXPECT_FALSE(g->gameObject()->activeSelf());
}

TEST_F(StatusTest, ContactsIgnoreWhatIsNoBodyPartAndSurviveAPartOfNoFighter) {
    auto* g = Make<game::GlaciatEffect>("IceShot");
    auto* d = Make<game::disemblr>("Spark");
    auto* e = Make<game::elecBlade>("Blade");
    auto* wall = world->CreateObject("Wall");
    wall->SetLayer(game::layers::kMap);
    auto* wallCol = wall->AddComponent<eng::BoxCollider2D>();
    auto* stray = world->CreateObject("Stray");  // a body-layer part with no fighter above it
    stray->SetLayer(game::layers::kBody[2]);
    stray->SetTag("tete");
    auto* strayCol = stray->AddComponent<eng::CircleCollider2D>();
    world->Frame(0);
    // Six calls but three log lines: the wall is not on a body layer and is passed over in
    // silence, while the stray part gets as far as the search for its fighter, once for each
    // effect. The blade must not start cooling on such a touch.
    for (eng::Collider2D* c :
         {static_cast<eng::Collider2D*>(wallCol), static_cast<eng::Collider2D*>(strayCol)}) {
        g->OnTriggerEnter2D(*c);
        d->OnTriggerEnter2D(*c);
        e->OnTriggerEnter2D(*c);
    }
    EXPECT_EQ(kit_test::LogLinesWith("touched a body part of no fighter"), 3);
    EXPECT_FALSE(e->active);
}

TEST_F(StatusTest, ParalysisStopsTheFighterThenCools) {
    auto* d = Make<game::disemblr>("Spark");
    auto* linked = world->CreateObject("Glow");
    linked->SetActive(false);
    d->EffetLier = linked;
    // Two members that differ only in the first letter: EffetLier is the object to show, effetLier
    // the flag that goes with it.
    d->effetLier = true;
    d->TimeParalyse = 1;
    world->Frame(0);
    target.Body(Part::kChest)->SetVelocity({5, 0});
    d->OnTriggerEnter2D(*target.Collider(Part::kChest));
    EXPECT_TRUE(RotationFrozen());
    EXPECT_EQ(target.Body(Part::kChest)->velocity(), eng::Vec2{});
    EXPECT_EQ(d->ParentStick.get(), target.root);
    EXPECT_TRUE(linked->activeSelf());
    EXPECT_TRUE(d->Eletric);
    // Cooling: a second touch within 0.5 s does nothing.
    Step(10);
    // Pushed again so that a second stop would show: the first touch left the velocity at zero,
    // and a zero now would prove nothing.
    target.Body(Part::kChest)->SetVelocity({5, 0});
    d->OnTriggerEnter2D(*target.Collider(Part::kChest));
    EXPECT_EQ(target.Body(Part::kChest)->velocity(), (eng::Vec2{5, 0}));
    // 26 steps since the touch, just past the 0.5 s of cooling. The freeze lasts TimeParalyse = 1
    // s, so it outlives the cooling and is checked later.
    Step(16);
    EXPECT_FALSE(d->Eletric);
    Step(30);  // 1 s after the touch the bodies turn again
    EXPECT_FALSE(target.Body(Part::kHead)->freezeRotation());
}

TEST_F(StatusTest, ElectricBladeHurtsByBodyPartAndParalysesBriefly) {
    struct Case {
        Part part;
        float factor;
    };
    // The loss is DAMAGE times the part's factor times damageMult. For the head that is 0.1 * 0.83
    // * 2 = 0.166, leaving 0.834; an arm leaves 0.9 and the chest 0.868.
    const Case cases[] = {{Part::kHead, 0.83f}, {Part::kArm1, 0.5f}, {Part::kChest, 0.66f}};
    gm->damageMult = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.part));
        // A new blade for each part, so no cooling carries over. Its spark is assigned before the
        // frame, which detaches it from the blade.
        auto* e = Make<game::elecBlade>("Blade");
        e->DAMAGE = 0.1f;
        auto* spark = world->CreateObject("Spark", e->gameObject());
        spark->SetActive(false);
        e->elec = &spark->transform();
        world->Frame(0);
        EXPECT_EQ(spark->transform().parent(), nullptr);
        // The fighter is shared by the rows, so its health is refilled before each hit.
        target.hp->Hp = 1;
        e->OnTriggerEnter2D(*target.Collider(c.part));
        EXPECT_NEAR(target.hp->Hp, 1 - 0.1f * c.factor * 2, 1e-5f);
        EXPECT_TRUE(RotationFrozen());
        EXPECT_TRUE(spark->activeSelf());
        // The spark is shown at the part that was touched, not where the blade is.
        EXPECT_NEAR(spark->transform().position().x, target.Part(c.part)->transform().position().x, 1e-4f);
        // Cooling for 0.5 s: no second hit.
        e->OnTriggerEnter2D(*target.Collider(c.part));
        EXPECT_NEAR(target.hp->Hp, 1 - 0.1f * c.factor * 2, 1e-5f);
        Step(26);
        EXPECT_FALSE(e->active);
        world->Destroy(e->gameObject());
    }
}

// The tag "arme" makes the collider count as a weapon. Both velocity components change sign, so
// (3, -4) becomes (-3, 4) at the same speed of 5. The cooling is shorter than after a body hit:
// 0.1 s against 0.5 s.
TEST_F(StatusTest, ElectricBladeSendsAWeaponBack) {
    Weightless();
    auto* e = Make<game::elecBlade>("Blade");
    auto* sword = world->CreateObject("Sword");
    sword->SetTag("arme");
    auto* rb = FloatingBody(sword, {30, 30});
    auto* col = sword->AddComponent<eng::BoxCollider2D>();
    world->Frame(0);
    rb->SetVelocity({3, -4});
    e->OnTriggerEnter2D(*col);
    EXPECT_EQ(rb->velocity(), (eng::Vec2{-3, 4}));
    EXPECT_TRUE(e->active);
    Step(6);  // 0.1 s
    EXPECT_FALSE(e->active);
}

}  // namespace
