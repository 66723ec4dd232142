// A local stand-in for an ad network SDK: the game builds and plays without a network, and
// tests can script what the network answers.
//
// It behaves as such SDKs do: set the SDK key (and the player's consent to personalised ads)
// before initialising; the "initialised" event arrives later; then, per ad kind and ad-unit
// identifier, load, ask whether an ad is ready, and show it. Every answer is an event
// delivered asynchronously, in a later frame, to the listeners subscribed for that kind.
// A shown ad is a full-screen placeholder card (AdCard) that runs on unscaled time, so it
// works while the game is frozen; closing it sends "hidden" (and, for a rewarded ad watched
// to the end of its countdown, "reward received" first).
//
// Owned by the World (a WorldSystem, added by Of()); events go out in its LateFrame. Main
// thread only; listeners may call back into the network (load again, show) from an event.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.h"

namespace eng {

class AdCard;

enum class AdKind { Interstitial, Rewarded };

enum class AdEventType {
    SdkInitialized,
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Hidden,
    RewardReceived,  // rewarded only
    RevenuePaid,     // rewarded only
};

struct AdEvent {
    AdEventType type = AdEventType::SdkInitialized;
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    int errorCode = 0;  // load and display failures
    std::string message;
    std::string rewardLabel;  // reward received
    int rewardAmount = 0;
    double revenue = 0;  // revenue paid
};

using AdListener = std::function<void(const AdEvent&)>;

// How the stand-in answers; tests change these to script the network.
struct AdNetworkBehaviour {
    float initDelay = 0.3f;     // unscaled seconds until "initialised"
    float loadDelay = 0.8f;     // unscaled seconds until "loaded" or "load failed"
    float rewardCountdown = 5;  // unscaled seconds a rewarded ad must stay before its reward
    // Closes a card by itself after this many unscaled seconds (negative: never). Batch runs
    // have nobody to press the close button.
    float autoCloseSeconds = -1;
};

class AdNetwork : public WorldSystem {
  public:
    // The world's network, added when missing. Add it while building a scene, not from a
    // system's LateFrame.
    static AdNetwork& Of(World& world);

    AdNetworkBehaviour behaviour;

    // ---- The SDK's operations ----
    void SetSdkKey(std::string key);
    // The consent answer for personalised ads; set it before InitializeSdk (it may change later).
    void SetHasUserConsent(bool consent);
    // Needs a key; "initialised" follows after behaviour.initDelay. Calls after the first do
    // nothing.
    void InitializeSdk();
    bool isInitialized() const { return initialized_; }

    void Subscribe(AdKind kind, AdEventType type, AdListener listener);
    void SubscribeSdkInitialized(AdListener listener);

    void LoadInterstitial(const std::string& adUnitId) { Load(AdKind::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const {
        return IsReady(AdKind::Interstitial, adUnitId);
    }
    void ShowInterstitial(const std::string& adUnitId) { Show(AdKind::Interstitial, adUnitId); }
    void LoadRewardedAd(const std::string& adUnitId) { Load(AdKind::Rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(AdKind::Rewarded, adUnitId); }
    void ShowRewardedAd(const std::string& adUnitId) { Show(AdKind::Rewarded, adUnitId); }

    void Load(AdKind kind, const std::string& adUnitId);
    bool IsReady(AdKind kind, const std::string& adUnitId) const;
    // Shows a ready ad; otherwise (none ready, or another card on screen) "display failed".
    void Show(AdKind kind, const std::string& adUnitId);

    // ---- Scripting, for tests ----
    // The next n loads of that kind fail (error 204, "no fill").
    void FailNextLoads(AdKind kind, int n);
    // The next show of that kind fails to display (error -23, "display failed").
    void FailNextShow(AdKind kind);
    // Every load fails while offline (error -1009, "no connection").
    void SetOffline(bool offline) { offline_ = offline; }

    // ---- What happened, for tests ----
    struct LoadRequest {
        AdKind kind;
        std::string adUnitId;
        double gameTime;      // scaled game time of the request
        double unscaledTime;  // unscaled time of the request
    };
    const std::vector<LoadRequest>& loadRequests() const { return loads_; }
    int initializeCalls() const { return initializeCalls_; }
    const std::string& sdkKey() const { return key_; }
    std::optional<bool> consent() const { return consent_; }
    // The consent answer in force when InitializeSdk first ran (none if it was not set yet).
    std::optional<bool> consentAtInitialize() const { return consentAtInit_; }
    int showCount(AdKind kind) const { return shows_[Index(kind)]; }

    // ---- The card on screen ----
    bool adOnScreen() const;
    AdCard* card() const;
    // The player closes the card (its close button does this).
    void CloseAd();
    // The player taps the card's body.
    void ClickAd();

    void LateFrame(World& world) override;

  private:
    friend class AdCard;
    static int Index(AdKind k) { return k == AdKind::Interstitial ? 0 : 1; }
    void Queue(AdEvent e, float delayUnscaled);
    void Deliver(const AdEvent& e);
    void CardClosed(AdKind kind, const std::string& adUnitId, bool rewardEarned);

    struct Pending {
        double due;
        AdEvent event;
    };
    struct UnitState {
        std::string adUnitId;
        bool loading = false;
        bool ready = false;
    };
    struct Subscription {
        AdKind kind;
        AdEventType type;
        AdListener listener;
    };

    World* world_ = nullptr;
    std::string key_;
    std::optional<bool> consent_;
    std::optional<bool> consentAtInit_;
    bool initializing_ = false;
    bool initialized_ = false;
    int initializeCalls_ = 0;
    bool offline_ = false;
    std::array<int, 2> failLoads_{0, 0};
    std::array<bool, 2> failShow_{false, false};
    std::array<int, 2> shows_{0, 0};
    std::vector<UnitState> units_[2];
    std::vector<Subscription> subscriptions_;
    std::vector<AdListener> initListeners_;
    std::deque<Pending> pending_;
    std::vector<LoadRequest> loads_;
    Ref<GameObject> cardObject_;
};

}  // namespace eng
