// The marker on each map preview of the home menu's map selector: the arena or survival course
// number the preview stands for. It has no behaviour; the selector shows the preview whose
// number is chosen.
#pragma once

#include "platform/core/object.h"

namespace game {

class map : public eng::Behaviour<map> {
  public:
    int MapNum = 0;
    int LevelADebloquer = 0;  // authored with the preview; nothing reads it
};

}  // namespace game
