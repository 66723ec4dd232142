/*
 * Turns stick flicks into star throws or a dash, then settles what a flying star does on impact.
 * Shuriken::FixedUpdate reads the stick, counts down the waits and, once a flick is chosen, lets
 * NumberShuriken pick Throw or Dash. Throw reactivates a resting star from the pool that Start
 * fills, and ColPerfect puts that star back by deactivating it, so an inactive star means a free
 * one. The collision callback mainly records what was hit; ColPerfect::FixedUpdate then applies
 * the blow with the velocity saved before it.
 */
#include "legacy/shuriken.h"

#include <string>

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

void Shuriken::Start() {
    powerLevel = kPowerLevel;
    CommonStart();
    rb = GetComponent<eng::Rigidbody2D>();
    if (PlayerOneOrTwo)
        if (eng::GameObject* hub = world().Find("bout2")) DirPlayer = hub->GetComponent<PlayerDirection>();
    // Slot 0 takes the source star itself and the other slots take copies, so the template's four
    // slots give three stars that Throw can use.
    if (!Shuriks.empty() && Shurik) {
        Shuriks[0] = Shurik->GetComponent<eng::Rigidbody2D>();
        for (std::size_t i = 1; i < Shuriks.size(); ++i)
            if (eng::GameObject* copy = world().Instantiate(Shurik))
                Shuriks[i] = copy->GetComponent<eng::Rigidbody2D>();
    }
    DetachAll(ob);
}

void Shuriken::OwnCollider(bool on) {
    for (auto* c : gameObject()->GetComponents<eng::Collider2D>()) c->SetEnabled(on);
}

// Going out, each object's layer is noted before it is overwritten; coming back, the notes are
// replayed and dropped. Alpha is not noted: it returns as 1.
void Shuriken::Vanish(bool gone) {
    if (!PlayerParent) return;
    if (gone) layersBeforeDash_.clear();
    for (auto* sprite : PlayerParent->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        sprite->color = sprite->color.WithAlpha(gone ? 0 : 1);
        eng::GameObject* o = sprite->gameObject();
        if (gone) {
            layersBeforeDash_.emplace_back(o, o->layer());
            o->SetLayer(layers::kIntangible);
        }
    }
    if (!gone) {
        for (auto [o, layer] : layersBeforeDash_) o->SetLayer(layer);
        layersBeforeDash_.clear();
    }
}

void Shuriken::Throw() {
    eng::Rigidbody2D* star = nullptr;
    // The search starts at 1, which keeps the source star in slot 0 out of flight.
    for (std::size_t i = 1; i < Shuriks.size() && !star; ++i)
        if (Shuriks[i] && !Shuriks[i]->gameObject()->activeSelf()) star = Shuriks[i];
    // With no star free the flick still costs the cooldown, but leaves NumberShuriken as it was.
    if (!star) return;
    PlayPower();
    for (auto* s : {symboleUlt, PowerIndic})
        if (s) s->SetEnabled(false);
    eng::GameObject& o = *star->gameObject();
    kit::Place(o, transform().position(), transform().rotation());
    kit::Turn(o, 180);
    // Levels 1 and 2 both give scale 1, and level 3 gives 1.5; without the special case level 1
    // would shrink the star to half.
    kit::SetUniformScale(o, powerLevel == 1 ? 1.0f : static_cast<float>(powerLevel) * 0.5f);
    o.SetActive(true);
    // A star back from an earlier flight leaves from rest, not with its old speed.
    star->SetVelocity({});
    star->AddForce(Power * kThrowImpulse, eng::ForceMode::Impulse);
    star->AddTorque(static_cast<float>(eng::Random::Range(-200, 200)));
    NumberShuriken += 1;
}

