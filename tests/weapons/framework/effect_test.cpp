// Binding an effect object to its owner's team (layers, contact flags, colours) and the area
// damage of effect objects: which bodies an area may hit, and its wait between hits.
#include "weapons/framework/effect.h"

#include <gtest/gtest.h>

#include <string>

#include "fighter/char_hp.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "support/weapon_fixture.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/team_colour.h"
#include "weapons/framework/weapon_assets.h"

namespace {

namespace layers = game::layers;

// The four flags stand for teams 0 to 3 in this order. Areas and weapons spell the same flags
// differently, so both are read into this type and compared as a whole, which also catches a flag
// set by mistake.
struct Flags {
    bool blue, red, green, purple;
    bool operator==(const Flags&) const = default;
};
Flags Of(const game::ColisionAera& a) {
    return {a.ContactBlue, a.ContactRed, a.ContactGreen, a.ContactPurple};
}
Flags Of(const game::CollisionWeapon& w) {
    return {w.BlueContact, w.RedContact, w.GreenContact, w.PurpleContact};
}
void Set(game::ColisionAera& a, Flags f) {
    a.ContactBlue = f.blue;
    a.ContactRed = f.red;
    a.ContactGreen = f.green;
    a.ContactPurple = f.purple;
}

class EffectTest : public weapons_test::WeaponsTest {
  protected:
    game::Effect* NewEffect() { return world->CreateObject("Effect")->AddComponent<game::Effect>(); }
    game::ColisionAera* NewArea(Flags f) {
        auto* a = world->CreateObject("Area")->AddComponent<game::ColisionAera>();
        Set(*a, f);
        return a;
    }
};

TEST_F(EffectTest, WeaponPartsAuthoredForTeam0sEnemiesHitTheOwnersEnemies) {
    auto* effect = NewEffect();
    auto* part = world->CreateObject("Shard")->AddComponent<game::CollisionWeapon>();
    // AttackOnlyEnnemy together with the three flags other than blue is the form written for team
    // 0's enemies. For owner team 2 the gap moves from blue to green: {false, true, true, true}
    // becomes {true, true, false, true}.
    part->AttackOnlyEnnemy = true;
    part->RedContact = part->GreenContact = part->PurpleContact = true;
    auto* plain = world->CreateObject("Plain")->AddComponent<game::CollisionWeapon>();
    plain->BlueContact = true;  // not in the enemies form: kept
    effect->colWeap = {part, plain};
    effect->Init(nullptr, nullptr, 2);
    EXPECT_TRUE(Of(*part) == (Flags{true, true, false, true}));
    EXPECT_TRUE(Of(*plain) == (Flags{true, false, false, false}));
    EXPECT_EQ(part->teamEffect, 2);
    // One line for each of the two weapon parts, including the one whose flags are kept.
    EXPECT_EQ(eng::Log::CountOf("NumTeam = 2"), 2u);
}

TEST_F(EffectTest, AreasFromTheFirstEnemiesFormOnHitTheOwnersEnemies) {
    const Flags team0Only{true, false, false, false}, enemies0{false, true, true, true};
    auto* effect = NewEffect();
    auto* a = NewArea(team0Only);
    auto* b = NewArea(enemies0);
    auto* c = NewArea(team0Only);
    auto* none = NewArea({false, false, false, false});
    // The order of the list decides the result. The first area in the enemies form, b, turns the
    // rewrite on for itself and for those after it. So a keeps its flags, while c, authored
    // exactly like a, is rewritten, and so is the area with no flags at all.
    effect->colAera = {a, b, c, none};
    effect->Init(nullptr, nullptr, 1);
    const Flags enemies1{true, false, true, true};
    EXPECT_TRUE(Of(*a) == team0Only);
    EXPECT_TRUE(Of(*b) == enemies1);
    EXPECT_TRUE(Of(*c) == enemies1);
    EXPECT_TRUE(Of(*none) == enemies1);
    EXPECT_EQ(eng::Log::CountOf("No Specifi Area"), 1u);
}

TEST_F(EffectTest, TemplateLayersMoveToTheOwnersTeam) {
    auto* effect = NewEffect();
    // 8, 9 and 18 are team 0's body, weapon and ability layers, and for team 3 they become 23, 25
    // and 27. Layer 10 belongs to no team, and 12 is already team 1's weapon layer, so neither
    // counts as a template layer.
    const int authored[] = {8, 9, 18, 10, 12};
    for (int layer : authored) {
        auto* o = world->CreateObject("Piece");
        o->SetLayer(layer);
        effect->GameObjlayer.push_back(o);
    }
    effect->Init(nullptr, nullptr, 3);
    const int expected[] = {23, 25, 27, 10, 12};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(effect->GameObjlayer[i]->layer(), expected[i]);
}

// A team number is used to pick layers and colours, so one below 0 or above 3 must be turned away
// before any of them is touched. The same objects go through all three calls, so a change made by
// an earlier call would still show in a later one.
TEST_F(EffectTest, ATeamOutsideTheFourChangesNothing) {
    auto* effect = NewEffect();
    auto* piece = world->CreateObject("Piece");
    piece->SetLayer(9);
    auto* area = NewArea({false, true, false, false});
    auto* sprite = world->CreateObject("Sprite")->AddComponent<eng::SpriteRenderer>();
    auto* tint = sprite->gameObject()->AddComponent<game::SpriteColTeam>();
    tint->colTeam = &game::TeamColors();
    tint->sp = sprite;
    effect->GameObjlayer = {piece};
    effect->colAera = {area};
    effect->colTeam = {tint};
    for (int team : {-1, 4, 7}) {
        effect->Init(nullptr, nullptr, team);
        EXPECT_EQ(piece->layer(), 9);
        EXPECT_TRUE(Of(*area) == (Flags{false, true, false, false}));
        EXPECT_EQ(sprite->color, eng::Color::White());
    }
}

TEST_F(EffectTest, ColourersTakeTheTeamColourAndTrailsKeepTheirShape) {
    for (int team = 0; team < 4; ++team) {
        SCOPED_TRACE("team " + std::to_string(team));
        // The log is cleared for each team because the count at the end of the pass expects the
        // lines of one binding only.
        eng::Log::Clear();
        auto* obj = world->CreateObject("Trail");
        auto* ps = obj->AddComponent<eng::ParticleSystem>();
        ps->trailsEnabled = true;
        // The keys differ in colour and in time, so the checks can tell a recoloured key from a
        // replaced gradient: each colour must become the team's, while the times 0, 0.5 and 1 and
        // the alpha keys stay as they were.
        ps->trailColor.colorKeys = {
            {eng::Color::White(), 0}, {eng::Color::Black(), 0.5f}, {eng::Color::White(), 1}};
        ps->trailColor.alphaKeys = {{1, 0}, {0.2f, 1}};
        auto* pc = obj->AddComponent<game::ParticleColTeam>();
        pc->colTeam = &game::TeamColors();
        pc->ps = ps;
        auto* sprite = obj->AddComponent<eng::SpriteRenderer>();
        auto* sc = obj->AddComponent<game::SpriteColTeam>();
        sc->colTeam = &game::TeamColors();
        sc->sp = sprite;
        auto* effect = obj->AddComponent<game::Effect>();
        effect->colTeam = {pc, sc};
        effect->Init(nullptr, nullptr, team);

        const eng::Color c = eng::style::kTeam[team];
        EXPECT_EQ(ps->startColor, c);
        EXPECT_EQ(sprite->color, c);
        ASSERT_EQ(ps->trailColor.colorKeys.size(), 3u);
        const float times[] = {0, 0.5f, 1};
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(ps->trailColor.colorKeys[k].color, c);
            EXPECT_FLOAT_EQ(ps->trailColor.colorKeys[k].time, times[k]);
        }
        ASSERT_EQ(ps->trailColor.alphaKeys.size(), 2u);
        EXPECT_FLOAT_EQ(ps->trailColor.alphaKeys[1].alpha, 0.2f);
        // One line for each of the three colour keys; the alpha keys add none.
        EXPECT_EQ(weapons_test::LogLinesStartingWith("CORRECT COLOR at time   "), 3);
    }
}

