/*
 * Builds the rifle and its bullet out of sprites, bodies, joints and components, and registers
 * both builders by name. The rifle's builder draws the parts, adds muzzle, crosshair and second
 * hinge, then wires the controller, the shot and the flip to them, so those parts must exist
 * first. The shot refers to its bullet only by template name, which is why both names are
 * registered together. The bullet's builder also makes the explosion, as a child that BullSn
 * detaches when it starts.
 */
#include "weapons/ranged/sniper/sniper_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/knock_back_weapon.h"
#include "weapons/framework/team_mask.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/shapes.h"
#include "weapons/kit/shooting.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/sniper/sniper.h"

namespace game {

namespace {
// Used twice: as the body sprite's initial tint and as the colour entry of the weapon data, so the
// drawn rifle and its ready state match.
constexpr eng::Color kReady = eng::Color::Rgb8(84, 110, 70);
constexpr eng::Color kMetal = eng::Color::Rgb8(58, 62, 72);
constexpr eng::Color kMetalLight = eng::Color::Rgb8(130, 138, 152);
constexpr eng::Color kLens = eng::Color::Rgb8(120, 220, 255);
constexpr eng::Color kLaser = eng::Color::Rgb8(255, 40, 40, 150);
constexpr float kOutline = 0.03f;
// The crosshair's beam starts past the muzzle and ends at the reticle.
constexpr float kBeamFrom = 2.6f, kBeamTo = 13;

// The two sprites that the facing flip mirrors; the remaining parts are drawn and not handed back.
struct SniperLook {
    eng::SpriteRenderer* body = nullptr;
    eng::SpriteRenderer* scope = nullptr;
};

// Shared by the playable rifle and the plain drawing, so both look alike. The last number before
// any angle is the sorting order: magazine 1, stock and barrel 2, body and brake 3, scope 4, lens
// 5.
SniperLook DrawParts(eng::World& w, eng::GameObject& parent) {
    SniperLook look;
    // The body lies along the barrel: drawn along its own x, turned to the rifle's +y.
    look.body = AddSpritePart(w, parent,
                              {"Body",
                               eng::Sprite::RoundedBox({1.5f, 0.26f}, 0.06f).WithOutline(kOutline),
                               kReady,
                               {0.02f, 0.35f, 0},
                               3,
                               90});
    // The barrel ends at 2.35 - 0.05 = 2.3, exactly where the brake is centred, so the brake
    // covers its tip.
    kit::AddSegment(w, parent, {"Barrel", {0, 1.0f}, {0, sniper::kMuzzleHeight - 0.05f}, 0.09f, kMetal, 2});
    AddSpriteParts(w, parent,
                   {{"Stock",
                     eng::Sprite::RoundedBox({0.3f, 0.55f}, 0.1f).WithOutline(kOutline),
                     kMetal,
                     {0.08f, -0.55f, 0},
                     2,
                     -8},
                    {"Brake",
                     eng::Sprite::Box({0.15f, 0.14f}).WithOutline(kOutline),
                     kMetalLight,
                     {0, sniper::kMuzzleHeight - 0.05f, 0},
                     3},
                    {"Mag",
                     eng::Sprite::RoundedBox({0.16f, 0.3f}, 0.04f).WithOutline(kOutline),
                     kMetal,
                     {0.2f, 0.25f, 0},
                     1}});
    look.scope = AddSpritePart(
        w, parent,
        {"Scope", eng::Sprite::Capsule({0.2f, 0.75f}).WithOutline(kOutline), kMetal, {-0.2f, 0.55f, 0}, 4});
    // A child of the scope, so it follows when the flip moves the scope to the other side.
    AddSpritePart(w, *look.scope->gameObject(), {"Lens", eng::Sprite::Circle(0.12f), kLens, {0, 0.3f, 0}, 5});
    return look;
}

eng::GameObject* AddCrosshair(eng::World& w, eng::GameObject& rifle) {
    auto* cross = AddPoint(w, rifle, "Crosshair", {});
    // A box is placed by its centre: (2.6 + 13) / 2 = 7.8, with a length of 10.4, spans 2.6 to 13
    // along +x, ending at the reticle's centre.
    const float mid = (kBeamFrom + kBeamTo) * 0.5f;
    auto* beam = AddSpritePart(
        w, *cross, {"Beam", eng::Sprite::Box({kBeamTo - kBeamFrom, 0.03f}), kLaser, {mid, 0, 0}, 1});
    auto* ring = AddSpritePart(
        w, *cross, {"Reticle", eng::Sprite::Circle(0.7f), eng::Color(0, 0, 0, 0), {kBeamTo, 0, 0}, 2});
    // The circle's fill is fully transparent, so this outline is what makes the reticle visible,
    // as a ring.
    ring->sprite = ring->sprite.WithOutline(0.06f);
    ring->sprite.outlineColor = kLaser;
    for (auto* s : {beam, ring}) s->sortingLayerName = "Foreground";
    // Hidden until SniperCont::AfterFiring finds an aim and no cooldown.
    cross->SetActive(false);
    return cross;
}

// The explosion a bullet leaves: a short burst with a push of its own.
eng::GameObject* AddExplosion(eng::World& w, eng::GameObject& bullet, Effect& effect, BullSn& b) {
    // Parented to the bullet so that it is made with it, and stored in BullSn, which positions and
    // starts it. The parts that depend on the team are also entered in the bullet's Effect lists.
    auto* boom = AddPoint(w, bullet, "Explose", {});
    boom->SetLayer(layers::kAbility[0]);
    effect.GameObjlayer.push_back(boom);
    auto* rb = boom->AddComponent<eng::Rigidbody2D>();
    // Kinematic, so the burst stays where Explode puts it and isn't pushed about by forces.
    rb->SetBodyType(eng::BodyType::Kinematic);
    auto* area = boom->AddComponent<eng::CircleCollider2D>();
    area->SetRadius(2.2f);
    // A trigger marks the area in which the effector pushes without being a solid obstacle itself.
    area->SetTrigger(true);
    b.peExpl = boom->AddComponent<eng::PointEffector2D>();
    // The mask is set up for team 0, matching the layer given above. The effector's force isn't
    // set here: Explode writes it before each activation, 10 on a weapon, 190 on the ground and 0
    // on a fighter.
    b.peExpl->colliderMask = EnemiesOfTeam0(layers::kBody);
    effect.PointEff.push_back(b.peExpl);
    b.ls = kit::AddSparks(*boom, {.burst = 24,
                                  .lifetime = {0.2f, 0.4f},
                                  .speed = {3, 8},
                                  .size = {0.12f, 0.3f},
                                  .drag = 3,
                                  .endSize = 0.3f});
    // Ends the burst after 12 ticks. Explode switches the object off and on, so it can be shown
    // again for the next shot.
    boom->AddComponent<DestroyInTime>()->timeToDesactive = 12;
    boom->SetActive(false);
    return boom;
}

}  // namespace

const WeaponData& SniperWeaponData() {
    // One entry per list, for the rifle's single ability. It is static because its address is
    // handed to BindController and must outlast that call.
    static const WeaponData data{{sniper::kShotTicks}, {sniper::kCooldown}, {kReady}};
    return data;
}

void DrawSniper(eng::World& w, eng::GameObject& parent) {
    DrawParts(w, parent);
}

eng::GameObject* BuildSniper(eng::World& w) {
    // The box reaches from y = -0.3 to 2.1, which covers the stock side and most of the barrel but
    // stops short of the muzzle.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kSniperTemplate,
                                                .mass = 0.6f,
                                                .angularDrag = 1,
                                                .boxSize = {0.3f, 2.4f},
                                                .boxOffset = {0, 0.9f},
                                                .gripAnchor = {0.1f, 0}});
    const SniperLook look = DrawParts(w, *root.object);
    auto* fore = root.object->AddComponent<eng::HingeJoint2D>();
    // Same x as the first grip and 0.95 further along the barrel; the flip mirrors both anchors
    // together.
    fore->SetAnchor({0.1f, sniper::kForeGrip});
    // At y = 2.45 a bullet of radius 0.09 starts at 2.36 or higher, clear of the rifle's own box,
    // which ends at 2.1.
    auto* muzzle = AddPoint(w, *root.object, "Muzzle", {0, sniper::kMuzzleHeight + 0.1f, 0});
    auto* cross = AddCrosshair(w, *root.object);

    auto* col = AddContact(*root.object, {.damage = 0.05f, .chocpowerTete = 1.5f, .chocpowerMember = 1.5f});
    auto* cont = root.object->AddComponent<SniperCont>();

    // Static for the same reason as the weapon data: the ability receives a pointer to it, not a
    // local that would be gone after the return.
    static const ParticleConteneur bullets{{std::string(kSniperBulletTemplate)}};
    auto* shot = AddAbility<ShootSniper>(*root.object, &bullets);
    shot->sniper = cont;
    shot->SetUp({.arme = root.object,
                 .rb = root.body,
                 .spawn = &muzzle->transform(),
                 .shot = eng::SoundBank::Get("attack"),
                 .size = sniper::kPool,
                 .speed = sniper::kSpeed});
    // Makes ShootSniper::activated call Recoil after its own move of the rifle, so the recoil is
    // the movement that counts.
    shot->Recoil = true;
    shot->recoilForce = sniper::kRecoil;

    BindController(*cont, root,
                   {.data = &SniperWeaponData(), .ability = shot, .indicator = look.body, .contact = col});
    cont->hj2 = fore;
    cont->Abilities = shot;
    cont->spSniper = look.scope;
    cont->RbSniper = root.body;
    cont->viseur = cross;
    cont->maniment = sniper::kManiment;
    cont->recharge = eng::SoundBank::Get("click");
    // Filled last, as it points at the hinges, sprites and crosshair made above. The body is
    // turned by 90 degrees, so flipping its sprite vertically mirrors it across the barrel.
    cont->flip = {.threshold = SniperCont::kFlipBand,
                  .anchors = {root.hinge, fore},
                  .moved = {&look.body->transform(), &look.scope->transform(), &cross->transform()},
                  .flipVertical = {look.body, look.scope},
                  .flipHorizontal = {}};
    return root.object;
}

