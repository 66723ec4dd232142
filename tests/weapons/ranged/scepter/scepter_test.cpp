// The scepter and the harp: the colour of the ability drawn, white while cooling; the cage drop
// and the bouncing laser's sound; and every ability of both acting on an enemy in a scripted fight.
#include "weapons/ranged/scepter/scepter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fighter/congelation.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/mixer.h"
#include "platform/core/random.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "support/tag_damage.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/proj_autour.h"
#include "weapons/ranged/scepter/cage.h"
#include "weapons/ranged/scepter/scepter_template.h"

namespace {

using weapons_test::Fighter;

constexpr int kScepter = 5;
constexpr int kHarp = 37;

// Any number other than kScepter gets the harp's colours.
const game::ColorSheme& ColoursOf(int weapon) {
    return weapon == kScepter ? game::ScepterColours() : game::HarpColours();
}

class WandTest : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
    }
};

TEST_F(WandTest, AUsedWeaponShowsWhiteUntilItsCooldownEndsThenTheAbilityDrawn) {
    for (int weapon : {kScepter, kHarp}) {
        SCOPED_TRACE(weapon);
        // The log counts below are per weapon, so lines left by the previous one must not be in
        // them.
        eng::Log::Clear();
        Fighter me = Enter({-20, 0}, 0, 0);
        auto* c = static_cast<game::WandCont*>(ArmNumber(me, weapon, 0));
        Step();
        const auto& colours = ColoursOf(weapon).Colors;
        EXPECT_EQ(c->Shown(), colours[static_cast<std::size_t>(c->AbilityActive)]);
        // Starts with the ability drawn at set up, which no use would otherwise record.
        std::set<int> drawn{c->AbilityActive};
        bool again = false;
        const int uses = 14;
        for (int use = 0; use < uses; ++use) {
            WaitReady(*c);
            // Read before the flick, because the draw at the end of the cooldown overwrites
            // AbilityActive.
            const int last = c->AbilityActive;
            Flick(me, {1, 0});
            EXPECT_GE(weapons_test::LogLinesWith("numAbility " + std::to_string(last)), 1);
            // Each ability is given the controller's TypeWeapon as its number.
            EXPECT_EQ(
                static_cast<game::InstanteProjectil*>(c->Abilities[static_cast<std::size_t>(last)])->numAb,
                c->TypeWeapon);
            // Stops with one tick left, so white is checked on every cooling tick. The Step after
            // the loop plays that last tick, in which the next ability is drawn and its colour
            // appears.
            while (c->TimeAbilityActive > 1) {
                ASSERT_EQ(c->Shown(), eng::Color::White());
                Step();
            }
            Step();
            EXPECT_EQ(c->Shown(), colours[static_cast<std::size_t>(c->AbilityActive)]);
            again = again || c->AbilityActive == last;
            drawn.insert(c->AbilityActive);
        }
        EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
        EXPECT_TRUE(again) << "the same ability may come twice in a row";
        // The scepter logs every draw, the harp only its first.
        EXPECT_EQ(weapons_test::LogLinesStartingWith("colorAbility = "), weapon == kScepter ? 1 + uses : 1);
        world->Destroy(me.root);
        world->Frame(0);
    }
}

TEST_F(WandTest, TheHarpFacesTheAimBeyondADeadBand) {
    Fighter me = Enter({-20, 0}, 0, 0);
    auto* harp = static_cast<game::HarpCont*>(ArmNumber(me, kHarp, 0));
    Step();
    struct Case {
        float x;
        int side;
    };
    // The cases share one harp and run in order, each starting from the side the last one left.
    // 0.05 keeps the -1 set by -0.5, 0.11 turns it to 1, -0.1 is still inside the band and keeps
    // 1, and -0.11 turns it back. Reordering them changes what is expected.
    for (const Case c : {Case{0.5f, 1}, Case{-0.5f, -1}, Case{0.05f, -1}, Case{0.11f, 1}, Case{-0.1f, 1},
                         Case{-0.11f, -1}}) {
        SCOPED_TRACE(c.x);
        Push(me, {c.x, 0.9f});
        EXPECT_EQ(harp->flip.side, c.side);
        EXPECT_EQ(harp->sp->flipY, c.side < 0);
    }
}

