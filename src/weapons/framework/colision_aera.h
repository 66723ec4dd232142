// Area damage of an effect object (an explosion, a field, a beam): a trigger or solid area that
// hurts the fighters it touches by body-part tag, then waits DefaultTime ticks before it can hit
// again. A trigger area may also drop its collider while it waits.
#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace eng {
class CloneMap;
class Collider2D;
class AudioSource;
}  // namespace eng

namespace game {

class GameManager;

class ColisionAera : public eng::Behaviour<ColisionAera> {
  public:
    float DAMAGE = 0;
    // Ticks left before the area can hit again.
    int time = 0;
    eng::Ref<GameManager> GameManag;
    // Which teams' bodies the area may hit; none set means any.
    bool ContactBlue = false, ContactRed = false, ContactGreen = false, ContactPurple = false;
    // Keep the collider on while waiting after a trigger hit.
    bool RemoveCollider = false;
    int DefaultTime = 30;
    bool Sound = false;
    // A trigger area also hits intangible body parts.
    bool perceInvicible = false;
    eng::Ref<eng::AudioSource> source;
    eng::ClipPtr ColSound1, ColSound2, ColSound3;
    bool getData = false;
    eng::Collider2D* collidObj = nullptr;

    // Ends the wait: the countdown stops and the collider comes back.
    void enabscript();

    void OnTriggerEnter2D(eng::Collider2D& c) override;
    void OnCollisionEnter2D(const eng::Collision2D& coll) override;
    bool CallMethod(std::string_view method) override;
    void RemapReferences(const eng::CloneMap& m) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;

  private:
    bool AnyFlag() const { return ContactBlue || ContactRed || ContactGreen || ContactPurple; }
    bool FlaggedBody(int layer) const;
    void SurvivalSwap();
    void FindSource();
    void PlayHitSound();
    // Sound, damage and the wait; false (sound only) for a trigger touching no fighter's part.
    bool Strike(eng::GameObject& part, bool needsParent);
};

}  // namespace game
