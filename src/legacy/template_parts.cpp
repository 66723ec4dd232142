/*
 * Assembles eng objects from small helpers, each adding one component or child and returning a
 * pointer to it for further changes. Node, Picture, Body, Box, Circle and Contact are the base;
 * Burst, Blast, Field, Shot and Gust combine them into effect objects. Those five end the same
 * way: parts and tints first, then BindableEffect, which lists what the tree holds at that moment,
 * then SetActive(false). A part added after the listing is not in it. Layers follow a similar
 * order, since Node copies its parent's layer when it makes a child.
 */
#include "legacy/template_parts.h"

#include <cstdint>

#include "legacy/script_common.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_colour.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/kit/timers.h"

namespace game::legacy::parts {

// Starts at team 1, so team 0's own body layer stays out of the mask. Each further team adds the
// bit of its body layer: a team whose body is on layer 12 would add 1u << 12.
std::uint32_t EnemyBodiesOfTeam0() {
    std::uint32_t mask = 0;
    for (int t = 1; t < layers::kTeamCount; ++t) mask |= 1u << layers::kBody[static_cast<std::size_t>(t)];
    return mask;
}

namespace {
// The two team looks of the older weapons, by team: the blue look's cyan, the other look's amber.
const ColorSheme& LookColours() {
    // The tints store the address of this table, so it is a static that outlives the call. Entries
    // alternate: 0 and 2 are cyan, 1 and 3 amber.
    static const ColorSheme colours{{eng::Color{0.3f, 0.95f, 1, 1}, eng::Color{1, 0.85f, 0.2f, 1},
                                     eng::Color{0.3f, 0.95f, 1, 1}, eng::Color{1, 0.85f, 0.2f, 1}}};
    return colours;
}

}  // namespace

// Only attaches the tint beside the particle system it points to; the start colour is not changed
// here. Call it before BindableEffect, which gathers the colour parts once.
void TintByLook(eng::ParticleSystem* ps) {
    auto* tint = ps->gameObject()->AddComponent<ParticleColTeam>();
    tint->colTeam = &LookColours();
    tint->ps = ps;
}

// The same for a sprite: the tint sits on the sprite's own object and keeps a pointer to the
// renderer, so both belong to one object.
void TintByLook(eng::SpriteRenderer* sprite) {
    auto* tint = sprite->gameObject()->AddComponent<SpriteColTeam>();
    tint->colTeam = &LookColours();
    tint->sp = sprite;
}

// The pose is set after parenting, so position and rotation are relative to the parent.
eng::GameObject* Node(eng::World& w, eng::GameObject* parent, std::string name, eng::Vec2 at,
                      float rotation) {
    auto* o = w.CreateObject(std::move(name), parent);
    // The layer is copied once, here, so a caller sets the parent's layer before making children.
    // With a null parent the object keeps the layer it was created with.
    if (parent) o->SetLayer(parent->layer());
    o->transform().SetLocalPosition(eng::Vec3(at));
    o->transform().SetLocalRotation(rotation);
    return o;
}

// The sprite goes on a child of its own rather than on the parent, so one object can carry several
// pieces, each with its own pose and sorting order.
eng::SpriteRenderer* Picture(eng::World& w, eng::GameObject* parent, std::string name, eng::Sprite sprite,
                             eng::Color color, eng::Vec2 at, int order, float rotation) {
    auto* o = Node(w, parent, std::move(name), at, rotation);
    auto* sr = o->AddComponent<eng::SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->color = color;
    sr->sortingOrder = order;
    return sr;
}

// The body starts with gravity scale 1 and no linear drag. A weapon that needs other values
// changes them on the returned root, as the boomerang does with its gravity.
eng::GameObject* WeaponRoot(eng::World& w, std::string name, float mass, float angularDrag) {
    auto* root = w.CreateObject(std::move(name));
    root->SetLayer(layers::kWeapon[0]);
    root->SetTag("arme");
    Body(root, mass, 1, 0, angularDrag);
    return root;
}

eng::Rigidbody2D* Body(eng::GameObject* obj, float mass, float gravityScale, float drag, float angularDrag) {
    auto* rb = obj->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(mass);
    rb->SetGravityScale(gravityScale);
    rb->SetDrag(drag);
    rb->SetAngularDrag(angularDrag);
    return rb;
}

eng::BoxCollider2D* Box(eng::GameObject* obj, eng::Vec2 size, eng::Vec2 offset, bool trigger) {
    auto* c = obj->AddComponent<eng::BoxCollider2D>();
    c->SetSize(size);
    c->SetOffset(offset);
    c->SetTrigger(trigger);
    return c;
}

eng::CircleCollider2D* Circle(eng::GameObject* obj, float radius, eng::Vec2 offset, bool trigger) {
    auto* c = obj->AddComponent<eng::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetOffset(offset);
    c->SetTrigger(trigger);
    return c;
}

// The anchor is in the weapon's own space. No connected body is set here; the joint gets one when
// the weapon is wired to its carrier.
eng::HingeJoint2D* Grip(eng::GameObject* obj, eng::Vec2 anchor) {
    auto* hinge = obj->AddComponent<eng::HingeJoint2D>();
    hinge->SetAnchor(anchor);
    // Automatic configuration is turned off so that the connected anchor stays at the limb's
    // origin instead of being worked out from where the two bodies stand.
    hinge->autoConfigureConnectedAnchor = false;
    hinge->SetConnectedAnchor({0, 0});
    return hinge;
}

// The four knock values go to separate fields by kind of target. For the twin blades' {3, 3, 4,
// 4}, weapon and head get 3, limb and weak point 4. The sound data is linked by address, not
// copied.
CollisionWeapon* Contact(eng::GameObject* obj, float damage, Knock knock) {
    auto* col = obj->AddComponent<CollisionWeapon>();
    col->DAMAGE = damage;
    col->chocpowerWeapon = knock.weapon;
    col->chocpowerTete = knock.head;
    col->chocpowerMember = knock.limb;
    col->chocpowerSmallMember = knock.weakPoint;
    col->Arme_Data = &DefaultArmeObject();
    return col;
}

eng::SpriteRenderer* Indicator(eng::World& w, eng::GameObject* parent, eng::Vec2 at, float diameter,
                               eng::Color color) {
    Picture(w, parent, "IndicatorRim", eng::Sprite::Circle(diameter * 1.35f), eng::Color::Rgb8(30, 30, 44),
            at, 8);
    return Picture(w, parent, "Indicator", eng::Sprite::Circle(diameter).WithOutline(diameter * 0.08f), color,
                   at, 9);
}

eng::LineRenderer* Line(eng::World& w, eng::GameObject* parent, std::string name, float width,
                        eng::Color color, bool worldSpace, int order) {
    auto* o = Node(w, parent, std::move(name));
    auto* line = o->AddComponent<eng::LineRenderer>();
    line->useWorldSpace = worldSpace;
    line->startWidth = line->endWidth = width;
    line->SetColors(color, color);
    line->numCapVertices = 2;
    line->sortingOrder = order;
    // Two points at the origin give the line its two ends but no length; the owner moves them when
    // it has something to show.
    line->SetPositions({{0, 0, 0}, {0, 0, 0}});
    return line;
}

// Emits within 0.3 of the width. At 90 particles a second living at most 0.4 seconds, about 36 are
// alive at once, well under the cap of 120.
eng::ParticleSystem* Trail(eng::World& w, eng::GameObject* parent, std::string name, eng::Color color,
                           float width) {
    auto* o = Node(w, parent, std::move(name));
    auto* ps = o->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = width * 0.3f;
    ps->rateOverTime = 90;
    ps->maxParticles = 120;
    ps->startLifetime = {0.25f, 0.4f};
    ps->startSpeed = {0, 0.2f};
    ps->startSize = {width * 0.5f, width * 0.8f};
    ps->endSizeFactor = 0.2f;
    ps->startColor = ps->startColor2 = color;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{0.9f, 0}, {0, 1}};
    ps->trailsEnabled = true;
    ps->trailLifetime = 0.7f;
    ps->trailWidth = 0.8f;
    ps->trailInheritsParticleColor = false;
    ps->trailColor = eng::Gradient::TwoColors(color, color);
    // The fade must follow the TwoColors assignment, which replaces the whole gradient along with
    // its alpha keys. Each key is an alpha and then a time, so the trail goes from 0.8 to 0.
    ps->trailColor.alphaKeys = {{0.8f, 0}, {0, 1}};
    ps->sortingOrder = 1;
    return ps;
}

