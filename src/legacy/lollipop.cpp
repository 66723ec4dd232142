/*
 * A small state machine stepped by FixedUpdate, with Dash, Attack and recul as its states. A flick
 * starts the dash, and OnCollisionEnter2D turns it into either a swing or a recoil; if nothing is
 * hit, the dash ends by itself. Each exit must undo what the dash or grab changed: feet and
 * balance, effects, damage and rotation freeze. RotateTime counts the swing and also blocks
 * further hits while it is above zero.
 */
#include "legacy/lollipop.h"

#include "fighter/char_hp.h"
#include "fighter/equilibre.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

bool Lollipop::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"init", &Lollipop::init}});
}

void Lollipop::StartColours() {
    if (!gunsprite.empty() && gunsprite[0]) gunsprite[0]->color = PlayerOneOrTwo ? kCandyOwn : kCandyOther;
    if (gunsprite.size() > 1 && gunsprite[1]) gunsprite[1]->color = colours::kWhite;
}

void Lollipop::Start() {
    if (weapData) weapData->DAMAGE = kDamage;
    if (PlayerParent) rigid = PlayerParent->GetComponentsInChildren<eng::Rigidbody2D>();
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    Invoke("init", kLayerDelay);
    DetachAll(remove);
    StartColours();
}

void Lollipop::init() {
    // layer stays 0 until this runs. The first body must be on the fighter's body layer, because
    // EndSwing takes layer + 1 as the weapon layer.
    if (!rigid.empty() && rigid[0]) layer = rigid[0]->gameObject()->layer();
}

void Lollipop::Legs(bool on) {
    for (auto* foot : pied)
        if (foot) foot->SetEnabled(on);
    for (auto* balance : equi)
        if (balance) balance->SetEnabled(on);
}

// Turns the head and the first two parts to face opposite the candy's rotation. It is repeated
// every dash and recoil tick.
void Lollipop::HeadFirst() {
    if (!rb) return;
    const float turn = rb->rotation() + 180;
    if (Tete) Tete->MoveRotation(turn);
    for (std::size_t i = 0; i < 2 && i < parts.size(); ++i)
        if (parts[i]) parts[i]->MoveRotation(turn);
}

void Lollipop::FixedUpdate() {
    CountDown(CooldownUlt);
    CountUp(timeFirsAtt);
    // Flicks are accepted below zero, so the ready colours return at the count where the candy
    // becomes usable again.
    if (CooldownUlt == -1) StartColours();
    direction = ReadStick(direction).Normalized();
    if (direction != eng::Vec2{}) {
        if (!Attack && !Dash && rb) rb->AddForce(direction * maniment * Step());
        Power = direction;
    }
    if (CooldownUlt < 0) FlickRelease(direction);

    if (directionChosen) {
        grab = false;
        directionChosen = false;
        CooldownUlt = COOLDOWN;
        if (!gunsprite.empty() && gunsprite[0]) gunsprite[0]->color = kCandyUsed;
        if (gunsprite.size() > 1 && gunsprite[1]) gunsprite[1]->color = kHighlightUsed;
        Show(effectPunch, true);
        Dash = true;
        PowerAb = 0;
        // Fixes the aim for the dash, swing and recoil push, while Power goes on following the
        // stick.
        ab = Power;
        Legs(false);
        for (auto* body : rigid)
            if (body) body->SetVelocity(Power * kDashSpeed);
        Play(dashAbility);
    }
    if (Dash) {
        PowerAb += 1;
        if (Playdir) Playdir->stunBras = kArmStun;
        // PowerAb is already 1 in the flick's own tick, so by default the extra force lasts 5
        // ticks and the dash ends on the 40th.
        if (PowerAb <= TimeDash && rb) rb->AddForce(ab * kDashForce);
        HeadFirst();
        if (PowerAb == TimeEndDash) {
            Dash = false;
            Legs(true);
            for (auto* body : rigid)
                if (body) body->SetVelocity(body->velocity() / kDashEndSlowdown);
            Show(effectPunch, false);
        }
    }
    if (Attack) Swing();
    if (recul) Recoil();
}

