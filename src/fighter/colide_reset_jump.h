// A one-shot pick-up: the first fighter whose body or weapon enters its trigger grows by 1.3,
// and the pick-up disappears.
#pragma once

#include "platform/core/object.h"

namespace game {

class ColideResetJump : public eng::Behaviour<ColideResetJump> {
  public:
    // Armed; cleared by the first pick-up.
    bool mutation = true;
    // The object that touched it.
    eng::Ref<eng::GameObject> Stickman;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void Bigger();
};

}  // namespace game