// The rate is the caller's, but the cap is fixed at 300. As no particle outlives 0.45 seconds, a
// rate up to 666 a second stays below the cap.
eng::ParticleSystem* Flames(eng::World& w, eng::GameObject* parent, std::string name, eng::Color inner,
                            eng::Color outer, float radius, float rate) {
    auto* o = Node(w, parent, std::move(name));
    auto* ps = o->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = radius;
    ps->rateOverTime = rate;
    ps->maxParticles = 300;
    ps->startLifetime = {0.25f, 0.45f};
    ps->startSpeed = {0.5f, 2.5f};
    ps->startSize = {0.2f, 0.42f};
    ps->endSizeFactor = 0.1f;
    ps->startColor = inner;
    ps->startColor2 = outer;
    // Negative gravity makes the particles rise. Gust sets a stronger value on the returned
    // system.
    ps->gravityModifier = -0.6f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime = eng::Gradient::TwoColors(eng::Color::White(), outer);
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0.8f, 0.5f}, {0, 1}};
    ps->sortingOrder = 6;
    return ps;
}

// Sets the contact flags of three colours, the enemies as seen from team 0; flags not named here
// keep their defaults.
ColisionAera* EnemyArea(eng::GameObject* obj, float damage, int rearmTicks) {
    auto* area = obj->AddComponent<ColisionAera>();
    area->DAMAGE = damage;
    area->DefaultTime = rearmTicks;
    area->ContactRed = area->ContactGreen = area->ContactPurple = true;
    return area;
}