TEST_F(EffectTest, AShieldColoursItselfByItsWeaponLayerWhenSwitchedOn) {
    const eng::Color authored{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        int layer;
        eng::Color expected;
    };
    // The four weapon layers 9, 12, 24 and 25 select teams 0 to 3. Layer 11 is a team layer too,
    // but a body layer, so like 10 it leaves the authored colour alone.
    const Case cases[] = {{9, eng::style::kTeam[0]},
                          {12, eng::style::kTeam[1]},
                          {24, eng::style::kTeam[2]},
                          {25, eng::style::kTeam[3]},
                          {10, authored},
                          {11, authored}};
    for (const auto& c : cases) {
        auto* obj = world->CreateObject("Shield");
        obj->SetLayer(c.layer);
        // The object is switched off before the shield is added, so the shield cannot be switched
        // on while its sprite and colour table are still unset. The step that follows shows that
        // an inactive shield does not colour itself.
        obj->SetActive(false);
        auto* sprite = obj->AddComponent<eng::SpriteRenderer>();
        sprite->color = authored;
        auto* shield = obj->AddComponent<game::ColorShield>();
        shield->sp = sprite;
        shield->colTeam = &game::TeamColors();
        Step();
        EXPECT_EQ(sprite->color, authored);
        // Switching on colours the sprite within this call; no step is needed before the check.
        obj->SetActive(true);
        EXPECT_EQ(sprite->color, c.expected) << c.layer;
    }
}

