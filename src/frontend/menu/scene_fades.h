// The two fades the home menu's transition objects carry. Both change the alpha of the
// interface image on their own object once per physics step.
#pragma once

#include "platform/core/object.h"

namespace game {

// A black cover: fades out when the scene starts, and back in whenever it is switched on
// again (before the arena loads).
class TransisionScene : public eng::Behaviour<TransisionScene> {
  public:
    float Transparent = 1;     // current alpha 0..1
    float SpeedTrans = 0.05f;  // alpha change per physics step
    bool Transition = false;   // fading in

  protected:
    void OnEnable() override { Transition = true; }
    void Start() override { Transition = false; }
    void FixedUpdate() override;
};

// Fades its own image in and, unless OneTime, out again once nearly opaque (a flash over a
// change of screen); keeps the image's colour.
class transitionInScene : public eng::Behaviour<transitionInScene> {
  public:
    float Transparent = 0;
    float SpeedTrans = 0.1f;
    bool Transition = false;
    bool OneTime = false;

  protected:
    void OnEnable() override { Transition = true; }
    void Start() override { Transition = OneTime; }
    void FixedUpdate() override;
};

}  // namespace game
