// Puts its object back where it started whenever it is switched off, so a pooled or
// re-activated object always comes back from its authored place.
#pragma once

#include "platform/core/object.h"

namespace game {

class DistanceCorrection : public eng::Behaviour<DistanceCorrection> {
  public:
    eng::Vec2 InitPosition{};
    float InitRotation = 0;

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void Record();
};

}  // namespace game
