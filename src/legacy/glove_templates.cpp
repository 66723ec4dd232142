// The object templates of the boxing gloves, the crystal gauntlet and the boot, and how a scene
// joins each to its carrier.
#include <string>

#include "fighter/player_direction.h"
#include "legacy/boot.h"
#include "legacy/gauntlet.h"
#include "legacy/infinity_gauntlet.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "state/layers.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

constexpr Color kGloveRed = Color::Rgb8(214, 44, 52);
constexpr Color kCuff = Color::Rgb8(245, 245, 250);

// A knock-back bubble around a weapon part, pushing enemies away (its strength is the script's).
eng::GameObject* KnockBubble(eng::World& w, eng::GameObject* parent, Vec2 at) {
    auto* bubble = Node(w, parent, "KnockBack", at);
    bubble->SetLayer(layers::kAbility[0]);
    // The radius of 1 is a start value for the gloves: Gauntlet::Start replaces it with 1.1 and
    // sets the strength to 1060.
    Circle(bubble, 1, {}, true);
    bubble->AddComponent<eng::PointEffector2D>()->colliderMask = EnemyBodiesOfTeam0();
    BindableEffect(bubble);
    return bubble;
}

// A boxing glove held at its cuff.
eng::GameObject* Glove(eng::World& w, eng::GameObject* parent, const char* name, float side) {
    auto* glove = Node(w, parent, name);
    // Other scripts go by this tag: the whip brakes when it touches an object that has it, and the
    // grapple hook anchors on it but starts back after 10 ticks instead of 30.
    glove->SetTag("arme");
    Body(glove, 0.5f, 1, 0, 1);
    Circle(glove, 0.36f, {0, -0.3f});
    Grip(glove, {0, 0});
    Picture(w, glove, "Cuff", Sprite::RoundedBox({0.5f, 0.28f}, 0.1f).WithOutline(kOutline), kCuff, {0, 0},
            3);
    Picture(w, glove, "Fist", Sprite::Circle(0.78f).WithOutline(kOutline), kGloveRed, {0, -0.32f}, 4);
    // side mirrors the glove: 1 puts the thumb at x 0.28 and the shine at -0.12, while -1 puts
    // them at -0.28 and 0.12.
    Picture(w, glove, "Thumb", Sprite::Circle(0.3f).WithOutline(kOutline), kGloveRed, {0.28f * side, -0.12f},
            5);
    Picture(w, glove, "Shine", Sprite::Circle(0.18f), Color{1, 1, 1, 0.45f}, {-0.12f * side, -0.45f}, 6);
    Contact(glove, 0.08f, {3, 4, 6, 5});
    auto* flame = Node(w, glove, "Propulse", {0, 0.25f});
    Flames(w, flame, "Flame", kFireCore, kFire, 0.2f, 140);
    // The flame stays off until Gauntlet::Fly shows it. BuildGauntlet finds it by the name
    // Propulse, so the two strings must agree.
    flame->SetActive(false);
    return glove;
}

eng::GameObject* PunchJet(eng::World& w, eng::GameObject* parent, const char* name) {
    // A jet lives for 45 ticks, well inside the 238 before the power can be armed again, so one
    // object per glove can be used for shot after shot.
    const ShotDef jet{
        .size = {0.8f, 0.8f}, .mass = 0.3f, .damage = 0.12f, .knock = {3, 5, 6, 6}, .lifeTicks = 45};
    auto* shot = Shot(w, parent, name, jet);
    // Flying fist first along the object's -y, the jet behind it.
    Picture(w, shot, "Fist", Sprite::Circle(0.85f).WithOutline(kOutline), kGloveRed, {0, -0.1f}, 14);
    TintByLook(Picture(w, shot, "Glow", Sprite::Circle(1.2f), Color{1, 1, 1, 0.4f}, {0, -0.1f}, 13));
    Flames(w, shot, "Jet", kFireCore, kFire, 0.3f, 180)->transform().SetLocalPosition({0, 0.5f, 0});
    BindableEffect(shot->transform().Find("Glow")->gameObject());
    return shot;
}

// ---------------- Gauntlet ----------------

