/*
 * Drives the axe and its leap-and-smash run. `AxeExplosion` changes layer and constraints in
 * `OnActivated`, applies forces by tick position in `Act`, and undoes the changes in `OnFinished`.
 * Meanwhile `AxeCol` reports touches to `SetOff`, which decides alone whether the explosion shows.
 */
#include "weapons/melee/axe/axe.h"

#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/layers.h"
#include "weapons/framework/body_damage.h"
#include "weapons/framework/team_mask.h"

namespace game {

namespace {
float Step() {
    return eng::Time::fixedDeltaTime();
}
}  // namespace

void AxeCont::Start() {
    WeaponController::Start();
    ShowReadyColour();
}

void AxeCont::OnBound(PlayerDirection& /*owner*/) {
    // The head's colliders meet what the axe meets.
    if (head) head->SetLayer(gameObject()->layer());
}

void AxeCont::AimForce() {
    if (rbAxe) rbAxe->AddForce(direction * (maniment * Step()));
}

void AxeCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(rbAxe, head);
}

eng::Rigidbody2D* AxeExplosion::EffectBody() const {
    // The explosion hangs under the axe's body, which is reached through the controller; without a
    // controller there is none.
    return Axe ? Axe->rbAxe : nullptr;
}

void AxeExplosion::OnActivated() {
    if (ExplosionAxe) ExplosionAxe->SetActive(false);
    gameObject()->SetLayer(ToAbilityLayer(gameObject()->layer()));
    if (playDir && playDir->AvanceCorps)
        playDir->AvanceCorps->SetConstraints(playDir->AvanceCorps->constraints() | eng::FreezeRotation);
    // Reopens `SetOff` for the new run, since the last explosion left this set.
    Impact = false;
}

void AxeExplosion::Act() {
    if (!playDir || !playDir->AvanceCorps) return;
    eng::Rigidbody2D& body = *playDir->AvanceCorps;
    // Tick positions count the counter after this tick's decrease against the run's total.
    const float t = static_cast<float>(time - 1), T = TotalTime;
    const float side = playDir->direction.x * 150 * Step();
    // With a total of 100, `t` from 99 down to 81 leaps, 80 matches neither test, and 79 down to
    // 41 smashes. The strict comparisons make that one-tick gap.
    if (t > T - kLeapEnd) body.AddForce({side, 1000 * Step()}, eng::ForceMode::Impulse);
    if (t > T - kSmashEnd && t < T - kLeapEnd) {
        body.AddForce({side, -300 * Step()}, eng::ForceMode::Impulse);
        if (Axe && Axe->rbAxe) Axe->rbAxe->AddForce({0, -500 * Step()}, eng::ForceMode::Impulse);
    }
}

void AxeExplosion::OnFinished() {
    gameObject()->SetLayer(ToWeaponLayer(gameObject()->layer()));
    // Clears only the rotation lock added in `OnActivated`; other constraints on the body stay.
    if (playDir && playDir->AvanceCorps)
        playDir->AvanceCorps->SetConstraints(playDir->AvanceCorps->constraints() & ~eng::FreezeRotation);
}

bool AxeExplosion::Armed() const {
    // This reads the counter without the minus one used in `Act`: with a total of 100, the head is
    // armed once `time` is 64 or less.
    return static_cast<float>(time) < TotalTime - kArmedAfter;
}

void AxeExplosion::SetOff(const eng::Transform& at) {
    if (!enabled() || Impact || !Armed() || !ExplosionAxe || ExplosionAxe->activeInHierarchy()) return;
    eng::GameObject& blast = *ExplosionAxe;
    // The check above looks at the hierarchy, so the blast's own flag may still be on under an
    // inactive parent. Clearing it keeps the blast hidden while it is placed.
    blast.SetActive(false);
    blast.transform().SetPosition(at.position());
    blast.transform().SetRotation(at.rotation());
    blast.transform().SetLocalScale({1, 1, 1});
    // Set before the blast is shown, so a further touch in this run is refused even after the
    // blast has gone.
    Impact = true;
    blast.SetActive(true);
    if (source && explosion) source->PlayOneShot(explosion);
}

void AxeExplosion::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(Axe, ExplosionAxe);
}

void AxeCol::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!axeAbility) return;
    eng::GameObject& o = *other.gameObject();
    // The head's own transform is passed, so the blast appears at the head with its rotation, not
    // at the contact point.
    if (o.CompareTag(tags::kGround) || o.CompareTag(tags::kBouncy) || layers::IsBodyLayer(o.layer()))
        axeAbility->SetOff(transform());
}

void AxeCol::RemapReferences(const eng::CloneMap& m) {
    m.All(axeAbility);
}

}  // namespace game
