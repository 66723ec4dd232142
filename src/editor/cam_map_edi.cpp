/*
 * Moves the view by a share of its remaining offset each frame, then writes its own stored size to
 * the camera.
 */
#include "editor/cam_map_edi.h"

#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace game {

void camMapEdi::Start() {
    if (cam) tailleCamera = cam->orthographicSize;
}

void camMapEdi::Update() {
    eng::Transform& view = transform();
    if (player) {
        const eng::Vec3 to = player->transform().position(), at = view.position();
        xpos = to.x - at.x;
        ypos = to.y - at.y;
        const float k = speed * eng::Time::deltaTime();
        view.SetPosition({at.x + xpos * k, at.y + ypos * k, at.z});
    }
    // At 30 this takes off 0.605; the last step may land just under kCloseSize.
    if (tailleCamera > kCloseSize) tailleCamera -= tailleCamera / 50 + 0.005f;
    if (cam) cam->orthographicSize = tailleCamera;
}

}  // namespace game
