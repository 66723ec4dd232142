// Freeze: the fighter's control and balance are switched off and its bodies are held in the
// pose they had when the freeze began, so the whole figure turns and falls as one rigid piece
// for a number of ticks. Starts off; CharHP.congelat switches it on.
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace game {

class CharHP;

class congelation : public eng::Behaviour<congelation> {
  public:
    CharHP* charData = nullptr;
    // Ticks left.
    int TimeCongel = 0;
    // Per body of charData->allRb: its rotation minus the first body's when the freeze began.
    std::vector<float> relativeRot;

    // Ticks.
    void ActivCongel(int time);

  protected:
    void FixedUpdate() override;

  private:
    // The fighter's balance, feet, legs and control hub.
    std::vector<eng::Component*> Frozen() const;
};

}  // namespace game