eng::GameObject* BuildGauntlet(eng::World& w) {
    // The root is a plain parent: the gloves and the jets are siblings under it. Hiding a glove
    // therefore hides its own pictures but not the jets, which have to be seen after the gloves
    // vanish.
    auto* root = w.CreateObject("LegacyGauntlet");
    root->SetLayer(layers::kWeapon[0]);
    auto* glove = Glove(w, root, "Gant", 1);
    auto* other = Glove(w, root, "AutreGant", -1);
    auto* s = glove->AddComponent<Gauntlet>();
    s->BoomGrab = GripOf(*glove);
    s->AutreGloves = other;
    // With the script's divisors, the other glove flies at 30, this one at 30 / 1.2 = 25, and the
    // other hand moves at 15 / 1.7, about 8.8.
    s->speed = 30;
    s->speedMain = 15;
    s->PowerAbility = Sound("whoosh");
    s->imageGant = Indicator(w, glove, {0, 0}, 0.16f, colours::kWhite);
    s->autreImageGant = Indicator(w, other, {0, 0}, 0.16f, colours::kWhite);
    s->Propulse1 = glove->transform().Find("Propulse")->gameObject();
    s->Propulse2 = other->transform().Find("Propulse")->gameObject();
    s->PunchJet1 = PunchJet(w, root, "PunchJet1");
    s->PunchJet2 = PunchJet(w, root, "PunchJet2");
    auto* bubble = KnockBubble(w, glove, {0, -0.3f});
    s->KnockBack = bubble->GetComponent<eng::PointEffector2D>();
    s->KnockBackTaille = bubble->GetComponent<eng::CircleCollider2D>();
    return root;
}

void WireGauntlet(eng::GameObject& weapon, const Mount& m) {
    // The script sits on a glove below the root, so the search goes into the children, inactive
    // ones too. The result is used unchecked: weapon must come from BuildGauntlet.
    auto* s = weapon.GetComponentInChildren<Gauntlet>(true);
    WireCommon(*s, m);
    s->AutreMain = m.carrier.Part(bp::kHand2);
    s->Directionplayer = m.carrier.pd;
    HoldIn(weapon, *s->BoomGrab, *m.carrier.Body(bp::kHand1));
    // The second glove has a grip of its own and goes to the same hand that AutreMain names, so
    // moving that hand in FixedUpdate carries the glove along.
    HoldIn(*s->AutreGloves, *GripOf(*s->AutreGloves), *m.carrier.Body(bp::kHand2));
}

// ---------------- InfinityGauntlet ----------------

// A field placed where the gauntlet is, ended by its own timer.
eng::GameObject* PlacedField(eng::World& w, eng::GameObject* parent, const char* name, float radius,
                             Color look, int life) {
    auto* field = w.CreateObject(name, parent);
    field->SetLayer(layers::kAbility[0]);
    // Kinematic bodies ignore forces and gravity, so a field stays where it is placed. Callers add
    // the collider themselves, because its reach can differ from the drawn disc.
    Body(field, 1)->SetBodyType(eng::BodyType::Kinematic);
    auto* disc =
        Picture(w, field, "Disc", Sprite::Circle(radius * 2).WithOutline(radius * 0.06f), look, {}, 11);
    disc->sprite.outlineColor = look.WithAlpha(0.9f);
    disc->sortingLayerName = "Foreground";
    field->AddComponent<DestroyInTime>()->timeToDesactive = life;
    field->SetActive(false);
    return field;
}

eng::GameObject* Meteor(eng::World& w, eng::GameObject* parent) {
    // Of the three shots in these templates only this one sets gravity, so it falls; its mass of 2
    // compares with 0.3 for the punch jet and the ray.
    const ShotDef rock{.size = {1.4f, 1.4f},
                       .mass = 2,
                       .gravity = 2,
                       .damage = 0.15f,
                       .knock = {3, 4, 5, 5},
                       .lifeTicks = 150};
    auto* meteor = Shot(w, parent, "Meteor", rock);
    Picture(w, meteor, "Rock", Sprite::Circle(1.4f).WithOutline(0.07f), Color::Rgb8(96, 70, 64), {}, 14);
    Picture(w, meteor, "Crater", Sprite::Circle(0.45f), Color::Rgb8(70, 50, 46), {0.25f, 0.2f}, 15);
    TintByLook(Flames(w, meteor, "Fire", kFireCore, kFire, 0.6f, 160));
    BindableEffect(meteor);
    return meteor;
}

