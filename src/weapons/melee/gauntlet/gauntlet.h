// The gauntlet: a glove on one hand, pushed along the aim, with five powers, one of which is
// ready at a time; the gem on the back of the glove takes the ready power's colour. One ability,
// GauntletPower, performs all five:
//   0 red: a burning field just above the glove;
//   1 cyan: a bolt shot from the knuckles;
//   2 magenta: a vortex at the knuckles;
//   3 green: a bramble of thorns at the knuckles;
//   4 orange: a ray shot from the knuckles.
//
// GauntletCont, its controller, follows the shared controller life with these differences. The
// ready power is drawn (0 to 4, each a fifth of the time) when it starts and again on the tick
// the cooldown ends, and the gem takes its colour; firing turns the gem white. Whatever the
// power, the cooldown and the run are those of ability 0, and the power is the ability number
// passed. Every tick, after the aim force, the glove's picture faces the aim's side: unmirrored
// when the aim's x is above 0.1, mirrored below -0.1, as it was in between.
//
// GauntletPower: the ability life with its sound at volume 0.4. On its first use it makes one
// object per power (entry i of its effect list), under the glove and put away: the bolt and the
// ray (1 and 4, with bodies) go in `bullets`, the fields in `Champ`. Each use shows the object of
// its power, without putting it away first: the burning field at (0, 1.3) above the glove, the
// others at the knuckles; the bolt and the ray are pushed by -PowerHit x their speed (the template
// gives negative speeds, so that they leave where the stick points). With `Recoil` the glove then
// kicks back by `recoilForce`. The objects end by themselves.
#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/weapon_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace eng {
class CloneMap;
class Transform;
}  // namespace eng

namespace game {

struct ColorSheme;

class GauntletCont : public eng::Behaviour<GauntletCont, WeaponController> {
  public:
    static constexpr int kPowerCount = 5;
    // The dead band of the aim's x in which the glove keeps its side.
    static constexpr float kFacingBand = 0.1f;
    // The gem's colour for each power.
    static constexpr std::array<eng::Color, kPowerCount> kPowerColours{
        eng::Color(1, 0, 0, 1), eng::Color(0, 1, 1, 1), eng::Color(1, 0, 1, 1), eng::Color(0, 1, 0, 1),
        eng::Color(1, 0.5f, 0, 1)};

    // Declared for the template; the gem's colours are the table above.
    const ColorSheme* colSch = nullptr;
    // Element 0: the GauntletPower.
    std::array<ABILITY_CLASS*, 1> Abilities{};
    // The glove's picture, mirrored to the aim's side.
    eng::SpriteRenderer* spSkin = nullptr;
    eng::Rigidbody2D* Rb = nullptr;
    int PartEquipped = 0;
    // Aim-force factor, times the step.
    float maniement = 0;

    void InitWeapon(eng::Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                    int equipedPart) override;
    void activePower(int numAbility, int NumTeam) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Start() override;
    void UpdateIndicator() override;
    void AimForce() override;
    void AfterFiring() override;

  private:
    void Pick();
};

class GauntletPower : public eng::Behaviour<GauntletPower, WeaponAbility> {
  public:
    static constexpr int kBolt = 1, kRay = 4;
    static constexpr float kSoundVolume = 0.4f;
    // Where the burning field shows, above the glove.
    static constexpr eng::Vec3 kAbove{0, 1.3f, 0};

    // The glove: parent of the objects made.
    eng::GameObject* arme = nullptr;
    // The glove's body: the owner the objects are bound to, and the body that recoils.
    eng::Rigidbody2D* rb = nullptr;
    // The knuckles.
    eng::Transform* SpawnPoint = nullptr;
    eng::ClipPtr ability;
    // The bolt at 1 and the ray at 4; the fields at 0, 2 and 3.
    std::vector<eng::Ref<eng::Rigidbody2D>> bullets;
    std::vector<eng::Ref<eng::GameObject>> Champ;
    int numAb = 0;
    int TeamAbi = 0;
    float SpeedBullet = 0;
    float SpeedRay = 0;
    float recoilForce = 0;
    bool Recoil = false;

    void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    eng::Rigidbody2D* EffectBody() const override { return rb; }

  private:
    void MakeObjects();
    void Show(int power);
};

}  // namespace game
