// The winner camera, switched on by the match camera when the match ends. Its first physics step
// runs in slow motion (half speed, half-length steps) and snaps the view a little closer; from
// the second step on time is back to normal, and the camera follows the winner with a pull that
// grows every step while it zooms in toward kClose in steps of about a fiftieth of its size.
#pragma once

#include "platform/core/object.h"

namespace eng {
class Camera;
}

namespace game {

class WinCam : public eng::Behaviour<WinCam> {
  public:
    // The zoom stops shrinking once the size is at or below this.
    static constexpr float kClose = 11;
    static constexpr float kSlowScale = 0.5f, kSlowStep = 0.01f;
    static constexpr float kNormalStep = 0.02f;
    // The pull toward the winner grows by this much per step, up to kMaxSpeed.
    static constexpr float kSpeedGrowth = 0.15f, kMaxSpeed = 7;

    // The winner's body object, whose transform is followed (null after a draw: no follow).
    eng::Ref<eng::GameObject> player;
    eng::Ref<eng::Camera> cam;
    // The camera's velocity toward the winner.
    float xpos = 0, ypos = 0;
    float tailleCamera = 0;
    float speed = 0;
    // Physics steps since it was switched on.
    int time = 0;

  protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    void MoveBy(float dx, float dy);
    bool armed_ = false;
};

}  // namespace game
