/*
 * Builds the magnet weapon and its three force fields out of sprites, colliders, effectors and
 * ability components, and registers each builder under its template name. BuildMagnet draws the
 * horseshoe, hangs the controller and three abilities on it, and gives each ability a list of the
 * field templates it uses. The two ring fields share BuildPullRing, while the column in front of
 * the poles has its own builder because it can pull or push. Effect lists, sounds and weapon data
 * are function-local statics, so magnets share them and their addresses stay valid for the whole
 * run. Power order ties the parts together: data rows, colours and the ability list use the same
 * index.
 */
#include "weapons/ranged/magnet/magnet_template.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/glide_clip.h"
#include "weapons/kit/timers.h"
#include "weapons/ranged/magnet/magnet.h"

namespace game {

namespace {
constexpr eng::Color kInside = eng::Color::Rgb8(44, 46, 56);
constexpr eng::Color kSteel = eng::Color::Rgb8(214, 220, 228);
constexpr eng::Color kShine = eng::Color(1, 1, 1, 0.55f);
constexpr float kOutline = 0.035f;

// Power colours, in slot order: the grab, the polarised field, the launch.
constexpr eng::Color kGrabColour = eng::Color::Rgb8(120, 235, 110);
constexpr eng::Color kPolariseColour = eng::Color::Rgb8(90, 220, 255);
constexpr eng::Color kLaunchColour = eng::Color::Rgb8(255, 170, 40);
// The polarised field: pulling in, then pushing away.
constexpr eng::Color kAttractColour = eng::Color::Rgb8(140, 225, 255, 95);
constexpr eng::Color kRepelColour = eng::Color::Rgb8(255, 185, 70, 95);

// The cooldowns outlast each run; the launch's covers a head left stuck for its field's life.
constexpr int kGrabCooldown = 170;
constexpr int kPolariseCooldown = 200;
// A head that sticks on the last tick of its 40-tick run still has a field of 100 ticks, 140 in
// all, so 190 leaves 50 to spare. Raise this if kLaunchTicks or kHeadFieldTicks grows.
constexpr int kLaunchCooldown = 190;

// The horseshoe, in the frame of the pole faces (poles along -y from the origin).
constexpr eng::Vec2 kShoeSize{0.9f, 1.5f};
// The gap box is centred at 0.95 / 2 - 0.02 = 0.455, so it runs from -0.02 to 0.93. The small
// overhang keeps a sliver of the shoe from closing the mouth, and the circle at 0.95 rounds the
// inner end.
constexpr float kGapWidth = 0.34f;
constexpr float kGapDepth = 0.95f;
constexpr eng::Vec2 kPoleSize{0.3f, 0.26f};
// Each pole covers x from 0.15 to 0.45: its outer edge meets the shoe's half width of 0.45, and
// its inner edge laps 0.02 over the gap, whose half width is 0.17. Change these sizes together.
constexpr float kPoleX = 0.3f;
constexpr float kGemY = 1.2f;

// The polarised field: a column in front of the poles.
constexpr eng::Vec2 kFieldSize{2.4f, 4.6f};

// ---- Sounds, made when first played: a humming buzz that glides ----

eng::ClipPtr Hum(const char* name, float fromHz, float toHz, float seconds) {
    return kit::GlideClip(name, fromHz, toHz, seconds, [](float phase, float t) {
        // A square-ish tone, the hum of a coil, buzzing 31 times a second.
        const float buzz = 0.75f + 0.25f * std::sin(2 * eng::kPi * 31 * t);
        // The odd harmonics weigh 1 + 0.3 + 0.15 = 1.45 at most, and 0.4 times that is 0.58, so
        // the sample stays well inside -1 to 1 without clipping.
        return 0.4f * buzz * (std::sin(phase) + 0.3f * std::sin(3 * phase) + 0.15f * std::sin(5 * phase));
    });
}

const eng::ClipPtr& FieldSound() {
    // The clip is made on the first call, which BuildMagnet makes while wiring the grab; later
    // magnets get the same clip. The two sounds below work alike.
    static const eng::ClipPtr clip = Hum("magnet_field", 110, 150, 0.7f);
    return clip;
}
const eng::ClipPtr& AttractSound() {
    static const eng::ClipPtr clip = Hum("magnet_attract", 220, 140, 0.5f);
    return clip;
}
const eng::ClipPtr& RepelSound() {
    static const eng::ClipPtr clip = Hum("magnet_repel", 160, 420, 0.35f);
    return clip;
}

// ---- Pictures ----

struct MagnetLook {
    // The two parts the controller must reach later: BuildMagnet passes the shoe on as spWeap and
    // the gem as the indicator. The other parts keep their colours, so no pointer to them is kept.
    eng::SpriteRenderer* shoe = nullptr;
    eng::SpriteRenderer* gem = nullptr;
};

// The horseshoe under frame: the pole faces at the origin, the bend along +y.
MagnetLook DrawShoe(eng::World& w, eng::GameObject& frame) {
    MagnetLook look;
    // Starts in the first team's colour; the controller also gets the whole team palette in
    // BuildMagnet.
    look.shoe = AddSpritePart(w, frame,
                              {"Shoe",
                               eng::Sprite::Capsule(kShoeSize).WithOutline(kOutline),
                               eng::style::kTeam[0],
                               {0, kShoeSize.y * 0.5f, 0},
                               1});
    // The last number of each part is its drawing order: the gap covers the shoe, the poles cover
    // the gap's edges, and the shine and then the gem lie on top.
    AddSpriteParts(
        w, frame,
        {{"Gap", eng::Sprite::Box({kGapWidth, kGapDepth}), kInside, {0, kGapDepth * 0.5f - 0.02f, 0}, 2},
         {"GapEnd", eng::Sprite::Circle(kGapWidth), kInside, {0, kGapDepth, 0}, 2},
         {"PoleR",
          eng::Sprite::Box(kPoleSize).WithOutline(kOutline),
          kSteel,
          {kPoleX, kPoleSize.y * 0.5f, 0},
          3},
         {"PoleL",
          eng::Sprite::Box(kPoleSize).WithOutline(kOutline),
          kSteel,
          {-kPoleX, kPoleSize.y * 0.5f, 0},
          3},
         {"Shine", eng::Sprite::Capsule({0.09f, 0.6f}), kShine, {-0.3f, 0.75f, 0}, 4}});
    look.gem = AddSpritePart(
        w, frame, {"Gem", eng::Sprite::Circle(0.34f).WithOutline(0.03f), kGrabColour, {0, kGemY, 0}, 5});
    return look;
}

// The order of the two names matters: by the rule below, power 0 makes entry 1, the grab ring, and
// entry 0 only holds the place before it. Swapping them would make the grab produce the column.
const ParticleConteneur& GrabEffects() {
    // The grab makes the entry after the one its ability number names.
    static const ParticleConteneur effects{
        {std::string(kMagnetFieldTemplate), std::string(kMagnetGrabTemplate)}};
    return effects;
}
const ParticleConteneur& FieldEffects() {
    static const ParticleConteneur effects{{std::string(kMagnetFieldTemplate)}};
    return effects;
}
const ParticleConteneur& HeadEffects() {
    static const ParticleConteneur effects{{std::string(kMagnetHeadFieldTemplate)}};
    return effects;
}

// A field's trigger. Under the magnet it joins the magnet's body (a kinematic body of its own would
// stay where it was made) weighing nothing; a field on its own rides a kinematic body.
template <class Shape>
Shape* AddTrigger(eng::GameObject& obj, bool ownBody) {
    if (ownBody) obj.AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    auto* zone = obj.AddComponent<Shape>();
    zone->SetTrigger(true);
    zone->SetDensity(0);
    return zone;
}

eng::ParticleSystem* AddDrift(eng::GameObject& obj, eng::Color colour, float rate, eng::MinMax speed) {
    auto* ps = obj.AddComponent<eng::ParticleSystem>();
    ps->rateOverTime = rate;
    ps->startLifetime = {0.5f, 0.8f};
    ps->startSpeed = speed;
    ps->startSize = {0.1f, 0.22f};
    ps->startColor = colour;
    ps->startColor2 = eng::Color::White();
    ps->endSizeFactor = 0.4f;
    ps->colorOverLifetimeEnabled = true;
    ps->colorOverLifetime.alphaKeys = {{0.9f, 0}, {0, 1}};
    ps->sortingLayerName = "Foreground";
    return ps;
}

// A ring in the team's colour that pulls the owner's enemies to its centre and hurts them.
struct PullRingDef {
    std::string_view name;
    float radius = 1;
    // Given as a positive strength; BuildPullRing turns the sign, because a point effector pushes
    // outwards when its magnitude is positive.
    float pull = 0;
    float damage = 0;
    // In ticks. The default of 0 is no useful life, so each caller sets its own.
    int life = 0;
    bool ownBody = false;
};

// Hangs the trigger, effector, damage and picture on a single object, so that they move and end
// together. Both rings differ only in the values of their PullRingDef.
EffectRoot BuildPullRing(eng::World& w, const PullRingDef& def) {
    const float radius = def.radius;
    const EffectRoot field = BuildEffectRoot(w, {.name = def.name});
    eng::GameObject& root = *field.object;
    AddTrigger<eng::CircleCollider2D>(root, def.ownBody)->SetRadius(radius);
    auto* hold = root.AddComponent<eng::PointEffector2D>();
    hold->forceMagnitude = -def.pull;
    hold->drag = 2;
    // The template is built as if team 0 owned it. Listing the effector in PointEff gives the
    // effect a handle on it, so an effector added here should be listed too.
    hold->colliderMask = kit::EnemyBodiesOfTeam0();
    field.effect->PointEff.push_back(hold);
    // The effector works through the same circle that finds the victims, so the collider has to
    // stay; without it the pull would stop as well.
    kit::HurtEnemies(root, *field.effect, {.damage = def.damage, .wait = 20, .keepCollider = true});
    // Circle takes a diameter, hence the doubling: a radius of 1.6 draws a ring 3.2 wide, whose
    // edge matches the trigger's.
    auto* ring = AddSpritePart(
        w, root, {"Ring", eng::Sprite::Circle(radius * 2).WithOutline(0.08f), eng::Color::White(), {}, 8});
    ring->sortingLayerName = "Foreground";
    kit::TintByTeamSeeThrough(*field.effect, *ring, 0.3f);
    // Negative speeds send the particles inwards, against the circle's outward direction, to match
    // the pull.
    auto* swirl = AddDrift(root, eng::Color::White(), 40, {-3.5f, -2});
    swirl->shape = eng::EmitShape::Circle;
    swirl->radius = radius;
    TintByTeam(*field.effect, *swirl);
    root.AddComponent<DestroyInTime>()->timeToDesactive = def.life;
    return field;
}

}  // namespace

// The three rows share one index, the power number: entry 1 gives the polarised field a run of 120
// ticks, a cooldown of 200 and the blue colour. A change of order here must also be made in the
// Abilities list of BuildMagnet.
const WeaponData& MagnetWeaponData() {
    static const WeaponData data{{magnet::kGrabTicks, magnet::kPolariseTicks, magnet::kLaunchTicks},
                                 {kGrabCooldown, kPolariseCooldown, kLaunchCooldown},
                                 {kGrabColour, kPolariseColour, kLaunchColour}};
    return data;
}

void DrawMagnet(eng::World& w, eng::GameObject& parent) {
    // Held at the back of the bend, the poles up.
    auto* frame = AddPoint(w, parent, "Magnet", {0, magnet::kGripY, 0});
    // The half turn puts a shoe point (x, y) at (-x, 1.3 - y) under the parent. The grip at y =
    // 1.3 therefore lands on the parent's origin and the pole faces at 1.3 above it.
    frame->transform().SetLocalRotation(180);
    DrawShoe(w, *frame);
}

eng::GameObject* BuildMagnet(eng::World& w) {
    // The origin lies on the pole faces, so the box is shifted by half its height to span y from 0
    // to 1.5. This single box also fills the gap between the poles.
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kMagnetTemplate,
                                                .mass = magnet::kMass,
                                                .angularDrag = 1,
                                                .boxSize = kShoeSize,
                                                .boxOffset = {0, kShoeSize.y * 0.5f},
                                                .gripAnchor = {0, magnet::kGripY}});
    const MagnetLook look = DrawShoe(w, *root.object);
    auto* col = AddContact(*root.object, {.damage = magnet::kMagnetDamage,
                                          .chocpowerWeapon = 2,
                                          .chocpowerTete = 3,
                                          .chocpowerMember = 3,
                                          .chocpowerSmallMember = 3});
    auto* telep = root.object->AddComponent<teleportable>();
    // Starts switched off; of the three abilities, only the launch is given a pointer to it.
    telep->SetEnabled(false);
    // A child of the magnet, so the grab's target turns and moves with the poles. With its centre
    // at -2.2 and a radius of 1.6, the ring there reaches from -0.6 to -3.8.
    auto* grabPoint = AddPoint(w, *root.object, "GrabPoint", {0, magnet::kGrabAtY, 0});

    auto* cont = root.object->AddComponent<magnetCont>();
    cont->Rb = root.body;
    cont->maniment = magnet::kManiment;
    // Runs to the size of colTeam, so the style palette must hold at least that many colours.
    for (std::size_t t = 0; t < cont->colTeam.size(); ++t) cont->colTeam[t] = eng::style::kTeam[t];
    cont->spWeap = look.shoe;

    auto* grab = AddAbility<magnetGrab>(*root.object, &GrabEffects());
    grab->magn = cont;
    grab->rbMagn = root.body;
    grab->champ = FieldSound();
    grab->PosGrab = &grabPoint->transform();
    grab->ratio = magnet::kRatio;

    auto* polarise = AddAbility<polariseMagnet>(*root.object, &FieldEffects());
    polarise->magn = cont;
    polarise->rbMagn = root.body;
    polarise->magnAttire = AttractSound();
    polarise->magnEloigne = RepelSound();
    // The same constant, negated, is the starting force in BuildMagnetField, so the two agree on
    // strength.
    polarise->powerMagn = magnet::kPowerMagn;
    polarise->rotCor = magnet::kRotCor;
    // Attracting colour first, repelling second, the order in which the field works.
    polarise->colCh = {kAttractColour, kRepelColour};

    auto* launch = AddAbility<LaunchMagnet>(*root.object, &HeadEffects());
    launch->magn = cont;
    launch->rbMagn = root.body;
    launch->telep = telep;
    launch->launch = eng::SoundBank::Get("whoosh");
    launch->LaunchSpeed = magnet::kLaunchSpeed;

    BindController(*cont, root,
                   {.data = &MagnetWeaponData(), .ability = grab, .indicator = look.gem, .contact = col});
    // Must follow kGrab, kPolarise and kLaunch, 0 to 2, because the rows of MagnetWeaponData are
    // read by the same numbers.
    cont->Abilities = {grab, polarise, launch};
    return root.object;
}

