// The arena's referee: the list of living fighters, which bots, cameras and the human
// controllers read, told of every death outside survival. Fighters add themselves when they are
// switched on and remove themselves when they die, before the referee is told.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace game {

class PlayerDirection;

class StickmanManag : public eng::Behaviour<StickmanManag> {
  public:
    // The living fighters, in the order they joined.
    std::vector<PlayerDirection*> targets;

    // Called after every death outside survival (the fighter has already left targets).
    void StickmanRemoved();

    // Adds a fighter once; removes every entry of it.
    void AddTarget(PlayerDirection* fighter);
    void RemoveTarget(PlayerDirection* fighter);

    bool CallMethod(std::string_view method) override;
};

}  // namespace game
