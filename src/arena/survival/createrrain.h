// A block dropper: a pool of blocks, one dropped from a random point of its area every
// fireTime seconds while it is active (none is dropped while every block of the pool is out).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace game {

class Createrrain : public eng::Behaviour<Createrrain> {
  public:
    eng::Vec2 blocPoolPosition{10, 3};
    float fireTime = 10;
    // The block template.
    std::string bloc;
    float MinPosition = 0, MaxPosition = 0;
    int pooledAmount = 3;
    float xpos = 0, ypos = 0;
    float hauteurObjectmin = 0, hauteurObjectmax = 0;
    float TimeDepartBloc = 0;
    std::vector<eng::Ref<eng::GameObject>> blocs;
    bool active = true;

    void CreaBlocs();

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
};

}  // namespace game
