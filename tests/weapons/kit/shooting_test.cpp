// What the shooters share: the repeating shot of a held stick, the facing flip, the charged shot
// and its multishot mode, the power draws, and bullets under both settings of the
// bullets-collide-with-walls rule.
#include "weapons/kit/shooting.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "fighter/equilibre.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "support/kit_fixture.h"
#include "weapons/framework/knock_back_weapon.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/power_draw.h"

namespace {

using kit_test::Fighter;

// An ability that only notes the ticks it was fired on.
class NotedShot : public eng::Behaviour<NotedShot, game::WeaponAbility> {
  public:
    std::vector<int> firedAt;
    // Must point at a counter before the first shot, since activated reads through it unchecked.
    // The fixture's own clock is hooked up after the weapon is armed and before the first tick.
    int* clock = nullptr;
    void activated(int timeAb, game::PlayerDirection* owner, int numAbility, int team) override {
        // The base still arms the ability, so the shooter sees an ordinary ability and the note is
        // only a side record.
        WeaponAbility::activated(timeAb, owner, numAbility, team);
        firedAt.push_back(*clock);
    }
};

class TestRepeater : public eng::Behaviour<TestRepeater, game::RepeatingShooter> {};

class TestBow : public eng::Behaviour<TestBow, game::ChargedShooter> {
  public:
    // On top of the base controller's work, one power press switches to multishot and re-arms the
    // charged shot for kMultishotRun ticks. When those 100 ticks are over, the multishot test
    // expects the shot disabled and the mode ended.
    void activePower(int numAbility, int NumTeam) override {
        WeaponController::activePower(numAbility, NumTeam);
        StartMultishot();
        if (Shot) Shot->activated(kMultishotRun, playDir.get(), TypeWeapon, numTeam);
    }
    static constexpr int kMultishotRun = 100;
};

constexpr int kRepeatTicks = 5;
constexpr int kVolleyTicks = 120;

// Static, because the controllers are given its address and it has to outlive the builder that
// passes it. The same holds for Shots().
const game::WeaponData& Data() {
    static const game::WeaponData d{{kVolleyTicks}, {150}, {eng::Color::White()}};
    return d;
}

const game::ParticleConteneur& Shots() {
    static const game::ParticleConteneur list{{std::string(kit_test::kShot)}};
    return list;
}

// One ability plays two parts here: it is bound as the weapon's ability and also set as
// ConstantShot, so the shots of a held stick land in the same firedAt list.
eng::GameObject* BuildRepeater(eng::World& w) {
    const game::WeaponRoot root = game::BuildWeaponRoot(w, {.name = "TestRepeater", .boxSize = {0.3f, 1}});
    auto* cont = root.object->AddComponent<TestRepeater>();
    auto* shot = game::AddAbility<NotedShot>(*root.object);
    game::BindController(*cont, root, {.data = &Data(), .ability = shot});
    cont->ConstantShot = shot;
    cont->TimeRepeatShoot = kRepeatTicks;
    return root.object;
}

eng::GameObject* BuildBow(eng::World& w) {
    const game::WeaponRoot root = game::BuildWeaponRoot(w, {.name = "TestBow", .boxSize = {0.3f, 1}});
    auto* cont = root.object->AddComponent<TestBow>();
    auto* shot = game::AddAbility<game::ChargedShot>(*root.object, &Shots());
    shot->arme = root.object;
    shot->rb = root.body;
    // Only makes twelve empty slots, so whoever walks the list has to check a slot for null before
    // using it.
    shot->bullets.resize(12);
    shot->SpeedBullet = 4;
    shot->shooter = cont;
    cont->Shot = shot;
    game::BindController(*cont, root, {.data = &Data(), .ability = shot});
    return root.object;
}

class ShootingTest : public kit_test::KitTest {
  protected:
    // The base set-up comes first because world is used straight after it. Both templates are
    // registered here, before a test arms the shooter with one of them by name.
    void SetUp() override {
        KitTest::SetUp();
        world->RegisterTemplate("TestRepeater", BuildRepeater);
        world->RegisterTemplate("TestBow", BuildBow);
        shooter = Spawn({-20, 0}, 0, 0);
    }
    // The clock moves before the step, so a shot fired inside the step notes that step's own
    // number: the first step after a reset is tick 1, not 0.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++clock;
            Step();
        }
    }
    // One tick with the stick held along aim, or let go.
    void Hold(eng::Vec2 aim) {
        shooter.pd->direction = aim;
        shooter.pd->dirPower = aim;
        shooter.pd->JoystickTouch = true;
        Tick();
    }
    // Clears the direction and the touch flag but leaves dirPower as the last Hold set it.
    void LetGo() {
        shooter.pd->direction = {};
        shooter.pd->JoystickTouch = false;
        Tick();
    }

    Fighter shooter;
    int clock = 0;
};