eng::GameObject* BuildInfinityGauntlet(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyInfinityGauntlet", 0.6f, 1);
    Circle(root, 0.42f, {0, -0.3f});
    Grip(root, {0, 0});
    Picture(w, root, "Cuff", Sprite::RoundedBox({0.56f, 0.34f}, 0.1f).WithOutline(kOutline), kGold, {0, 0},
            3);
    Picture(w, root, "Fist", Sprite::RoundedBox({0.8f, 0.75f}, 0.25f).WithOutline(kOutline), kGold,
            {0, -0.35f}, 4);
    const std::vector<Vec2> gem{{0, 0.2f}, {0.14f, 0}, {0, -0.2f}, {-0.14f, 0}};
    Contact(root, 0.08f, {2, 3, 4, 4});

    auto* s = root->AddComponent<InfinityGauntlet>();
    s->maniment = 1400;
    s->PowerAbility = Sound("chime");
    std::vector<Vec2> glow;
    // Scaling the diamond by 1.7 turns 0.28 by 0.4 into about 0.48 by 0.68, so the reflection, one
    // sorting step lower, shows as a rim around the crystal. It starts with alpha 0.
    for (Vec2 p : gem) glow.push_back(p * 1.7f);
    s->ImageReflet = Picture(w, root, "Reflet", Sprite::Polygon(glow), Color{1, 1, 1, 0}, {0, -0.35f}, 5);
    s->ImageCrystale =
        Picture(w, root, "Crystal", Sprite::Polygon(gem).WithOutline(0.03f), colours::kRed, {0, -0.35f}, 6);
    s->ChangePlayer = true;
    s->DirxLol = 0.7f;
    s->DiryLol = -0.5f;

    auto* shield = PlacedField(w, root, "Protection", 2.3f, Color{1, 0.3f, 0.3f, 0.3f}, 150);
    Circle(shield, 2.3f);
    auto* hole = PlacedField(w, root, "TrouNoir", 1.2f, Color{0.05f, 0.02f, 0.1f, 0.95f}, 160);
    // PlacedField made the body kinematic; as a dynamic one it can be pushed and can drift. Zero
    // gravity keeps it from falling and the drag of 2 slows it down.
    hole->GetComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Dynamic);
    hole->GetComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    hole->GetComponent<eng::Rigidbody2D>()->SetDrag(2);
    // The pull reaches 4 units, far past the dark disc of radius 1.2 and the halo of radius 1.7
    // drawn around it.
    Circle(hole, 4, {}, true);
    auto* pull = hole->AddComponent<eng::PointEffector2D>();
    // A negative magnitude draws bodies toward the centre; the gloves' knock-back uses a positive
    // one.
    pull->forceMagnitude = -450;
    pull->colliderMask = EnemyBodiesOfTeam0();
    EnemyArea(hole, 0.04f, 25);
    TintByLook(Picture(w, hole, "Halo", Sprite::Circle(3.4f), Color{1, 1, 1, 0.25f}, {}, 10));
    auto* slow = PlacedField(w, root, "Ralentissement", 5, Color{0.3f, 1, 0.4f, 0.22f}, 200);
    Circle(slow, 5, {}, true);
    auto* drag = slow->AddComponent<eng::AreaEffector2D>();
    // Bodies the mask lets through are braked while inside the field, not stopped dead: drag takes
    // off speed in proportion to it.
    drag->drag = 8;
    drag->colliderMask = EnemyBodiesOfTeam0();
    const ShotDef beam{
        .size = {0.7f, 0.7f}, .mass = 0.3f, .damage = 0.2f, .knock = {3, 5, 6, 6}, .lifeTicks = 35};
    auto* ray = Shot(w, root, "Rayon", beam);
    Picture(w, ray, "Core", Sprite::Circle(0.8f), Color{1, 0.9f, 0.6f, 1}, {}, 14);
    Trail(w, ray, "Beam", Color{1, 0.5f, 0, 1}, 0.9f);
    for (auto* field : {shield, hole, slow}) BindableEffect(field);
    s->Protection = shield;
    s->TrouNoir = hole;
    s->Ralentissement = slow;
    s->Rayon = ray;

    auto* spawner = Node(w, root, "MeteorLOL");
    auto* meteors = spawner->AddComponent<MeteoreApparition>();
    meteors->fireTime = 0.5f;
    meteors->MinPosition = -10;
    meteors->MaxPosition = 10;
    meteors->bloc = Meteor(w, spawner);
    s->MeteorLOL = meteors;
    s->ob = {shield, hole, slow, ray};
    return root;
}