// ---- Area damage ----

class AreaTest : public weapons_test::WeaponsTest {
  protected:
    // The area and the fighter's head stand five units apart and the world is weightless. The
    // tests call the handlers themselves, so each controls when a contact happens.
    void SetUp() override {
        WeaponsTest::SetUp();
        Weightless();
        auto* o = world->CreateObject("Blast");
        o->transform().SetPosition({0, 200});
        collider = o->AddComponent<eng::CircleCollider2D>();
        collider->SetTrigger(true);
        area = o->AddComponent<game::ColisionAera>();
        area->DAMAGE = 0.4f;
        auto* fighter = world->CreateObject("Fighter");
        fighter->AddComponent<game::CharHP>();
        part = world->CreateObject("Head", fighter);
        part->SetTag("tete");
        part->transform().SetPosition({5, 200});
        partCollider = part->AddComponent<eng::CircleCollider2D>();
        Step();
    }
    // A hit sets time to DefaultTime, which is 30 here, while a refused contact leaves it at the 0
    // that Reset wrote. Comparing the two therefore tells a hit from a refusal.
    bool StartedWaiting() const { return area->time == area->DefaultTime; }
    // Ends the wait by hand and gives back the collider that a trigger hit dropped. It does not
    // touch the area's flags, its RemoveCollider setting or its own enabled state, so tests that
    // care about these set them themselves.
    void Reset() {
        area->time = 0;
        collider->SetEnabled(true);
    }
    // Builds the collision a solid area would receive, with one contact point at {2, 200}, between
    // the area at x = 0 and the part at x = 5.
    eng::Collision2D SolidWith(eng::GameObject* o) {
        eng::Collision2D c;
        c.gameObject = o;
        c.transform = &o->transform();
        c.contacts = {{{2, 200}, {1, 0}}};
        return c;
    }

    eng::CircleCollider2D* collider = nullptr;
    game::ColisionAera* area = nullptr;
    eng::GameObject* part = nullptr;
    eng::CircleCollider2D* partCollider = nullptr;
};

TEST_F(AreaTest, ATriggerHitDropsTheColliderForTheWaitAndGetsItBackOnTheNextTick) {
    area->OnTriggerEnter2D(*partCollider);
    EXPECT_EQ(area->time, 30);
    EXPECT_TRUE(area->enabled());
    EXPECT_FALSE(collider->enabled());
    area->OnTriggerEnter2D(*partCollider);  // waiting: nothing
    EXPECT_EQ(area->time, 30);
    // The wait counts down by one each tick. After 30 ticks it has reached 0 but the collider is
    // still off; tick 31 is the one that restores the collider and switches the area off.
    Step(30);
    EXPECT_EQ(area->time, 0);
    EXPECT_FALSE(collider->enabled());
    Step();
    EXPECT_TRUE(collider->enabled());
    EXPECT_FALSE(area->enabled());

    Reset();
    // Despite its name, setting this keeps the collider on through a hit. The first half of the
    // test, where it is left unset, is the case that drops it.
    area->RemoveCollider = true;
    area->OnTriggerEnter2D(*partCollider);
    EXPECT_TRUE(collider->enabled());
}

