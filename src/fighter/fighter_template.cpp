/*
 * Registers one template per slot, each of which assembles a whole fighter from the blueprint
 * table. BuildFighter makes the bodies and hinges first, then the control hub, then the balance,
 * foot and leg components, which it collects in the hub's lists. AddMortality comes last because
 * it reads those lists to wire up health, freezing, human control, the shield and the bars. The
 * Built arrays carry the parts between these stages and are dropped once the components hold their
 * own pointers.
 */
#include "fighter/fighter_template.h"

#include <array>
#include <string_view>

#include "fighter/barre.h"
#include "fighter/bouclier_ability.h"
#include "fighter/char_hp.h"
#include "fighter/congelation.h"
#include "fighter/equilibre.h"
#include "fighter/fighter_blueprint.h"
#include "fighter/hum_cont.h"
#include "fighter/jambe.h"
#include "fighter/markers.h"
#include "fighter/pied.h"
#include "fighter/player_ability.h"
#include "fighter/player_direction.h"
#include "fighter/regroup.h"
#include "fighter/securl.h"
#include "fighter/skinad.h"
#include "fighter/tournate_state.h"
#include "fighter/traverse_col.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/style.h"
#include "state/layers.h"

namespace game {

namespace bp = blueprint;

// Slots count from 0 but names from 1: slot 0 is "Stickman 1", and its hub is "bout1".
std::string FighterTemplateName(int slot) {
    return "Stickman " + std::to_string(slot + 1);
}
std::string FighterHubName(int slot) {
    return "bout" + std::to_string(slot + 1);
}

namespace {

// What BuildParts made, indexed by bp::Part. A part without a parent has a null hinge, which here
// is the pelvis alone.
struct Built {
    std::array<eng::GameObject*, bp::kPartCount> obj{};
    std::array<eng::Rigidbody2D*, bp::kPartCount> body{};
    std::array<eng::HingeJoint2D*, bp::kPartCount> hinge{};
};

void AddCollider(eng::GameObject* o, const bp::PartDef& def) {
    eng::Collider2D* c = nullptr;
    if (def.shape == bp::Shape::Circle) {
        auto* circle = o->AddComponent<eng::CircleCollider2D>();
        // A circle's size holds its diameter, so the head's 0.8 gives a radius of 0.4.
        circle->SetRadius(def.size.x * 0.5f);
        c = circle;
    } else {
        auto* box = o->AddComponent<eng::BoxCollider2D>();
        box->SetSize(def.size);
        c = box;
    }
    c->SetFriction(bp::kFriction);
    c->SetBounciness(bp::kBounciness);
}

// A dot at a joint, for the drawing and the outline styles.
void AddJointDot(eng::World& w, eng::GameObject* part, const bp::PartDef& def) {
    auto* dot = w.CreateObject("Articulation", part);
    dot->SetLayer(part->layer());
    // Anchor and position are both relative to the root, so their difference is the joint in the
    // part's own space. For the head, 2.9 - 3.3 puts the dot 0.4 below its centre.
    dot->transform().SetLocalPosition(def.anchor - def.position);
    dot->AddComponent<Articulation>();
}

// Takes two passes because a part may be listed before its parent: the head at index 0 hinges to
// the chest at index 1, whose body a single pass would not have made yet.
void BuildParts(eng::World& w, eng::GameObject* root, Built& b) {
    const int bodyLayer = layers::BodyLayer(0);
    for (int i = 0; i < bp::kPartCount; ++i) {
        const bp::PartDef& def = bp::kParts[static_cast<std::size_t>(i)];
        // The look code finds parts by this name directly under the root, so the name and the
        // parenting must both stay as the table gives them.
        auto* o = w.CreateObject(std::string(def.name), root);
        o->SetTag(std::string(def.tag));
        o->SetLayer(bodyLayer);
        o->transform().SetLocalPosition(def.position);
        auto* rb = o->AddComponent<eng::Rigidbody2D>();
        rb->SetMass(def.mass);
        AddCollider(o, def);
        b.obj[static_cast<std::size_t>(i)] = o;
        b.body[static_cast<std::size_t>(i)] = rb;
    }
    // Hinges once every body exists: each part's hinge holds it to its parent part.
    for (int i = 0; i < bp::kPartCount; ++i) {
        const bp::PartDef& def = bp::kParts[static_cast<std::size_t>(i)];
        if (def.parent < 0) continue;
        auto* o = b.obj[static_cast<std::size_t>(i)];
        auto* hinge = o->AddComponent<eng::HingeJoint2D>();
        hinge->SetConnectedBody(b.body[static_cast<std::size_t>(def.parent)]);
        // The same conversion as for the joint dot. Only this side's anchor is given; the parent's
        // side is left to automatic configuration, which relies on the parts standing in their
        // rest positions now.
        hinge->SetAnchor(def.anchor - def.position);
        hinge->autoConfigureConnectedAnchor = true;
        if (def.useLimits) {
            hinge->SetUseLimits(true);
            hinge->SetLimits({def.lower, def.upper});
        }
        // Parts with zero friction, such as the legs, get no motor at all and swing freely within
        // their limits.
        if (def.friction > 0) {
            hinge->SetUseMotor(true);
            hinge->SetMotor({0, def.friction});
        }
        b.hinge[static_cast<std::size_t>(i)] = hinge;
        AddJointDot(w, o, def);
    }
}

constexpr std::string_view kImpactTemplate = "ImpactDedic";

// All bar sprites share one sorting layer, so the order alone decides what covers what: track 10,
// health fill 11, glow 12, charge 13.
eng::SpriteRenderer* AddSprite(eng::World& w, eng::GameObject* parent, const char* name, eng::Sprite sprite,
                               eng::Color color, int order) {
    auto* o = w.CreateObject(name, parent);
    auto* r = o->AddComponent<eng::SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->color = color;
    r->sortingLayerName = "Foreground";
    r->sortingOrder = order;
    return r;
}

// The health bar: a dark rounded track with the team-coloured fill over it, a third of a
// fighter's width above its head.
barre* BuildHealthBar(eng::World& w, eng::GameObject* root, CharHP* hp) {
    auto* holder = w.CreateObject("Barre", root);
    // Sizes below are in the holder's scaled units: at 0.3, a height of 0.9 comes out as 0.27 game
    // units.
    holder->transform().SetLocalScale({bp::kBarScale, bp::kBarScale, 1});
    auto* bar = holder->AddComponent<barre>();
    bar->hp = hp;
    const float width = 2 * barre::kHalfWidth;
    // The track is 0.3 larger than the fill both ways, which leaves a rim of 0.15 on every side,
    // or 0.045 game units after scaling.
    bar->bar[1] = AddSprite(w, holder, "Fond", eng::Sprite::RoundedBox({width + 0.3f, 0.9f}, 0.3f),
                            eng::style::kTrack, 10);
    bar->bar[0] = AddSprite(w, holder, "Vie", eng::Sprite::RoundedBox({width, 0.6f}, 0.2f).WithOutline(0),
                            eng::style::TeamColor(0), 11);
    // Both sprites start hidden, though the bar object itself stays active.
    for (auto* s : bar->bar) s->SetEnabled(false);
    return bar;
}

// The skill bar under the health bar: a white glow behind a light bar that grows with the charge.
void BuildSkillBar(eng::World& w, eng::GameObject* root, PlayerAbility* ability) {
    auto* holder = w.CreateObject("SkillBar", root);
    // The glow starts with alpha 0, so it is invisible until something raises it.
    ability->skillInt =
        AddSprite(w, holder, "Glow", eng::Sprite::RoundedBox({2.3f, 0.45f}, 0.2f).WithOutline(0),
                  eng::Color{1, 1, 1, 0}, 12);
    auto* fill = AddSprite(w, holder, "Charge", eng::Sprite::RoundedBox({1, 1}, 0.12f).WithOutline(0),
                           eng::style::kAccent, 13);
    // The sprite is a 1 by 1 box, so its local scale is its size. Zero width means no charge.
    fill->transform().SetLocalScale({0, PlayerAbility::kBarHeight, 1});
    ability->skillBar = &fill->transform();
}

// The energy shield, down until the fighter raises it: a translucent disc that blocks enemies.
eng::GameObject* BuildShield(eng::World& w, eng::GameObject* root) {
    auto* shield = w.CreateObject("Bouclier", root);
    shield->SetTag("bouclier");
    shield->SetLayer(layers::BodyLayer(0));
    auto* rb = shield->AddComponent<eng::Rigidbody2D>();
    // A kinematic body is not moved by gravity or by contacts, so fighters pushing on the shield
    // cannot shove it away.
    rb->SetBodyType(eng::BodyType::Kinematic);
    // Radius 0.5 matches the sprite's diameter of 1, so collider and picture stay the same size at
    // any uniform scale: scale 6 gives a disc 6 across.
    shield->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
    auto* look = shield->AddComponent<eng::SpriteRenderer>();
    look->sprite = eng::Sprite::Circle(1).WithOutline(0.04f);
    look->color = eng::Color{1, 1, 1, 0.35f};
    look->sortingLayerName = "Foreground";
    auto* b = shield->AddComponent<BouclierAbility>();
    b->sizeMax = PlayerAbility::kFreshSize;
    b->growFactor = bp::kShieldGrowth;
    shield->AddComponent<ShieldLifetime>()->timeToDesactive = PlayerAbility::kFreshLifetime;
    // Switched off only after every component is attached and set, so the shield is complete when
    // it is first raised.
    shield->SetActive(false);
    return shield;
}

// Health, its status effects, human control and the two shared moves.
void AddMortality(eng::World& w, eng::GameObject* root, eng::GameObject* hub, PlayerDirection* pd, int slot) {
    auto* hp = root->AddComponent<CharHP>();
    hp->corps = pd->corpsR;
    hp->bout = hub;
    hp->playerData = pd;
    pd->CharData = hp;
    // Seven scripts end up in this list: the hub's control, then a foot, a leg and a balance
    // component for each side.
    hp->scriptRemove.push_back(pd);
    for (std::size_t k = 0; k < 2; ++k) {
        hp->scriptRemove.push_back(pd->pieds[k]);
        hp->scriptRemove.push_back(pd->jambes[k]);
        hp->scriptRemove.push_back(pd->corps[k]);
    }

    auto* spin = root->AddComponent<TournateState>();
    spin->Corps1 = pd->corpsR;
    spin->Corps2 = pd->AvanceCorps;
    // Index 0 is the chest's balance and index 1 the pelvis's, matching Corps1 and Corps2 above.
    spin->Equil1 = pd->corps[0];
    spin->Equil2 = pd->corps[1];
    spin->SetEnabled(false);
    hp->stunTurn = spin;

    auto* freeze = root->AddComponent<congelation>();
    freeze->charData = hp;
    // Stays off until ActivCongel enables it; otherwise its first FixedUpdate would find no time
    // left and end a freeze that never began.
    freeze->SetEnabled(false);
    hp->congel = freeze;

    auto* human = hub->AddComponent<humCont>();
    // True for slot 1 alone; slots 0, 2 and up get false.
    human->PlayerOneOrTwo = slot == 1;
    human->playDir = pd;
    human->CharData = hp;
    human->SetEnabled(false);

    auto* ability = root->AddComponent<PlayerAbility>();
    ability->playDir = pd;
    // Built before the bodies are gathered at the end, so that the shield's body is among them.
    // That search passes true because the shield is already inactive by then.
    ability->Shield = BuildShield(w, root);
    BuildSkillBar(w, root, ability);
    hp->barreHp = BuildHealthBar(w, root, hp);

    // The impact burst its weapons share, when the weapons have registered its template (they
    // make one on first use otherwise). It lives outside the fighter: its effector has a body of
    // its own that must stay on the weapon layers.
    if (w.HasTemplate(kImpactTemplate))
        if (auto* burst = w.Instantiate(kImpactTemplate)) {
            // Kept inactive until it is needed. Without the template, ImpactDedic is simply left
            // as it was.
            burst->SetActive(false);
            pd->ImpactDedic = burst;
        }

    // Every body, the shield's included, moves to the team's layers at the set-up.
    hp->allRb = root->GetComponentsInChildren<eng::Rigidbody2D>(true);
}

}  // namespace

eng::GameObject* BuildFighter(eng::World& w, int slot) {
    auto* root = w.CreateObject(FighterTemplateName(slot));
    root->SetLayer(layers::BodyLayer(0));
    root->AddComponent<Human>();

    Built b;
    BuildParts(w, root, b);
    auto part = [&](bp::Part p) { return b.obj[static_cast<std::size_t>(p)]; };
    auto body = [&](bp::Part p) { return b.body[static_cast<std::size_t>(p)]; };
    auto hinge = [&](bp::Part p) { return b.hinge[static_cast<std::size_t>(p)]; };

    auto* hub = w.CreateObject(FighterHubName(slot), root);
    hub->SetLayer(layers::WeaponLayer(0));
    // The hub starts at the chest's rest point, (0, 2.45) from the root.
    hub->transform().SetLocalPosition(bp::kParts[bp::kChest].position);
    auto* pd = hub->AddComponent<PlayerDirection>();
    pd->speed = bp::kSpeed;
    // Four of the hub's fields share the chest's body, so a force or velocity given through one of
    // them shows in the others.
    pd->rb = body(bp::kChest);
    pd->rb2 = body(bp::kChest);
    pd->corpsR = body(bp::kChest);
    pd->RelativeCorpsPoint = body(bp::kChest);
    pd->AvanceCorps = body(bp::kPelvis);
    pd->tete = body(bp::kHead);
    pd->PiedsR = {body(bp::kFoot1), body(bp::kFoot2)};
    pd->mainsR = {body(bp::kHand1), body(bp::kHand2)};
    pd->BrasR = {body(bp::kArm1), body(bp::kArm2)};
    pd->JambesR = {body(bp::kLeg1), body(bp::kLeg2)};
    pd->corp = hinge(bp::kChest);
    pd->jambesJ1 = hinge(bp::kLeg1);
    pd->jambesJ2 = hinge(bp::kLeg2);

    // Balance: the chest first (released when crouching, so the body folds at the waist), then
    // the pelvis, which stays upright under a crouched fighter.
    for (bp::Part p : {bp::kChest, bp::kPelvis}) pd->corps.push_back(part(p)->AddComponent<Equilibre>());

    const bp::Part feet[2] = {bp::kFoot1, bp::kFoot2};
    const bp::Part legs[2] = {bp::kLeg1, bp::kLeg2};
    // Foot k and leg k belong to the same side, so the hub's pieds and jambes lists must be filled
    // in the same order.
    for (int k = 0; k < 2; ++k) {
        auto* pied = part(feet[k])->AddComponent<Pied>();
        // Both feet act on the pelvis, not on their own bodies.
        pied->rg = body(bp::kPelvis);
        pied->puissanceJump = bp::kPuissanceJump;
        pied->DirectionJoueur = pd;
        pd->pieds.push_back(pied);
    }
    for (int k = 0; k < 2; ++k) {
        auto* jambe = part(legs[k])->AddComponent<Jambe>();
        // Each leg is given the other one: 1 - k turns 0 into 1 and 1 into 0.
        jambe->jambe2 = part(legs[1 - k]);
        jambe->rb = body(legs[k]);
        jambe->BrasMove = pd;
        jambe->revSpeed = bp::kLegRevSpeed;
        jambe->pied = part(feet[k]);
        // The legs start in opposite swings.
        jambe->state = k == 0 ? 1 : 2;
        jambe->direction = k == 0 ? -1.0f : 1.0f;
        pd->jambes.push_back(jambe);
    }

    // Lying on the ground shows first on the chest: it carries the lift that frees the fighter.
    auto* safety = part(bp::kChest)->AddComponent<securl>();
    safety->player = root;
    safety->playdir = pd;

    auto* regroup = part(bp::kChest)->AddComponent<Regroup>();
    regroup->RegroupScript = regroup;
    regroup->corps = body(bp::kChest);

    // Covers the blueprint parts only, so the shield gets neither component. Both balance
    // components must already exist, as each part is handed the pair.
    for (auto* o : b.obj) {
        o->AddComponent<skinad>();
        auto* through = o->AddComponent<TraverseCol>();
        through->equil1 = pd->corps[0];
        through->equil2 = pd->corps[1];
    }
    AddMortality(w, root, hub, pd, slot);
    return root;
}

// The slot is captured by value, so each template keeps its own number after the loop variable is
// gone.
void RegisterFighterTemplates(eng::World& world) {
    for (int slot = 0; slot < kFighterSlots; ++slot)
        world.RegisterTemplate(FighterTemplateName(slot),
                               [slot](eng::World& w) { return BuildFighter(w, slot); });
}

}  // namespace game
