/*
 * Builds each hazard as game objects: physics parts, the behaviours that run them and layered
 * pictures. A builder fills in the fields its behaviours need and hands over the result; from then
 * on those behaviours drive it. Mine and Bomb each own a Blast that stays switched off until Trap
 * or TimeBomb switches it on. Fan leaves its wind to GustCycle, and Station gives its trains,
 * lamps and warning bands to one GareManager.
 */
#include "arena/hazards/hazard_pieces.h"

#include <cmath>
#include <string>

#include "arena/hazards/gare_manager.h"
#include "arena/hazards/hazard_blast.h"
#include "arena/hazards/time_bomb.h"
#include "arena/hazards/trap.h"
#include "arena/hazards/wind_effect.h"
#include "arena/objects/piece_drawing.h"
#include "editor/maps/movible_object.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "state/layers.h"

namespace game::pieces {

namespace {
using eng::Color;
using eng::Sprite;
using eng::Vec2;

// One bit per body layer, so that an effector pushes those layers and nothing else: layers 8 and
// 9, say, would give 0x300.
std::uint32_t BodyMask() {
    std::uint32_t mask = 0;
    for (int l : layers::kBody) mask |= 1u << l;
    return mask;
}

// Front of the fighters: explosions and the warning band are drawn over everything on the map.
constexpr int kOrderOver = 20;

// The trains' run: out and back at kTrainSpeed, kTrainRun ticks each way, kTrainPause between.
// The warning comes when a run has the station's warning count left: kTrainRun - 900 ticks in,
// about four seconds before the train's nose reaches the arena.
constexpr float kTrainSpeed = 70;
constexpr int kTrainRun = 1300;
constexpr int kTrainPause = 300;
constexpr float kTrainLength = 28;
constexpr float kTrainHeight = 4;
// 70 units a second is 1.4 a tick, so 1300 ticks cover 1820 units and the train's centre runs
// between x = -910 and 910. The 0.02 has to match the fixed step that inGameManag sets, or the
// runs would no longer end at these points.
constexpr float kTrainReach = kTrainSpeed * 0.02f * kTrainRun * 0.5f;  // start and end, |x|
// The lower train waits longer before its first run, so that the two take turns.
constexpr int kLowerFirstPause = 1100;
// The warning band blinks until the train has gone by.
constexpr int kWarningTicks = 310;

// dir is the sign of the first run: with 1 the train starts at x = -910 and heads right, with -1
// it starts at 910 and heads left. bottom is its underside, so the centre goes half a height above
// it.
eng::GameObject* Train(eng::World& w, eng::GameObject* parent, const char* name, float bottom, float dir,
                       Color paint) {
    auto* o = w.CreateObject(name, parent);
    o->SetLayer(layers::kEnd);
    o->transform().SetLocalPosition({-dir * kTrainReach, bottom + kTrainHeight * 0.5f});
    auto* rb = o->AddComponent<eng::Rigidbody2D>();
    rb->SetBodyType(eng::BodyType::Kinematic);
    o->AddComponent<eng::BoxCollider2D>()->SetSize({kTrainLength, kTrainHeight});
    auto* mo = o->AddComponent<MovibleObject>();
    mo->Moove1 = {dir * kTrainSpeed, 0};
    mo->Moove2 = {-dir * kTrainSpeed, 0};
    mo->time1Max = mo->time2Max = kTrainRun;
    mo->timePauseMax = kTrainPause;
    // Two cars with windows, a stripe, wheels, and lamps at both noses.
    const float car = kTrainLength * 0.5f - 0.3f;
    // A car is 13.7 long and centred 7 units off the middle, which leaves a gap of 0.3 between the
    // two.
    for (int i = 0; i < 2; ++i) {
        const float cx = (i == 0 ? -1.0f : 1.0f) * (kTrainLength * 0.25f);
        Picture(w, o, {cx, 0.15f}, Sprite::RoundedBox({car, kTrainHeight - 0.3f}, 1.1f).WithOutline(0.16f),
                paint, kOrderFront);
        Picture(w, o, {cx, -0.9f}, Sprite::Box({car - 0.6f, 0.45f}), Color::Rgb8(250, 250, 250), kOrderFront);
        for (float wx = -car * 0.5f + 1.6f; wx < car * 0.5f - 1.0f; wx += 2.2f)
            Picture(w, o, {cx + wx, 0.75f}, Sprite::RoundedBox({1.5f, 1.2f}, 0.3f).WithOutline(0.08f),
                    Color::Rgb8(170, 220, 255), kOrderFront);
        for (float wx : {-car * 0.32f, car * 0.32f})
            Picture(w, o, {cx + wx, -kTrainHeight * 0.5f + 0.15f}, Sprite::Circle(1.0f).WithOutline(0.1f),
                    Color::Rgb8(50, 54, 66), kOrderFront);
    }
    for (float side : {-1.0f, 1.0f})
        Picture(w, o, {side * (kTrainLength * 0.5f - 0.7f), -0.2f}, Sprite::Circle(0.6f),
                Color::Rgb8(255, 240, 150), kOrderFront);
    return o;
}

// A lamp post whose lamp is the alarm: three stacked translucent discs take the alarm's colour
// together, a bright core under a softer halo.
eng::GameObject* Alarm(eng::World& w, eng::GameObject* parent, const char* name, Vec2 at) {
    auto* post = w.CreateObject(std::string(name) + " post", parent);
    post->transform().SetLocalPosition(at);
    Picture(w, post, {0, -1.6f}, Sprite::Box({0.35f, 3.2f}).WithOutline(0.08f), Color::Rgb8(60, 66, 80),
            kOrderBody);
    Picture(w, post, {0, 0}, Sprite::RoundedBox({1.7f, 1.7f}, 0.4f).WithOutline(0.12f),
            Color::Rgb8(40, 44, 56), kOrderBody);
    Picture(w, post, {0, 0}, Sprite::Circle(1.1f), Color::Rgb8(235, 235, 225), kOrderFront);
    auto* lamp = w.CreateObject(name, post);
    // The renderers sit on the lamp itself, not on child pictures, so that whoever holds the
    // returned object finds them together.
    for (float d : {3.2f, 2.0f, 1.1f}) {
        auto* sr = lamp->AddComponent<eng::SpriteRenderer>();
        sr->sprite = Sprite::Circle(d);
        sr->color = GareManager::kSafe;
        sr->sortingOrder = kOrderFront;
    }
    return lamp;
}

eng::GameObject* Warning(eng::World& w, eng::GameObject* parent, const char* name, float bottom,
                         float halfWidth) {
    auto* zone = w.CreateObject(name, parent);
    zone->transform().SetLocalPosition({0, bottom + kTrainHeight * 0.5f});
    // The 310 ticks are 434 units of train travel. With the warning given 400 ticks into a run,
    // the train's centre goes from x = -350 to 84 meanwhile and its tail reaches 70, so a view
    // with a larger half width would need more ticks.
    zone->AddComponent<ZoneWarning>()->ticks = kWarningTicks;
    Picture(w, zone, {0, 0}, Sprite::Box({halfWidth * 2, kTrainHeight + 0.6f}), Color(1, 0.2f, 0.05f, 0.3f),
            kOrderOver);
    // Warning signs 12 units apart, the first 6 in from the left edge: a half width of 30 puts
    // them at x = -24, -12, 0, 12 and 24.
    for (float x = -halfWidth + 6; x <= halfWidth - 5; x += 12) {
        Picture(w, zone, {x, 0}, Sprite::Triangle({2.6f, 2.3f}).WithOutline(0.14f), Color::Rgb8(255, 210, 40),
                kOrderOver + 1);
        Picture(w, zone, {x, 0.05f}, Sprite::Box({0.26f, 0.9f}), Color::Rgb8(30, 30, 40), kOrderOver + 2);
        Picture(w, zone, {x, -0.7f}, Sprite::Circle(0.3f), Color::Rgb8(30, 30, 40), kOrderOver + 2);
    }
    zone->SetActive(false);
    return zone;
}

// Scenery without a collider. The rail's top lies 0.1 below the trains' underside, and it runs 10
// units past the view on both sides.
void Track(eng::World& w, eng::GameObject* parent, float bottom, float halfWidth) {
    auto* rail = w.CreateObject("Rail", parent);
    rail->transform().SetLocalPosition({0, bottom - 0.25f});
    const float len = halfWidth * 2 + 20;
    Draw(rail, Sprite::Box({len, 0.3f}), Color::Rgb8(70, 74, 88), kOrderBack + 1);
    for (float x = -len * 0.5f + 0.5f; x < len * 0.5f; x += 1.8f)
        Picture(w, rail, {x, -0.3f}, Sprite::Box({0.9f, 0.35f}), Color::Rgb8(120, 96, 74), kOrderBack);
}
}  // namespace

// The trigger circle has the same radius as the damage, so the throw and the harm reach equally
// far while nothing bumps into the blast.
eng::GameObject* Blast(eng::World& w, eng::GameObject* parent, float radius, float damage, float push) {
    auto* o = w.CreateObject("Explosion", parent);
    o->SetLayer(layers::kDefault);
    o->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::BodyType::Kinematic);
    auto* c = o->AddComponent<eng::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetTrigger(true);
    c->SetDensity(0);
    auto* pe = o->AddComponent<eng::PointEffector2D>();
    pe->forceMagnitude = push;
    pe->colliderMask = BodyMask();
    auto* b = o->AddComponent<HazardBlast>();
    b->radius = radius;
    b->damage = damage;
    b->boom = eng::SoundBank::Get("explosion");
    auto* ring = Picture(w, o, {0, 0}, Sprite::Circle(1), Color::Rgb8(255, 110, 30, 210), kOrderOver, "Ring");
    auto* flash =
        Picture(w, o, {0, 0}, Sprite::Circle(0.8f), Color::Rgb8(255, 236, 150), kOrderOver + 2, "Flash");
    // Flames shooting out all round, shrinking with the flash.
    for (int i = 0; i < 10; ++i) {
        auto* ray = w.CreateObject("Ray", flash);
        // Rays are 36 degrees apart with the odd ones turned 8 further, so the gaps alternate
        // between 44 and 28 degrees. A flame's base lies 0.3 from the centre, tucked under the
        // flash disc, which has a radius of 0.4 and is drawn one order higher.
        ray->transform().SetLocalRotation(static_cast<float>(i) * 36 + (i % 2 ? 8.0f : 0.0f));
        const float len = i % 2 ? 0.45f : 0.62f;
        Picture(w, ray, {0, 0.3f + len * 0.5f}, Sprite::Triangle({0.32f, len}),
                i % 2 ? Color::Rgb8(255, 190, 60) : Color::Rgb8(255, 96, 40), kOrderOver + 1, "Flame");
    }
    b->ring = ring->GetComponent<eng::SpriteRenderer>();
    b->flash = flash->GetComponent<eng::SpriteRenderer>();
    // This has to be the state it is handed over in: switching the object on is what sets the
    // blast off, through HazardBlast::OnEnable.
    o->SetActive(false);
    return o;
}

