// The older twin blades: thrown one at a time along the flick (blade 1 first whenever it is in
// hand), pulled back to the arm and caught within five units no sooner than 31 ticks out. An
// electric line charges for 200 ticks (the indicator grows and brightens) and then joins the two
// blades for 50 ticks, hurting what it crosses; with both blades in hand at the end of the charge
// it waits there until one is thrown. No cooldown: a flick needs a blade in hand.
#pragma once

#include "legacy/script_common.h"

namespace eng {
class LineRenderer;
}

namespace game::legacy {

class blade : public eng::Behaviour<blade, LegacyScript> {
  public:
    static constexpr float kThrowFactor = 1.3f, kSpinFactor = 5;
    static constexpr int kCatchAfter = 30;
    static constexpr float kCatchSqr = 25, kSpeedCapSqr = 2500, kSpeedCut = 1.5f;
    // The indicator's size at the end of the charge.
    static constexpr float kIndicatorFull = 0.57f;
    static constexpr float kElecHeight = 1.176f, kElecDepth = 4.337f;

    eng::Rigidbody2D* bras = nullptr;
    eng::Vec2 direction{};
    eng::Vec2 power{};
    eng::Rigidbody2D* bl_1 = nullptr;
    eng::Rigidbody2D* bl_2 = nullptr;
    float speed = 0;
    float retrunspeed = 0;
    float Dist1 = 0, Dist2 = 0;
    eng::HingeJoint2D* Grab1 = nullptr;
    eng::HingeJoint2D* Grab2 = nullptr;
    int Count1 = 0, Count2 = 0;
    eng::ClipPtr lance, elecLine;
    float tempo = 0;
    eng::SpriteRenderer* indic_1 = nullptr;
    eng::LineRenderer* Line = nullptr;
    eng::GameObject* elec = nullptr;
    eng::GameObject* logo = nullptr;
    int DelayUlt = 200;
    int DurationUlt = 50;

    bool InHand(int which) const;
    // The step factor the electric object's length is divided by, for a squared line length.
    static float LengthStep(float sqrLength);

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void LineCycle();
    void Throw(eng::Rigidbody2D& b, eng::HingeJoint2D& grab, int& count);
    void Return(eng::Rigidbody2D* b, eng::HingeJoint2D* grab, float dist, int& count);
};

}  // namespace game::legacy
