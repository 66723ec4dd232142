// The object templates of the bomb launcher and the potion, and how a scene joins each to its
// carrier. Their bombs are the game's thrown bombs, kept in the pool at rest: switched off, with
// their sprite off and no blast showing, which is what makes them free to throw.
#include <string>

#include "fighter/player_direction.h"
#include "legacy/bomb_launcher.h"
#include "legacy/sounds.h"
#include "legacy/template_parts.h"
#include "legacy/templates.h"
#include "legacy/wiring.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/ranged/bomb/bomb.h"
#include "weapons/ranged/bomb/bomb_template.h"

namespace game::legacy {

namespace bp = blueprint;
using namespace parts;
using eng::Color;
using eng::Sprite;
using eng::Vec2;

namespace {

// The launcher and the potion each get a pool of their own of this size.
constexpr int kBombPool = 3;
constexpr Color kShell = Color::Rgb8(50, 52, 64);

// A thrown bomb of the game, at rest in a pool.
eng::GameObject* PooledBomb(eng::World& w, eng::GameObject* parent, std::string_view kind) {
    eng::GameObject* b = w.Instantiate(kind, parent);
    if (!b) {
        // The kind is copied into a string because a string_view cannot be joined to a literal
        // with +.
        eng::Log::Error("Older bombs: no template " + std::string(kind));
        return nullptr;
    }
    // The sprite and the blast are switched off one by one, as switching off the bomb alone would
    // leave both marked as on. A template without a BombExplosion is only switched off as a whole.
    if (auto* fuse = b->GetComponent<BombExplosion>()) {
        if (fuse->sp) fuse->sp->SetEnabled(false);
        if (fuse->Explosion) fuse->Explosion->SetActive(false);
    }
    b->SetActive(false);
    return b;
}

std::vector<eng::Ref<eng::GameObject>> BombPool(eng::World& w, eng::GameObject* parent) {
    std::vector<eng::Ref<eng::GameObject>> pool;
    // A bomb that could not be made still takes its slot as null, so the pool keeps its length of
    // three and whoever walks it must expect empty entries.
    for (int i = 0; i < kBombPool; ++i) pool.push_back(PooledBomb(w, parent, kThrownBombTemplate));
    return pool;
}

void Loose(const std::vector<eng::Ref<eng::GameObject>>& objects) {
    // Done at wiring, so that a bomb lying in the scene is not carried along by the weapon's own
    // movement.
    for (const auto& o : objects) kit::Detach(o.get());
}

// ---------------- bomb ----------------

eng::GameObject* BuildBombLauncher(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyBomb", 0.5f, 1.5f);
    Grip(root, {0, 0});
    Circle(root, 0.45f, {0, -0.55f});
    // The held bomb, the launcher's own sprite, hangs below the grip.
    auto* held = root->AddComponent<eng::SpriteRenderer>();
    held->sprite = Sprite::Circle(0.9f).WithOutline(kOutline * 2);
    // The pivot lies above the sprite's top edge: the centre of the 0.9 circle falls (1.1 - 0.5) *
    // 0.9 = 0.54 below the root, close to the collider's -0.55.
    held->sprite.pivot = {0.5f, 1.1f};
    held->sprite.outlineColor = kShell;
    held->color = colours::kWhite;
    held->sortingOrder = 2;
    Picture(w, root, "Cord", Sprite::Capsule({0.08f, 0.35f}), kWood, {0.05f, -0.05f}, 0, -20);
    Contact(root, 0.05f, {2, 2, 3, 3});

    auto* s = root->AddComponent<bomb>();
    s->maniment = 900;
    s->Speed = 9;
    s->PowerAbility = Sound("whoosh");
    // Both pictures hang under one node, so a single switch shows or hides them together. At 1.25
    // wide and in orders 3 and 4, they cover the held bomb, which is 0.9 wide and in order 2.
    auto* sign = Node(w, root, "MegaBombsprite", {0, -0.55f});
    Picture(w, sign, "Mega", Sprite::Circle(1.25f).WithOutline(0.08f), Color::Rgb8(220, 40, 40), {}, 3);
    Picture(w, sign, "Skull", Sprite::Circle(0.45f), colours::kWhite, {}, 4);
    sign->SetActive(false);
    s->MegaBombsprite = sign;
    s->SuperBullet = BombPool(w, root);
    // The mega bomb is a single object outside the pool, which is why the wiring has to detach it
    // by itself.
    s->MegaBomb = PooledBomb(w, root, kThrownMegaBombTemplate);
    return root;
}

void WireBombLauncher(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<bomb>();
    WireCommon(*s, m);
    Loose(s->SuperBullet);
    kit::Detach(s->MegaBomb);
    HoldInFirstHand(weapon, m);
}

// ---------------- Potion ----------------

eng::GameObject* BuildPotion(eng::World& w) {
    auto* root = WeaponRoot(w, "LegacyPotion", 0.3f, 1.5f);
    Grip(root, {0, 0});
    // The box spans y -0.1 to -1.0 and x -0.3 to 0.3: the body of the bottle drawn below, without
    // the very top of its neck.
    Box(root, {0.6f, 0.9f}, {0, -0.55f});
    auto* bottle = root->AddComponent<eng::SpriteRenderer>();
    bottle->sprite = Sprite::Polygon({{-0.1f, 0},
                                      {0.1f, 0},
                                      {0.1f, -0.25f},
                                      {0.32f, -0.5f},
                                      {0.3f, -1.0f},
                                      {-0.3f, -1.0f},
                                      {-0.32f, -0.5f},
                                      {-0.1f, -0.25f}})
                         .WithOutline(kOutline);
    bottle->color = Color{0.85f, 0.95f, 1, 0.6f};
    // The glass is drawn over the liquid, which has order 2, and its alpha of 0.6 lets the colour
    // show through.
    bottle->sortingOrder = 3;
    Contact(root, 0.05f, {2, 2, 3, 3});

    auto* s = root->AddComponent<Potion>();
    s->maniment = 900;
    s->Speed = 8;
    s->lance = Sound("whoosh");
    s->Grow = Sound("boing");
    s->Small = Sound("chime");
    // At 0.42 high around y -0.75 the liquid fills -0.54 to -0.96, inside the wide part of the
    // bottle, which runs from -0.5 to -1.0.
    s->liquideSp =
        Picture(w, root, "Liquid", Sprite::RoundedBox({0.5f, 0.42f}, 0.1f), colours::kGreen, {0, -0.75f}, 2);
    s->blurp = Burst(w, root, "blurp", {1.2f, colours::kWhite, colours::kMagenta, 30, 20});
    s->explose = Blast(
        w, root, "explose",
        {.radius = 1.8f, .damage = 0.15f, .push = 1100, .lifeTicks = 18, .spark = Color{1, 0.4f, 1, 1}});
    s->SuperBullet = BombPool(w, root);
    // The burst and the blast are listed so that WirePotion detaches them, and neither is then
    // tied to the bottle's movement.
    s->ob = {s->blurp, s->explose};
    return root;
}

void WirePotion(eng::GameObject& weapon, const Mount& m) {
    auto* s = weapon.GetComponent<Potion>();
    WireCommon(*s, m);
    s->Tete = m.carrier.Body(bp::kHead);
    s->CharData = m.carrier.hp;
    // The hub is read without a test here and on the next line, so the carrier must already have
    // one when a potion is wired.
    s->pied = m.carrier.pd->pieds;
    s->equi = m.carrier.pd->corps;
    Loose(s->ob);
    HoldInFirstHand(weapon, m);
}

}  // namespace

// As with the other scripts, the object is built first without a carrier and wired to one
// afterwards; the second name matches the one given to WeaponRoot.
const ScriptDef kBombScript{"legacy-bomb", "LegacyBomb", BuildBombLauncher, WireBombLauncher, 8};
const ScriptDef kPotionScript{"legacy-potion", "LegacyPotion", BuildPotion, WirePotion, 5};

}  // namespace game::legacy
