// A marker that follows an object with a lag: every physics step it moves by speed times the
// distance to the target (raised by delay) times the step.
#pragma once

#include "platform/core/object.h"

namespace game {

class suiveur : public eng::Behaviour<suiveur> {
  public:
    eng::Ref<eng::GameObject> Joueur;
    float xpos = 0, ypos = 0;
    // Vertical offset above the target.
    float delay = 0;
    float speed = 1;

  protected:
    void FixedUpdate() override;
};

}  // namespace game
