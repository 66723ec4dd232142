// The damaging boundary: lava, spikes and the outside of the map. A fighter's body part that
// touches it is thrown away from it on the next physics step and hurt: a small bite with health
// bars and the damage rule on, otherwise a knock-out.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace eng {
class AudioSource;
class ParticleSystem;
}  // namespace eng

namespace game {

class CharHP;
class GameManager;

// The hit clips a hazard plays (a weapon's hit sounds in the weapons' data).
struct HazardSounds {
    std::vector<eng::ClipPtr> soundHit;
};

class endgame : public eng::Behaviour<endgame> {
  public:
    // Speed of the throw straight away from the hazard, and along an editor tile's normal.
    static constexpr float kThrowSpeed = 100;
    static constexpr float kTileThrowSpeed = 200;
    static constexpr float kSmallDamage = 0.1f;
    static constexpr float kKnockOut = 20;

    bool Sound = false;
    eng::Ref<eng::AudioSource> source;
    HazardSounds Arme_Data;
    eng::Ref<CharHP> perso;
    // Disarmed: touches are ignored.
    bool Stop = false;
    bool knockback = false;
    eng::Vec2 dirKnockBack{};
    eng::Ref<eng::GameObject> colBody;
    eng::Ref<GameManager> GameManag;
    eng::Ref<eng::ParticleSystem> explosion;
    // The hazard is a map editor tile: it throws along the contact normal.
    bool MapEditor = false;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