eng::GameObject* Mine(eng::World& w, eng::GameObject* parent, Vec2 at) {
    auto* o = w.CreateObject("Mine", parent);
    o->SetLayer(layers::kMap);
    o->transform().SetLocalPosition(at);
    auto* box = o->AddComponent<eng::BoxCollider2D>();
    box->SetSize({2.0f, 0.55f});
    box->SetOffset({0, 0.275f});
    std::vector<Vec2> dome;
    // Thirteen points from the left rim (-0.95, 0.12) over the top (0, 0.67) at i = 6 to the right
    // rim (0.95, 0.12); the polygon closes along the flat base.
    for (int i = 0; i <= 12; ++i) {
        const float a = eng::kPi * static_cast<float>(12 - i) / 12;
        dome.push_back({std::cos(a) * 0.95f, 0.12f + std::sin(a) * 0.55f});
    }
    Draw(o, Sprite::Polygon(dome).WithOutline(0.09f), Color::Rgb8(84, 92, 70), kOrderBody);
    // Studs round the rim and a base plate: a mine, not a stone.
    for (float sx : {-0.6f, 0.6f})
        Picture(w, o, {sx, 0.42f}, Sprite::Circle(0.18f), Color::Rgb8(150, 156, 140), kOrderFront);
    Picture(w, o, {0, 0.1f}, Sprite::RoundedBox({2.3f, 0.26f}, 0.12f).WithOutline(0.06f),
            Color::Rgb8(60, 64, 56), kOrderFront);
    auto* lamp = Picture(w, o, {0, 0.66f}, Sprite::Circle(0.46f).WithOutline(0.07f), Color::White(),
                         kOrderFront, "Lamp");
    auto* t = o->AddComponent<Trap>();
    t->sp = lamp->GetComponent<eng::SpriteRenderer>();
    t->ColorGrenade = Color::Rgb8(255, 40, 30);
    t->PowerAbility = eng::SoundBank::Get("bip");
    // Only built as a child: Trap::Start detaches it, since the mine switches itself off as it
    // explodes and would hide a child.
    t->Explose = Blast(w, o, 3.5f, 0.3f, 260);
    t->explData = t->Explose->GetComponent<eng::PointEffector2D>();
    t->Chang = true;
    // With Chang set, Trap::Disarm writes magn over the effector's force, so it must equal the
    // push passed to Blast.
    t->magn = 260;
    return o;
}

