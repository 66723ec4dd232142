// The advertising glue: the only code that talks to the ad network. One persistent instance,
// made in the home menu, starts the network once the consent rules allow it, keeps one
// interstitial and one rewarded ad loaded (failed loads retried with a back-off of 2, 4, 8 ...
// 64 seconds, one count for both kinds), silences and freezes the game while an interstitial is
// on screen, and hands the reward of a rewarded video to the survival mode.
#pragma once

#include <string>
#include <vector>

#include "frontend/ads/ad_settings.h"
#include "platform/ads/ad_network.h"
#include "platform/audio/audio_source.h"
#include "platform/core/object.h"
#include "state/game_manager.h"

namespace game {

class AdManager : public eng::Behaviour<AdManager>, public AdNetworkStarter, public RewardedVideoShower {
  public:
    AdManager() = default;
    explicit AdManager(const AdSettings& settings)
        : SdkKey(settings.SdkKey),
          InterstitialAdUnitId(settings.InterstitialAdUnitId),
          RewardedAdUnitId(settings.RewardedAdUnitId) {}

    // The single live instance (null before the home menu made one, or after it died).
    static AdManager* Instance() { return instance_.get(); }

    eng::Ref<eng::GameObject> GameState;
    std::string SdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    bool InitMobilAd = false;
    int retryAttempt = 0;

    // Starts the ad network once (passing the player's consent answer, "PersoAd", first).
    void InitAd() override;
    // Shows the interstitial if one is loaded and no ad is on screen.
    void ShowVideo();
    // Shows the rewarded ad if one is loaded and no ad is on screen.
    void ShowRewardVideo() override;
    void ShowBanner() {}
    void LoadInterstitial();
    void LoadRewardedAd();

    // Seconds before the reload after a failed load: 2 to the power min(6, attempt).
    static float RetryDelay(int attempt);

    // An ad is on screen (from the show until it is closed or fails to display).
    bool adOnScreen() const { return adOnScreen_; }

    bool CallMethod(std::string_view method) override;

  protected:
    void Start() override;

  private:
    eng::AdNetwork& Network();
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void OnLoaded();
    void OnLoadFailed(eng::AdKind kind);
    void OnInterstitialDisplayed();
    void OnInterstitialHidden();
    void OnRewardReceived();
    // Subscribes a member of this component, reached only while it lives.
    void Listen(eng::AdKind kind, eng::AdEventType type, void (AdManager::*fn)());

    static eng::Ref<AdManager> instance_;
    bool adOnScreen_ = false;
    double timeScaleBefore_ = 1;
    // The sources this component muted (those already muted stay as they were).
    std::vector<eng::Ref<eng::AudioSource>> muted_;
};

}  // namespace game
