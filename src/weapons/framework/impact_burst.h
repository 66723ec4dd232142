// The impact burst: a short spray of particles in the owner's team colour with a point effector
// under it that pushes enemies away from where a weapon struck. Every fighter has one
// (PlayerDirection.ImpactDedic) that all its weapon parts share; parts that want their own make
// a private copy from the same template.
#pragma once

#include <string_view>

#include "platform/core/object.h"

namespace eng {
class World;
}

namespace game {

class PlayerDirection;

inline constexpr std::string_view kImpactBurstTemplate = "ImpactDedic";

// The template: a root with the particle system, its first child "Impact" with the effector
// (mask authored for team 0: enemies' bodies, weapons and abilities).
eng::GameObject* BuildImpactBurst(eng::World& world);

// The fighter's shared burst, made (switched off) when it has none yet.
eng::GameObject* GiveImpactBurst(PlayerDirection& owner);

// Switches the burst off once its particles have lived out, so "already playing" ends; counted
// in ticks, since particles only advance where something draws them.
class ImpactBurst : public eng::Behaviour<ImpactBurst> {
  public:
    int ticksLeft = 0;

  protected:
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace game
