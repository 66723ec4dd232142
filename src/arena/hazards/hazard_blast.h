// The blast of a mine or a bomb: switched on where the charge went off, it hurts every fighter
// within its radius once (the damage rule's multiplier applied), while its point effector throws
// them away from the centre; its ring swells and fades, and after lifeTicks it switches itself
// off, ready to be set off again.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class HazardBlast : public eng::Behaviour<HazardBlast> {
  public:
    float radius = 4;
    // Fraction of full health taken from each fighter caught, before the damage multiplier.
    float damage = 0.3f;
    int lifeTicks = 18;
    // Ticks since it was switched on.
    int tick = 0;
    // The swelling ring and the flash at the centre (both optional).
    eng::Ref<eng::SpriteRenderer> ring;
    eng::Ref<eng::SpriteRenderer> flash;
    // Played on the "SoundEffect" source when it goes off.
    eng::ClipPtr boom;

  protected:
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    void Strike();
    void Draw();
};

}  // namespace game
