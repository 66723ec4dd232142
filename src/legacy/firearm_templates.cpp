// The object templates of the bazooka, the gun and the sniper, and how a scene joins each to its
// carrier. Their projectiles lie loose in the scene.
#include <string>

#include "fighter/player_direction.h"
#include "legacy/firearms.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "weapons/kit/timers.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

// Projectiles per pool. They are reused: NextSmallShot takes the first idle one, and while all
// four are out nothing is fired.
constexpr int kMagazinePool = 4;
constexpr Color kBrass = Color::Rgb8(226, 180, 80);

// A bullet or rocket that puts itself away on its first hit.
eng::GameObject* Round(eng::World& w, eng::GameObject* root, const char* name, const ShotDef& def, Color c,
                       bool trail) {
    auto* b = Shot(w, root, name, def);
    b->AddComponent<DestroyOnHit>()->TimeDestroy = 0.02f;
    // Only size.x shapes the picture: a size of 0.35 gives a capsule 0.245 wide and 0.56 long.
    Picture(w, b, "Round", Sprite::Capsule({def.size.x * 0.7f, def.size.x * 1.6f}).WithOutline(0.02f), c, {},
            14);
    if (trail) TintByLook(Trail(w, b, "Trail", colours::kWhite, def.size.x));
    return b;
}

std::vector<eng::Ref<eng::GameObject>> Magazine(eng::World& w, eng::GameObject* root, const char* name,
                                                const ShotDef& def, Color c, bool trail) {
    std::vector<eng::Ref<eng::GameObject>> pool;
    for (int i = 0; i < kMagazinePool; ++i) pool.push_back(Round(w, root, name, def, c, trail));
    return pool;
}

// The weapon's loose objects: its projectiles and effects.
void Loosen(Firearm& s, std::vector<eng::GameObject*> extra) {
    // Firearm::Start hands ob to DetachAll, so whatever must not move with the weapon belongs in
    // it. The magazine has to be filled before this runs, because assign copies arrow as it stands
    // now and drops what ob held before.
    s.ob.assign(s.arrow.begin(), s.arrow.end());
    for (auto* o : extra) s.ob.push_back(o);
}

// ---------------- Bazouka ----------------

eng::GameObject* BuildBazouka(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyBazouka", 1.0f, 1.5f);
    Grip(root, {0, 0});
    Box(root, {0.45f, 2.4f}, {0, -0.4f});
    Picture(w, root, "Tube", Sprite::RoundedBox({0.45f, 2.4f}, 0.12f).WithOutline(kOutline),
            Color::Rgb8(80, 110, 70), {0, -0.4f}, 2);
    Picture(w, root, "Sight", Sprite::RoundedBox({0.2f, 0.3f}, 0.05f).WithOutline(kOutline), kIron,
            {0.3f, -0.1f}, 3);
    Contact(root, 0.06f, {3, 3, 4, 4});

    auto* s = root->AddComponent<Bazouka>();
    s->maniment = 1200;
    // The impulse of a small rocket, since the aim has length 1. The big shot gets a fifth of it,
    // 9 / 5 = 1.8.
    s->SpeedBull = 9;
    // Not the speed of a projectile: it scales the jolt that the big shot gives to the bazooka
    // itself.
    s->speed = 6;
    s->PowerAbility = Sound("whoosh");
    s->PowerAbilityBigShot = Sound("explosion");
    s->gunsprite = Indicator(w, root, {0, 0.5f}, 0.22f, colours::kYellow);
    s->mainHing = GripOf(*root);
    // The damage given here does not last: Bazouka::AfterShot writes kRocketDamage, 0.15, into
    // each rocket's CollisionWeapon as it fires. To change what a rocket does, change that
    // constant. Bazouka::Start also enlarges these rockets by 1.3, but not the big one.
    const ShotDef rocket{
        .size = {0.35f, 0.35f}, .mass = 0.3f, .damage = 0.1f, .knock = {3, 4, 4, 4}, .lifeTicks = 80};
    s->arrow = Magazine(w, root, "Rocket", rocket, Color::Rgb8(200, 70, 50), true);
    const ShotDef big{
        .size = {0.7f, 0.7f}, .mass = 0.6f, .damage = 0.2f, .knock = {5, 6, 7, 7}, .lifeTicks = 90};
    auto* superShot = Round(w, root, "SuperBullet", big, Color::Rgb8(240, 90, 40), true);
    Flames(w, superShot, "Exhaust", kFireCore, kFire, 0.2f, 120);
    // Only the body is kept; BigShot reaches the object itself through it.
    s->SuperBullet = superShot->GetComponent<eng::Rigidbody2D>();
    s->SuperShootParticle = Burst(w, root, "SuperShootParticle", {1.3f, kFireCore, kFire, 30, 15});
    Loosen(*s, {superShot, s->SuperShootParticle});
    return root;
}

