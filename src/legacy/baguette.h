// The older wand, or harp (one flag chooses the looks and a few rules): three spells from pooled
// objects, the next one shown by the indicator (the harp's picture, or the wand's trail): red an
// arrow along the flick, green a crate (thrown along the flick by the harp, along a fixed
// diagonal of its own frame by the wand), magenta a teleport orb. When its cooldown runs out the
// harp steers away from a spell whose first object is still out, one check per spell in turn.
#pragma once

#include "legacy/script_common.h"

namespace eng {
class ParticleSystem;
}

namespace game::legacy {

class Baguette : public eng::Behaviour<Baguette, LegacyScript> {
  public:
    enum Spell : int { kArrow = 0, kCrate = 1, kTeleport = 2 };

    std::vector<eng::Ref<eng::GameObject>> arrow, caisse, Teleportation;
    int StatePower = kArrow;
    eng::GameObject* Baguet = nullptr;
    eng::ParticleSystem* TrailBaguette = nullptr;
    eng::SpriteRenderer* image = nullptr;
    bool harp = false;
    eng::Vec2 direction{};
    eng::Vec2 Power{};
    int Cooldown = 0;
    eng::Rigidbody2D* rb = nullptr;
    float maniment = 0;
    eng::ClipPtr PowerAbilityTeleport, PowerAbilityAttack, PowerAbilityShield;
    float speedUlt1 = 42, speedUlt2 = 60, speedUlt3 = 20;
    int COOLDOWN = 100;
    float vol = 1;

    static eng::Color SpellColour(int spell);
    // The harp's check when its cooldown runs out: each step once, in order, on the first object
    // of each pool.
    static int HarpRecheck(int state, bool arrowOut, bool crateOut, bool teleportOut);

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void ShowSpell(eng::Color c);
    void Cast();
};

}  // namespace game::legacy
