// The pictures of the weapon grid, one per weapon number (0 is "Random"), drawn in code with
// sprites. A picture is drawn upright: the grip at the origin, the weapon reaching up along +y,
// about 1.3 units long; its `angle` turns it so that the preview's placement table puts it in the
// hand pointing where it should, and `gridAngle` turns it back for the grid.
#pragma once

#include "platform/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game::weapon_pictures {

// The picture of weapon n (inactive, at the world's origin), or null outside 0..41.
eng::GameObject* Draw(eng::World& world, int n);

// How the picture is turned in the grid (degrees), and the middle of its extent (drawing units).
struct GridPose {
    float rotation;
    eng::Vec2 middle;
};
GridPose GridPoseOf(int n);
// The turn of the upright picture inside its drawing (degrees).
float PreviewTurnOf(int n);

}  // namespace game::weapon_pictures