eng::GameObject* Bomb(eng::World& w, eng::GameObject* parent, Vec2 at) {
    auto* o = w.CreateObject("TimeBomb", parent);
    o->SetLayer(layers::kMap);
    o->transform().SetLocalPosition({at.x, at.y + 0.75f});
    auto* rb = o->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(3);
    // The seconds stay upright: the bomb slides rather than rolls.
    rb->SetFreezeRotation(true);
    o->AddComponent<eng::CircleCollider2D>()->SetRadius(0.75f);
    // Drawn on the bomb's own object, because at zero TimeBomb switches off the renderer it finds
    // there.
    Draw(o, Sprite::Circle(1.5f).WithOutline(0.1f), Color::Rgb8(36, 36, 48), kOrderBody);
    auto* text = w.CreateObject("TimeBombe", o);
    text->transform().SetLocalPosition({0, -0.02f});
    auto* tm = text->AddComponent<eng::TextMesh>();
    tm->fontSize = 9;
    tm->color = Color::Rgb8(255, 90, 60);
    tm->sortingOrder = kOrderFront;
    auto* tb = o->AddComponent<TimeBomb>();
    tb->TimeBombe = text;
    tb->PowerAbility = eng::SoundBank::Get("explosion");
    // Unlike the mine's, this blast stays a child: the bomb is hidden and frozen but remains
    // active, so the explosion is already in place.
    tb->Explosion = Blast(w, o, 7, 0.45f, 420);
    return o;
}