void WireInfinityGauntlet(eng::GameObject& weapon, const Mount& m) {
    // Unlike the gloves, the script is on the root itself, so no search through the children is
    // needed.
    auto* s = weapon.GetComponent<InfinityGauntlet>();
    WireCommon(*s, m);
    s->DirCode = m.carrier.pd;
    HoldInFirstHand(weapon, m);
}

// ---------------- Boot ----------------

eng::GameObject* BuildBoot(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyBoot", 0.5f, 1);
    // Box, toe and sole share the 0.12 shift in x, so the collision shape follows the foot of the
    // boot and not its shaft.
    Box(root, {0.75f, 0.5f}, {0.12f, 0});
    Grip(root, {0, 0});
    Picture(w, root, "Shaft", Sprite::RoundedBox({0.42f, 0.6f}, 0.12f).WithOutline(kOutline), kLeather,
            {-0.05f, 0.15f}, 5);
    Picture(w, root, "Toe", Sprite::RoundedBox({0.8f, 0.38f}, 0.17f).WithOutline(kOutline), kLeather,
            {0.12f, -0.05f}, 6);
    Picture(w, root, "Sole", Sprite::RoundedBox({0.86f, 0.12f}, 0.05f), kIron, {0.12f, -0.24f}, 7);
    Contact(root, 0.1f, {3, 4, 6, 5});

    auto* s = root->AddComponent<Boot>();
    s->speedYoyoPower = 700;
    s->PowerAbility = Sound("whoosh");
    s->PowerAbilityExplosion = Sound("explosion");
    s->YOYO = Node(w, root, "YOYO");
    // Blue holds only until WireBoot recolours the trail for the carrier's side, which is not
    // known while building.
    s->TrailYOYO = Trail(w, s->YOYO, "Trail", colours::kBlue, 0.6f);
    auto* bubble = KnockBubble(w, root, {0.12f, 0});
    s->KnockBack = bubble->GetComponent<eng::PointEffector2D>();
    s->KnockBackTaille = bubble->GetComponent<eng::CircleCollider2D>();
    const BlastDef kick{.radius = 2.2f, .damage = 0.14f, .push = 1800, .lifeTicks = 16};
    s->ExplosionYoyo = Blast(w, root, "ExplosionYoyo", kick);
    return root;
}

void WireBoot(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Boot>();
    WireCommon(*s, m);
    // Must come before the trail colours below, which read IsBlue.
    s->IsBlue = m.isBlue();
    // The script gets the carrier's pelvis as its body, not the boot's own.
    s->rb = m.carrier.Body(bp::kPelvis);
    // The carrier's direction component must be set by now, and jambes must hold at least two
    // entries.
    s->vite = m.carrier.pd->jambes[0];
    s->vite2 = m.carrier.pd->jambes[1];
    s->PiedScriptDesactive = m.carrier.pd->pieds;
    s->CorpsScriptDesactive = m.carrier.pd->corps;
    s->JambeScriptDesactive = m.carrier.pd->jambes;
    s->TrailYOYO->trailColor = eng::Gradient::TwoColors(ByLook(s->IsBlue, colours::kBlue, colours::kRed),
                                                        ByLook(s->IsBlue, colours::kBlue, colours::kRed));
    // The blast goes off in the world where the kick lands.
    kit::Detach(s->ExplosionYoyo);
    // The boot is worn, not carried: its grip joins the first foot, where the gauntlets use the
    // hands.
    HoldIn(weapon, *GripOf(weapon), *m.carrier.Body(bp::kFoot1));
}

}  // namespace

// Each definition pairs a build function with the wire function that knows its layout; the second
// name repeats the one the root object gets. Mixing pairs would make the wiring look up a script
// that is not there.
const ScriptDef kGauntletScript{"legacy-gloves", "LegacyGauntlet", BuildGauntlet, WireGauntlet, 6};
const ScriptDef kInfinityGauntletScript{"legacy-crystal-gauntlet", "LegacyInfinityGauntlet",
                                        BuildInfinityGauntlet, WireInfinityGauntlet, 6};
const ScriptDef kBootScript{"legacy-boot", "LegacyBoot", BuildBoot, WireBoot, 5};

}  // namespace game::legacy
