// The trigger of appearing terrain: when a solid map piece (map layer) reaches it, its rock
// rises upright from the trigger's place and the rock's collision appears there, so the new
// terrain is solid at once while its picture grows; the trigger then switches itself off, so
// it fires once.
#pragma once

#include "platform/core/object.h"

namespace game {

class MontagneApp : public eng::Behaviour<MontagneApp> {
  public:
    // The rock (carrying a Montagne) and its collision object.
    eng::Ref<eng::GameObject> Montagne;
    eng::Ref<eng::GameObject> MontagneCollision;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

  protected:
    void Awake() override;
};

}  // namespace game
