// The match templates of the accessories: each drawing, placed on the head as the selection
// screen's preview places it, with the components that colour, turn or swing it.
#include "fighter/accessories/accessory_drawings.h"
#include "fighter/accessories/accessory_parts.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"

namespace game::accessories {

namespace {
// The antenna: light enough not to tip the head, and on the interface layer, which touches nothing.
constexpr float kSwingMass = 0.02f;
// Just inside the top of the head, whose radius is 0.4 in the drawing's units.
constexpr eng::Vec2 kSwingPivot{0, 0.36f};
constexpr float kSwingLimit = 35;
constexpr float kSwingFriction = 0.002f;

// Accepts a part the drawing left null and returns null, so callers must test the result.
template <class T>
T* Add(eng::GameObject* o) {
    return o ? o->AddComponent<T>() : nullptr;
}

void Colour(eng::GameObject& root, const Drawing& d, bool iron) {
    auto* a = root.AddComponent<adaptSkin>();
    // tete stays unset here, because the head is only known once a fighter wears the copy.
    a->sp = {d.coloured, d.shaded};
    a->iron = iron;
}

void Flames(eng::GameObject& root, const Drawing& d) {
    if (!d.flames) return;
    auto* ps = d.flames->AddComponent<eng::ParticleSystem>();
    ps->startLifetime = {0.45f, 0.8f};
    ps->startSpeed = {0.8f, 1.5f};
    ps->startSize = {0.08f, 0.16f};
    ps->rateOverTime = 16;
    ps->angle = 18;
    ps->endSizeFactor = 0.2f;
    ps->sortingOrder = 9;
    // On the root rather than on the flames object, because getColor reads the sprite of its own
    // object's parent, which is the head.
    auto* g = root.AddComponent<getColor>();
    g->particle = true;
    g->ps = ps;
}

void Swing(eng::GameObject& root) {
    root.SetLayer(layers::kUI);
    auto* body = root.AddComponent<eng::Rigidbody2D>();
    // Automatic mass goes off first, so that the collider added below does not replace the small
    // mass.
    body->useAutoMass = false;
    body->SetMass(kSwingMass);
    auto* ball = root.AddComponent<eng::CircleCollider2D>();
    ball->SetRadius(0.08f);
    // The ball sits 0.54 above the pivot (0.9 - 0.36), which puts the weight out towards the tip.
    ball->SetOffset({0, 0.9f});
    auto* hinge = root.AddComponent<eng::HingeJoint2D>();
    hinge->SetAnchor(kSwingPivot);
    hinge->SetUseLimits(true);
    hinge->SetLimits({-kSwingLimit, kSwingLimit});
    hinge->SetUseMotor(true);
    // A motor with target speed 0 and a tiny torque acts as friction: it slows the swing without
    // holding the part still.
    hinge->SetMotor({0, kSwingFriction});
    root.AddComponent<compSkin>()->hj = hinge;
}

SkinOrientation* Turn(eng::GameObject* o, float orientation, bool xy, bool reverse) {
    auto* t = Add<SkinOrientation>(o);
    if (!t) return nullptr;
    t->orientation = orientation;
    t->xy = xy;
    t->reverse = reverse;
    return t;
}

// The order matters: Draw creates the parts, Place may then move child 0, and the components come
// last because they need the pointers Draw returned.
eng::GameObject* Build(eng::World& w, int n) {
    auto* root = w.CreateObject(TemplateName(n));
    const Drawing d = Draw(w, *root, n);
    Place(*root, n);
    switch (n) {
        case 3:
        case 18:
            Colour(*root, d, true);
            break;
        case 8:
            // Each ear gets its own adaptSkin, since a shared one would give its second sprite the
            // shaded tint instead of the plain colour.
            for (eng::SpriteRenderer* ear : {d.coloured, d.coloured2})
                if (ear) ear->gameObject()->AddComponent<adaptSkin>()->sp = {ear, nullptr};
            break;
        case 10:
        case 19: {
            auto* g = root->AddComponent<getColor>();
            g->sp = {d.coloured, d.shaded};
            // Only 10 tints its second sprite; for 19 the shaded part keeps the colour it was
            // drawn with.
            g->iron = n == 10;
            break;
        }
        case 12:
            Flames(*root, d);
            break;
        case 20:
            Swing(*root);
            break;
        case 7:
            root->AddComponent<dirAdapatSkin>();
            break;
        case 11:
            Turn(d.turning, 1, false, false);
            break;
        case 17:
            Turn(d.turning, -1, false, false);
            break;
        case 14:
            // Like 17, this flips when the aim points right and not when it points left. They
            // differ near zero: at x = 0, 17 is flipped and 14 is not.
            Turn(d.turning, 1, false, true);
            break;
        case 21:
            Turn(d.turning, 1, true, false);
            break;
        case 23:
            if (d.text) {
                auto* order = d.text->gameObject()->AddComponent<SetTextOrder>();
                order->mRend = d.text;
                order->ord = d.textOrder;
            }
            break;
        default:
            break;
    }
    return root;
}
}  // namespace

void RegisterTemplates(eng::World& world) {
    // Runs from 2 to 23. Each builder captures n by value, so it keeps its own number after the
    // loop has moved on.
    for (int n = kNone + 1; n <= kLast; ++n)
        world.RegisterTemplate(TemplateName(n), [n](eng::World& w) { return Build(w, n); });
}

}  // namespace game::accessories
