// Marks a fighter's body part for the look and for survival: it records the part's layer and
// finds the torso objects of its fighter's side. Survival freezes and frees every body that
// carries one.
#pragma once

#include "platform/core/object.h"

namespace game {

class GameManager;

class skinad : public eng::Behaviour<skinad> {
  public:
    eng::Ref<GameManager> SkinChoose;
    eng::Ref<GameManager> gManag;
    bool Player1 = false;
    // Together with Player1, the part is drawn black (a bot's dark look).
    bool AiPart = false;
    // The part's layer at start.
    int layer = 0;
    eng::Ref<eng::GameObject> Corps1;
    eng::Ref<eng::GameObject> Corps2;
    eng::Ref<eng::GameObject> Manager;
    // The colour the part is drawn with; the fighter's look reads it.
    eng::Color tint = eng::Color::White();

  protected:
    void Start() override;
};

}  // namespace game
