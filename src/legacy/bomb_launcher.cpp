/*
 * Throws pooled bombs for two weapon scripts and runs the giant form of the second. Both scripts
 * pick a spent bomb with the same free functions and launch it from the weapon's own position. On
 * each physics step they count the cooldown, push the weapon with the stick and remember the last
 * non-zero direction; a flick is taken only once the cooldown is out, and directionChosen then
 * turns into a throw, a drink or a punch within the step. The potion's delayed steps come back by
 * name through CallMethod, so the names given to Invoke must stay in its table.
 */
#include "legacy/bomb_launcher.h"

#include <algorithm>

#include "fighter/char_hp.h"
#include "fighter/equilibre.h"
#include "fighter/pied.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/shooting.h"
#include "weapons/ranged/bomb/bomb.h"

namespace game::legacy {

bool BombFree(const eng::GameObject& b) {
    const auto* fuse = b.GetComponent<BombExplosion>();
    // Without a fuse there is no sprite or blast to ask, so being inactive is what counts. With a
    // fuse the active flag is ignored, and a missing sprite or blast counts as finished.
    if (!fuse) return !b.activeSelf();
    const bool spriteOff = !fuse->sp || !fuse->sp->enabled();
    const bool blastOver = !fuse->Explosion || !fuse->Explosion->activeSelf();
    return spriteOff && blastOver;
}

// Searches in pool order and skips empty references, so an early bomb is reused as soon as it is
// spent. An empty or fully busy pool gives null, which callers must check.
eng::GameObject* FirstFreeBomb(const std::vector<eng::Ref<eng::GameObject>>& pool) {
    for (const auto& b : pool)
        if (b && BombFree(*b)) return b.get();
    return nullptr;
}

void ThrowBomb(eng::GameObject& b, const eng::Transform& from, eng::Vec2 impulse, float torque) {
    // A spent bomb may still be active, so it is switched off first; switching it on again after
    // the move is then a real change of state, made at the new place.
    b.SetActive(false);
    auto* body = b.GetComponent<eng::Rigidbody2D>();
    if (body) body->SetConstraints(eng::FreezeNone);
    kit::Place(b, from.position(), from.rotation());
    b.SetActive(true);
    // A bomb without a body is still placed and switched on, just not pushed.
    if (!body) return;
    body->AddForce(impulse, eng::ForceMode::Impulse);
    body->AddTorque(torque);
}

// ---------------- bomb ----------------

void bomb::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    gunsprite = GetComponent<eng::SpriteRenderer>();
}

void bomb::FixedUpdate() {
    CountUp(CoolDownShoot);
    CountDown(Cooldown);
    CountUp(timeFirsAtt);
    if (rb) rb->SetConstraints(eng::FreezeNone);
    direction = ReadStick(direction).Normalized();
    if (rb) rb->AddForce(direction * maniment * Step());
    if (direction != eng::Vec2{}) Power = direction;
    const eng::Color hidden{1, 1, 1, 0};
    if (Cooldown <= 0) {
        // The draw is tied to exactly zero, so ticks on which the count is below zero do not draw
        // again.
        if (Cooldown == 0) {
            MegaBombChance = eng::Random::Range(0, kDie);
            // A winning draw counts only if the mega bomb is set and spent; otherwise it is lost
            // and the next throw is an ordinary one.
            MegaBombReady = MegaBombChance == kMegaDraw && MegaBomb && BombFree(*MegaBomb);
            if (gunsprite) gunsprite->color = MegaBombReady ? hidden : colours::kWhite;
            if (MegaBombReady) Show(MegaBombsprite, true);
        }
        FlickRelease(direction);
    } else if (gunsprite) {
        gunsprite->color = hidden;
    }
    if (!directionChosen) return;
    // The cooldown and the sound are spent before a bomb is looked for, so a flick with no free
    // bomb still costs the full 100 ticks.
    Cooldown = kCooldown;
    directionChosen = false;
    PlayPower();
    eng::GameObject* thrown = nullptr;
    if (MegaBombReady) {
        Show(MegaBombsprite, false);
        thrown = MegaBomb;
        MegaBombReady = false;
    } else {
        thrown = FirstFreeBomb(SuperBullet);
    }
    if (!thrown) return;
    BulletSpeed.x = Speed;
    // Power is a normalised direction, so Speed alone sets the strength: a Speed of 10 gives an
    // impulse of 10 and a torque of 20.
    ThrowBomb(*thrown, transform(), Power * Speed, Speed * 2);
}

// ---------------- Potion ----------------

eng::Color Potion::LiquidColour(int a) {
    return a == kGiant ? colours::kMagenta : colours::kGreen;
}

bool Potion::CallMethod(std::string_view method) {
    return eng::Dispatch(
               this, method,
               {{"punchDur", &Potion::punchDur}, {"small", &Potion::small}, {"remove", &Potion::remove}}) ||
           LegacyScript::CallMethod(method);
}

void Potion::Bottle(bool on) {
    if (potionSpr) potionSpr->SetEnabled(on);
    if (liquideSp) liquideSp->SetEnabled(on);
}

