// The crossbow: a heavy bow on a stock, held in one hand and spanned with the other. It charges
// only while the aim stick is held: the string is drawn back and turns cyan, and the sight along
// the aim brightens with the charge; once the charge reaches `SHOT_TIME` a volley starts, whose
// bolts leave at a charge of 50 (every 50 ticks while the stick stays held). A release mid-charge
// freezes the charge and hides the sight. Letting go after a push fires one of two special
// abilities, drawn 0 or 1 at every cooldown's end and shown by the indicator's colour; either
// then puts the crossbow in multishot mode, in which bolts leave every 16 ticks with no stick
// until a volley's run ends.
//
// CrossBowCont, the controller, is a charged shooter that claims both hands, held like the bow
// (a fixed joint to the hand it was given, that hand's hinge held within a degree, the other
// hand spanning); the archer keeps its feet and legs in multishot mode. Names: the base's `sp`
// is the indicator (`spIndic`).
//
// CrossBowShot, its volley: the charged shot with the threshold 50 whatever `SHOT_TIME` is; its
// sound plays whenever a bolt is due, even with every bolt in flight.
//
// `SHOT_TIME` divides the charge (the string's colour and draw, the sight's alpha) in real
// arithmetic: a value of 0 or less is refused with a log line and the charge takes kShotAt.
#pragma once

#include <array>

#include "weapons/kit/shooting.h"

namespace eng {
class CloneMap;
class FixedJoint2D;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace game {

class CrossBowCont : public eng::Behaviour<CrossBowCont, ChargedShooter> {
  public:
    static constexpr float kUsedGrey = 0.2f;
    static constexpr int kSpecials = 2;

    eng::FixedJoint2D* fj = nullptr;
    // The volley (a CrossBowShot).
    ABILITY_CLASS* RepeatShots = nullptr;
    // The special abilities, by number.
    std::array<ABILITY_CLASS*, kSpecials> abilities{};
    eng::Rigidbody2D* Rb = nullptr;
    eng::LineRenderer* ArcFil = nullptr;
    float posspIndic = 0;
    int PartEquipped = 0;
    // The string's anchors: 0 and 1 its fixed ends, the drawn point going from 2 towards 3.
    std::array<eng::Transform*, 4> AttachFil{};
    // The sight, kept at the crossbow, and its sprite.
    eng::Transform* viseurPoint = nullptr;
    eng::SpriteRenderer* viseur = nullptr;
    // The charge a volley needs.
    int SHOT_TIME = 50;
    // Degrees taken from the aim's angle when the sight is turned.
    int angleRot = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    // The charge over SHOT_TIME: how far the string is drawn and how bright it and the sight are.
    float Spanned() const;
    // The string through its ends and the drawn point, and the sight moved to `at`.
    void DrawString(eng::Vec2 at);
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    LimbClaim ClaimForm() const override { return LimbClaim::TwoHands; }
    void FixedUpdate() override;
    void OnBound(PlayerDirection& owner) override;
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    float UsedTint() const override { return kUsedGrey; }
    ABILITY_CLASS* AbilityFor(int numAbility) override;
    void AimForce() override;
    void AfterFiring() override;
    void LateUpdate() override;
    float VolleyThreshold() const override { return static_cast<float>(SHOT_TIME); }
    bool ChargesOnlyWhileAimed() const override { return true; }

  private:
    void RefuseBadShotTime();
    void ShowCharge();
    void DrawNextSpecial();
};

class CrossBowShot : public eng::Behaviour<CrossBowShot, ChargedShot> {
  public:
    CrossBowCont* crossbow = nullptr;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    bool SoundsWithEmptyPool() const override { return true; }
    void LateUpdate() override;
};

}  // namespace game