TEST_F(AreaTest, ATriggerTouchingNoFightersPartPlaysItsSoundAndStaysReady) {
    auto m = std::make_unique<eng::NullMixer>();
    // The pointer is taken before the mixer is moved into the audio system, which owns it from
    // then on. It stays usable for as long as that system keeps the mixer.
    eng::NullMixer* mixer = m.get();
    world->AddSystem<eng::AudioSystem>(std::move(m));
    area->Sound = true;
    area->source = world->Find("SoundEffect")->GetComponent<eng::AudioSource>();
    // All three clips are the same, so the count of sounds does not depend on which of them gets
    // picked.
    area->ColSound1 = area->ColSound2 = area->ColSound3 = eng::SoundBank::Get("hit");
    // A wall of the map, and a part under an object that is no fighter.
    auto* wall = world->CreateObject("Wall");
    wall->SetTag("mur");
    auto* crate = world->CreateObject("Crate");
    auto* plank = world->CreateObject("Plank", crate);
    // A limb's tag alone is not enough: the crate above this part has no CharHP, so the touch
    // counts as one with no fighter.
    plank->SetTag("membre");
    int sounds = 0;
    for (eng::GameObject* o : {wall, plank}) {
        SCOPED_TRACE(o->name());
        auto* c = o->AddComponent<eng::BoxCollider2D>();
        area->OnTriggerEnter2D(*c);
        // The count grows from 1 to 2 because no step runs between the two touches and the first
        // sound is still playing.
        EXPECT_EQ(mixer->playingCount(), ++sounds);
        EXPECT_EQ(area->time, 0);
        EXPECT_TRUE(collider->enabled());
        EXPECT_FALSE(area->enabled());
    }
    // Still ready: the fighter that comes next is hit at once.
    area->OnTriggerEnter2D(*partCollider);
    EXPECT_TRUE(StartedWaiting());
    EXPECT_FALSE(collider->enabled());
}

TEST_F(AreaTest, WhichPartsATriggerAreaMayHit) {
    struct Case {
        Flags flags;
        bool intangibleToo;
        int layer;
        bool hits;
    };
    const Flags none{false, false, false, false}, red{false, true, false, false};
    // With no flag set, a trigger area hits all the layers tried here, even 10. With red set it
    // hits 11 and refuses 8. Layer 20 is let in only when perceInvicible is set, and that does not
    // open the way to 22, the body layer of team 2.
    const Case cases[] = {
        {none, false, 8, true}, {none, false, 11, true}, {none, false, 10, true},
        {red, false, 8, false}, {red, false, 11, true},  {red, false, 20, false},
        {red, true, 20, true},  {red, true, 22, false},  {{false, false, false, true}, false, 23, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("layer " + std::to_string(c.layer));
        // Without this, a hit in one row would leave the area waiting, and the next row would be
        // refused whatever its layer.
        Reset();
        Set(*area, c.flags);
        area->perceInvicible = c.intangibleToo;
        part->SetLayer(c.layer);
        area->OnTriggerEnter2D(*partCollider);
        EXPECT_EQ(StartedWaiting(), c.hits);
    }
}

TEST_F(AreaTest, WhichObjectsASolidAreaMayHit) {
    struct Case {
        Flags flags;
        int layer;
        bool hits;
    };
    const Flags none{false, false, false, false}, blue{true, false, false, false};
    // A solid area is stricter than a trigger one: with no flags it hits bodies such as 8 and 23
    // but refuses 10, which a trigger area accepts. Layer 20 is refused with and without a team
    // flag.
    const Case cases[] = {{none, 10, false}, {none, 8, true},   {none, 23, true}, {none, 20, false},
                          {blue, 8, true},   {blue, 11, false}, {blue, 20, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("layer " + std::to_string(c.layer));
        Reset();
        Set(*area, c.flags);
        area->perceInvicible = true;  // never counts for a solid area
        part->SetLayer(c.layer);
        area->OnCollisionEnter2D(SolidWith(part));
        EXPECT_EQ(StartedWaiting(), c.hits);
        EXPECT_TRUE(collider->enabled());  // a solid hit never drops the collider
    }
}

TEST_F(AreaTest, InATwoPlayerSurvivalRunAnAreaAimedAtTeam0HitsTeam1) {
    // Both flags are set before the area exists, so they are in place whenever it first reads
    // them. After one step its blue flag has become red, so in this mode the area is aimed at the
    // other team.
    gm->Survival = gm->TwoPlayerSurvival = true;
    auto* o = world->CreateObject("Blast 2");
    auto* a = o->AddComponent<game::ColisionAera>();
    a->ContactBlue = true;
    Step();
    EXPECT_TRUE(Of(*a) == (Flags{false, true, false, false}));
}

}  // namespace
