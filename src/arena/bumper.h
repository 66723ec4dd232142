// A round bumper that bounces fighters away at high speed, at most one fighter per half second,
// its picture swelling at the hit and shrinking back.
#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace eng {
class AudioSource;
}

namespace game {

class CharHP;

class bumper : public eng::Behaviour<bumper> {
  public:
    static constexpr float kThrowSpeed = 200;
    static constexpr float kCooldownSeconds = 0.5f;

    eng::Ref<CharHP> perso;
    bool knockback = false;
    bool cooldown = false;
    eng::Ref<eng::GameObject> colBody;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr bump;
    // Rest size of the picture, and its current size.
    float imageScale = 1;
    float imageScaleVar = 1;
    eng::Ref<eng::GameObject> image;
    // The component whose steps animate: the bumper itself.
    eng::Ref<bumper> br;

    void knockReturn();

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void SetImage(float s);
};

}  // namespace game
