// The countdown bomb: it draws a number of seconds when the match starts, shows them ticking
// down, and at zero it explodes, unless the match is already over (the end message is shown), in
// which case it only goes dark. Either way it is then frozen where it lies, for the rest of the
// match.
#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
}  // namespace eng

namespace game {

class TimeBomb : public eng::Behaviour<TimeBomb> {
  public:
    // Seconds drawn at the start: an integer in [kMinSeconds, kMaxSeconds].
    static constexpr int kMinSeconds = 25;
    static constexpr int kMaxSeconds = 29;
    static constexpr float kFirstCall = 0.1f;
    static constexpr float kPeriod = 1.0f;

    eng::Ref<eng::GameObject> Explosion;
    eng::Ref<eng::GameObject> TimeBombe;  // carries the text of the seconds left
    int timeToActivate = 0;
    eng::Ref<eng::Rigidbody2D> rb;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr PowerAbility;
    bool explosion = false;  // done

    // The repeating second of the countdown.
    void Bommbedelay();
    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;

  private:
    bool MatchOver() const;
};

}  // namespace game
