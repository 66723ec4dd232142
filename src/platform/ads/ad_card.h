// The full-screen placeholder card the ad network stand-in shows for an ad: a dimmed screen,
// a card in the interface style with a made-up product, a close button and, for a rewarded
// ad, a countdown before the reward is earned. It runs on unscaled time, so it counts down
// while the game stands still, and survives scene loads until it is closed.
#pragma once

#include <string>

#include "platform/ads/ad_network.h"
#include "platform/core/object.h"

namespace eng {

class Text;

class AdCard : public Behaviour<AdCard> {
  public:
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    bool personalised = false;
    float countdown = 0;          // rewarded: unscaled seconds left before the reward
    float autoCloseSeconds = -1;  // see AdNetworkBehaviour
    float shownFor = 0;           // unscaled seconds on screen

    bool rewardEarned() const { return kind == AdKind::Rewarded && countdown <= 0; }

    // Builds the card's canvas (persistent, above every other interface) for a shown ad.
    static AdCard* Build(World& world, AdKind kind, const std::string& adUnitId, bool personalised,
                         const AdNetworkBehaviour& behaviour);

    // Advances the countdown and the automatic close by unscaled seconds (Update does this
    // with the frame's unscaled time).
    void Advance(float unscaledSeconds);

  protected:
    void Update() override;

  private:
    void RefreshCountdown();
    Ref<Text> countdownText_;
};

}  // namespace eng
