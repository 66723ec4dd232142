/*
 * Plays a sound when one component's body strikes the map or hook layer, and drops a cage on the
 * spot where a point touched something. The enabled state of script marks a drop as under way: the
 * trigger turns it on and raises the cage overhead, FixedUpdate watches the fall, and Settle or an
 * early OnDisable turns it off and moves the cage to the hook layer.
 */
#include "weapons/ranged/scepter/cage.h"

#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

// ---------------- rebondLaser ----------------

void rebondLaser::Fetch() {
    if (!source) source = kit::SoundEffectSource(world());
    gManag = world().Find("GameManager");
    Manager = gManag ? gManag->GetComponent<GameManager>() : nullptr;
}

void rebondLaser::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    if (!other) return;
    if (other->layer() == layers::kMap || other->layer() == layers::kHook)
        kit::PlayOnce(source.get(), ColisionSound);
}

// ---------------- PrisonPoint ----------------

int PrisonPoint::CageLayerFor(int pointLayer) {
    // The cage fights for the point's own team: team t's launched-object layer gives team t's
    // weapon layer.
    for (int t = 0; t < layers::kTeamCount; ++t)
        if (layers::kAbility[static_cast<std::size_t>(t)] == pointLayer)
            return layers::kWeapon[static_cast<std::size_t>(t)];
    // A layer that belongs to no team passes through unchanged.
    return pointLayer;
}

void PrisonPoint::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    // Freed from the point once, so that putting the point away in Settle does not hide the cage.
    if (Cage) kit::Detach(Cage->gameObject());
    if (rb) rb->SetBodyType(eng::BodyType::Dynamic);
}

void PrisonPoint::OnTriggerEnter2D(eng::Collider2D& /*c*/) {
    // Only while no drop is under way.
    if (!script || script->enabled() || !Cage) return;
    Prepare();
    eng::GameObject& cage = *Cage->gameObject();
    cage.SetActive(false);
    script->SetEnabled(true);
    const eng::Vec2 at = rb ? rb->position() : eng::Vec2(transform().position());
    cage.transform().SetPosition({at.x, at.y + kDropHeight, 0});
    // Held still while the cage falls, so the height FixedUpdate measures against does not move.
    if (rb) rb->SetBodyType(eng::BodyType::Static);
    cage.SetActive(true);
    Cage->SetPosition({at.x, at.y + kDropHeight});
    Cage->SetVelocity({0, -kDropSpeed});
    Cage->SetAngularVelocity(0);
    Cage->SetRotation(0);
    cage.SetLayer(CageLayerFor(gameObject()->layer()));
    if (rb) rb->SetVelocity({});
}

void PrisonPoint::FixedUpdate() {
    if (!Cage) return;
    const float pointY = rb ? rb->position().y : transform().position().y;
    if (Cage->position().y < pointY + kSettleHeight) Settle();
}

void PrisonPoint::Settle() {
    // Switched off before the point is put away, so that OnDisable finds it disabled and does not
    // take this for an interrupted drop.
    if (script) script->SetEnabled(false);
    gameObject()->SetActive(false);
    if (Cage) Cage->gameObject()->SetLayer(layers::kHook);
    if (rb) rb->SetBodyType(eng::BodyType::Dynamic);
}

void PrisonPoint::OnDisable() {
    // Still enabled: the point itself was put away mid-drop. The drop ends there.
    if (!enabled() || script != this) return;
    SetEnabled(false);
    if (Cage) Cage->gameObject()->SetLayer(layers::kHook);
    if (rb) rb->SetBodyType(eng::BodyType::Dynamic);
}

void PrisonPoint::RemapReferences(const eng::CloneMap& m) {
    m.All(rb, Cage, script);
}

}  // namespace game
