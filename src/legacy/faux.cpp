/*
 * A scythe gathers flame spirits on a timer and arms those that are out with one flick.
 * ReleaseFlame, repeated by the timer that Start sets, brings out one idle spirit at a time with
 * its homing off. FixedUpdate reads the stick and, once Cooldown has run down, the flick; the
 * power then restarts Cooldown, opens the shock circle and sets the spirits going. Cooldown also
 * paces the shrinking of the circle on the ticks that follow. The ghost mode stands apart from all
 * this and keeps its own list of changed sprites.
 */
#include "legacy/faux.h"

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/colision_aera.h"
#include "weapons/kit/homing.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

// Start and rt give their timers the names ReleaseFlame and qw, so renaming either method means
// changing its string there and here.
bool Faux::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"ReleaseFlame", &Faux::ReleaseFlame}, {"rt", &Faux::rt}, {"qw", &Faux::qw}});
}

void Faux::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    if (symboleUlt) symboleUlt->color = ReadyColour(isBlue);
    for (eng::GameObject* spirit : Fire) kit::Detach(spirit);
    InvokeRepeating("ReleaseFlame", kFirstFlame, kFlameEvery);
}

void Faux::ReleaseFlame() {
    for (eng::GameObject* spirit : Fire) {
        // One spirit comes out per call; when all of them are out already, the call does nothing.
        if (!spirit || spirit->activeSelf()) continue;
        // A spirit comes out inert: it waits for the next power.
        if (auto* home = spirit->GetComponent<Follow>()) home->SetEnabled(false);
        const eng::Vec2 at =
            symboleUlt ? eng::Vec2(symboleUlt->transform().position()) : eng::Vec2(transform().position());
        kit::Place(*spirit, at, 0);
        spirit->SetActive(true);
        return;
    }
}

eng::CircleCollider2D* Faux::Circle() const {
    return ObjectEnvoi ? ObjectEnvoi->GetComponent<eng::CircleCollider2D>() : nullptr;
}

// The circle's reach, and its ring drawn to it; a circle with no positive radius left touches
// nothing and is put away.
void Faux::SetCircle(float radius) {
    eng::CircleCollider2D* circle = Circle();
    if (!circle) return;
    if (radius <= 0) {
        circle->SetEnabled(false);
        Show(ObjectEnvoi, false);
        return;
    }
    circle->SetRadius(radius);
    if (eng::Transform* ring = ObjectEnvoi->transform().Find("Ring"))
        ring->SetLocalScale({radius, radius, 1});
}

void Faux::FixedUpdate() {
    direction = CountPushRead(Cooldown, rb, direction, maniment);
    if (Cooldown <= 0) {
        FlickRelease(direction);
        if (symboleUlt) symboleUlt->color = ReadyColour(isBlue);
    }
    if (directionChosen) {
        PlayPower();
        Cooldown = kCooldown;
        directionChosen = false;
        if (ObjectEnvoi) {
            kit::Place(*ObjectEnvoi, transform().position(), transform().rotation());
            ObjectEnvoi->SetActive(true);
            // SetCircle only ever switches the collider off, as it does when a circle runs out, so
            // it is switched back on here.
            if (auto* circle = Circle()) circle->SetEnabled(true);
            SetCircle(kCircleRadius);
        }
        if (symboleUlt) symboleUlt->color = colours::kBlack;
        for (eng::GameObject* spirit : Fire) {
            if (!spirit || !spirit->activeSelf()) continue;
            if (auto* area = spirit->GetComponent<ColisionAera>()) {
                area->SetEnabled(true);
                area->DAMAGE = kSpiritDamage;
            }
            if (auto* home = spirit->GetComponent<Follow>()) home->SetEnabled(true);
            if (auto* push = spirit->GetComponent<eng::AreaEffector2D>()) push->forceMagnitude = kSpiritPush;
        }
    }
    if (Cooldown >= kShrinksFrom && ObjectEnvoi && ObjectEnvoi->activeSelf()) {
        // The first step falls on the firing tick itself: 15 becomes 14.84. After 93 steps 0.12 is
        // left, and the 94th gives -0.04, which puts the circle away before Cooldown gets down to
        // 171.
        if (eng::CircleCollider2D* circle = Circle()) SetCircle(circle->radius() - kShrinkStep);
        kit::Place(*ObjectEnvoi, transform().position(), ObjectEnvoi->transform().rotation());
    }
}

void Faux::rt() {
    // A second call during the ghost time must do nothing: it would record the intangible layer as
    // each sprite's own, and qw would then put that one back.
    if (gle) return;
    gle = true;
    Invoke("qw", kGhostSeconds);
    ghosted_.clear();
    if (!PlayerParent) return;
    for (auto* sprite : PlayerParent->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        eng::GameObject* o = sprite->gameObject();
        if (o->CompareTag("arme")) continue;
        ghosted_.emplace_back(sprite, o->layer());
        sprite->color.a = kGhostAlpha;
        o->SetLayer(layers::kIntangible);
    }
}

void Faux::qw() {
    if (!gle) return;
    gle = false;
    // Each sprite back on the layer it had: its team's body layer for the body's parts.
    for (auto& [sprite, layer] : ghosted_) {
        sprite->color.a = 1;
        sprite->gameObject()->SetLayer(layer);
    }
    ghosted_.clear();
}

}  // namespace game::legacy
