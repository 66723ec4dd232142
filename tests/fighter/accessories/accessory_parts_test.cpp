// The accessories on a fighter's head: the shading rule, and the parts that follow the head's
// colour, turn with the fighter's aim or swing on the head.
#include "fighter/accessories/accessory_parts.h"

#include <cmath>

#include "platform/render/particle_system.h"
#include "support/looks_fixture.h"

namespace looks_test {
namespace {

namespace acc = game::accessories;

class AccessoryTest : public LooksTest {
  protected:
    // A fighter of slot 0 wearing accessory n, its head painted `head` (before the start).
    eng::GameObject* Wear(int n, eng::Color head = {1, 0, 0, 1}) {
        fighter = Spawn(0);
        Head(fighter.root)->GetComponent<eng::SpriteRenderer>()->color = head;
        eng::GameObject* worn = world->Instantiate(acc::TemplateName(n), Head(fighter.root));
        // The accessory starts itself in the next frame.
        Frames(2);
        return worn;
    }
    test_support::MadeFighter fighter;
};

TEST(accessory_shade, TheShadedTintOfAColour) {
    struct Case {
        eng::Color in, out;
    };
    const Case cases[] = {
        {{1, 0, 0, 1}, {0.5f, 0, 0, 1}},             // (0, 0, 0) by the first step, then half the colour
        {{1, 1, 1, 1}, {2, 2, 2, 1}},                // kept above 1
        {{0, 0, 0, 1}, {0.3f, 0.3f, 0.3f, 1}},       // black: a dark grey
        {{0, 1, 1, 1}, {0, 2, 0, 1}},                // cyan: bright enough as it comes
        {{0.15f, 0, 0, 1}, {0.45f, 0.3f, 0.3f, 1}},  // too dark even halved
    };
    for (const Case& c : cases) {
        const eng::Color got = game::ShadeColor(c.in);
        EXPECT_NEAR(got.r, c.out.r, 1e-5f);
        EXPECT_NEAR(got.g, c.out.g, 1e-5f);
        EXPECT_NEAR(got.b, c.out.b, 1e-5f);
        EXPECT_FLOAT_EQ(got.a, 1);
    }
}

TEST_F(AccessoryTest, PartsTakeTheHeadsColourOrItsShade) {
    // Knight (followed every frame, with a shade), Viking (taken once, with a shade), beanie
    // (taken once), flame (its sparks).
    const eng::Color red{1, 0, 0, 1}, shade{0.5f, 0, 0, 1};
    struct Case {
        int number;
        const char* coloured;
        const char* shaded;
    };
    for (Case c : {Case{3, "Shell", "FacePlate"}, Case{10, "Ridge", "Band"}, Case{19, "Dome", nullptr}}) {
        SCOPED_TRACE(c.number);
        TearDown();
        SetUp();
        eng::GameObject* worn = Wear(c.number, red);
        ASSERT_NE(worn, nullptr);
        Frames(8);
        auto colour = [&](const char* part) {
            return worn->transform().Find(part)->gameObject()->GetComponent<eng::SpriteRenderer>()->color;
        };
        EXPECT_EQ(colour(c.coloured), red);
        if (c.shaded) {
            EXPECT_EQ(colour(c.shaded), shade);
        }
    }
    TearDown();
    SetUp();
    eng::GameObject* flame = Wear(12, {0, 1, 0, 1});
    Frames(8);
    auto* sparks = flame->GetComponentInChildren<eng::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->startColor, eng::Color(0, 1, 0, 1));
}

TEST_F(AccessoryTest, AFollowedColourFollowsTheHeadAsItChanges) {
    eng::GameObject* knight = Wear(3, {1, 0, 0, 1});
    Frames(2);
    Head(fighter.root)->GetComponent<eng::SpriteRenderer>()->color = {0, 0, 0, 1};
    Frames(1);
    auto* shell = knight->transform().Find("Shell")->gameObject()->GetComponent<eng::SpriteRenderer>();
    auto* plate = knight->transform().Find("FacePlate")->gameObject()->GetComponent<eng::SpriteRenderer>();
    EXPECT_EQ(shell->color, eng::Color(0, 0, 0, 1));
    EXPECT_EQ(plate->color, eng::Color(0.3f, 0.3f, 0.3f, 1));
}

TEST_F(AccessoryTest, TheCapsPeakFollowsTheAimAndStaysWhenTheAimIsZero) {
    eng::GameObject* cap = Wear(7);
    auto* peak = cap->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(peak, nullptr);
    struct Aim {
        eng::Vec2 aim;
        bool flipped;
    };
    for (Aim s : {Aim{{-1, 0}, true}, Aim{{0, 0}, true}, Aim{{0, 1}, true}, Aim{{0.5f, 0.5f}, false}}) {
        fighter.pd->direction = s.aim;
        fighter.pd->directionJoy = s.aim * 4;
        Step();
        EXPECT_EQ(peak->flipX, s.flipped) << s.aim.x << "," << s.aim.y;
    }
}

TEST_F(AccessoryTest, SkinOrientationTurnsByTheLastAimThatWasNotZero) {
    // A part on its own, driven by a wearer's hub.
    auto f = Spawn(0);
    struct Case {
        const char* name;
        float orientation;
        bool xy, reverse;
        float aimX;
        bool flipX, flipY;  // after the call, from a sprite that was flipped on neither axis
    };
    const Case cases[] = {
        {"aiming right", 1, false, false, 1, false, false},
        {"aiming left", 1, false, false, -1, true, false},
        {"drawn facing left", -1, false, false, 1, true, false},
        {"flipped vertically", 1, true, false, -1, false, true},
        {"the inverted rule", 1, false, true, 1, true, false},
        {"the inverted rule, aiming left", 1, false, true, -1, false, false},
        {"exactly the threshold", 1, false, false, 0.1f, false, false},
        {"exactly the threshold, inverted", 1, false, true, 0.1f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* part = world->CreateObject("Part", Head(f.root));
        auto* sprite = part->AddComponent<eng::SpriteRenderer>();
        auto* turn = part->AddComponent<game::SkinOrientation>();
        turn->orientation = c.orientation;
        turn->xy = c.xy;
        turn->reverse = c.reverse;
        Frames(1);
        EXPECT_EQ(turn->dir.get(), f.pd) << "found the wearer by itself";
        f.pd->direction = {c.aimX, c.aimX == 0.1f ? 0.0f : 0.3f};
        turn->inclineTime();
        EXPECT_EQ(sprite->flipX, c.flipX);
        EXPECT_EQ(sprite->flipY, c.flipY);
        // A zero aim keeps the last direction and so the flip.
        f.pd->direction = {0, 0};
        turn->inclineTime();
        EXPECT_EQ(sprite->flipX, c.flipX);
        EXPECT_EQ(sprite->flipY, c.flipY);
        world->Destroy(part);
        Frames(1);
    }
}

TEST_F(AccessoryTest, TheAntennaSwingsOnTheHeadWithoutTouchingOrWeighingOnIt) {
    eng::Physics2D::SetGravity({0, -9.81f});
    fighter = Spawn(0);
    Frames(1);
    // The arena moves its fighters to their places as the match starts, and their bodies follow
    // only at the next step: an antenna put on meanwhile is hinged where it sits on the head, not
    // where the head's body still was.
    fighter.root->transform().SetPosition({40, 60, 0});
    eng::GameObject* antenna = world->Instantiate(acc::TemplateName(20), Head(fighter.root));
    ASSERT_NE(antenna, nullptr);
    Frames(1);
    auto* body = antenna->GetComponent<eng::Rigidbody2D>();
    auto* hinge = antenna->GetComponent<eng::HingeJoint2D>();
    ASSERT_TRUE(body && hinge);
    auto* head = Head(fighter.root)->GetComponent<eng::Rigidbody2D>();
    EXPECT_EQ(hinge->connectedBody(), head);
    EXPECT_LT(body->mass(), 0.05f * head->mass());
    // On the layer that touches nothing.
    for (int l = 0; l < 32; ++l) EXPECT_FALSE(eng::PhysicsLayers::Collide(antenna->layer(), l)) << l;
    for (int i = 0; i < 60; ++i) {
        Step();
        const eng::Vec2 pivot = antenna->transform().TransformPoint(hinge->anchor());
        const eng::Vec3 at = Head(fighter.root)->transform().position();
        ASSERT_LT(std::hypot(pivot.x - at.x, pivot.y - at.y), 0.6f) << "tick " << i;
    }
}

}  // namespace
}  // namespace looks_test