// The cage drop, on a point made from the scepter's template and bound for a team.
class CageTest : public weapons_test::WeaponsTest {
  protected:
    // Makes a point that is bound but idle. Init gives it the owner and team, on which the layers
    // checked by the tests depend, so it comes before any trigger. Each call replaces `owner`, so
    // a test that loops destroys the old one first.
    game::PrisonPoint* Point(int team, eng::Vec2 at) {
        Weightless();
        owner = Enter({-30, 0}, team, team);
        auto* obj = world->Instantiate(game::kScepterCagePointTemplate);
        obj->GetComponent<game::Effect>()->Init(nullptr, owner.pd, team);
        kit_place(*obj, at);
        Step();
        return obj->GetComponent<game::PrisonPoint>();
    }
    // Transform and body are both set, so that they agree on the place before the next step; the
    // drop height is measured from it.
    static void kit_place(eng::GameObject& obj, eng::Vec2 at) {
        obj.transform().SetPosition({at.x, at.y, 0});
        obj.GetComponent<eng::Rigidbody2D>()->SetPosition(at);
    }
    // Calls the handler directly instead of waiting for an overlap, so a drop starts at a known
    // tick with the point exactly where it was placed.
    void Trigger(game::PrisonPoint& p) {
        auto* other = world->CreateObject("Something");
        other->SetLayer(game::layers::kMap);
        auto* c = other->AddComponent<eng::BoxCollider2D>();
        p.OnTriggerEnter2D(*c);
    }
    Fighter owner;
};

TEST_F(CageTest, ACageFallsFromTwentyAboveOnItsTeamsWeaponLayerAndSettlesAsAHookSurface) {
    struct Case {
        int team;
        int pointLayer, cageLayer;
    };
    for (const Case c : {Case{0, 18, 9}, Case{1, 19, 12}, Case{2, 26, 24}, Case{3, 27, 25}}) {
        SCOPED_TRACE(c.team);
        game::PrisonPoint* p = Point(c.team, {5, 40});
        ASSERT_EQ(p->gameObject()->layer(), c.pointLayer);
        EXPECT_FALSE(p->enabled());
        Trigger(*p);
        ASSERT_TRUE(p->enabled()) << "a drop is under way";
        eng::Rigidbody2D& cage = *p->Cage;
        EXPECT_EQ(cage.gameObject()->layer(), c.cageLayer);
        EXPECT_EQ(cage.transform().parent(), nullptr) << "the cage lives on its own";
        EXPECT_EQ(p->rb->bodyType(), eng::BodyType::Static);
        // Twenty above the point: 40 + 20 = 60, at the same x.
        EXPECT_EQ(cage.position(), (eng::Vec2{5, 60}));
        EXPECT_EQ(cage.velocity(), (eng::Vec2{0, -game::PrisonPoint::kDropSpeed}));
        EXPECT_FLOAT_EQ(cage.rotation(), 0);

        // A second trigger while it falls changes nothing.
        Step(20);
        const eng::Vec2 falling = cage.position();
        Trigger(*p);
        EXPECT_EQ(cage.position(), falling);
        // At least 2.5 units down after 20 ticks, which shows the cage was really moving when the
        // second trigger came, and not just waiting at its start.
        EXPECT_LT(falling.y, 60 - 2.5f);

        // The bound of 400 keeps a cage that never settles from hanging the test; the height
        // checks below then fail instead.
        int ticks = 0;
        while (p->gameObject()->activeSelf() && ticks++ < 400) Step();
        // The cage advances by a whole tick's travel at a time, so where it stops is known only to
        // within a band, here half a unit either way.
        EXPECT_LT(cage.position().y, 40 + game::PrisonPoint::kSettleHeight + 0.5f);
        EXPECT_GE(cage.position().y, 40 + game::PrisonPoint::kSettleHeight - 0.5f);
        EXPECT_EQ(cage.gameObject()->layer(), game::layers::kHook);
        EXPECT_FALSE(p->enabled());
        EXPECT_EQ(p->rb->bodyType(), eng::BodyType::Dynamic);
        // The cage ends by its own timer.
        Step(game::scepter::kCageLife);
        // The point is already inactive by now, so the cage has to run out without its help.
        EXPECT_FALSE(cage.gameObject()->activeSelf());
        world->Destroy(owner.root);
        world->Frame(0);
    }
}