// Fills in what the builder can't know, the parts of the carrier. The chest takes both the recoil
// and the rocket jump. The carrier's pd is read unchecked and must be set, while an empty list of
// feet is allowed and leaves pieds null.
void WireBazouka(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Bazouka>();
    WireCommon(*s, m);
    s->Corps = m.carrier.Body(bp::kChest);
    s->pieds = m.carrier.pd->pieds.empty() ? nullptr : m.carrier.pd->pieds[0];
    HoldInFirstHand(weapon, m);
}

// ---------------- Gun ----------------

eng::GameObject* BuildGun(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyGun", 0.5f, 1.5f);
    Grip(root, {0, 0});
    Box(root, {0.3f, 1.2f}, {0, -0.45f});
    Picture(w, root, "Barrel", Sprite::RoundedBox({0.28f, 1.2f}, 0.06f).WithOutline(kOutline), kIron,
            {0, -0.45f}, 2);
    Picture(w, root, "Butt", Sprite::RoundedBox({0.45f, 0.3f}, 0.08f).WithOutline(kOutline), kWoodDark,
            {0.15f, 0.05f}, 3);
    Contact(root, 0.05f, {2, 3, 3, 3});

    auto* s = root->AddComponent<Gun>();
    s->maniment = 1000;
    // Speed and speed are two separate fields: Speed, 3, is the impulse of the bullets, while
    // speed, 4, scales the push on the gun itself when it fires.
    s->Speed = 3;
    s->speed = 4;
    s->PowerAbility = Sound("hit");
    s->PowerAbilityBigShot = Sound("explosion");
    s->gunsprite = Indicator(w, root, {0, -0.1f}, 0.2f, colours::kYellow);
    const ShotDef bullet{
        .size = {0.22f, 0.22f}, .mass = 0.08f, .damage = 0.06f, .knock = {2, 3, 3, 3}, .lifeTicks = 60};
    s->arrow = Magazine(w, root, "Bullet", bullet, kBrass, false);
    const ShotDef fan{
        .size = {0.3f, 0.3f}, .mass = 0.1f, .damage = 0.09f, .knock = {3, 4, 4, 4}, .lifeTicks = 60};
    // The fan: mid flies straight against the stick, one is turned from it by +17 degrees and two
    // by -17. All three get the same impulse, 3 * 1.7 = 5.1.
    auto* mid = Round(w, root, "SuperBullet", fan, kBrass, true);
    auto* one = Round(w, root, "SuperBullet1", fan, kBrass, true);
    auto* two = Round(w, root, "SuperBullet2", fan, kBrass, true);
    s->SuperBullet = mid->GetComponent<eng::Rigidbody2D>();
    s->SuperBullet1 = one->GetComponent<eng::Rigidbody2D>();
    s->SuperBullet2 = two->GetComponent<eng::Rigidbody2D>();
    // Set off by the fourth bullet of a magazine, as the reload begins.
    s->Fumer =
        Burst(w, root, "Fumer", {0.9f, Color{0.8f, 0.8f, 0.8f, 1}, Color{0.6f, 0.6f, 0.6f, 1}, 16, 30});
    Loosen(*s, {mid, one, two, s->Fumer});
    return root;
}

