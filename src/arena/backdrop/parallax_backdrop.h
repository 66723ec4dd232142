// Builds the parallax backdrop of a built-in arena once its map is built: three layers behind
// everything in the "Background" sorting layer, between the sky and the clouds:
//   far   a range of Parralax shapes that keep most of the camera's motion and take the sky's
//         top colour;
//   mid   a ParalaxTwo row of hills in a hazy tint that slides sideways only, so it always
//         stands on the horizon;
//   near  a ParralaxTree tree line that takes the sky's colours and grows a little with the
//         camera's zoom.
// The layers are placed for the camera of the fight (near the fighters' ground), wide enough
// for the whole arena at its widest view. Where the arena's look asks for it, rock triggers
// (MontagneApp) are put into the ground, so that rocks rise there when the match starts.
#pragma once

#include "platform/core/math.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace game {

struct BackdropSite {
    // The built-in map number (its row in the arena table).
    int mapNumber = 0;
    // The arena's framing: where it is looked at and the half height of that view.
    eng::Vec2 viewCenter{0, 8};
    float viewSize = 22;
    // The ground the fighters start on.
    float horizon = 0;
    // The built arena; its still drawn backdrop is replaced by the moving one.
    eng::GameObject* arena = nullptr;
};

// Builds under a new root "Parallax"; null (nothing built) for a map number without a look.
eng::GameObject* BuildParallaxBackdrop(eng::World& world, const BackdropSite& site);

namespace parallax {
// The share of the camera's motion each depth keeps, and the sorting orders (the sky is at
// -100, the moons at -90, the clouds at -80).
inline constexpr float kFarShare = 0.88f, kMidShare = 0.5f, kNearShare = 0.42f;
inline constexpr int kOrderFar = -87, kOrderMid = -85, kOrderNear = -83;
// Where the fight's camera is expected above the ground, for placing the layers.
inline constexpr float kFightCameraHeight = 3;
// Frames per second the sideways-only row is tuned for (it moves by the frame time).
inline constexpr float kTunedFrameRate = 60;
}  // namespace parallax

}  // namespace game
