/*
 * Runs a pair of boxing gloves from one script: the stick aims, a released flick starts two
 * countdowns, and Fly turns the value of UltTime into flight, jets and return. Cooldown separately
 * decides when the next flick can be armed. Both gloves must be moved and hidden explicitly, since
 * the script sits on only one of them.
 */
#include "legacy/gauntlet.h"

#include "fighter/player_direction.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

namespace {
eng::Rigidbody2D* BodyOf(eng::GameObject* o) {
    return o ? o->GetComponent<eng::Rigidbody2D>() : nullptr;
}

// A glove's look and touch: every sprite of its object and its own colliders.
void ShowGlove(eng::GameObject* glove, bool on) {
    if (!glove) return;
    for (auto* sprite : glove->GetComponentsInChildren<eng::SpriteRenderer>(true)) sprite->SetEnabled(on);
    // Only colliders on the glove itself are switched, and triggers keep their state; colliders on
    // its children, such as the knock-back bubble, are left alone.
    for (auto* c : glove->GetComponents<eng::Collider2D>())
        if (!c->isTrigger()) c->SetEnabled(on);
}
}  // namespace

void Gauntlet::Start() {
    CommonStart();
    if (KnockBack) KnockBack->forceMagnitude = kKnockBack;
    if (KnockBackTaille) KnockBackTaille->SetRadius(kKnockRadius);
    if (BoomGrab) BoomGrab->SetEnabled(true);
    rb = GetComponent<eng::Rigidbody2D>();
}

void Gauntlet::Indicators(eng::Color c) {
    for (auto* sprite : {imageGant, autreImageGant})
        if (sprite) sprite->color = c;
}

void Gauntlet::ShowGloves(bool on) {
    ShowGlove(gameObject(), on);
    ShowGlove(AutreGloves, on);
}

void Gauntlet::FixedUpdate() {
    CountUp(timeFirsAtt);
    if (Directionplayer && Directionplayer->ColTime >= 1)
        if (eng::Rigidbody2D* hand = BodyOf(AutreMain))
            hand->MovePosition(hand->position() + direction * (speedMain / kOtherHandSlowdown) * Step());
    direction = ReadStick(direction).Normalized();
    // The aim is locked while UltTime is above 119. The tick that fires the jets begins at 120, so
    // they still leave along the line the gloves flew.
    if (direction != eng::Vec2{} && UltTime <= kAimFrom) power = direction;
    if (Cooldown <= kReadyAt) Arm(direction);
    if (Release(direction)) Indicators(colours::kWhite);

    if (directionChosen) {
        PlayPower();
        directionChosen = false;
        // The countdown below runs in this same tick, so Fly first sees 149 and the flight covers
        // 149 down to 121.
        UltTime = kUltTicks;
        Cooldown = kCooldown;
    } else if (Cooldown >= 1) {
        Cooldown -= 1;
        if (Cooldown == kReadyAt) {
            Indicators(colours::kWhite);
            ShowGloves(true);
        }
    }
    if (UltTime >= 1) {
        UltTime -= 1;
        Fly(UltTime);
    }
}

void Gauntlet::Fly(int u) {
    const float dt = Step();
    if (u >= kFliesFrom) {
        if (eng::Rigidbody2D* other = BodyOf(AutreGloves))
            other->MovePosition(other->position() + power * speed * dt);
        if (rb) rb->MovePosition(rb->position() + power * (speed / kThisGloveSlowdown) * dt);
        Show(Propulse1, true);
        Show(Propulse2, true);
    }
    if (u == kJetsAt) {
        ShowGloves(false);
        for (eng::GameObject* o : {Propulse1, Propulse2, PunchJet1, PunchJet2}) Show(o, false);
        // The jet's fist points along its own -y, so an aim along +x, at angle 0, needs a turn of
        // 90 degrees.
        const float turn = kit::AngleOf(power) + 90;
        if (PunchJet1) Launch(*PunchJet1, transform().position(), turn, power * kJetImpulse);
        if (PunchJet2 && AutreGloves)
            Launch(*PunchJet2, AutreGloves->transform().position(), turn, power * kJetImpulse);
    }
    if (u == kDimAt) Indicators(kDim);
    if (u == kBackAt) {
        Indicators(kDim);
        ShowGloves(true);
    }
}

}  // namespace game::legacy
