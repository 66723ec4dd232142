/*
 * Runs a staff that lengthens and strengthens after a flick, then returns to rest. FixedUpdate
 * starts the power and uses Cooldown to choose between Grow, shrinking and End, while
 * OnCollisionStay2D sets the two flags that hold growth back. Start saves the contact values that
 * End restores, so it must run before the first power.
 */
#include "legacy/baton.h"

#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"

namespace game::legacy {

namespace {
// The five contact values the growth raises, in the order they are saved.
constexpr int kSaved = 5;
}  // namespace

bool baton::CallMethod(std::string_view method) {
    // Invoke names its method by string, so the names used with it below have to match the entries
    // here.
    return eng::Dispatch(this, method, {{"setEl", &baton::setEl}, {"soundEmit", &baton::soundEmit}});
}

void baton::Start() {
    CommonStart();
    if (ImageIsReady) ImageIsReady->color = ReadyColour(IsBlue);
    if (dataWeapon) {
        if (weap.size() < kSaved) weap.resize(kSaved);
        // Saved once, not at each flick. Whatever else changes these values during play is
        // therefore undone by the next End.
        weap[0] = dataWeapon->DAMAGE;
        weap[1] = dataWeapon->chocpowerMember;
        weap[2] = dataWeapon->chocpowerSmallMember;
        weap[3] = dataWeapon->chocpowerTete;
        weap[4] = dataWeapon->chocpowerWeapon;
    }
}

float baton::Length() const {
    return transform().localScale().x;
}

void baton::SetLength(float x) {
    const eng::Vec3 s = transform().localScale();
    transform().SetLocalScale({x, s.y, s.z});
}

void baton::FixedUpdate() {
    CountUp(timeFirsAtt);
    CountDown(Cooldown);
    if (rb) rb->AddForce(YoyoMoove * speed);
    // The two hands get opposite forces, which twists the staff and does not carry it along.
    if (main1) main1->AddForce(YoyoMoove * maniment);
    if (main2) main2->AddForce(YoyoMoove * -maniment);
    YoyoMoove = ReadStick(YoyoMoove).Normalized();
    if (YoyoMoove != eng::Vec2{} && Cooldown <= kAimFrom) YoyoPower = YoyoMoove;
    if (Cooldown <= 0) FlickRelease(YoyoMoove);

    if (directionChosen) {
        directionChosen = false;
        PlayPower();
        Cooldown = kCooldown;
        if (ImageIsReady) ImageIsReady->color = colours::kGrey;
        if (rb) rb->SetConstraints(eng::FreezeRotation);
        elarge = 0;
        defautSize = Length();
        abilityElarg = true;
        SwapLayer(*gameObject(), ToPowerLayer);
        impact = impactsol = false;
    }
    if (abilityElarg) {
        if (static_cast<float>(Cooldown) > elargeTime) {
            // A hit on a fighter holds growth until setEl clears it. A surface contact costs one
            // tick, because its flag is cleared below and has to be set again by the next contact.
            if (!impact && !impactsol) {
                Grow();
            } else if (impactsol) {
                impactsol = false;
                if (soundReady && !Contact.empty()) {
                    soundReady = false;
                    Play(Contact[static_cast<std::size_t>(
                             eng::Random::Range(0, static_cast<int>(Contact.size())))],
                         kContactVolume);
                    Invoke("soundEmit", kPauseSeconds);
                }
            }
        } else {
            // Closes a fifth of the gap each tick. After ten ticks about 11% is left, or 0.75 of a
            // full growth of 7, and End then sets the exact rest length.
            SetLength(Length() + (defautSize - Length()) / 5);
        }
        // An exact comparison with a whole counter, so elargeTime must be a whole number below
        // kCooldown: at 130.5 the power would never end.
        if (static_cast<float>(Cooldown) == elargeTime - 10) End();
    }
    if (Cooldown == 0 && ImageIsReady) ImageIsReady->color = ReadyColour(IsBlue);
}

void baton::Grow() {
    SetLength(Length() + kGrowStep);
    // The slide uses elarge before it is raised, so the first step moves nothing and later ones
    // move more. With expens at 0.1, 70 steps add up to about 0.345.
    if (jointMain1) jointMain1->SetAnchor({jointMain1->anchor().x - elarge / kAnchorSlide, 0});
    elarge += expens;
    if (!dataWeapon) return;
    dataWeapon->DAMAGE += kDamageStep;
    dataWeapon->chocpowerMember += kKnockStep;
    dataWeapon->chocpowerSmallMember += kKnockStep;
    dataWeapon->chocpowerTete += kHeadKnockStep;
    dataWeapon->chocpowerWeapon += kKnockStep;
}

void baton::End() {
    abilityElarg = false;
    if (jointMain1) jointMain1->SetAnchor({0, 0});
    if (rb) rb->SetConstraints(eng::FreezeNone);
    SetLength(kRestScale);
    SwapLayer(*gameObject(), FromPowerLayer);
    if (dataWeapon && weap.size() >= kSaved) {
        dataWeapon->DAMAGE = weap[0];
        dataWeapon->chocpowerMember = weap[1];
        dataWeapon->chocpowerSmallMember = weap[2];
        dataWeapon->chocpowerTete = weap[3];
        dataWeapon->chocpowerWeapon = weap[4];
    }
}

void baton::OnCollisionStay2D(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!abilityElarg || !other) return;
    if (other->CompareTag("sol") || other->CompareTag("rebond") || other->CompareTag("mur")) {
        if (collision.contacts.empty()) return;
        // Points from the first contact to the staff's centre. The bodies step against it, so the
        // sign of pushForce decides which way they go.
        const eng::Vec2 u = (eng::Vec2(transform().position()) - collision.contacts[0].point).Normalized();
        for (auto* body : {corps1, corps2, tete})
            if (body) body->MovePosition(body->position() - u * pushForce * Step());
        impactsol = true;
    } else if (other->CompareTag("pointfaible") || other->CompareTag("membre") || other->CompareTag("tete") ||
               other->CompareTag("arme")) {
        impact = true;
        // Allows one pending setEl at a time, so continued contact does not push the end of the
        // pause back.
        if (!setIMpact) {
            setIMpact = true;
            Invoke("setEl", kPauseSeconds);
        }
    }
}

void baton::setEl() {
    setIMpact = false;
    impact = false;
}

void baton::soundEmit() {
    soundReady = true;
}

}  // namespace game::legacy