eng::GameObject* Fan(eng::World& w, eng::GameObject* parent, Vec2 at, float length, float dir) {
    const float side = dir >= 0 ? 1.0f : -1.0f;
    constexpr float kHub = 2.6f;
    auto* o = w.CreateObject("Fan", parent);
    o->transform().SetLocalPosition(at);
    Picture(w, o, {0, 0.7f}, Sprite::RoundedBox({1.8f, 1.4f}, 0.3f).WithOutline(0.1f),
            Color::Rgb8(70, 76, 92), kOrderBody);
    Picture(w, o, {0, kHub}, Sprite::Circle(3.4f).WithOutline(0.14f), Color::Rgb8(150, 160, 178), kOrderBody);
    Picture(w, o, {0, kHub}, Sprite::Circle(2.8f), Color::Rgb8(56, 60, 74), kOrderBody);
    auto* blades = w.CreateObject("Blades", o);
    blades->transform().SetLocalPosition({0, kHub});
    for (int i = 0; i < 3; ++i) {
        auto* arm = w.CreateObject("Blade", blades);
        arm->transform().SetLocalRotation(static_cast<float>(i) * 120);
        Picture(w, arm, {0, 0.65f}, Sprite::Capsule({0.55f, 1.3f}).WithOutline(0.06f),
                Color::Rgb8(120, 220, 255), kOrderFront);
    }
    Picture(w, blades, {0, 0}, Sprite::Circle(0.6f).WithOutline(0.06f), Color::Rgb8(230, 236, 245),
            kOrderFront);

    auto* wind = w.CreateObject("Wind", o);
    // The area starts 1.2 units from the hub: a length of 10 blowing right centres it on x = 6.2
    // and covers 1.2 to 11.2.
    wind->transform().SetLocalPosition({side * (length * 0.5f + 1.2f), kHub});
    // The effector pushes against its axis: along -x unturned, along +x turned round.
    if (side > 0) wind->transform().SetLocalRotation(180);
    auto* box = wind->AddComponent<eng::BoxCollider2D>();
    box->SetSize({length, 6});
    box->SetTrigger(true);
    auto* ae = wind->AddComponent<eng::AreaEffector2D>();
    ae->colliderMask = BodyMask();
    wind->AddComponent<windEffect>()->ae = ae;
    // It sits on the fan, not on the wind, because it must go on counting while the wind is
    // switched off. Its length has to be the box's, since the streaks wrap over it.
    auto* gust = o->AddComponent<GustCycle>();
    gust->wind = wind;
    gust->blades = blades;
    gust->length = length;
    // The streaks are spaced evenly along the wind. As 5 and 9 share no factor, i * 5 % 9 takes
    // each value from 0 to 8 once (0, 5, 1, 6 and so on), which scatters them over nine heights
    // from -2.3 to 2.1.
    for (int i = 0; i < 9; ++i) {
        const float x = length * 0.5f - static_cast<float>(i) * length / 9;
        const float y = -2.3f + static_cast<float>((i * 5) % 9) * 0.55f;
        auto* s = Picture(w, wind, {x, y}, Sprite::Capsule({1.8f + static_cast<float>(i % 3) * 0.5f, 0.14f}),
                          Color(1, 1, 1, 0.55f), kOrderFront, "Streak");
        gust->streaks.push_back(s);
    }
    // The fan therefore begins with a lull: 250 ticks, or five seconds, pass before the first
    // gust.
    wind->SetActive(false);
    return o;
}