eng::GameObject* BuildSniperBullet(eng::World& w) {
    // On the weapon layer: it flies through walls unless the bullets-collide-with-walls rule
    // moves it to the launched-object layer.
    const EffectRoot made = BuildEffectRoot(
        w, {.name = kSniperBulletTemplate, .layer = layers::kWeapon[0], .startsInactive = false});
    auto* root = made.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    // An impulse of 3.5 on a mass of 0.05 gives a speed of 70 units per second.
    rb->SetMass(sniper::kBulletMass);
    // No gravity, so the flight follows the crosshair's straight beam.
    rb->SetGravityScale(0);
    // Continuous collision detection: a circle this small and fast could otherwise pass through a
    // thin target between two steps.
    rb->SetBullet(true);
    auto* cc = root->AddComponent<eng::CircleCollider2D>();
    cc->SetRadius(0.09f);
    // Supplies the rebound when BullSn lets the bullet ricochet; the script itself doesn't change
    // the velocity.
    cc->SetBounciness(0.9f);
    auto* glow = root->AddComponent<eng::SpriteRenderer>();
    glow->sprite = eng::Sprite::Circle(0.24f).WithOutline(0.03f);
    glow->sortingOrder = 7;
    TintByTeam(*made.effect, *glow);
    auto* trail = kit::AddSparks(
        *root, {.rate = 90, .lifetime = {0.12f, 0.2f}, .speed = {0, 0.3f}, .size = {0.08f, 0.14f}});
    TintByTeam(*made.effect, *trail);

    // Damage by the touched part, once; the bullet goes at once.
    auto* hit = root->AddComponent<ColisionAera>();
    hit->DAMAGE = sniper::kDamage;
    hit->ContactRed = hit->ContactGreen = hit->ContactPurple = true;
    made.effect->colAera = {hit};
    root->AddComponent<AdaptCollision>();

    auto* b = root->AddComponent<BullSn>();
    b->rb = rb;
    b->s = eng::SoundBank::Get("clash");
    // Head and body hits share a clip; HitFighter tells them apart by playing it with 1 for a head
    // and 0.2 for a body.
    b->h = eng::SoundBank::Get("hit");
    b->c = eng::SoundBank::Get("hit");
    b->e = eng::SoundBank::Get("explosion");
    b->colEx = eng::Color::Rgb8(255, 70, 50);
    b->Explose = AddExplosion(w, *root, *made.effect, *b);
    // Puts an end to bullets that hit nothing or only ricochet, since BullSn leaves those active.
    // Without it they would keep their place in a pool of three.
    kit::EndsByItself(*root, sniper::kBulletLife);
    return root;
}

// The bullet's name here must equal the one in BuildSniper's bullet list, or the shot would ask
// for a template that isn't registered.
void RegisterSniperTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kSniperTemplate), BuildSniper);
    world.RegisterTemplate(std::string(kSniperBulletTemplate), BuildSniperBullet);
}

}  // namespace game
