// Switches the survival enemies on: Create() activates the enemy creator.
#pragma once

#include <string_view>

#include "platform/core/object.h"

namespace game {

class SurvivalManage : public eng::Behaviour<SurvivalManage> {
  public:
    eng::Ref<eng::GameObject> createAI;

    void Create();

    bool CallMethod(std::string_view method) override;
};

}  // namespace game