void Potion::Legs(bool on) {
    for (std::size_t i = 0; i < 2; ++i) {
        if (i < pied.size() && pied[i]) pied[i]->SetEnabled(on);
        if (i < equi.size() && equi[i]) equi[i]->SetEnabled(on);
    }
}

void Potion::punchDur() {
    punchDir = false;
}

// Ends the giant form. Clearing the cooldown cuts short whatever a late punch left, so the next
// drink is ready at once.
void Potion::small() {
    BIG = false;
    Bottle(true);
    Cooldown = 0;
    Play(Small);
}

// Runs half a second after a giant drink, when Drink has already drawn the next ability, so the
// liquid is hidden and recoloured for the coming drink, not the one just taken.
void Potion::remove() {
    if (!liquideSp) return;
    liquideSp->SetEnabled(false);
    liquideSp->color = LiquidColour(ability);
}

void Potion::Start() {
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    potionSpr = GetComponent<eng::SpriteRenderer>();
    ability = eng::Random::Range(0, 2);
    if (liquideSp) liquideSp->color = LiquidColour(ability);
    DetachAll(SuperBullet);
}

void Potion::Drink() {
    eng::Log::Info("activate ability");
    if (ability == kGiant) {
        Invoke("remove", kRemoveAfter);
        // Replaces the 90 ticks FixedUpdate has just set, so the first punch can come after 30.
        Cooldown = kGiantCooldown;
        Show(blurp, true);
        if (rb && Tete) rb->MovePosition(Tete->position());
        if (CharData) {
            CharData->Bigger();
            // The fighter's size and the BIG flag run on separate timers; both use kGiantSeconds
            // so that they end together.
            CharData->BiggerReverseTimer(kGiantSeconds);
        }
        Invoke("remove", kRemoveAfter);
        ability = eng::Random::Range(0, 2);
        BIG = true;
        Invoke("small", kGiantSeconds);
        Play(Grow);
        return;
    }
    if (MegaBombReady) return;
    eng::GameObject* b = FirstFreeBomb(SuperBullet);
    // With no free bomb the ability is not redrawn and the bottle stays visible, so the same drink
    // is offered after the cooldown.
    if (!b) return;
    Bottle(false);
    BulletSpeed.x = Speed;
    ThrowBomb(*b, transform(), Power * Speed, Speed * 2);
    ability = eng::Random::Range(0, 2);
    if (liquideSp) liquideSp->color = LiquidColour(ability);
    Play(lance);
}

// Advances the dash by one tick. Counting from 1, ticks 1 to 4 move back at 100 and ticks 5 to 15
// forward at 50, so the net travel is 11 * 50 - 4 * 100 = 150 times the step along Power.
void Potion::Punch() {
    CountUp(punchTime);
    eng::Log::Info("Punch add");
    if (punchTime < kWindUp) {
        kit::MoveBy(rb, Power * kWindUpSpeed * Step());
        eng::Log::Info("Recul");
        return;
    }
    if (punchTime == kWindUp) Legs(false);
    kit::MoveBy(rb, Power * kRushSpeed * Step());
    if (rb) rb->SetMass(kRushMass);
    eng::Log::Info("avance");
    // This is an equality test, so kHitEnds has to stay below kPunchEnds: a hit sets 14, the next
    // tick counts 15 and the legs, mass and velocity are restored here.
    if (punchTime == kPunchEnds) {
        punch = false;
        Legs(true);
        if (rb) {
            rb->SetMass(kMass);
            rb->SetVelocity({});
        }
    }
}

void Potion::FixedUpdate() {
    CountDown(Cooldown);
    CountUp(timeFirsAtt);
    if (rb) rb->SetConstraints(eng::FreezeNone);
    direction = ReadStick(direction).Normalized();
    if (rb) rb->AddForce(direction * maniment * Step());
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0) {
        // A giant has no bottle to show; small brings it back when the form ends.
        if (Cooldown == 0 && !BIG) Bottle(true);
        FlickRelease(direction);
    }
    if (directionChosen) {
        directionChosen = false;
        Cooldown = kCooldown;
        if (BIG) {
            eng::Log::Info("Ability");
            punchTime = 0;
            punch = true;
            Cooldown = kPunchCooldown;
            // Hits are switched off by a timer in seconds, separate from the tick count that ends
            // the dash.
            Invoke("punchDur", kPunchHits);
            punchDir = true;
        } else {
            Drink();
        }
    }
    if (punch) Punch();
}

void Potion::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    if (!punchDir || !other || !explose || explose->activeSelf()) return;
    const int layer = other->layer();
    if (!other->CompareTag("arme") && layer != layers::kBody[0] && layer != layers::kBody[1]) return;
    // Cleared on the first accepted hit, so one punch sets off one blast at most.
    punchDir = false;
    kit::Place(*explose, transform().position(), explose->transform().rotation());
    explose->SetActive(true);
    punchTime = kHitEnds;
}

}  // namespace game::legacy
