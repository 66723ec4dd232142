// The match machinery of the arena scene: the referee, the slot set-up, the sticks, the
// victory-point labels, the rewards panel and the replay and rate buttons. The arena scene
// builds it after its fighters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace eng {
class World;
}

namespace game {

class StickmanManag;
class weaponChoose;
class AfterGameUpgrade;

// Where the end-of-match interface sits, in reference pixels of the 1280x720 canvas (which always
// fits the screen, so the same layout reads on a wide phone and on a desktop window): the rewards panel
// hangs from the top centre, the level-up banner below it, the replay or rate button over the
// bottom centre, between the two sticks' corners (the rating offer's two buttons side by side).
namespace rewards_layout {
inline constexpr eng::Vec2 kPanelSize{640, 230};
inline constexpr eng::Vec2 kPanelAt{0, -150};  // from the top centre
inline constexpr float kBannerY = -330;        // from the top centre
inline constexpr eng::Vec2 kButtonSize{320, 96};
inline constexpr eng::Vec2 kButtonAt{0, 120};  // from the bottom centre
inline constexpr float kRateGap = 30;          // between the two buttons of the rating offer
inline constexpr float kStickDiameter = 200;
}  // namespace rewards_layout

struct MatchObjects {
    StickmanManag* referee = nullptr;
    weaponChoose* setUp = nullptr;
    AfterGameUpgrade* panel = nullptr;
};

// Builds the match objects in the scene being built; the slot set-up runs when the scene starts.
MatchObjects SetUpMatch(eng::World& world);

// The template names of weapon numbers 1..41 in order, empty for a weapon not in the game yet.
std::vector<std::string> WeaponTemplates();

}  // namespace game
