// Components that switch objects on and off around an effect's life.
//
// InstantI: remembers where the object first appeared and puts it back there when it is switched
// off; each time it is switched on the object goes on layer 12 (a weapon) or 11.
//
// activeWhenDesactivate: when the object is switched off, its linked follow-up (an explosion, a
// burst) shows up where the object ended. The follow-up is detached at creation so that it lives
// on its own. An object put away before it ever started (a pool storing its fresh objects) shows
// nothing.
//
// appTimeOrCol: after 30 ticks, or at once on a new contact, the object is replaced by its linked
// object, which appears where it was.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "weapons/kit/kit_helpers.h"

namespace eng {
class CloneMap;
class AudioSource;
}  // namespace eng

namespace game {

class InstantI : public eng::Behaviour<InstantI> {
  public:
    static constexpr int kWeaponLayer = 12;
    static constexpr int kOtherLayer = 11;

    eng::Vec3 InitPose{};
    // World rotation in degrees.
    float InitRot = 0;
    bool FirstApp = false;
    bool weapon = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

class activeWhenDesactivate : public eng::Behaviour<activeWhenDesactivate> {
  public:
    static constexpr float kEndVolume = 0.3f;

    eng::Ref<eng::GameObject> ObjectActivable;
    // Turn the follow-up to this object's rotation.
    bool RotAdapt = true;
    // Then put it upright.
    bool rot_0 = false;
    bool sound = false;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr SoundEnd;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    // A pool puts its fresh objects away before they ever started: that is no end of a flight,
    // and shows nothing.
    bool started_ = false;
    kit::MissingReport missing_;
};

class appTimeOrCol : public eng::Behaviour<appTimeOrCol> {
  public:
    static constexpr int kLifeTicks = 30;

    eng::Ref<eng::GameObject> ObjectApparaitre;
    int time = 0;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void FixedUpdate() override;
    void OnDisable() override;

  private:
    void Replace();
    kit::MissingReport missing_;
};

}  // namespace game
