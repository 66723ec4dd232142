// The older grapple hook. The hook sits on the weapon (the hand's hook) until a flick launches
// the flying one along the flick. It anchors on the first wall, bouncy surface, ground, weapon or
// fighter body it touches (never on a hazard, and once per launch), then the arm is hauled
// toward it (or away, by the sign of its speed); 30 ticks after anchoring (10 on a weapon) the
// hook comes back too, and it is in hand again once the two are close. A hook that hits nothing
// comes back after 60 ticks; an untagged object or a hazard sends it back at once. The power is
// always ready: a flick while the hook is out launches nothing.
#pragma once

#include "legacy/script_common.h"

namespace eng {
class LineRenderer;
}

namespace game::legacy {

class grappin : public eng::Behaviour<grappin, LegacyScript> {
  public:
    static constexpr int kFlightTicks = 60, kReturnAfter = 30, kReturnAfterWeapon = 10;
    static constexpr float kShootFactor = 1.2f, kCloseSqr = 4;
    // The hook's body in flight, anchored and back in hand.
    static constexpr float kFlightGravity = 2, kMass = 0.1f, kDrag = 0.05f, kAngularDrag = 1;
    static constexpr float kAnchoredMass = 0.5f, kAnchoredDrag = 3.5f;
    static constexpr float kRopeDepth = -2;

    eng::Rigidbody2D* bras = nullptr;
    eng::Vec2 direction{};
    eng::Vec2 power{};
    eng::LineRenderer* filDuGrappin = nullptr;
    eng::Rigidbody2D* rb = nullptr;
    float speed = 0;
    float shoot = 0;
    int Cooldown = 0;
    float Distance = 0;
    eng::GameObject* GrabStatic = nullptr;
    eng::GameObject* GrabShoot = nullptr;
    int GrabCount = 0;
    bool isGrab = false;
    int timeGrab = 0;
    int timeReturnGrab = 0;
    bool Contact = false;
    bool BGrabReturn = false;

    // Whether a contact with this object anchors a flying hook (tags, layers, hazards).
    static bool Anchors(const eng::GameObject& other);
    void LanceGrappin();
    void RecuperGrappin();
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    // Shows or hides an object's collider and sprite.
    static void Visible(eng::GameObject* obj, bool on);
    void RopeAtHook();
};

}  // namespace game::legacy
