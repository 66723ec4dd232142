// The wearing block: every weapon hit wears it down (its picture greys with what is left) until it
// breaks and leaves play. Weapons of its own group (children of the same parent, as a weapon rack
// with its shield would be) do not wear it. Switched off, it is whole again.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace eng {
class AudioSource;
class SpriteRenderer;
}  // namespace eng

namespace game {

class BlockDes : public eng::Behaviour<BlockDes> {
  public:
    // Wear of one weapon hit: with MaxHp 1 the block breaks on the 17th hit.
    static constexpr float kWearPerHit = 0.06f;

    float Hp = 0;
    float MaxHp = 1;
    eng::Ref<eng::SpriteRenderer> AppBlock;  // shows the wear
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr CoupArme1, CoupArme2, CoupArme3;
    eng::Ref<eng::GameObject> gManag;   // the game state's object; not read
    eng::Ref<eng::GameObject> Manager;  // not read
    // Plays a hit sound on every hit.
    bool Block = false;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    void FindSource();
};

}  // namespace game
