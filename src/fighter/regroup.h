// Pulls a fighter that left every camera's view back toward the arena, when nothing else would
// bring it back: in zero gravity, and in two-human survival where the camera must keep both.
#pragma once

#include "platform/core/object.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class GameManager;

class Regroup : public eng::Behaviour<Regroup> {
  public:
    // The component switched on while out of view (this one).
    Regroup* RegroupScript = nullptr;
    eng::Ref<GameManager> gManag;
    // The body pulled.
    eng::Rigidbody2D* corps = nullptr;
    // The attractor (its transform), set by the arena.
    eng::Ref<eng::GameObject> dirAttir;

    void OnBecameInvisible() override;
    void OnBecameVisible() override;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
