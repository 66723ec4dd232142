// The older circular saw: a motor spins the blade the way the stick last pointed. A flick grows
// the teeth and the blade's reach, puts the saw on its power layer and kicks the handle along the
// flick for 21 ticks; aimed downward, it also switches the owner's balance off (it returns at
// cooldown 135 in every case). While the power runs, a touch of the ground, a wall or a bouncy
// surface starts a ride: the saw and the fighter are driven along the flick and toward the surface
// for 35 ticks (extended by further touches), fading out over the last 15 and cut at cooldown 70.
// A clash with a weapon ends the ride and blocks a new one for 10 ticks.
#pragma once

#include <vector>

#include "legacy/script_common.h"

namespace eng {
class HingeJoint2D;
class CircleCollider2D;
class BoxCollider2D;
}  // namespace eng

namespace game::legacy {

class SCi : public eng::Behaviour<SCi, LegacyScript> {
  public:
    static constexpr int kCooldown = 220, kKickFrom = 200, kBackAt = 135, kRideCutAt = 70;
    static constexpr int kRide = 35, kKeepsSurfaceFrom = 40, kFadesBelow = 16, kBlocked = 10;
    static constexpr float kMotor = 1000, kKick = 4;
    static constexpr float kRideAlong = 30, kRideBack = -5, kSawAlong = 40, kSawToSurface = 20;
    static constexpr float kToothGrowth = 3, kRimGrowth = 1.2f;
    static constexpr float kPowerRadius = 1, kRestRadius = 0.5f;
    static constexpr eng::Color kUsedBlue{0.031f, 0.211f, 0.443f, 1}, kUsedOther{0.27f, 0.0235f, 0.047f, 1};

    PlayerDirection* DirPlayer2 = nullptr;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    eng::Vec2 aderance{};
    float maniment = 0;
    eng::Rigidbody2D* Bras = nullptr;
    eng::SpriteRenderer* symboleUltLame = nullptr;
    eng::SpriteRenderer* symboleUlt = nullptr;
    bool isBlue = false;
    eng::Rigidbody2D* Corps = nullptr;
    eng::Rigidbody2D* Corps2 = nullptr;
    eng::Rigidbody2D* Manche = nullptr;
    std::vector<eng::GameObject*> DentDeScie;
    int secondControl = 0;
    eng::HingeJoint2D* joint = nullptr;
    int unable = 0;
    float ler = 0;

    // Whether a power along this direction points downward (signed angle to +x within 45..135).
    static bool Downward(float ler) { return ler > 45 && ler < 135; }

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Ready();
    void BalanceOff();
    void Teeth(bool grown);
    void Ride();
};

}  // namespace game::legacy
