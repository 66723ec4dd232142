/*
 * Steers a two-handed staff and runs its growing ability. StaffCont ties the hinges to the owner's
 * hands and drives them in opposite senses, while StaffAbility stretches the staff's x scale and
 * raises its contact values tick by tick in Countdown. Collisions reach Countdown through the
 * impact and impactsol flags, and delayed calls release impact and the sound. Awake must copy the
 * contact values before the first Grow, since Restore writes that copy back.
 */
#include "weapons/melee/staff/staff.h"

#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/team_mask.h"

namespace game {

namespace {
float Step() {
    return eng::Time::fixedDeltaTime();
}
}  // namespace

// ---- StaffCont ----

void StaffCont::OnBound(PlayerDirection& owner) {
    main1 = owner.mainsR.size() > 0 ? owner.mainsR[0] : nullptr;
    main2 = owner.mainsR.size() > 1 ? owner.mainsR[1] : nullptr;
    if (hj) {
        hj->SetConnectedBody(main1);
        hj->Rebuild();
    }
    if (hj2) {
        hj2->SetConnectedBody(main2);
        hj2->Rebuild();
    }
}

// The two hand forces cancel, so together they only turn the staff, and the net push is the one on
// rb. With one hand missing they no longer cancel.
void StaffCont::AimForce() {
    if (rb) rb->AddForce(direction * speed);
    if (main1) main1->AddForce(direction * maniement);
    if (main2) main2->AddForce(-direction * maniement);
}

void StaffCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(hj2, main1, main2, rb);
}

// ---- StaffAbility ----

void StaffAbility::Awake() {
    WeaponAbility::Awake();
    if (staff && staff->colWeap) {
        const CollisionWeapon& c = *staff->colWeap;
        // Restore reads these by index, so the order must change in both places together.
        weap = {c.DAMAGE, c.chocpowerMember, c.chocpowerSmallMember, c.chocpowerTete, c.chocpowerWeapon};
    }
}

void StaffAbility::OnActivated() {
    FirstTime = true;
    if (rbStaff) rbStaff->SetConstraints(eng::FreezeRotation);
    elarge = 0;
    defautSize = transform().localScale().x;
    abilityElarg = true;
    gameObject()->SetLayer(ToAbilityLayer(gameObject()->layer()));
    impact = impactsol = false;
    jointMain1 = staff ? staff->hj1() : nullptr;
}

// A full 69 ticks takes the x scale from 1 to about 2.38, DAMAGE up by 0.0207 and the head
// knock-back by 34.5. elarge grows after it is used, so the grip stays put on the first tick and
// has shifted about 0.34 by the last.
void StaffAbility::Grow() {
    eng::Transform& t = transform();
    const eng::Vec3 s = t.localScale();
    t.SetLocalScale({s.x + kGrowth, s.y, s.z});
    if (jointMain1) jointMain1->SetAnchor({jointMain1->anchor().x - elarge / 700, 0});
    elarge += expens;
    if (staff && staff->colWeap) {
        CollisionWeapon& c = *staff->colWeap;
        c.DAMAGE += kDamageGrowth;
        c.chocpowerMember += kKnockGrowth;
        c.chocpowerSmallMember += kKnockGrowth;
        c.chocpowerTete += kHeadKnockGrowth;
        c.chocpowerWeapon += kKnockGrowth;
    }
}

void StaffAbility::Countdown() {
    time -= 1;
    if (!abilityElarg) return;
    const float t = static_cast<float>(time), T = TotalTime;
    eng::Transform& tr = transform();
    // The phases are measured back from TotalTime: at 80, growth runs for t from 79 to 11,
    // shrinking starts at 10 and the end is at 0. At 50 the same run ends at t = -30.
    if (t > T - kShrinkFrom) {
        if (!impact && !impactsol) {
            Grow();
        } else if (impactsol) {
            // Cleared on use, so growth can resume on the next tick unless a collision sets it
            // again.
            impactsol = false;
            if (soundReady && !Contact.empty()) {
                soundReady = false;
                const auto pick = eng::Random::Range(0, static_cast<int>(Contact.size()));
                if (source && Contact[static_cast<std::size_t>(pick)])
                    source->PlayOneShot(Contact[static_cast<std::size_t>(pick)], 0.2f);
                Invoke("soundEmit", 0.2f);
            }
        }
    } else {
        const eng::Vec3 s = tr.localScale();
        // Each tick closes a fifth of the gap, about 0.28 on the first one from 2.38. That does
        // not quite arrive, so Restore sets the final scale.
        tr.SetLocalScale({s.x + (defautSize - s.x) / 5, s.y, s.z});
    }
    if (t == T - kEndAt) {
        abilityElarg = false;
        Restore();
        Finish();
    }
}

void StaffAbility::Restore() {
    if (jointMain1) jointMain1->SetAnchor({0, 0});
    if (rbStaff) rbStaff->SetConstraints(rbStaff->constraints() & ~eng::FreezeRotation);
    eng::Transform& tr = transform();
    const eng::Vec3 s = tr.localScale();
    tr.SetLocalScale({1, s.y, s.z});
    gameObject()->SetLayer(ToWeaponLayer(gameObject()->layer()));
    if (staff && staff->colWeap) {
        CollisionWeapon& c = *staff->colWeap;
        c.DAMAGE = weap[0];
        c.chocpowerMember = weap[1];
        c.chocpowerSmallMember = weap[2];
        c.chocpowerTete = weap[3];
        c.chocpowerWeapon = weap[4];
    }
}

void StaffAbility::OnCollisionStay2D(const eng::Collision2D& collision) {
    if (!abilityElarg || !enabled() || !collision.gameObject) return;
    const eng::GameObject& other = *collision.gameObject;
    if (other.CompareTag(tags::kGround) || other.CompareTag(tags::kBouncy) || other.CompareTag(tags::kWall)) {
        if (collision.contacts.empty() || !playDir) return;
        // From the contact to the staff; a contact at the staff's own origin gives no direction.
        const eng::Vec2 n =
            (eng::Vec2(transform().position()) - collision.contacts.front().point).Normalized();
        // pushForce is negative and the offset is subtracted, so the bodies move along n: at -80
        // and a step of 0.02 s, 1.6 units off the surface per call.
        const eng::Vec2 by = n * (pushForce * Step());
        for (eng::Rigidbody2D* body : {playDir->rb2, playDir->AvanceCorps, playDir->tete})
            if (body) body->MovePosition(body->position() - by);
        impactsol = true;
    } else if (IsBodyTag(other.tag()) || other.CompareTag(tags::kWeapon)) {
        impact = true;
        // One release is pending at a time; a touch that outlasts it sets impact again at the next
        // callback.
        if (!setIMpact) {
            setIMpact = true;
            Invoke("setEl", 0.15f);
        }
    }
}

void StaffAbility::setEl() {
    setIMpact = false;
    impact = false;
}

void StaffAbility::soundEmit() {
    soundReady = true;
}

bool StaffAbility::CallMethod(std::string_view method) {
    // The strings given to Invoke must match these names, so a rename has to change both.
    return eng::Dispatch(this, method,
                         {{"setEl", &StaffAbility::setEl}, {"soundEmit", &StaffAbility::soundEmit}});
}

void StaffAbility::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(staff, rbStaff, jointMain1);
}

}  // namespace game