void Shuriken::Dash() {
    Play(PowerAbilityUltime);
    Show(FireCooldownIndic, false);
    // At level 2 this is 60, so the dash ends 58 ticks later, at kDashEndsAt. The Cooldown of 100
    // set below outlasts it, so the saved layers are restored before another dash can overwrite
    // them.
    FireCooldown = powerLevel * 20 + 20;
    // At level 2 this turns 400 into 8000. FixedUpdate undoes it by assigning kManimentAfterDash,
    // not by dividing.
    maniment *= static_cast<float>(powerLevel) * 10;
    Cooldown = powerLevel * 10 + 80;
    Show(fire, true);
    OwnCollider(false);
    Vanish(true);
    if (rb) rb->AddForce(Power * kDashImpulse, eng::ForceMode::Impulse);
    if (corps1) corps1->AddForce(Power * static_cast<float>(powerLevel - 1) * 10, eng::ForceMode::Impulse);
    NumberShuriken = 0;
}

void Shuriken::FixedUpdate() {
    direction = CountPushRead(Cooldown, rb, direction, maniment);
    // Power keeps the last non-zero aim, so Throw and Dash still have a direction if the stick
    // reads zero on the tick they run.
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0) {
        if (Cooldown == 0) {
            if (NumberShuriken < kThrowsBeforeDash) {
                for (auto* s : {symboleUlt, PowerIndic})
                    if (s) s->SetEnabled(true);
            } else if (FireCooldownIndic) {
                FireCooldownIndic->SetActive(true);
                const float s = static_cast<float>(powerLevel) / 3 + 1;
                FireCooldownIndic->transform().SetLocalScale({s, s, 1});
            }
        }
        FlickRelease(direction);
    }
    if (PowerIndic) {
        const float s = static_cast<float>(powerLevel) / 1.5f;
        PowerIndic->transform().SetLocalScale({s, s, s});
    }
    if (FireCooldown > 0) {
        FireCooldown -= 1;
        // Testing for equality makes the return happen once per dash while the counter runs on to
        // zero.
        if (FireCooldown == kDashEndsAt) {
            maniment = kManimentAfterDash;
            Show(fire, false);
            Vanish(false);
            OwnCollider(true);
        }
    }
    if (!directionChosen) return;
    // Set before the choice below because Dash replaces it with its own longer wait.
    Cooldown = kCooldown;
    directionChosen = false;
    if (NumberShuriken < kThrowsBeforeDash)
        Throw();
    else
        Dash();
}

// ---------------- ColPerfect ----------------

void ColPerfect::OnEnable() {
    // Runs at each activation, so a reused star starts afresh: at level 2, knockBack 8, damage
    // 0.28 and Health 6.
    contact = false;
    knockBack = KnockBackFor(shuriken ? shuriken->powerLevel : Shuriken::kPowerLevel);
    if (colData) colData->DAMAGE = DamageFor(knockBack);
    Health = HealthFor(shuriken ? shuriken->powerLevel : Shuriken::kPowerLevel);
    eng::Log::Info("knockBack = " + std::to_string(knockBack));
}

void ColPerfect::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::GameObject* other = collision.gameObject;
    if (!other) return;
    if (other->CompareTag("tete") || other->CompareTag("membre") || other->CompareTag("pointfaible")) {
        contact = true;
        collBody = other->GetComponent<eng::Rigidbody2D>();
        Health -= 1;
    } else if (other->CompareTag("arme") && !contact) {
        if (rb) {
            const eng::Vec2 toOther = eng::Vec2(other->transform().position()) - rb->position();
            rb->AddForce(toOther * BounceFactor(knockBack), eng::ForceMode::Impulse);
        }
        Health -= 1;
        if (Health <= 0) gameObject()->SetActive(false);
    } else if (other->CompareTag("sol")) {
        gameObject()->SetActive(false);
    }
}

void ColPerfect::FixedUpdate() {
    if (contact) {
        contact = false;
        // vel dates from the last tick without contact, since the impact may already have changed
        // the body's own velocity. Normalising keeps the direction alone; at knockBack 8 the
        // struck body's speed becomes 147.2.
        vel = vel.Normalized();
        if (collBody) collBody->SetVelocity(vel * StruckSpeed(knockBack));
        gameObject()->SetActive(false);
    } else if (rb) {
        vel = rb->velocity();
    }
    if (Health <= 0) gameObject()->SetActive(false);
}

void ColPerfect::RemapReferences(const eng::CloneMap& m) {
    // shuriken is not listed, as it points to the weapon outside the star, whose powerLevel the
    // copies also read.
    m.All(rb, collBody, colData);
}

}  // namespace game::legacy
