// The scepter and the harp: two sister weapons of three abilities each. The ability of the next use
// is drawn at random (the same may come again) when the weapon first plays and whenever a cooldown
// ends, and shown by a colour: the start colour of the scepter's glow, the colour of the harp's
// soundboard. Once used, the colour is white until the cooldown ends. The abilities are components
// of their own, bound in the template; each receives the controller's `TypeWeapon` as its ability
// number.
//
// WandCont holds what the two share: the draw, the colour, the release firing the ability drawn
// with its duration, and the aim pushing the weapon along the stick every tick.
//
// ScepterCont: two hitting parts (the head and the handle, a body of its own held to the rod), the
// handle put on the owner's weapon layer with the rest; the draw is logged each time.
//
// HarpCont: the harp mirrors itself to the side of the aim beyond a dead band of 0.1 (inside it the
// last side stays).
#pragma once

#include <array>

#include "platform/core/math.h"
#include "weapons/framework/weapon_controller.h"
#include "weapons/kit/shooting.h"

namespace eng {
class CloneMap;
class ParticleSystem;
class Rigidbody2D;
}  // namespace eng

namespace game {

struct ColorSheme;

class WandCont : public WeaponController {
  public:
    static constexpr int kAbilities = 3;

    // Colours of abilities 0 to 2.
    const ColorSheme* colSch = nullptr;
    std::array<ABILITY_CLASS*, kAbilities> Abilities{};
    // The weapon's body, pushed along the aim.
    eng::Rigidbody2D* Rb = nullptr;
    int PartEquipped = 0;
    float maniement = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

    // The colour the weapon shows.
    virtual eng::Color Shown() const = 0;

  protected:
    void Start() override;
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    eng::Color UsedColour() const override { return eng::Color::White(); }
    ABILITY_CLASS* AbilityFor(int numAbility) override;
    void AimForce() override;

    virtual void Paint(eng::Color c) = 0;
    // Whether each later draw is logged like the first.
    virtual bool LogsEveryDraw() const { return false; }

  private:
    void Draw();
};

class ScepterCont : public eng::Behaviour<ScepterCont, WandCont> {
  public:
    // The glow whose start colour shows the ability drawn.
    eng::ParticleSystem* glow = nullptr;
    // The handle.
    eng::Rigidbody2D* rbManche = nullptr;
    // The head's and the handle's hitting parts.
    std::array<CollisionWeapon*, 2> contacts{};

    eng::Color Shown() const override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    std::vector<CollisionWeapon*> ContactParts() const override;
    void OnBound(PlayerDirection& owner) override;
    void Paint(eng::Color c) override;
    bool LogsEveryDraw() const override { return true; }
};

class HarpCont : public eng::Behaviour<HarpCont, WandCont> {
  public:
    static constexpr float kFacing = 0.1f;

    // The frame, its strings and its soundboard (the base's `sp`), mirrored to the aim's side.
    FacingFlip flip;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    eng::Color Shown() const override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void AfterFiring() override;
    void Paint(eng::Color c) override;
};

}  // namespace game
