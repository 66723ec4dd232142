/*
 * Grows a rock's scale tick by tick while it is on and resets it when it goes off, with an
 * optional sound on appearing.
 */
#include "arena/backdrop/montagne.h"

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "state/game_manager.h"

namespace game {

void Montagne::FindSource() {
    if (source) return;
    if (eng::GameObject* o = world().Find("SoundEffect")) source = o->GetComponent<eng::AudioSource>();
}

void Montagne::Start() {
    if (!HasSound) return;
    FindSource();
    if (!Manager) Manager = world().Find("GameManager");
    if (!gManag) gManag = GameManager::instance;
    if (!gManag && Manager) gManag = Manager->GetComponent<GameManager>();
}

void Montagne::OnEnable() {
    if (!HasSound) return;
    // Looked up here too, so the sound does not depend on Start having run first.
    FindSource();
    if (source && PowerAbility) source->PlayOneShot(PowerAbility);
}

void Montagne::FixedUpdate() {
    // A zero divisor would make the rock infinite: it is read as 1.
    const float width = rationTaille != 0 ? taille / rationTaille : taille;
    // Applied before the growth, so the first tick after a reset still shows size 0.
    transform().SetLocalScale({width, taille, taille});
    // With Maxtaille 0.32 and rationGrossi 10, taille goes 0, 0.32, 0.608 and nears 3.2.
    taille += Maxtaille - (rationGrossi != 0 ? taille / rationGrossi : taille);
}

void Montagne::OnDisable() {
    taille = 0;
    transform().SetLocalScale({0, 0, 0});
}

}  // namespace game