// Walks the tree once and stores raw pointers to the objects and parts found. Call it after the
// last part to be bound is in place, and keep those parts alive as long as the effect may use
// them.
Effect* BindableEffect(eng::GameObject* root) {
    auto* effect = root->AddComponent<Effect>();
    ForTree(*root, [effect](eng::GameObject& o) {
        effect->GameObjlayer.push_back(&o);
        for (auto* c : o.GetComponents<CollisionWeapon>()) effect->colWeap.push_back(c);
        for (auto* c : o.GetComponents<ColisionAera>()) effect->colAera.push_back(c);
        for (auto* c : o.GetComponents<eng::AreaEffector2D>()) effect->areaEff.push_back(c);
        for (auto* c : o.GetComponents<eng::PointEffector2D>()) effect->PointEff.push_back(c);
        for (auto* c : o.GetComponents<COLOR_WEAPON>()) effect->colTeam.push_back(c);
    });
    return effect;
}

// Speeds grow with the radius while lifetimes do not, so a larger burst spreads further in the
// same time: a radius of 2 gives start speeds from 6 to 16, which the drag then slows.
eng::ParticleSystem* Sparks(eng::World& w, eng::GameObject* parent, std::string name, float radius,
                            eng::Color color, int count) {
    auto* sparks = Node(w, parent, std::move(name));
    auto* ps = sparks->AddComponent<eng::ParticleSystem>();
    ps->shape = eng::EmitShape::Circle;
    ps->radius = radius * 0.3f;
    // Without looping and with a zero rate, the single burst at time 0 is the system's whole
    // output for one run.
    ps->looping = false;
    ps->rateOverTime = 0;
    ps->bursts = {{0, count}};
    ps->startLifetime = {0.2f, 0.45f};
    ps->startSpeed = {radius * 3, radius * 8};
    ps->startSize = {0.2f, 0.5f};
    ps->endSizeFactor = 0.2f;
    ps->drag = 3;
    ps->startColor = ps->startColor2 = color;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{1, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    ps->sortingOrder = 13;
    return ps;
}

namespace {
// The flash and the team-tinted sparks of a burst, under obj, for its life.
void DrawBurst(eng::World& w, eng::GameObject* obj, const BurstDef& def) {
    // The flash is 1.6 radii across, less than the full disc: for a radius of 2 it is 3.2 wide
    // against 4. Order 12 puts it just under the sparks at 13.
    auto* flash =
        Picture(w, obj, "Flash", eng::Sprite::Circle(def.radius * 1.6f), def.core.WithAlpha(0.55f), {}, 12);
    flash->sortingLayerName = "Foreground";
    TintByLook(Sparks(w, obj, "Sparks", def.radius, def.spark, def.sparks));
    obj->AddComponent<DestroyInTime>()->timeToDesactive = def.lifeTicks;
}
}  // namespace

eng::GameObject* Burst(eng::World& w, eng::GameObject* parent, std::string name, const BurstDef& def) {
    auto* o = Node(w, parent, std::move(name));
    DrawBurst(w, o, def);
    BindableEffect(o);
    o->SetActive(false);
    return o;
}

// Made with CreateObject instead of Node because a blast belongs on the ability layer, not on its
// parent's. The layer is set before DrawBurst so that the flash and sparks inherit it.
eng::GameObject* Blast(eng::World& w, eng::GameObject* parent, std::string name, const BlastDef& def) {
    auto* o = w.CreateObject(std::move(name), parent);
    o->SetLayer(layers::kAbility[0]);
    Circle(o, def.radius, {}, true);
    // The wait between hits is as long as the blast itself, 20 ticks by default, in keeping with
    // one hit per blast.
    EnemyArea(o, def.damage, def.lifeTicks);
    auto* push = o->AddComponent<eng::PointEffector2D>();
    push->forceMagnitude = def.push;
    push->colliderMask = EnemyBodiesOfTeam0();
    // BurstDef is filled by position, so these values must keep the order of its fields, which
    // differs from that of BlastDef.
    DrawBurst(w, o, {def.radius, def.core, def.spark, def.sparks, def.lifeTicks});
    BindableEffect(o);
    o->SetActive(false);
    return o;
}

eng::GameObject* Field(eng::World& w, eng::GameObject* parent, std::string name, const FieldDef& def) {
    auto* o = w.CreateObject(std::move(name), parent);
    o->SetLayer(layers::kAbility[0]);
    Circle(o, def.radius, {}, true);
    EnemyArea(o, def.damage, def.rearmTicks);
    // A push of zero adds no effector at all, so the field then only does damage.
    if (def.push != 0) {
        auto* push = o->AddComponent<eng::PointEffector2D>();
        push->forceMagnitude = def.push;
        push->colliderMask = EnemyBodiesOfTeam0();
    }
    const float d = def.radius * 2;
    eng::Sprite look = eng::Sprite::Circle(d);
    if (def.ring) look = look.WithOutline(d * 0.06f);
    auto* disc = Picture(w, o, "Disc", look, def.color, {}, 11);
    // The rim takes the disc's colour at 2.2 times its alpha, capped at 1: the default 0.4 becomes
    // 0.88, and 0.5 becomes 1.
    disc->sprite.outlineColor = def.color.WithAlpha(std::min(1.0f, def.color.a * 2.2f));
    disc->sortingLayerName = "Foreground";
    if (def.lifeTicks > 0) o->AddComponent<DestroyInTime>()->timeToDesactive = def.lifeTicks;
    BindableEffect(o);
    o->SetActive(false);
    return o;
}

// A round shot reads size.x as its diameter and ignores size.y, so the default 0.6 gives a radius
// of 0.3. Binding happens before the return, so pictures the caller adds later are not in the
// effect's lists.
eng::GameObject* Shot(eng::World& w, eng::GameObject* parent, std::string name, const ShotDef& def) {
    auto* o = w.CreateObject(std::move(name), parent);
    o->SetLayer(layers::kAbility[0]);
    o->SetTag("arme");
    auto* rb = Body(o, def.mass, def.gravity, 0, 0.5f);
    // Bullet mode makes the physics sweep the body along its path, so a fast, small shot does not
    // pass through a thin collider between two steps.
    rb->SetBullet(true);
    if (def.round)
        Circle(o, def.size.x * 0.5f, {}, def.trigger);
    else
        Box(o, def.size, {}, def.trigger);
    Contact(o, def.damage, def.knock);
    if (def.lifeTicks > 0) o->AddComponent<DestroyInTime>()->timeToDesactive = def.lifeTicks;
    BindableEffect(o);
    o->SetActive(false);
    return o;
}

// Aims at team 0's own body layer, the opposite of Blast and Field, and has no damage area.
eng::GameObject* Gust(eng::World& w, eng::GameObject* parent, std::string name, float radius, float lift,
                      int lifeTicks, eng::Color color) {
    auto* o = w.CreateObject(std::move(name), parent);
    o->SetLayer(layers::kDefault);
    Circle(o, radius, {}, true);
    auto* up = o->AddComponent<eng::AreaEffector2D>();
    // With a global angle, 90 means straight up however the object or its parent is turned.
    up->useGlobalAngle = true;
    up->forceAngle = 90;
    up->forceMagnitude = lift;
    up->colliderMask = 1u << layers::kBody[0];
    auto* air = Flames(w, o, "Gust", eng::Color::White(), color, radius * 0.5f, 90);
    air->gravityModifier = -2;
    TintByLook(air);
    o->AddComponent<DestroyInTime>()->timeToDesactive = lifeTicks;
    BindableEffect(o);
    o->SetActive(false);
    return o;
}

}  // namespace game::legacy::parts