void Lollipop::Swing() {
    Dash = false;
    const eng::Vec2 push{ab.x > 0 ? kSwingForce : -kSwingForce, 0};
    // The force is relative to each body's own rotation, so it turns with the body and drives it
    // round instead of straight sideways.
    for (auto* body : {main, bras, rb})
        if (body) body->AddRelativeForce(push);
    // Tested before the count drops, so it holds for 90 down to 81: ten ticks of lifting the body
    // and drawing it back against the flick.
    if (RotateTime >= kLiftFrom && Corps)
        Corps->MovePosition(Corps->position() + (ab * -kPullBack + eng::Vec2{0, kLift}) * Step());
    RotateTime -= 1;
    eng::Rigidbody2D* held = grab && grabStick ? grabStick->corps : nullptr;
    // Tested after the count drops, so the grip lasts from 89 to 30, 60 ticks. The held body then
    // moves freely until EndSwing stops it.
    if (RotateTime >= kHoldsFrom && held && rb) {
        // Keeps the speed moving around 20: 16 is raised to 24, and the next tick brings 24 back
        // to 16.
        rb->SetVelocity(rb->velocity().SqrLength() > kFastSqr ? rb->velocity() / kSwingGain
                                                              : rb->velocity() * kSwingGain);
        held->MovePosition(rb->position());
    }
    if (RotateTime <= 0) EndSwing();
}

void Lollipop::EndSwing() {
    Attack = false;
    if (grab && grabStick && grabStick->corps) grabStick->corps->SetVelocity({});
    if (weapData) weapData->DAMAGE = kDamage;
    // A value at or below the floor was not touched by the grab either, so it is left as it is.
    // Any other value becomes 1, not what it was before the grab.
    if (CharData && CharData->damRedu > kDamReduFloor) CharData->damRedu = 1;
    // Back on the fighter's body and weapon layers (team 0 or 1: body, then weapon).
    for (auto* body : rigid)
        if (body) body->gameObject()->SetLayer(body->gameObject()->CompareTag("arme") ? layer + 1 : layer);
}

// Runs once per tick while recul is set. The count starts at 40, so the blast leaves on the 40th
// call, and the lines after the early return run only then.
void Lollipop::Recoil() {
    DashReculBras -= 1;
    HeadFirst();
    if (rb) FreezeRotation(*rb, true);
    for (std::size_t i = 0; i < 2 && i < parts.size(); ++i)
        if (parts[i]) parts[i]->AddForce(ab * -kRecoilPush);
    if (DashReculBras > 0) return;
    // The blast follows Power, so the stick can still aim it during the recoil, unlike the push
    // above.
    if (blast && rb) Launch(*blast->gameObject(), rb->position(), 0, Power * kBlast);
    RotateTime = 0;
    recul = false;
    Legs(true);
    if (rb) rb->SetConstraints(eng::FreezeNone);
    Show(effectShot, false);
    Play(Shot);
}

void Lollipop::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject;
    // Only a running dash reacts, and both branches below clear Dash, so a second contact is
    // ignored.
    if (!other || !Dash || RotateTime > 0) return;
    if (other->layer() == layers::kBody[0] || other->layer() == layers::kBody[1]) {
        Dash = false;
        Attack = true;
        RotateTime = kSwingTicks;
        // A body of no fighter: the swing goes on, holding nobody.
        grabStick = other->GetComponentInParent<CharHP>();
        grab = grabStick != nullptr;
        if (weapData) weapData->DAMAGE = kHoldingDamage;
        if (CharData && CharData->damRedu > kDamReduFloor) CharData->damRedu = kHoldingDamRedu;
        Show(effectPunch, false);
        Legs(true);
    } else if (other->CompareTag("arme")) {
        // Recoil does not count this down; it stays positive to block hits until Recoil sets it to
        // 0.
        RotateTime = kRecoilTicks;
        grab = false;
        recul = true;
        // The feet and balance stay off here, unlike after a grab, until Recoil ends.
        Dash = Attack = false;
        DashReculBras = kRecoilTicks;
        for (std::size_t i = 0; i < 2 && i < parts.size(); ++i)
            if (parts[i]) parts[i]->SetVelocity(ab * -kRecoilKick);
        Show(effectPunch, false);
        Show(effectShot, true);
        Play(prepShot);
    }
}

}  // namespace game::legacy
