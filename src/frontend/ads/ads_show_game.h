// The arena's interstitial policy, decided once when the arena starts: every sixth battle start
// shows an interstitial (counted in the preferences key "mat", which survives runs), and a
// survival start shows one with probability one half.
#pragma once

#include "platform/core/object.h"
#include "state/game_manager.h"

namespace game {

class AdsShowGame : public eng::Behaviour<AdsShowGame> {
  public:
    // 1 asks for an interstitial at start; drawn at start in survival, else the scene's value.
    int chanceAds = 0;
    eng::Ref<GameManager> gManag;
    eng::Ref<eng::GameObject> Manager;
    // The battle start counter read from and written to "mat".
    int match = 0;
    // The arena's transition overlay, hidden before an interstitial (found by its name
    // "Transition" when the scene did not set it).
    eng::Ref<eng::GameObject> transi;

  protected:
    void Start() override;
};

// A banner placeholder: it carries its setting and does nothing.
class AdBanner : public eng::Behaviour<AdBanner> {
  public:
    int chanceAds = 0;
};

}  // namespace game
