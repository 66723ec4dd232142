/*
 * Builds a small test weapon out of engine components: a hinged blaster, the bolt it fires and the
 * burst that goes with the bolt. RegisterKitBlaster puts the three builders into a world under
 * their names, and the world then makes the objects by name. The blaster refers to its bolt
 * through a shared effects list, while each bolt creates its own burst as a child. All three names
 * must therefore be registered before a bolt is made.
 */
#include "demo_blaster.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_colour.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/switches.h"
#include "weapons/kit/timers.h"

namespace kit_test {

namespace {

// A function-local static is built on the first call and lives until the program ends. Blasters
// keep its address in weapData, so it must not be a temporary; the effects list below follows the
// same rule.
const game::WeaponData& BlasterData() {
    static const game::WeaponData data{{4}, {12}, {eng::style::kAccent}};
    return data;
}

const game::ParticleConteneur& BlasterEffects() {
    static const game::ParticleConteneur list{{std::string(kBolt)}};
    return list;
}

// Adds a child that only draws a sprite. It copies the parent's layer at this moment, so the
// parent's layer must be set before the call; at is relative to the parent.
eng::SpriteRenderer* Look(eng::World& w, eng::GameObject* parent, const char* name, eng::Sprite s, eng::Color c,
                          eng::Vec2 at, int order) {
    auto* o = w.CreateObject(name, parent);
    o->SetLayer(parent->layer());
    o->transform().SetLocalPosition(eng::Vec3(at));
    auto* r = o->AddComponent<eng::SpriteRenderer>();
    r->sprite = std::move(s);
    r->color = c;
    r->sortingOrder = order;
    return r;
}

eng::GameObject* BuildBlaster(eng::World& w) {
    auto* root = w.CreateObject(std::string(kBlaster));
    root->SetLayer(game::layers::kWeapon[0]);
    root->SetTag("arme");
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.5f);
    auto* body = root->AddComponent<eng::BoxCollider2D>();
    body->SetSize({0.3f, 1.2f});
    // The box is 1.2 tall and centred at 0.6, so it reaches from the hinge at 0 up to 1.2. The
    // barrel sprite uses the same size and offset; change them together or the picture and the
    // body drift apart.
    body->SetOffset({0, 0.6f});
    auto* hinge = root->AddComponent<eng::HingeJoint2D>();
    hinge->SetAnchor({0, 0});
    Look(w, root, "Barrel", eng::Sprite::RoundedBox({0.3f, 1.2f}, 0.1f).WithOutline(0.035f),
         eng::Color::Rgb8(90, 100, 120), {0, 0.6f}, 2);
    auto* light = Look(w, root, "Light", eng::Sprite::Circle(0.18f), eng::style::kAccent, {0, 0.35f}, 3);

    auto* muzzle = w.CreateObject("Muzzle", root);
    muzzle->SetLayer(root->layer());
    // Sits 0.1 beyond the barrel's end at 1.2, so shots start clear of the weapon's own box.
    muzzle->transform().SetLocalPosition({0, 1.3f, 0});

    auto* shot = root->AddComponent<game::InstanteProjectil>();
    // The shooting component starts disabled; the controller below gets a pointer to it as its
    // DashAttack.
    shot->SetEnabled(false);
    shot->arme = root;
    shot->rb = rb;
    shot->SpawnPoint = &muzzle->transform();
    shot->shot = eng::SoundBank::Get("bip");
    shot->ListPrefabEffect = &BlasterEffects();
    // Sets only the number of pool slots; no bolt is created here.
    shot->bullets.resize(kBlasterPool);
    shot->SpeedBullet = 12;
    shot->Recoil = true;
    shot->recoilForce = 20;
    shot->parentWeap = false;

    auto* cont = root->AddComponent<KitBlasterCont>();
    cont->hj = hinge;
    cont->weapData = &BlasterData();
    cont->DashAttack = shot;
    cont->sp = light;
    return root;
}

eng::GameObject* BuildPop(eng::World& w) {
    auto* root = w.CreateObject(std::string(kPop));
    auto* ps = root->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->looping = false;
    // With no steady rate and no looping, the single burst at time 0 is the only source of
    // particles.
    ps->rateOverTime = 0;
    ps->bursts = {{0, 12}};
    ps->startLifetime = {0.15f, 0.3f};
    ps->startSpeed = {2, 5};
    ps->startSize = {0.1f, 0.2f};
    // The delay of 15 is far longer than the longest particle life of 0.3, so the burst has faded
    // well before then.
    root->AddComponent<game::DestroyInTime>()->timeToDesactive = 15;
    root->SetActive(false);
    return root;
}

eng::GameObject* BuildBolt(eng::World& w) {
    auto* root = w.CreateObject(std::string(kBolt));
    root->SetLayer(game::layers::kAbility[0]);
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.5f);
    rb->SetGravityScale(0);
    // Bullet mode makes the physics sweep this body along its path, so a small fast bolt does not
    // skip through thin colliders between steps.
    rb->SetBullet(true);
    auto* c = root->AddComponent<eng::CircleCollider2D>();
    c->SetRadius(0.25f);
    // A trigger reports its contacts without pushing what it touches.
    c->SetTrigger(true);
    auto* glow = root->AddComponent<eng::SpriteRenderer>();
    glow->sprite = eng::Sprite::Capsule({0.7f, 0.3f});
    glow->sortingOrder = 6;

    auto* area = root->AddComponent<game::ColisionAera>();
    area->DAMAGE = kBoltDamage;
    // Authored to hit team 0's enemies; binding turns it to the owner's.
    area->ContactRed = area->ContactGreen = area->ContactPurple = true;

    auto* tint = root->AddComponent<game::SpriteColTeam>();
    tint->colTeam = &game::TeamColors();
    tint->sp = glow;

    auto* effect = root->AddComponent<game::Effect>();
    // These lists tell the Effect which parts of the bolt to handle: the object's layer, its
    // damage area and its tint.
    effect->GameObjlayer = {root};
    effect->colAera = {area};
    effect->colTeam = {tint};

    root->AddComponent<game::DestroyInTime>()->timeToDesactive = kBoltLife;
    auto* end = root->AddComponent<game::activeWhenDesactivate>();
    // The burst is made together with the bolt, as its inactive child, and handed to the component
    // that works on deactivation.
    end->ObjectActivable = w.Instantiate(kPop, root);
    end->rot_0 = true;
    return root;
}

}  // namespace

// The bolt's builder instantiates kPop, which is registered last, so create bolts only after this
// function has returned.
void RegisterKitBlaster(eng::World& world) {
    world.RegisterTemplate(std::string(kBlaster), BuildBlaster);
    world.RegisterTemplate(std::string(kBolt), BuildBolt);
    world.RegisterTemplate(std::string(kPop), BuildPop);
}

}  // namespace kit_test
