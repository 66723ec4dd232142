// Contacts that put a status on the fighter they touch, whatever its team: freezing, electric
// paralysis, and the electric blade that also hurts and repels weapons. A touched part is a
// body part on a fighter's body layer (8, 11, 22, 23); a part that belongs to no fighter is
// ignored with a log line.
#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"
#include "weapons/kit/kit_helpers.h"

namespace eng {
class CloneMap;
class AudioSource;
}  // namespace eng

namespace game {

class GameManager;

// Freezes the touched fighter for `TimeCongel` ticks, then goes away.
class GlaciatEffect : public eng::Behaviour<GlaciatEffect> {
  public:
    int TimeCongel = 0;

    void OnTriggerEnter2D(eng::Collider2D& c) override;

  private:
    kit::MissingReport missing_;
};

// Paralyses the touched fighter for `TimeParalyse` seconds (its bodies stop and cannot turn),
// then cools for 0.5 s before it can strike again.
class disemblr : public eng::Behaviour<disemblr> {
  public:
    static constexpr float kCooling = 0.5f;

    // The fighter touched last.
    eng::Ref<eng::GameObject> ParentStick;
    eng::Ref<eng::GameObject> EffetLier;
    bool effetLier = false;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr PowerAbility;
    // Cooling.
    bool Eletric = false;
    float TimeParalyse = 1.5f;

    void ElectricChange();

    void OnTriggerEnter2D(eng::Collider2D& c) override;
    bool CallMethod(std::string_view method) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    kit::MissingReport missing_;
};

// Hurts a touched body part by its tag and paralyses its fighter briefly, showing a spark on
// it; a weapon that touches the blade is sent back the way it came.
class elecBlade : public eng::Behaviour<elecBlade> {
  public:
    static constexpr float kParalyse = 0.6f;
    static constexpr float kBodyCooling = 0.5f;
    static constexpr float kWeaponCooling = 0.1f;
    static constexpr float kSoundVolume = 0.6f;

    // Cooling.
    bool active = false;
    float DAMAGE = 0;
    eng::Ref<GameManager> GameManag;
    bool Sound = false;
    bool perceInvicible = false;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr ColSound1;
    // The spark object, detached when the blade starts.
    eng::Transform* elec = nullptr;
    bool getData = false;

    void re();

    void OnTriggerEnter2D(eng::Collider2D& c) override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    bool CallMethod(std::string_view method) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    void RepelWeapon(eng::GameObject& other);
    void Spark(eng::Collider2D& c);
    kit::MissingReport missing_;
};

}  // namespace game
