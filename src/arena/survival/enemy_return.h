// On the enemy creator: brings back every enemy that faded out after a knock-out, once it has
// waited returnDelay seconds switched off, where it fell (its bot walks back to the fight).
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace game {

class UnitLife;

class EnemyReturn : public eng::Behaviour<EnemyReturn> {
  public:
    static constexpr float kReturnDelay = 1;

    std::vector<eng::Ref<UnitLife>> enemies;
    float returnDelay = kReturnDelay;

  protected:
    void FixedUpdate() override;

  private:
    std::vector<float> waited_;
};

}  // namespace game
