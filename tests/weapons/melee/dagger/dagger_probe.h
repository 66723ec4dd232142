// What the dagger's dash did within a tick: a component that runs after every component made
// before it (the fighter and its dagger) and before the physics step, so it sees the velocities
// the dash set in that tick and the ticks the dash has left.
#pragma once

#include <vector>

#include "platform/physics/physics.h"
#include "weapons/melee/dagger/dagger.h"

namespace dagger_test {

class AfterWeapons : public eng::Behaviour<AfterWeapons> {
  public:
    const game::DaggerCont* dagger = nullptr;
    std::vector<eng::Vec2> velocities;
    int left = 0;

  protected:
    void FixedUpdate() override {
        velocities.clear();
        for (const auto& rb : dagger->rigid) velocities.push_back(rb->velocity());
        left = dagger->GetComponent<game::DaggerDash>()->time;
    }
};

}  // namespace dagger_test