// Ticks are counted from 1, the first step after the weapon was armed.
TEST_F(ShootingTest, RepeatingShotFiresOnlyWhileTheStickIsHeldAfterTheStart) {
    struct Case {
        const char* what;
        int pushFrom;  // first tick with the stick held; released before
        int until;
        std::vector<int> shots;
    };
    // The first row's push tick lies beyond its end, 1000 against 400, so the stick is never held.
    // In the second the shots follow at 100 and every kRepeatTicks = 5 after it; stopping at 112
    // leaves out the one due at 115. The third shows that a late push waits for no multiple of
    // anything: 250 itself fires.
    const Case cases[] = {
        {"never pushed, however long the counter grows", 1000, 400, {}},
        {"held from the start: the first shot when the start counter runs out", 1, 112, {100, 105, 110}},
        {"pushed long after the start: a shot on the push's tick", 250, 261, {250, 255, 260}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock = 0;
        auto* cont = static_cast<TestRepeater*>(Arm(shooter, "TestRepeater", 0));
        auto* noted = cont->GetComponent<NotedShot>();
        noted->clock = &clock;
        while (clock < c.until) {
            // Hold and LetGo advance the clock themselves, so clock + 1 is the tick about to run.
            // With pushFrom 250 the first held tick is entered while clock is still 249.
            if (clock + 1 >= c.pushFrom)
                Hold({1, 0});
            else
                LetGo();
        }
        EXPECT_EQ(noted->firedAt, c.shots);
        // The next row arms the same fighter again, so the old weapon is destroyed and main1eq is
        // cleared before that.
        world->Destroy(cont->gameObject());
        shooter.pd->main1eq = false;
        world->Frame(0);
    }
}

TEST_F(ShootingTest, FacingFlipKeepsItsLastSideInsideTheDeadBand) {
    auto* obj = world->CreateObject("Shooter");
    auto* hinge = obj->AddComponent<eng::HingeJoint2D>();
    hinge->SetAnchor({0.4f, 0.1f});
    auto* part = world->CreateObject("Part", obj);
    part->transform().SetLocalPosition({0.7f, 0.2f, 0});
    auto* sr = part->AddComponent<eng::SpriteRenderer>();
    auto* sr2 = part->AddComponent<eng::SpriteRenderer>();
    struct Case {
        float threshold;
        std::vector<float> aims;
        std::vector<int> sides;
    };
    // With threshold 0 only an exact 0 keeps the side, and 0.01 is enough to turn back. With 0.05
    // the edge belongs to the dead band: after 1, an aim of -0.05 stays on side 1 and -0.06 turns
    // to -1; then 0.04 and 0 stay on -1 until 0.06 turns it again.
    const Case cases[] = {
        {0, {1, 0, -0.3f, 0, 0.01f}, {1, 1, -1, -1, 1}},
        {0.05f, {1, -0.05f, -0.06f, 0.04f, 0, 0.06f}, {1, 1, -1, -1, -1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        game::FacingFlip flip{.threshold = c.threshold,
                              .anchors = {hinge},
                              .moved = {&part->transform()},
                              .flipVertical = {sr},
                              .flipHorizontal = {sr2}};
        // Has to run while hinge and part stand unmirrored: the expected x values below are the
        // starting 0.4 and 0.7 times the side, not a flip of whatever the previous aim left.
        flip.Record();
        for (std::size_t k = 0; k < c.aims.size(); ++k) {
            SCOPED_TRACE(c.aims[k]);
            flip.Apply(c.aims[k]);
            // Only x is mirrored, so both y values must survive every turn. The two sprite lists
            // differ in axis: flipVertical drives flipY and flipHorizontal drives flipX.
            const float s = static_cast<float>(c.sides[k]);
            EXPECT_EQ(flip.side, c.sides[k]);
            EXPECT_FLOAT_EQ(hinge->anchor().x, 0.4f * s);
            EXPECT_FLOAT_EQ(hinge->anchor().y, 0.1f);
            EXPECT_FLOAT_EQ(part->transform().localPosition().x, 0.7f * s);
            EXPECT_FLOAT_EQ(part->transform().localPosition().y, 0.2f);
            EXPECT_EQ(sr->flipY, s < 0);
            EXPECT_EQ(sr2->flipX, s < 0);
        }
        // Hinge and part are shared by the rows, and the next row records them anew. Ending on
        // side 1, whatever the last aim was, keeps that record from starting mirrored.
        flip.Apply(1);
    }
}

TEST_F(ShootingTest, ChargedShotFiresAtOnceThenEveryFiftyTicksWhileHeld) {
    auto* bow = static_cast<TestBow*>(Arm(shooter, "TestBow", 0));
    // Left alone through the start the counter is past the threshold.
    for (int i = 0; i < 100; ++i) LetGo();
    EXPECT_GE(bow->CoolDownShoot, 50);
    std::vector<int> shots;
    int flying = 0;
    // Three shots 50 ticks apart span 100 of these 110 ticks, so the first has to fall within the
    // first ten held ticks. That is how firing at once is checked, with no room left for a fourth.
    for (int i = 0; i < 110; ++i) {
        Hold({0.6f, 0.8f});
        int now = 0;
        for (const auto& b : bow->Shot->bullets)
            if (b && b->gameObject()->activeSelf()) ++now;
        // A shot shows as a rise in the number of active bullets. Storing the count each tick,
        // even when it drops, means a bullet put away earlier does not hide a later shot.
        if (now > flying) shots.push_back(clock);
        flying = now;
    }
    // An assert, because the lines below index the list up to shots[2].
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[1] - shots[0], 50);
    EXPECT_EQ(shots[2] - shots[1], 50);
    EXPECT_EQ(bow->NumShoot > 0, true);
    // Shots leave against the ability aim.
    EXPECT_LT(bow->Shot->bullets[0]->velocity().x, 0);
}

TEST_F(ShootingTest, MultishotFiresEverySixteenTicksWithTheStickReleasedThenEnds) {
    // In single precision 15 / 0.3 falls short of 50: the counter needs 16.
    EXPECT_LT(15 / game::ChargedShooter::kMultishotReduce, game::ChargedShooter::kShotAt);
    // 16 / 0.3 is about 53.3, so the sixteenth tick is the first to reach the mark. These two
    // checks tie the gap of 16 expected below to the constants: changing either constant may move
    // it.
    EXPECT_GE(16 / game::ChargedShooter::kMultishotReduce, game::ChargedShooter::kShotAt);

    auto* bow = static_cast<TestBow*>(Arm(shooter, "TestBow", 0));
    for (int i = 0; i < 100; ++i) LetGo();
    // The idle ticks have left the counter high. From zero, the first multishot shot also has to
    // wait for its full count, and it matches last = 0 below.
    bow->CoolDownShoot = 0;
    bow->activePower(0, 0);
    EXPECT_TRUE(bow->multishot);
    EXPECT_FLOAT_EQ(bow->knockback, 5);
    std::vector<int> shots;
    int last = 0;
    for (int i = 0; i < TestBow::kMultishotRun; ++i) {
        LetGo();
        // The counter otherwise climbs, so a value below the previous one means a shot has reset
        // it. Bullets need not be counted here.
        if (bow->CoolDownShoot < last) shots.push_back(clock);
        last = bow->CoolDownShoot;
    }
    // With a gap of 16, the 100 ticks hold at most six shots, at 16, 32, 48, 64, 80 and 96. Five
    // are enough to check the spacing.
    ASSERT_GE(shots.size(), 5u);
    for (std::size_t k = 1; k < shots.size(); ++k) EXPECT_EQ(shots[k] - shots[k - 1], 16) << k;
    // The run has used up its 100 ticks: the ability is off and the mode's changes are undone.
    // With reduce back at 1 the counter is no longer scaled up, so a shot needs the full kShotAt
    // again.
    EXPECT_FALSE(bow->Shot->enabled());
    EXPECT_FALSE(bow->multishot);
    EXPECT_FLOAT_EQ(bow->reduce, 1);
    EXPECT_FLOAT_EQ(bow->knockback, 1.5f);
    // The torso's balance is back.
    for (std::size_t k = 0; k < 2; ++k) EXPECT_TRUE(shooter.pd->corps[k]->enabled());
}

TEST(PowerDraws, StayInTheirRulesAndFollowTheSeed) {
    struct Case {
        const char* what;
        // A plain function pointer, which lambdas without captures convert to. Draws that ignore
        // the last power take the argument and drop it, so every rule fits one table.
        int (*draw)(int last);
        int last;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {"free of three", [](int) { return game::kit::DrawFree(3); }, 0, {0, 1, 2}},
        {"never the last of four", [](int l) { return game::kit::DrawNeverLast(4, l); }, 2, {0, 1, 3}},
        {"never the last, the last out of range",
         [](int l) { return game::kit::DrawNeverLast(3, l); },
         7,
         {0, 1, 2}},
        {"guitar after ATTACK", game::kit::DrawGuitar, 0, {0, 1, 2}},
        {"guitar after MONTE", game::kit::DrawGuitar, 1, {0, 2}},
        {"guitar after STAGNE", game::kit::DrawGuitar, 2, {0, 1}},
        {"the bomb's die", [](int) { return game::kit::RollDie(); }, 0, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> counts(8, 0);
        std::vector<int> firstRun;
        for (std::uint64_t seed = 1; seed <= 600; ++seed) {
            eng::Random::Seed(seed);
            const int v = c.draw(c.last);
            // Has to stop the test rather than just note the failure, since v indexes counts on
            // the next line. The largest allowed value is 5, within the eight slots.
            ASSERT_TRUE(c.allowed.count(v)) << v;
            ++counts[static_cast<std::size_t>(v)];
            if (seed <= 20) firstRun.push_back(v);
        }
        // Every allowed power comes up.
        for (int v : c.allowed) EXPECT_GT(counts[static_cast<std::size_t>(v)], 600 / 8) << v;
        // The same seeds draw the same powers.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            eng::Random::Seed(seed);
            EXPECT_EQ(c.draw(c.last), firstRun[seed - 1]);
        }
    }
    // After MONTE, ATTACK is twice as likely as STAGNE.
    int zero = 0;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        eng::Random::Seed(seed);
        zero += game::kit::DrawGuitar(1) == 0;
    }
    // Two thirds of 3000 is 2000, and 0.04 allows 120 draws either way. The seeds are fixed, so
    // the outcome is the same on every run.
    EXPECT_NEAR(zero / 3000.0, 2.0 / 3, 0.04);
    EXPECT_EQ(game::kit::NextInCycle(3, 0), 1);
    // The last index, 2 of three, wraps round to 0.
    EXPECT_EQ(game::kit::NextInCycle(3, 2), 0);
}

// A bullet on the weapon layer that carries the rule's component, fired at the arena's wall: the
// rule moves it to the launched-object layer; held weapons and launched objects both meet the
// map, so either way it stops at the wall.
TEST_F(ShootingTest, BulletsMeetWallsOnEitherLayerOfTheRule) {
    Weightless();
    for (bool rule : {false, true}) {
        SCOPED_TRACE(rule);
        // Set before AdaptCollision is added, and the three steps below let the component act on
        // it before the layer is checked.
        gm->bulletColWall = rule;
        auto* bullet = world->CreateObject("Bullet");
        bullet->SetLayer(game::layers::kWeapon[0]);
        bullet->transform().SetPosition({50, 5, 0});
        auto* rb = bullet->AddComponent<eng::Rigidbody2D>();
        rb->SetGravityScale(0);
        // Continuous collision, so a fast body cannot jump through the wall between two steps.
        rb->SetBullet(true);
        bullet->AddComponent<eng::CircleCollider2D>()->SetRadius(0.2f);
        bullet->AddComponent<game::AdaptCollision>();
        Step(3);
        EXPECT_EQ(bullet->layer(), rule ? game::layers::kAbility[0] : game::layers::kWeapon[0]);
        // The wall is 10 units away, a third of a second at this speed. The steps that follow last
        // well beyond that, so a bullet that missed the wall would end far past 60.
        rb->SetVelocity({30, 0});
        Step(50);
        // The wall stands at x = 60.
        EXPECT_LT(rb->position().x, 60);
        world->Destroy(bullet);
        world->Frame(0);
    }
}

}  // namespace