// Switching the point off must undo the same things as a normal landing: the cage goes to the hook
// layer, the point's body is Dynamic again and the component is disabled. A point left enabled
// would ignore the next trigger, as it does during a fall.
TEST_F(CageTest, APointPutAwayMidDropEndsTheDropAndCanDropAgain) {
    game::PrisonPoint* p = Point(1, {0, 40});
    Trigger(*p);
    Step(5);
    p->gameObject()->SetActive(false);
    EXPECT_FALSE(p->enabled());
    EXPECT_EQ(p->Cage->gameObject()->layer(), game::layers::kHook);
    EXPECT_EQ(p->rb->bodyType(), eng::BodyType::Dynamic);
    p->gameObject()->SetActive(true);
    Trigger(*p);
    EXPECT_TRUE(p->enabled());
    // Back from the hook layer to the team's weapon layer, so this is a new drop and not the end
    // of the old one.
    EXPECT_EQ(p->Cage->gameObject()->layer(), game::layers::kWeapon[1]);
}

// Counts the clips the game plays.
class CountingMixer : public eng::NullMixer {
  public:
    // The map is borrowed, not owned, and must stay alive for as long as clips are played through
    // this mixer.
    explicit CountingMixer(std::map<std::string, int>* plays) : plays_(plays) {}
    // A null clip has no name to count under, but is still passed on so that the caller gets the
    // base mixer's answer.
    int Play(const eng::ClipPtr& clip, float volume, bool loop) override {
        if (clip) ++(*plays_)[clip->name()];
        return NullMixer::Play(clip, volume, loop);
    }

  private:
    std::map<std::string, int>* plays_;
};

TEST_F(WandTest, TheLaserRingsOnGroundAndHookSurfacesOnly) {
    std::map<std::string, int> plays;
    world->AddSystem<eng::AudioSystem>(std::make_unique<CountingMixer>(&plays));
    auto* laser = world->Instantiate(game::kHarpLaserTemplate)->GetComponent<game::rebondLaser>();
    Step();
    ASSERT_TRUE(laser->ColisionSound);
    // The name is taken from the laser itself, so the test holds whichever clip it is given.
    const std::string ring = laser->ColisionSound->name();
    struct Case {
        int layer;
        bool rings;
    };
    // The tag is the same in each case, so only the layer can decide.
    for (const Case c : {Case{10, true}, Case{16, true}, Case{8, false}, Case{11, false}, Case{9, false},
                         Case{19, false}, Case{13, false}, Case{0, false}}) {
        SCOPED_TRACE(c.layer);
        // Counts are compared before and after the contact, so earlier plays do not matter; a name
        // not yet in the map starts at 0.
        const int before = plays[ring];
        laser->OnCollisionEnter2D(ContactWith("Untagged", c.layer));
        EXPECT_EQ(plays[ring] - before, c.rings ? 1 : 0);
    }
}

// Scripted fights: the enemy stands 8 units to the right; the stick is held towards it for a
// moment, which turns the weapon its way, and let go with the ability chosen. The weapon's own
// blows are taken out, so that the enemy's losses are the ability's.
class WandFight : public weapons_test::WeaponsTest {
  protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        gm->HealthBar = true;
    }
    // Records a loss per tick, not per hit: two hits in one tick are added up into one entry. A
    // rise in health moves the reference without leaving an entry. `health` must hold the enemy's
    // current value before the first call, or the first entry is wrong.
    void Tick() {
        Step();
        const float now = enemy.Health();
        if (now < health) losses.push_back(health - now);
        health = now;
    }
    Fighter me, enemy;
    game::WandCont* cont = nullptr;
    float health = 1;
    std::vector<float> losses;
};

