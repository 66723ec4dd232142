// The older double axe: three powers drawn at random and shown by its gem (red: throw, magenta:
// rage punch, green: wind), never the wind twice in a row.
//   Throw: the axe leaves the hand with an impulse along the flick; 0.5 s later it flies back to
//   the arm and is caught within a squared distance of 20. Its first touch while flying out sets
//   off an electric shock wave (one per throw, blade or handle alike) that lasts until the catch.
//   The cooldown (50) starts only after the catch. A thrown axe still not caught 3 s after its
//   return began is caught by force, so that it can never stay away for ever.
//   Rage: the axe winds back two ticks, swings 19, and punches at cooldown 128.
//   Wind: a gust along the flick that builds up from cooldown 194 and drops at 10.
// macheElec, on the handle, hands the handle's touches to the axe for the shock wave.
#pragma once

#include <string_view>

#include "legacy/script_common.h"

namespace eng {
class HingeJoint2D;
class CircleCollider2D;
class AreaEffector2D;
}  // namespace eng

namespace game {
class CollisionWeapon;
}

namespace game::legacy {

class DoubleAxe : public eng::Behaviour<DoubleAxe, LegacyScript> {
  public:
    enum PowerKind : int { kThrow = 0, kRage = 1, kWind = 2 };
    static constexpr float kThrowImpulse = 20;
    static constexpr float kReturnAfter = 0.5f;
    static constexpr float kThrowCooldown = 50, kWindCooldown = 250, kRageCooldown = 150;
    static constexpr float kThrownBlade = 0.155f, kThrownHandle = 0.085f;
    static constexpr float kHeldBlade = 0.04f, kHeldHandle = 0.0075f;
    static constexpr float kCatchSqr = 20, kPullCap = 3, kFastSqr = 10000, kNearSqr = 1000;
    // Ticks of return after which a thrown axe is caught wherever it is.
    static constexpr int kForcedCatchTicks = 150;
    static constexpr float kRageWindUpAbove = 148, kPunchAt = 128;
    static constexpr float kWindBack = -200, kSwing = 500;
    static constexpr float kPunchVolume = 0.6f;
    static constexpr float kWindBuildsBelow = 235, kWindBlowsBelow = -40, kWindPerForce = 7, kWindEndsAt = 10;
    static constexpr float kReactivateDelay = 0.02f;

    eng::Vec2 direction{};
    eng::Vec2 Powerhit{};
    eng::Rigidbody2D* rbSword = nullptr;
    float maniment = 0;
    eng::ClipPtr PowerPunch, PowerWind;
    eng::Transform* bras = nullptr;
    eng::SpriteRenderer* IndicColor = nullptr;
    int PowerChoice = kThrow;
    bool Wind = false;
    bool Throw = false;
    bool Return = false;
    eng::HingeJoint2D* jointArme = nullptr;
    eng::HingeJoint2D* jointLame = nullptr;
    float Distance = 0;
    eng::GameObject* Manche = nullptr;
    eng::CircleCollider2D* electricChocWave = nullptr;
    eng::GameObject* ElectricWaveEffect = nullptr;
    float Cooldown = 0;
    eng::Rigidbody2D* manche = nullptr;
    CollisionWeapon* lameChar = nullptr;
    eng::GameObject* Vent = nullptr;
    eng::AreaEffector2D* WindParam = nullptr;
    float windPower = 0;
    bool rage = false;
    eng::GameObject* axePunch = nullptr;
    // Ticks since the return began (for the forced catch).
    int returnTicks = 0;

    // The colour of each power's gem.
    static eng::Color PowerColour(int power);
    // The power drawn after `used`: any of the three, but never the wind after the wind.
    static int NextPower(int used);

    void ActivateAxe();
    void ReturnAxe();
    // Ends a rage (nothing calls it).
    void removeRage();
    // A touch by the blade or the handle while the axe flies out.
    void ShockWave(eng::GameObject& part);

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void Fire();
    void Catch();
    void ForcedCatch();
    void Teleportable(bool on);
    CollisionWeapon* HandleContact() const;
};

class macheElec : public eng::Behaviour<macheElec> {
  public:
    DoubleAxe* axe = nullptr;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace game::legacy
