// The gun: a pistol held in one hand. While the aim stick is held it fires a bullet every
// `TimeRepeatShoot` ticks in magazines of four, pausing to reload (the reload sign shows) after
// each; letting go of the stick after a push fires its special ability, a fan of bullets with a
// kick of the weapon.
//
// gunCont, the controller, is a repeating shooter (kit/shooting.h): its magazine is the
// repeating shot's magazine hook. Each tick it mirrors itself to the side of the aim (the hinge
// anchor, the slide and the indicator move in x; the slide flips vertically, the indicator
// horizontally; an aim straight up or down keeps the last side) and pushes the gun along the aim.
// Names: the base's `sp` is the ready indicator (`spIndic`), `spGun` the slide (`sp`).
//
// gunTrileShot, the special ability: bullet 0 of the fan leaves from the muzzle against the
// ability aim at 1.7 times `SpeedBullet`; each further bullet takes bullet 0's rotation turned by
// -A, +A, -2A, +2A, ... (A = `angleDispers`) and leaves along its own y at the same speed; then
// the gun recoils by `recoil`. The fan reuses its bullets on every use: a bullet still in flight
// is pulled back to the muzzle. Its bullets, like the repeating shot's, live at the top of the
// scene.
#pragma once

#include "weapons/framework/weapon_controller.h"
#include "weapons/kit/pooled_abilities.h"
#include "weapons/kit/shooting.h"

namespace eng {
class CloneMap;
class SpriteRenderer;
}  // namespace eng

namespace game {

class gunCont : public eng::Behaviour<gunCont, RepeatingShooter> {
  public:
    static constexpr int kMagazine = 4;
    // The reload adds this many ticks to the wait for the next shot.
    static constexpr int kReloadTicks = 50;

    // The special ability (a gunTrileShot).
    ABILITY_CLASS* TripleShot = nullptr;
    eng::SpriteRenderer* spGun = nullptr;
    // The gun's body, pushed along the aim.
    eng::Rigidbody2D* Rb = nullptr;
    // The facing flip and the values it keeps (the hinge anchor x, the slide's and the
    // indicator's local x).
    FacingFlip flip;
    int PartEquipped = 0;
    // Aim-force factor.
    float maniement = 0;
    // Shots of the current magazine.
    int NumShoot = 0;
    // The reload sign, shown when a magazine is empty; it hides itself.
    eng::Ref<eng::GameObject> Reload;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void UpdateIndicator() override;
    float UsedTint() const override { return 0.2f; }
    ABILITY_CLASS* AbilityFor(int /*numAbility*/) override { return TripleShot; }
    void AimForce() override;
    bool MagazineAllows() override;
};

class gunTrileShot : public eng::Behaviour<gunTrileShot, ProjectilePoolAbility> {
  public:
    static constexpr float kFanSpeed = 1.7f;
    static constexpr float kTurn = 90;

    gunCont* gun = nullptr;
    // Where the fan leaves from: the muzzle's sprite.
    eng::SpriteRenderer* sp = nullptr;
    float recoil = 0;
    // Degrees between neighbouring bullets.
    float angleDispers = 0;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;

    // The turn of fan bullet k (1 and up) from bullet 0, in degrees: -A, +A, -2A, +2A, ...
    static float FanTurn(int k, float angleDispers);
};

}  // namespace game
