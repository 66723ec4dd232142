/*
 * Assembles the chained ball, the two explosions its ability sets off, and the plain picture of
 * the weapon. The playable object carries the collider, body, joint and chain line, and its
 * controller and ability are wired to the same body. The two explosions are templates of their
 * own, found by the ability through their position in the effect list. One is a fixed blast, the
 * other a ring that grows and pushes enemies away.
 */
#include "weapons/melee/flail/flail_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_mask.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/blast.h"
#include "weapons/kit/growth.h"
#include "weapons/melee/flail/flail.h"

namespace game {

namespace {
// The look: a dark iron ball with pale spikes on a steel chain.
constexpr eng::Color kIron = eng::Color::Rgb8(70, 76, 90);
constexpr eng::Color kSpike = eng::Color::Rgb8(200, 208, 222);
constexpr eng::Color kChainColour = eng::Color::Rgb8(150, 156, 170);
constexpr float kOutline = 0.035f;

// Longer than FlailExplosion::kReleaseTick, 50, so the ball is freed by the countdown with 10
// ticks of the run to spare, not by the run's end.
constexpr int kRunTicks = 60;
constexpr int kCooldownTicks = 130;
constexpr float kManiement = 1500;
// Applied as it stands on each push tick, while kManiement is multiplied by the physics step
// first, so the two factors cannot be compared directly.
constexpr float kSpeedBeforeExplose = 420;
// Where the template hangs the ball from the fighter's root, within the chain's reach of the hand.
constexpr eng::Vec3 kBallAt{1.4f, 1.2f, 0};

constexpr float kBlastRadius = 2.0f;
constexpr float kShockStart = 2.2f;
constexpr float kShockEnd = 6.0f;
constexpr float kShockPush = 120;

// A spike sticking out of the ball at an angle, drawn as a triangle.
SpritePart Spike(int k) {
    const float angle = 45.0f * static_cast<float>(k);
    // The offset is turned by the same angle as the triangle, so each spike points straight out
    // from the centre: k = 0 sits at the top and k = 2 a quarter turn from it.
    const eng::Vec2 at = eng::Vec2{0, flail::kBallRadius + 0.1f}.Rotated(angle);
    return {"Spike", eng::Sprite::Triangle({0.26f, 0.32f}).WithOutline(kOutline), kSpike, {at.x, at.y, 0}, 1,
            angle};
}

void DrawBall(eng::World& w, eng::GameObject& ball) {
    // Eight spikes at 45 degrees each close the full circle; changing the count means changing the
    // step in Spike as well.
    for (int k = 0; k < 8; ++k) AddSpritePart(w, ball, Spike(k));
    AddSpritePart(w, ball,
                  {"Ball", eng::Sprite::Circle(flail::kBallRadius * 2).WithOutline(kOutline), kIron, {}, 2});
}

}  // namespace

const WeaponData& FlailWeaponData() {
    static const WeaponData data{{kRunTicks}, {kCooldownTicks}, {eng::style::kAccent}};
    return data;
}

const ParticleConteneur& FlailEffects() {
    // The order matters: Explode takes slots 2 * numAb and 2 * numAb + 1, so for ability 0 the
    // blast is slot 0 and the shock slot 1.
    static const ParticleConteneur effects{
        {std::string(kFlailBlastTemplate), std::string(kFlailShockTemplate)}};
    return effects;
}

void DrawFlail(eng::World& w, eng::GameObject& parent) {
    const int links = 7;
    for (int k = 0; k < links; ++k) {
        // The half step centres each link in its seventh of the chain: the first lies at 1/14 of
        // the length and the last at 13/14, leaving equal gaps at the hand and the ball.
        const float y = flail::kChain * (static_cast<float>(k) + 0.5f) / links;
        AddSpritePart(
            w, parent,
            {"Link", eng::Sprite::Capsule({0.12f, 0.3f}).WithOutline(0.02f), kChainColour, {0, y, 0}, 0});
    }
    // A picture only: the ball hangs straight at the chain's full length, with no body or joint,
    // while BuildFlail draws the ball at its own origin.
    DrawBall(w, *AddPoint(w, parent, "BallPicture", {0, flail::kChain, 0}));
}

eng::GameObject* BuildFlail(eng::World& w) {
    const WeaponRoot root =
        BuildWeaponRoot(w, {.name = kFlailTemplate, .mass = 1.2f, .angularDrag = 0.5f, .hinge = false});
    root.object->transform().SetLocalPosition(kBallAt);
    root.object->AddComponent<eng::CircleCollider2D>()->SetRadius(flail::kBallRadius);
    // Continuous collision detection, so a fast ball does not pass through a thin collider between
    // two physics steps.
    root.body->SetBullet(true);
    DrawBall(w, *root.object);
    // The gem, not the ball, is the indicator, so the cooldown's grey tint leaves the iron colour
    // alone.
    auto* gem =
        AddSpritePart(w, *root.object,
                      {"Gem", eng::Sprite::Circle(0.26f).WithOutline(kOutline), eng::style::kAccent, {}, 3});

    auto* cont = root.object->AddComponent<FlailCont>();
    // Two spikes across the ball hit as the ball does.
    for (int k = 0; k < 2; ++k) {
        auto* spike = AddPoint(w, *root.object, k == 0 ? "Spikes A" : "Spikes B", {});
        // Turned to 45 and 135 degrees, the two boxes form a cross. Each runs through the centre
        // and sticks out 0.2 beyond the round collider at both ends.
        spike->transform().SetLocalRotation(45.0f + 90.0f * static_cast<float>(k));
        cont->Pic[static_cast<std::size_t>(k)] = spike->AddComponent<eng::BoxCollider2D>();
        cont->Pic[static_cast<std::size_t>(k)]->SetSize({0.16f, (flail::kBallRadius + 0.2f) * 2});
    }
    auto* chain = root.object->AddComponent<eng::DistanceJoint2D>();
    // Keeps the length given below; otherwise the joint would take it from the distance between
    // the two bodies.
    chain->autoConfigureDistance = false;
    chain->distance = flail::kChain;
    // The joint acts as a rope: the ball may come closer than the chain's length and is stopped
    // only from going beyond it.
    chain->maxDistanceOnly = true;
    cont->dj = chain;
    auto* line = AddPoint(w, *root.object, "Chain", {})->AddComponent<eng::LineRenderer>();
    // The two points are those FlailCont::LateUpdate writes, 0 at the ball and 1 at the limb.
    line->SetPositionCount(2);
    line->startWidth = line->endWidth = 0.1f;
    line->SetColors(kChainColour, kChainColour);
    line->sortingOrder = -1;
    cont->filDuYoyo = line;

    auto* col = AddContact(*root.object, {.damage = flail::kDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 5,
                                          .chocpowerSmallMember = 4});
    cont->rb = root.body;
    cont->maniement = kManiement;
    auto* blow = AddAbility<FlailExplosion>(*root.object, &FlailEffects());
    blow->flail = cont;
    // Must be the body given to the controller: Act pushes this one, but Explode and Release
    // freeze and free the controller's.
    blow->rb = root.body;
    blow->explose = eng::SoundBank::Get("explosion");
    blow->SpeedBeforeExplose = kSpeedBeforeExplose;
    cont->exploseFlail = blow;
    BindController(*cont, root,
                   {.data = &FlailWeaponData(), .ability = blow, .indicator = gem, .contact = col});
    return root.object;
}

eng::GameObject* BuildFlailBlast(eng::World& w) {
    const EffectRoot blast = kit::BuildBlast(w, {.name = kFlailBlastTemplate,
                                                 .radius = kBlastRadius,
                                                 .damage = flail::kBlastDamage,
                                                 .ticks = flail::kBlastTicks});
    kit::AddSparks(w, blast, {.count = 60, .radius = 0.4f, .lifetime = {0.3f, 0.6f}, .core = 1.3f});
    return blast.object;
}

eng::GameObject* BuildFlailShock(eng::World& w) {
    // Its area swells with it: the ring throws out the enemies it reaches.
    const EffectRoot shock = kit::BuildBlast(w, {.name = kFlailShockTemplate,
                                                 .radius = 0.5f,
                                                 .damage = flail::kShockDamage,
                                                 .ticks = flail::kBlastTicks});
    auto* push = shock.object->AddComponent<eng::PointEffector2D>();
    push->forceMagnitude = kShockPush;
    // The mask is written for team 0 because the owner is known only when Explode creates the
    // shock and passes the team on; the effector is also listed on the effect.
    push->colliderMask = EnemiesOfTeam0(layers::kBody);
    shock.effect->PointEff = {push};
    auto* swell = shock.object->AddComponent<explosionHitBox>();
    swell->tailleFixe = kShockStart;
    // The whole growth, 6.0 - 2.2 = 3.8, split evenly over the shock's ticks, so changing its
    // duration alters the speed of the swell but not its final size.
    swell->Inc = (kShockEnd - kShockStart) / flail::kBlastTicks;
    kit::AddTeamRing(w, shock);
    return shock.object;
}

void RegisterFlailTemplates(eng::World& world) {
    // These are the names that FlailEffects lists, so the two explosions have to be registered
    // along with the weapon for its ability to create them.
    world.RegisterTemplate(std::string(kFlailTemplate), BuildFlail);
    world.RegisterTemplate(std::string(kFlailBlastTemplate), BuildFlailBlast);
    world.RegisterTemplate(std::string(kFlailShockTemplate), BuildFlailShock);
}

}  // namespace game