TEST_F(WandFight, EveryAbilityHurtsTheEnemyByTagAndDoesWhatItIsFor) {
    struct Case {
        const char* what;
        int weapon, ability;
        float damage;
        int ticks;
        // Watched every tick of the fight; true once the ability has done its part.
        std::function<bool()> done;
    };
    // The lambdas capture `this` and read `enemy` and `cont` only when called, so the table can be
    // built before any fighter exists and each check sees the fighters of its own case.
    const Case cases[] = {
        {"ice bolt: frozen", kScepter, 0, game::scepter::kIceDamage, 80,
         [this] { return enemy.hp->congel && enemy.hp->congel->enabled(); }},
        {"stunning spark: stunned", kScepter, 1, game::scepter::kStunDamage, 80,
         [this] { return enemy.hp->stun; }},
        {"cage: dropped onto the enemy, then a hook surface around it", kScepter, 2,
         game::scepter::kCageDamage, 200,
         [this] {
             // Inactive points are included, because a point is already switched off once its cage
             // has settled.
             for (auto* p : world->FindObjectsOfType<game::PrisonPoint>(true)) {
                 const eng::Rigidbody2D* cage = p->Cage;
                 if (cage && cage->gameObject()->layer() == game::layers::kHook &&
                     std::fabs(cage->position().x - enemy.pd->rb2->position().x) < 1.4f)
                     return true;
             }
             return false;
         }},
        {"bouncing laser: it comes back off the enemy", kHarp, 0, game::harp::kLaserDamage, 60,
         [this] {
             auto* shot = static_cast<game::InstanteProjectil*>(cont->Abilities[0]);
             // The shot leaves towards +x, from -20 to the enemy at -12, so a negative x speed
             // means it has turned back.
             for (const auto& b : shot->bullets)
                 if (b && b->gameObject()->activeSelf() && b->velocity().x < 0) return true;
             return false;
         }},
        {"homing note: paralysed", kHarp, 1, game::harp::kNoteDamage, 150,
         [this] { return enemy.pd->rb2->freezeRotation(); }},
        {"burst: a ring of eight notes", kHarp, 2, game::harp::kShardDamage, 90,
         [this] {
             auto* seed = static_cast<game::InstanteProjectil*>(cont->Abilities[2])->bullets[0].get();
             auto* burst = seed ? seed->GetComponent<game::projAutour>() : nullptr;
             if (!burst) return false;
             // Each direction is rounded to a multiple of 45 degrees and folded into 0 to 7 by the
             // mask: -135 degrees gives -3, which becomes 5, and 180 and -180 both give 4. Two
             // shards going the same way count once, so a full set needs every direction. Shards
             // at a speed of 1 or less are left out, as their angle means little.
             std::set<int> angles;
             for (const auto& shard : burst->proj)
                 if (shard && shard->gameObject()->activeSelf() && shard->velocity().Length() > 1)
                     angles.insert(
                         static_cast<int>(std::lround(std::atan2(shard->velocity().y, shard->velocity().x) *
                                                      eng::kRad2Deg / 45)) &
                         7);
             return angles.size() == game::harp::kShards;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        me = Enter({-20, 0}, 0, 0);
        enemy = Enter({-12, 0}, 1, 1);
        cont = static_cast<game::WandCont*>(ArmNumber(me, c.weapon, 0));
        // Done after arming and with inactive parts included, so that a part switched on later
        // cannot add a blow of its own to the losses.
        for (game::CollisionWeapon* part :
             cont->gameObject()->GetComponentsInChildren<game::CollisionWeapon>(true))
            part->DAMAGE = 0;
        Step();
        WaitReady(*cont);
        for (int k = 0; k < 20; ++k) Push(me, {1, 0});
        // Set after WaitReady, since the draw that ends a cooldown would replace it, and before
        // Release, which fires whichever ability is active.
        cont->AbilityActive = c.ability;
        // A fresh baseline: the previous case left the readings of another enemy here.
        health = enemy.Health();
        losses.clear();
        Release(me);
        bool done = false;
        for (int t = 0; t < c.ticks; ++t) {
            Tick();
            // Latched, because the effect may be over before the fight is: one tick in which it
            // holds is enough. The loop still runs its full length so that later losses are
            // checked too.
            done = done || c.done();
        }
        EXPECT_TRUE(done);
        EXPECT_FALSE(losses.empty()) << "the enemy was hurt";
        // Each tick's loss has to be explained by hits of this ability's damage, which catches
        // harm from any other source.
        for (float loss : losses) EXPECT_TRUE(test_support::IsTagHits(loss, c.damage)) << loss;
        EXPECT_FLOAT_EQ(me.Health(), 1);
        world->Destroy(me.root);
        world->Destroy(enemy.root);
        world->Frame(0);
        // A dropped cage has no parent, so destroying the fighters does not remove it. The empty
        // ticks give such leftovers time to end before the next fight on the same spot.
        Step(300);
    }
}

}  // namespace
