// Makes a button pulse: its scale breathes between 1/1.1 and 1.1 of its start scale, one
// 150th of the start scale per physics step.
#pragma once

#include "platform/core/object.h"

namespace game {

class makeview : public eng::Behaviour<makeview> {
  public:
    float taille = 1, normaltaille = 1, Maxtaille = 1.1f, Mintaille = 1 / 1.1f;
    bool grow = true;
    // A flattened pulse (height about half the width) for the "new" badge.
    bool newButtonGrwo = false;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
