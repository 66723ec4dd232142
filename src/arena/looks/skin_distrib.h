// Puts each slot's head accessory on its fighter's head at the start of a match: an instance of
// the accessory's template as a child of the head, in its own placement, just in front of it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace game {

class GameManager;

class SkinDistrib : public eng::Behaviour<SkinDistrib> {
  public:
    // Depth of an accessory in the world, in front of the head.
    static constexpr float kDepth = -0.025f;

    eng::Ref<GameManager> SkinChoose;
    // Accessory number n uses entry n - 1 (entry 0, accessory 1, is none).
    std::vector<std::string> SkinList;
    eng::Ref<eng::GameObject> tete1, tete2, tete3, tete4;

    // The accessory put on slot s's head at start, or null.
    eng::GameObject* Dress(int slot, int accessory);

  protected:
    void Start() override;

  private:
    eng::Ref<eng::GameObject>& HeadOf(int slot);
};

// The number of the accessory on a fighter's head (1: none).
int WornAccessory(const eng::GameObject& fighter);

// The arena scene's SkinDistrib: the accessory templates registered, the heads of the fighters
// under the given roots (null for an absent slot).
SkinDistrib* SetUpSkinDistrib(eng::World& world, const std::array<eng::GameObject*, 4>& fighters);

}  // namespace game
