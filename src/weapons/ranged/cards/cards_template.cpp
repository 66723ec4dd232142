/*
 * Builds the held card and the thrown card from code, along with the weapon data and the colours
 * of the kinds. One thrown template serves all three kinds: it carries the trail, the blast, the
 * tether line and the swap marks together, all switched off, and carteTrow turns on what its kind
 * needs. The held card knows the thrown one by template name alone, through its ability's pool.
 * Red is only the starting colour of both faces, which the running code repaints.
 */
#include "weapons/ranged/cards/cards_template.h"

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/weapon_assets.h"
#include "weapons/framework/weapon_template.h"
#include "weapons/kit/effect_parts.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/shapes.h"
#include "weapons/ranged/cards/cards.h"

namespace game {

namespace {
constexpr eng::Color kPaper = eng::Color::Rgb8(246, 242, 230);
constexpr eng::Color kRed = eng::Color::Rgb8(230, 40, 40);
constexpr eng::Color kGreen = eng::Color::Rgb8(40, 200, 70);
constexpr eng::Color kMagenta = eng::Color::Rgb8(230, 40, 230);
constexpr float kOutline = 0.035f;

// Returns the face and not the paper, since the face is what takes the colour of the kind. Both
// are centred at y = 0.55, so the 0.88 high card runs from 0.11 to 0.99 and its lower edge lies
// just above the held point.
eng::SpriteRenderer* DrawParts(eng::World& w, eng::GameObject& parent) {
    AddSpritePart(w, parent,
                  {"Card",
                   eng::Sprite::RoundedBox({0.62f, 0.88f}, 0.08f).WithOutline(kOutline),
                   kPaper,
                   {0, 0.55f, 0},
                   3});
    return AddSpritePart(w, parent,
                         {"Face", eng::Sprite::RoundedBox({0.44f, 0.68f}, 0.06f), kRed, {0, 0.55f, 0}, 4});
}

eng::GameObject* BuildThrownCard(eng::World& w) {
    const EffectRoot made = BuildEffectRoot(w, {.name = kThrownCardTemplate, .startsInactive = false});
    auto* root = made.object;
    auto* rb = root->AddComponent<eng::Rigidbody2D>();
    rb->SetMass(0.05f);
    // Little gravity on a light body keeps the flight flat.
    rb->SetGravityScale(0.15f);
    rb->SetAngularDrag(0.3f);
    // Continuous collision, so that a small, fast card doesn't skip past a thin collider between
    // two steps.
    rb->SetBullet(true);
    auto* bx = root->AddComponent<eng::BoxCollider2D>();
    // Slightly smaller than the paper, by 0.02 on each side.
    bx->SetSize({0.42f, 0.6f});
    auto* paper = root->AddComponent<eng::SpriteRenderer>();
    paper->sprite = eng::Sprite::RoundedBox({0.46f, 0.64f}, 0.06f).WithOutline(0.03f);
    paper->color = kPaper;
    paper->sortingOrder = 6;
    auto* face =
        AddSpritePart(w, *root, {"Face", eng::Sprite::RoundedBox({0.32f, 0.5f}, 0.05f), kRed, {}, 7});
    auto* pip = AddSpritePart(w, *root, {"Pip", eng::Sprite::Circle(0.16f), eng::Color::White(), {}, 8});
    // The face shows the kind, so the owner's team is shown by the small pip on top of it.
    TintByTeam(*made.effect, *pip);

    auto* trace = AddPoint(w, *root, "Trace", {});
    kit::AddSparks(*trace, {.rate = 50,
                            .lifetime = {0.15f, 0.3f},
                            .speed = {0.1f, 0.6f},
                            .size = {0.06f, 0.14f},
                            .from = kRed,
                            .to = eng::Color::Rgb8(255, 200, 80)});
    // Off by default; carteTrow::OnEnable turns it on for kind 0 alone.
    trace->SetActive(false);

    // The blast: its own weightless body, so that it hurts while the card lies inert.
    auto* blast = AddPoint(w, *root, "CardBlast", {});
    auto* blastBody = blast->AddComponent<eng::Rigidbody2D>();
    // Kinematic, so forces and gravity don't carry the blast away; carteTrow::Blast sets it on the
    // card's centre before showing it.
    blastBody->SetBodyType(eng::BodyType::Kinematic);
    auto* hitArea = blast->AddComponent<eng::CircleCollider2D>();
    hitArea->SetRadius(cards::kBlastRadius);
    // As a trigger the area registers what it overlaps without pushing it away.
    hitArea->SetTrigger(true);
    auto* flash = blast->AddComponent<eng::SpriteRenderer>();
    // The circle's size is its diameter, hence twice the radius. Blast scales the whole object, so
    // the flash and the area that hurts grow together.
    flash->sprite = eng::Sprite::Circle(cards::kBlastRadius * 2);
    flash->color = eng::Color::Rgb8(255, 120, 40, 170);
    flash->sortingOrder = 9;
    kit::AddSparks(*blast, {.burst = 30,
                            .lifetime = {0.2f, 0.5f},
                            .speed = {3, 9},
                            .size = {0.1f, 0.25f},
                            .from = eng::Color::Rgb8(255, 236, 150),
                            .to = kRed});
    // The damage of 0 is a placeholder: carteTrow writes its base damage here when enabled and the
    // real figure at each blast.
    auto* area = kit::HurtEnemies(*blast, *made.effect, {.damage = 0, .wait = 30, .keepCollider = true});
    // Has to be off during the flight, because carteTrow takes an active blast object to mean that
    // the card has already blasted.
    blast->SetActive(false);

    auto* line = root->AddComponent<eng::LineRenderer>();
    line->startWidth = line->endWidth = 0.08f;
    line->SetColors(kGreen, kGreen);
    // One point for the card and one for the part it holds; both are rewritten each tick while the
    // tether lasts.
    line->SetPositionCount(2);
    line->SetEnabled(false);

    auto* c = root->AddComponent<carteTrow>();
    // The order counts: mark 0 is shown at the thrower and mark 1 at the target. OnTriggerEnter2D
    // shows neither unless the list holds at least two.
    for (int k = 0; k < 2; ++k) {
        auto* mark = AddPoint(w, *root, k == 0 ? "SwapMark0" : "SwapMark1", {});
        AddSpritePart(w, *mark,
                      {"Ring",
                       eng::Sprite::Circle(1.6f).WithOutline(0.12f),
                       eng::Color::Rgb8(230, 40, 230, 120),
                       {},
                       9});
        mark->SetActive(false);
        c->telepSignal.push_back(mark);
    }
    c->lienO = line;
    // Both fields take the same body; carteTrow uses card to switch its simulation on and off.
    c->card = rb;
    c->rb = rb;
    // cardl is the face, repainted for each kind, and sp the paper, hidden after a blast or swap.
    // Exchanging them would colour the wrong sprite.
    c->cardl = face;
    c->sp = paper;
    c->Trace = trace;
    c->explose = blast;
    c->colArea = area;
    c->bx = bx;
    c->eff = made.effect;
    c->PowerAbilityAttack = eng::SoundBank::Get("explosion");
    c->PowerAbilityLien = eng::SoundBank::Get("clash");
    c->PowerAbilityTeleport = eng::SoundBank::Get("dash");
    return root;
}

}  // namespace

// One entry per list, as all three kinds share ability 0's duration and cooldown. It is static
// because BuildCards hands out its address.
const WeaponData& CardsWeaponData() {
    static const WeaponData data{{cards::kThrowTicks}, {cards::kCooldown}, {kPaper}};
    return data;
}

const ColorSheme& CardColours() {
    // The position is the kind: 0 red, 1 green, 2 magenta. A new order would make the held card
    // announce a different kind from the one it throws.
    static const ColorSheme colours{{kRed, kGreen, kMagenta}};
    return colours;
}

// Draws the card without making it a weapon; the returned face is not needed, so it stays red.
void DrawCards(eng::World& w, eng::GameObject& parent) {
    DrawParts(w, parent);
}

eng::GameObject* BuildCards(eng::World& w) {
    const WeaponRoot root = BuildWeaponRoot(w, {.name = kCardsTemplate,
                                                .mass = 0.3f,
                                                .angularDrag = 1,
                                                .boxSize = {0.62f, 0.88f},
                                                .boxOffset = {0, 0.55f}});
    auto* face = DrawParts(w, *root.object);
    auto* col = AddContact(*root.object, {.damage = 0.05f, .chocpowerTete = 2, .chocpowerMember = 2});
    auto* cont = root.object->AddComponent<CardCont>();
    // Static, so the address given to the ability outlives this call. The list has one element
    // because CardAbility always asks for element 0, whatever the kind.
    static const ParticleConteneur thrown{{std::string(kThrownCardTemplate)}};
    auto* throwCard = AddAbility<CardAbility>(*root.object, &thrown);
    throwCard->SetUp({.arme = root.object,
                      .rb = root.body,
                      .shot = eng::SoundBank::Get("whoosh"),
                      .size = cards::kPool,
                      .speed = cards::kThrowSpeed});
    BindController(*cont, root,
                   {.data = &CardsWeaponData(), .ability = throwCard, .indicator = face, .contact = col});
    // Until this is set, CardCont::Draw still picks a kind but leaves the colour alone.
    cont->colSch = &CardColours();
    cont->Rb = root.body;
    cont->maniement = cards::kManiement;
    return root.object;
}

// Both names are needed: the held card's ability refers to the thrown card by its template name.
void RegisterCardsTemplates(eng::World& world) {
    world.RegisterTemplate(std::string(kCardsTemplate), BuildCards);
    world.RegisterTemplate(std::string(kThrownCardTemplate), BuildThrownCard);
}

}  // namespace game
