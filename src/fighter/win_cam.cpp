/*
 * Plays a closing shot: a short slow motion with a zoom step, then a smooth approach to the
 * player. OnEnable arms it once, and FixedUpdate counts steps in time to choose the phase.
 */
#include "fighter/win_cam.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace game {

void WinCam::Awake() {
    if (!cam) cam = GetComponent<eng::Camera>();
}

void WinCam::OnEnable() {
    // Only the first switch-on starts the slow motion.
    if (armed_ || !cam) return;
    armed_ = true;
    tailleCamera = cam->orthographicSize;
    speed = 0;
    eng::Time::SetTimeScale(kSlowScale);
    eng::Time::SetFixedDeltaTime(kSlowStep);
}

void WinCam::MoveBy(float dx, float dy) {
    const eng::Vec3 p = transform().position();
    transform().SetPosition({p.x + dx, p.y + dy, p.z});
}

void WinCam::FixedUpdate() {
    if (!armed_ || !cam) return;
    // The length of the step being run, before the second step restores the normal one.
    const float dt = eng::Time::deltaTime();
    time += 1;
    if (time == 1) {
        // Above kClose, the first step cuts the view sharply: 20 becomes 20 - 2.1 = 17.9.
        tailleCamera = tailleCamera > kClose ? tailleCamera - (tailleCamera / 200 + 2) : kClose;
        MoveBy(xpos, ypos);
    } else {
        if (time == 2) {
            eng::Time::SetTimeScale(1);
            eng::Time::SetFixedDeltaTime(kNormalStep);
            MoveBy(xpos, ypos);
            tailleCamera = cam->orthographicSize;
        }
        const eng::Vec3 p = transform().position();
        // Without a player the target is the camera's own position, so it stays put.
        const eng::Vec2 target = player ? eng::Vec2(player->transform().position()) : eng::Vec2(p);
        // Speed is still 0 on the second step, so following starts from rest and quickens up to
        // kMaxSpeed.
        xpos = speed * (target.x - p.x);
        ypos = speed * (target.y - p.y);
        MoveBy(xpos * dt, ypos * dt);
        // Shrinks by 2% plus a little each step, from 10 to 9.795 for instance, until kClose is
        // reached.
        if (tailleCamera > kClose) tailleCamera -= tailleCamera / 50 + 0.005f;
        speed = std::clamp(speed + kSpeedGrowth, 0.0f, kMaxSpeed);
    }
    cam->orthographicSize = tailleCamera;
}

}  // namespace game