eng::GameObject* Station(eng::World& w, eng::GameObject* parent, float lowY, float highY, float halfWidth) {
    auto* root = w.CreateObject("Gare", parent);
    Track(w, root, highY, halfWidth);
    Track(w, root, lowY, halfWidth);
    auto* gare = root->AddComponent<GareManager>();
    gare->Train1 = Train(w, root, "Train1", highY, 1, Color::Rgb8(226, 70, 60));
    gare->Train2 = Train(w, root, "Train2", lowY, -1, Color::Rgb8(60, 120, 220));
    gare->TainHaut = gare->Train1->GetComponent<MovibleObject>();
    gare->TainBas = gare->Train2->GetComponent<MovibleObject>();
    // The lower train starts from the other end and after a longer first pause.
    MovibleObject* low = gare->TainBas.get();
    low->preset = true;
    low->state = 3;
    // 22 seconds at 0.02 a tick, against 6 for a usual pause. Both trains have the same run and
    // pause lengths, which keeps them in turn from round to round; other lengths for one of them
    // would let the turns drift.
    low->timePauseActual = kLowerFirstPause;
    low->time1Actual = low->time1Max;
    low->time2Actual = low->time2Max;
    // The lamps stand well inside the view, each above its own track.
    gare->AlarmeHaut = Alarm(w, root, "AlarmeHaut", {-halfWidth * 0.7f, highY + kTrainHeight + 3.2f});
    // The post is 3.2 long, so its foot is level with the roof of a passing train.
    gare->AlarmeBas = Alarm(w, root, "AlarmeBas", {halfWidth * 0.7f, lowY + kTrainHeight + 3.2f});
    gare->ZoneDangeHaut = Warning(w, root, "ZoneDangeHaut", highY, halfWidth);
    gare->ZoneDangeBas = Warning(w, root, "ZoneDangeBas", lowY, halfWidth);
    return root;
}

}  // namespace game::pieces