// The gun's recoil moves only its own body, so it takes no reference to the carrier's chest as the
// bazooka and the sniper do.
void WireGun(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Gun>();
    WireCommon(*s, m);
    HoldInFirstHand(weapon, m);
}

// ---------------- Sniper ----------------

eng::GameObject* BuildSniper(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacySniper", 0.7f, 1.5f);
    Grip(root, {0, 0});
    Box(root, {0.25f, 2.4f}, {0, -0.8f});
    Picture(w, root, "Barrel", Sprite::RoundedBox({0.18f, 2.4f}, 0.05f).WithOutline(kOutline), kIron,
            {0, -0.85f}, 2);
    Picture(w, root, "Stock", Sprite::RoundedBox({0.4f, 0.7f}, 0.1f).WithOutline(kOutline), kWoodDark,
            {0.1f, 0.25f}, 3);
    Picture(w, root, "Scope", Sprite::RoundedBox({0.22f, 0.7f}, 0.08f).WithOutline(kOutline), kSteelDark,
            {0.22f, -0.4f}, 4);
    Contact(root, 0.05f, {2, 3, 3, 3});

    auto* s = root->AddComponent<Sniper>();
    s->maniment = 900;
    // The shot's impulse is Speed / kShotDivisor, 6 / -1.8 = -3.33; the minus sends it against the
    // stick.
    s->Speed = 6;
    s->SpeedUltime = 40;
    s->speed = 5;
    // Taken off the stick's angle when the sight is turned, so that the ring lies on the side the
    // shot flies to. With the stick to the right, 0 - 180 carries the ring from (5, 0) round to
    // (-5, 0), on the left.
    s->angleRot = 180;
    s->PowerAbilityBigShot = Sound("explosion");
    s->rel = Sound("clash");
    s->gunsprite = Indicator(w, root, {0, -0.1f}, 0.2f, colours::kYellow);
    s->main = GripOf(*root);
    const ShotDef heavy{
        .size = {0.3f, 0.3f}, .mass = 0.12f, .damage = 0.25f, .knock = {5, 7, 8, 8}, .lifeTicks = 60};
    auto* shot = Round(w, root, "SuperBullet", heavy, kBrass, true);
    s->SuperBullet = shot->GetComponent<eng::Rigidbody2D>();
    // The crosshair: a sight turned about the sniper, its ring five units out.
    auto* sight = Node(w, root, "viseur");
    auto* ring = Picture(w, sight, "Crosshair", Sprite::Circle(0.7f).WithOutline(0.1f),
                         Color{1, 0.2f, 0.2f, 0.8f}, {5, 0}, 16);
    ring->sprite.outlineColor = Color{1, 0.2f, 0.2f, 1};
    ring->color = Color{1, 1, 1, 0};
    ring->sortingLayerName = "Foreground";
    // Hidden at first; Sniper::AfterShot shows or hides it again on every tick.
    sight->SetActive(false);
    s->viseur = &sight->transform();
    // Only the shot is detached. The sight stays a child of the root, so that it goes along with
    // the sniper. Loosen isn't needed, as this weapon has no small shots and arrow stays empty.
    s->ob = {shot};
    return root;
}

void WireSniper(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Sniper>();
    WireCommon(*s, m);
    // The body that BigShot kicks. Were it null, only the kick would be lost, since Impulse skips
    // a null body.
    s->c = m.carrier.Body(bp::kChest);
    HoldInFirstHand(weapon, m);
}

}  // namespace

// Each entry pairs a builder, which makes the weapon alone, with the function that later joins it
// to a carrier. The two belong together: the second uses the component that the first added
// without checking for null, so a weapon must not be wired by another entry's function. The second
// string repeats the name given to WeaponRoot.
const ScriptDef kBazoukaScript{"legacy-bazooka", "LegacyBazouka", BuildBazouka, WireBazouka, 8};
const ScriptDef kGunScript{"legacy-gun", "LegacyGun", BuildGun, WireGun, 8};
const ScriptDef kSniperScript{"legacy-sniper", "LegacySniper", BuildSniper, WireSniper, 9};

}  // namespace game::legacy
