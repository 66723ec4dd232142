// The pickaxe: an iron pick head welded to a wooden handle that the hand holds by a hinge; it
// hangs below the hand and is pushed along the aim. Three abilities, one of which is ready at a
// time; the ready one is shown by one of three signs carried by a follower that floats above the
// fighter's head. Right after a use the pick head takes the first ready colour and the ready sign
// on the handle goes; when the cooldown ends the head is white again, the sign is back and the new
// draw is shown.
//
// PickaxeCont, its controller, follows the shared controller life with these differences. The
// ready ability is drawn (0, 1 or 2, each a third of the time) when it starts and on the tick the
// cooldown ends. Every ability is given ability number 0 (the weapon's variance). Binding moves
// the handle, which carries the hinge, up to the fighter beside the weapon, hangs the pick 2.5
// below the hand and sends the follower off on its own to float after the head; a pickaxe whose
// claim was refused takes the handle and the follower with it.
//
// The abilities, numbered:
//   0 PickaxeStrike: the head and handle are driven along the ability aim for the run, a trail of
//     grit behind the head; the head's contact damage does the hurting;
//   1 PickaxeQuake: a burst at the head, carried by it: a ring of rocks that hurts the enemies it
//     touches, again every 8 ticks, and ends by itself;
//   2 the generic throw (InstantReUsed): rocks from the head along the ability aim, in turn.
#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
}  // namespace eng

namespace game {

class suiveur;

class PickaxeCont : public eng::Behaviour<PickaxeCont, WeaponController> {
  public:
    static constexpr int kAbilityCount = 3;
    // Where the head hangs once bound: this far below the hand.
    static constexpr float kHangDrop = 2.5f;
    // The head's impact burst: push and reach.
    static constexpr float kImpactForce = 1035;
    static constexpr float kImpactRadius = 1.1f;
    // The handle's frame is turned half round from the hand's while held.
    static constexpr float kHandleTurn = 180;

    // The sign of each ability number, on the follower.
    std::array<eng::GameObject*, kAbilityCount> indic{};
    std::array<ABILITY_CLASS*, kAbilityCount> Abilities{};
    // The head (white while ready) and the ready sign on the handle.
    std::array<eng::SpriteRenderer*, 2> sp{};
    // The handle's contact part (colWeap is the head's).
    CollisionWeapon* colWeapManche = nullptr;
    // The head's body and the handle's, which carries the hinge.
    eng::Rigidbody2D* Rb = nullptr;
    eng::Rigidbody2D* rbManche = nullptr;
    int PartEquipped = 0;
    // The follower that carries the signs.
    suiveur* suiv = nullptr;
    // Aim-force factor, times the step.
    float maniement = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

    int ShownSigns() const;

  protected:
    void Start() override;
    std::vector<CollisionWeapon*> ContactParts() const override;
    void OnBound(PlayerDirection& owner) override;
    std::vector<eng::GameObject*> PartsOutsideRoot() const override;
    void UpdateIndicator() override;
    int AbilityToFire() override { return AbilityActive; }
    ABILITY_CLASS* AbilityFor(int numAbility) override;
    void AimForce() override;

  private:
    void Pick();
};

// The strike: the head and handle driven along the ability aim for the run, a grit trail at the
// head shown while it runs.
class PickaxeStrike : public eng::Behaviour<PickaxeStrike, WeaponAbility> {
  public:
    PickaxeCont* pickaxe = nullptr;
    eng::Ref<eng::GameObject> Flow;
    eng::ClipPtr strike;
    // Force along the aim on each body, every tick of the run.
    float speedDash = 0;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return strike; }
    eng::Rigidbody2D* EffectBody() const override;
    void OnEffectCreated(eng::GameObject& effectObject) override { Flow = &effectObject; }
    void OnActivated() override;
    void Act() override;
    void OnFinished() override;
};

// The quake: its burst of rocks shown at the head, which carries it; the burst ends by itself.
class PickaxeQuake : public eng::Behaviour<PickaxeQuake, WeaponAbility> {
  public:
    PickaxeCont* pickaxe = nullptr;
    eng::Ref<eng::GameObject> Flow;
    eng::ClipPtr quake;

    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::ClipPtr ActivationSound() const override { return quake; }
    eng::Rigidbody2D* EffectBody() const override;
    void OnEffectCreated(eng::GameObject& effectObject) override { Flow = &effectObject; }
    void OnActivated() override;
};

}  // namespace game
