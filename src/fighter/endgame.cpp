/*
 * Handles a hit in two stages: the collision callback notes who was touched, plays a sound and
 * raises knockback, and the next FixedUpdate lowers the flag, throws the fighter and applies the
 * damage.
 */
#include "fighter/endgame.h"

#include "fighter/char_hp.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "state/layers.h"

namespace game {

void endgame::Start() {
    GameManag = world().FindObjectOfType<GameManager>(true);
    // A source assigned beforehand is kept; the lookup by name is only a fallback.
    if (!source)
        if (auto* o = world().Find("SoundEffect")) source = o->GetComponent<eng::AudioSource>();
}

void endgame::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // While a hit is pending, further touches are dropped, so several body parts landing before
    // the next step count as one hit.
    if (Stop || knockback || !collision.gameObject || !layers::IsBodyLayer(collision.gameObject->layer()))
        return;
    perso = collision.gameObject->GetComponentInParent<CharHP>();
    colBody = collision.gameObject;
    knockback = true;
    if (MapEditor && collision.contactCount() > 0) dirKnockBack = -collision.GetContact(0).normal;
    const int clips = static_cast<int>(Arme_Data.soundHit.size());
    if (source && clips > 0) {
        const int i = eng::Random::Range(0, eng::Random::Range(0, clips));
        source->PlayOneShot(Arme_Data.soundHit[static_cast<std::size_t>(i)], 0.3f);
    }
}

void endgame::FixedUpdate() {
    if (!knockback) return;
    // Lowered before the fighter is looked up, so a hit on one that has gone is used up and not
    // retried.
    knockback = false;
    CharHP* hp = perso.get();
    if (!hp) return;
    if (hp->corps) {
        eng::Vec2 v{};
        if (dirKnockBack != eng::Vec2{}) {
            v = dirKnockBack * kTileThrowSpeed;
        } else if (!MapEditor && colBody) {
            const eng::Vec2 away =
                eng::Vec2(colBody->transform().position()) - eng::Vec2(transform().position());
            v = away.Normalized() * kThrowSpeed;
        }
        // Replaces the velocity outright, so the throw does not depend on how fast the fighter
        // came in.
        hp->corps->SetVelocity(v);
    }
    const GameManager* gm = GameManag.get();
    if (gm && gm->Damage && gm->HealthBar) {
        // With damageMult at 2 this bite is 0.2; the knock-out below ignores the multiplier.
        hp->ApplyDamage(gm->damageMult * kSmallDamage);
        eng::Log::Info("small damage");
    } else {
        hp->ApplyDamage(kKnockOut);
    }
}

}  // namespace game
