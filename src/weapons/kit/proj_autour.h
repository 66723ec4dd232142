// A radial burst of projectiles. 0.8 s after it is switched on, it fires every projectile of
// `proj` from its own position, one after the other along its up axis, turning by 360 / n degrees
// (whole degrees) between two, and then goes away with its sound.
//
// The template carries one projectile (`proj[0]`, a child) and sizes `proj`; on the first use the
// child is detached and copied into the other slots, and every projectile is bound to the
// burst's own owner and team, so that the copies fight for whoever spawned the burst.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "weapons/kit/kit_helpers.h"

namespace eng {
class CloneMap;
class AudioSource;
class Rigidbody2D;
}  // namespace eng

namespace game {

class Effect;

class projAutour : public eng::Behaviour<projAutour> {
  public:
    static constexpr float kFireDelay = 0.8f;
    static constexpr float kInitDelay = 0.02f;
    static constexpr float kLaunchImpulse = 400;

    // Slot 0: the projectile authored as a child; the others are filled on the first use.
    std::vector<eng::Ref<eng::Rigidbody2D>> proj;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr explose;
    // The burst's own effect: who it fights for.
    Effect* eff = nullptr;
    bool FirstTime = false;

    void InitEff();
    void expl();

    bool CallMethod(std::string_view method) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    bool started_ = false;
    kit::MissingReport missing_;
};

}  // namespace game
