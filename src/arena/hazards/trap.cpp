/*
 * Arms the mine on contact and counts its fuse in physics ticks. Start detaches the explosion, a
 * collision sets Etat, and FixedUpdate counts only while it is set. Disarm is the common reset,
 * run on start, on enabling and on disabling.
 */
#include "arena/hazards/trap.h"

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"

namespace game {

void Trap::Disarm() {
    timeDisapear = 0;
    Etat = false;
    if (sp) sp->color = eng::Color::White();
    if (Chang && explData) explData->forceMagnitude = magn;
}

void Trap::Start() {
    Disarm();
    if (!source)
        if (auto* o = world().Find("SoundEffect")) source = o->GetComponent<eng::AudioSource>();
    // The explosion lives on its own, so that it stays when the mine is gone.
    if (Explose) Explose->transform().SetParent(nullptr);
}

void Trap::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    if (!other || !(layers::IsBodyLayer(other->layer()) || other->CompareTag("arme"))) return;
    if (source && PowerAbility) source->PlayOneShot(PowerAbility, 0.2f);
    // The count is left alone, so another touch while armed does not lengthen the fuse.
    Etat = true;
    if (sp) sp->color = ColorGrenade;
}

void Trap::FixedUpdate() {
    if (!Etat) return;
    if (++timeDisapear <= kFuseTicks) return;
    timeDisapear = 0;
    gameObject()->SetActive(false);
    if (Explose) {
        // Detached since Start, the explosion does not follow the mine and must be moved before it
        // is switched on.
        Explose->transform().SetPosition(transform().position());
        Explose->SetActive(true);
    }
}

}  // namespace game
