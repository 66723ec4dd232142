// The guitar: swung by its neck, with three powers, 0 ATTACK, 1 MONTE and 2 STAGNE. The power of
// the next use is drawn when the guitar first plays and whenever a cooldown ends (after MONTE never
// MONTE, after STAGNE never STAGNE), and the rosette around the sound hole shows it; once played
// it stays white until the cooldown ends.
//
// GuitareCont, the controller: the shared life, with the aim pushing the guitar along the stick
// every tick. A release plays the power drawn through the one ability, which is given the power as
// its ability number and the power's duration.
//
// GuitareAbilities: makes one effect object per power on its first use (ATTACK's and STAGNE's under
// the guitar, MONTE's on its own) and, at each use, puts the power's effect at the sound hole and
// switches it on; the effects end themselves. MONTE's effect is kept at the sound hole for the
// run. ATTACK also locks the guitar's rotation (other constraints kept) for 79 ticks: the lock is
// counted every tick whatever the ability does meanwhile, so a short ATTACK, or another power played
// during the count, still sees it lifted; a second ATTACK starts the count again.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class Rigidbody2D;
class Transform;
}  // namespace eng

namespace game {

struct ColorSheme;
class GuitareAbilities;

class GuitareCont : public eng::Behaviour<GuitareCont, WeaponController> {
  public:
    static constexpr int kPowers = 3;

    // Colours of powers 0 to 2.
    const ColorSheme* colSch = nullptr;
    // Element 0 is the GuitareAbilities.
    std::vector<ABILITY_CLASS*> Abilities;
    // The guitar's body, pushed along the aim.
    eng::Rigidbody2D* Rb = nullptr;
    int PartEquipped = 0;
    float maniement = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    eng::Color UsedColour() const override { return eng::Color::White(); }
    ABILITY_CLASS* AbilityFor(int /*numAbility*/) override {
        return Abilities.empty() ? nullptr : Abilities[0];
    }
    // The power travels as the ability number.
    int AbilityNumberPassed(int numAbility) const override { return numAbility; }
    void AimForce() override;

  private:
    void ShowPower();
    GuitareAbilities* Player() const;
};

class GuitareAbilities : public eng::Behaviour<GuitareAbilities, WeaponAbility> {
  public:
    enum Power { ATTACK = 0, MONTE = 1, STAGNE = 2 };
    static constexpr int kLockTicks = 80;

    // Parent of the effects of powers 0 and 2.
    eng::GameObject* arme = nullptr;
    // The body the effects are bound to and whose rotation ATTACK locks.
    eng::Rigidbody2D* rb = nullptr;
    int numAb = 0;
    int TeamAbi = 0;
    eng::Transform* SpawnPoint = nullptr;
    eng::ClipPtr PowerAbilityMONTE, PowerAbilitySTAGNE, PowerAbilityATTACK;
    // The effects, one per power, made on the first use.
    std::vector<eng::Ref<eng::GameObject>> bullets;
    // Countdown of ATTACK's rotation lock.
    int TimeBlock = kLockTicks;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    // One tick of the rotation lock's count, run every tick by the controller.
    void StepLock();
    bool RotationLocked() const { return locked_; }
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Act() override;

  private:
    void CreateEffects();
    eng::Vec2 SpawnAt() const;
    bool locked_ = false;
};

}  // namespace game