eng::GameObject* BuildMagnetGrabField(eng::World& w) {
    // It glides on its own, at the top of the scene.
    return BuildPullRing(w, {.name = kMagnetGrabTemplate,
                             .radius = 1.6f,
                             .pull = 110,
                             .damage = magnet::kGrabDamage,
                             .life = magnet::kGrabTicks,
                             .ownBody = true})
        .object;
}

// With ownBody left false the trigger joins the magnet's body and stays with the stuck head. Its
// life of 100 ticks is longer than the launch's own run of 40.
eng::GameObject* BuildMagnetHeadField(eng::World& w) {
    return BuildPullRing(w, {.name = kMagnetHeadFieldTemplate,
                             .radius = 3,
                             .pull = 45,
                             .damage = magnet::kHeadFieldDamage,
                             .life = magnet::kHeadFieldTicks})
        .object;
}

// Leaves the field in its pulling state: negative force, attracting colour on the glow, inward
// stream active and outward stream off. A change to the starting polarity has to touch all four.
// Unlike BuildPullRing, this builder sets no lifetime.
eng::GameObject* BuildMagnetField(eng::World& w) {
    const EffectRoot field = BuildEffectRoot(w, {.name = kMagnetFieldTemplate});
    eng::GameObject& root = *field.object;
    auto* zone = AddTrigger<eng::BoxCollider2D>(root, false);
    zone->SetSize(kFieldSize);
    // Moves the box's centre to y = -2.3, so the column starts at the pole faces and ends at -4.6.
    zone->SetOffset({0, -kFieldSize.y * 0.5f});
    // Along the field's -y, away from the poles: a negative force pulls in.
    auto* push = root.AddComponent<eng::AreaEffector2D>();
    // The angle stays at -90 for both polarities; the sign of the magnitude alone decides. At -55
    // the force runs back along +y to the poles, at +55 it would run away from them.
    push->forceAngle = -90;
    push->forceMagnitude = -magnet::kPowerMagn;
    push->drag = 1;
    push->colliderMask = kit::EnemyBodiesOfTeam0();
    field.effect->areaEff.push_back(push);
    kit::HurtEnemies(root, *field.effect, {.damage = magnet::kFieldDamage, .wait = 25, .keepCollider = true});

    // Child 0 the glow (its colour shows the polarity), 1 the pulling look, 2 the pushing look.
    auto* glow = AddSpritePart(
        w, root,
        {"Glow", eng::Sprite::RoundedBox(kFieldSize, 0.5f), kAttractColour, {0, -kFieldSize.y * 0.5f, 0}, 7});
    glow->sortingLayerName = "Foreground";
    // Sits 0.2 inside the far end and is left unturned, so its cone blows along +y towards the
    // poles. The Reject point sits at the poles and is turned half round to blow the other way.
    auto* in = AddPoint(w, root, "Attract", {0, -kFieldSize.y + 0.2f, 0});
    auto* inflow = AddDrift(*in, eng::Color::Rgb8(150, 230, 255), 45, {5, 7});
    inflow->shape = eng::EmitShape::Cone;
    inflow->angle = 12;
    inflow->radius = kFieldSize.x * 0.4f;
    auto* out = AddPoint(w, root, "Reject", {0, -0.1f, 0});
    out->transform().SetLocalRotation(180);
    auto* outflow = AddDrift(*out, eng::Color::Rgb8(255, 200, 90), 45, {5, 7});
    outflow->shape = eng::EmitShape::Cone;
    outflow->angle = 18;
    outflow->radius = 0.4f;
    out->SetActive(false);
    return field.object;
}

// The effect lists above refer to fields by these names, so a renamed or added field must be
// registered here under the same constant.
void RegisterMagnetTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kMagnetTemplate), BuildMagnet);
    world.RegisterTemplate(std::string(kMagnetGrabTemplate), BuildMagnetGrabField);
    world.RegisterTemplate(std::string(kMagnetFieldTemplate), BuildMagnetField);
    world.RegisterTemplate(std::string(kMagnetHeadFieldTemplate), BuildMagnetHeadField);
}

}  // namespace game
