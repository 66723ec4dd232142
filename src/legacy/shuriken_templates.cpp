// The object template of the shuriken, and how a scene joins it to its carrier. The weapon lies
// in the scene beside its fighter (held by its grip), not under it: the fire dash fades every
// sprite under the fighter, and the shuriken itself stays in sight.
#include <cmath>
#include <string>

#include "legacy/shuriken.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

constexpr int kStars = 4;

Sprite StarShape(float r) {
    std::vector<Vec2> points;
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * eng::kPi / 4;
        const float len = k % 2 == 0 ? r : r * 0.38f;
        points.push_back({std::cos(a) * len, std::sin(a) * len});
    }
    return Sprite::Polygon(points).WithOutline(0.03f);
}

eng::GameObject* BuildShuriken(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyShuriken", 0.4f, 1.5f);
    Grip(root, {0, 0});
    Circle(root, 0.45f, {0, -0.55f});
    Picture(w, root, "Star", StarShape(0.55f), kSteel, {0, -0.55f}, 2);
    Picture(w, root, "Hub", Sprite::Circle(0.2f).WithOutline(0.02f), kIron, {0, -0.55f}, 3);
    Contact(root, 0.06f, {2, 3, 3, 3});

    auto* s = root->AddComponent<Shuriken>();
    // The stick force the dash multiplies and puts back when it ends.
    s->maniment = Shuriken::kManimentAfterDash;
    s->PowerAbility = Sound("whirr");
    s->PowerAbilityUltime = Sound("roar");
    s->symboleUlt = Indicator(w, root, {0, -0.55f}, 0.16f, colours::kCyan);
    s->PowerIndic = Picture(w, root, "PowerIndic", Sprite::Circle(0.3f).WithOutline(0.04f),
                            Color{1, 1, 1, 0.35f}, {0, -0.55f}, 1);
    auto* ready = Node(w, root, "FireCooldownIndic", {0, -0.55f});
    Flames(w, ready, "Ready", kFireCore, kFire, 0.25f, 60);
    ready->SetActive(false);
    s->FireCooldownIndic = ready;
    auto* fire = Node(w, root, "fire", {0, -0.55f});
    Flames(w, fire, "Dash", kFireCore, kFire, 0.6f, 220);
    Trail(w, fire, "Streak", kFire, 1.2f);
    fire->SetActive(false);
    s->fire = fire;

    // The star the pool is copied from: it stays put away with the weapon.
    const ShotDef def{
        .size = {0.7f, 0.7f}, .mass = 0.15f, .damage = 0.1f, .knock = {2, 3, 3, 3}, .lifeTicks = 120};
    auto* star = Shot(w, root, "Shurik", def);
    Picture(w, star, "Star", StarShape(0.4f), kSteel, {}, 14);
    TintByLook(Trail(w, star, "Trail", colours::kWhite, 0.4f));
    auto* perfect = star->AddComponent<ColPerfect>();
    perfect->rb = star->GetComponent<eng::Rigidbody2D>();
    perfect->colData = star->GetComponent<CollisionWeapon>();
    perfect->shuriken = s;
    s->Shurik = star;
    s->Shuriks.resize(kStars);
    s->ob = {star};
    return root;
}

void WireShuriken(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Shuriken>();
    WireCommon(*s, m);
    s->isBlue = m.isBlue();
    s->corps1 = m.carrier.Body(bp::kChest);
    s->PlayerParent = m.carrier.root;
    HoldInFirstHand(weapon, m);
    kit::Detach(&weapon);
}

}  // namespace

const ScriptDef kShurikenScript{"legacy-shuriken", "LegacyShuriken", BuildShuriken, WireShuriken, 7};

}  // namespace game::legacy
