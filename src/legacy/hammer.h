// The older jet hammer: the sword's charge gauge on a hammer. With the gauge full, a flick launches
// the fighter along the flick (or, in the air, only once it is falling), lights the jet and
// widens the striking handle for 60 ticks; for 100 ticks the jet spins the head round and keeps
// head and handle with the flying body while the gauge drains. A fighter struck meanwhile, by the
// head or on its weapon, is carried along with the hammer on the next tick. Out of a strike, the
// head is pulled toward the aim, the harder the further it points away.
#pragma once

#include <string_view>

#include "legacy/script_common.h"

namespace eng {
class LineRenderer;
class BoxCollider2D;
}  // namespace eng

namespace game {
class Jambe;
class CharHP;
}  // namespace game

namespace game::legacy {

class Hammer : public eng::Behaviour<Hammer, LegacyScript> {
  public:
    static constexpr float kGaugeFull = -3.4f, kGaugeEmpty = 0;
    static constexpr float kRefillStep = 0.35f, kDrainStep = 0.07f;
    static constexpr int kJetTicks = 100, kEffectTicks = 60, kHitSteers = 30;
    static constexpr float kRefillFirst = 0.7f, kRefillEvery = 0.4f;
    static constexpr float kLaunch = 100, kFallBrake = -5, kAirBrake = -20;
    static constexpr float kAngleGain = 20;
    static constexpr eng::Vec2 kHandleRest{2.13f, 1}, kHandleStrike{6.08f, 1};
    static constexpr eng::Color kJetColour{0.8f, 0, 0, 1};

    eng::Vec2 direction{};
    eng::Vec2 Powerhit{};
    int RecupHit = 0;
    eng::Rigidbody2D* rbSword = nullptr;
    int effectDur = 0;
    float speed2 = 0;
    float Propulsion = kGaugeFull;
    eng::Color Base{};
    bool zeroAtteintGaz = false;
    eng::GameObject* Gaz = nullptr;
    eng::LineRenderer* SwordCharge = nullptr;
    Jambe* Jambecode1 = nullptr;
    Jambe* Jambecode2 = nullptr;
    eng::GameObject* Jambe1 = nullptr;
    eng::GameObject* Jambe2 = nullptr;
    float maniment = 0;
    eng::Rigidbody2D* corps = nullptr;
    eng::Rigidbody2D* corps_sec = nullptr;
    eng::Rigidbody2D* manche = nullptr;
    PlayerDirection* playDir = nullptr;
    eng::Rigidbody2D* bras = nullptr;
    eng::Rigidbody2D* main = nullptr;
    bool frappe = false;
    // The struck fighter, carried on the next tick (not kept alive by this).
    CharHP* corpAutre = nullptr;
    eng::Vec2 veloce{};
    float compense = 0;
    // The strike hit a body (true) or a weapon (false).
    bool type = false;

    void recupstate();

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void GaugeColour(eng::Color c);
    void Jet();
    void Aim();
    void Fire();
    void Carry();
    eng::BoxCollider2D* StrikingArea() const;
};

}  // namespace game::legacy
