// Forwards a danger-avoidance request to an older bot (AiDirection): bound to an event of the
// scene, it turns the bot's stick away from the danger and makes it avoid for a while. It
// listens only from half a second after its start, once the bot has set itself up.
#pragma once

#include "platform/core/object.h"

namespace game {

class AiDirection;

class AiManaj : public eng::Behaviour<AiManaj> {
  public:
    static constexpr float kLaunchDelay = 0.5f;

    eng::Ref<AiDirection> playerJaune;
    bool launch = false;

    void OnAvoidDanger(eng::Vec2 avoidDir);

  protected:
    void Start() override;
};

}  // namespace game
