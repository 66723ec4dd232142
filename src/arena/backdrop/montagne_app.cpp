/*
 * Moves a rock and its collision to the trigger's place and switches them on when a map piece
 * touches it.
 */
#include "arena/backdrop/montagne_app.h"

#include "platform/physics/physics.h"
#include "state/layers.h"

namespace game {

void MontagneApp::Awake() {
    // The rock and its collision live beside the trigger, so that they go with its arena.
    eng::Transform* parent = transform().parent();
    for (eng::GameObject* o : {Montagne.get(), MontagneCollision.get()})
        if (o) o->transform().SetParent(parent);
}

void MontagneApp::OnTriggerEnter2D(eng::Collider2D& other) {
    // The activeSelf test ignores further contacts once the trigger has switched itself off.
    if (!gameObject()->activeSelf() || other.gameObject()->layer() != layers::kMap) return;
    const eng::Vec3 at = transform().position();
    float rotation = 0;
    if (eng::GameObject* rock = Montagne.get()) {
        // Off before on, so a rock still showing restarts from size 0 through Montagne's
        // OnDisable.
        rock->SetActive(false);
        rock->transform().SetPosition(at);
        rock->transform().SetRotation(0);
        rock->SetActive(true);
        rotation = rock->transform().rotation();
    }
    if (eng::GameObject* solid = MontagneCollision.get()) {
        // Placed while off, so the solid shape does not appear at its old place first.
        solid->SetActive(false);
        solid->transform().SetPosition(at);
        solid->transform().SetRotation(rotation);
        solid->SetActive(true);
    }
    gameObject()->SetActive(false);
}

}  // namespace game
