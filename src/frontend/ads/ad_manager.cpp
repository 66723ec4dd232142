/*
 * Runs the ads as a chain of network events. InitAd passes on the consent answer and starts the
 * network; its initialised event subscribes the handlers of both ad kinds and requests the first
 * loads; after that a closed ad, or one that could not be displayed, requests its successor. Both
 * Show methods share adOnScreen_, set just before a show and cleared by the hidden or
 * display-failed event, so one kind is not started over the other. Failed loads come back through
 * Invoke with names that also stand in the CallMethod table.
 */
#include "frontend/ads/ad_manager.h"

#include <algorithm>
#include <cmath>

#include "arena/survival/createrrain.h"
#include "arena/survival/survivor_map_generation.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/store/preferences.h"

namespace game {

using eng::AdEventType;
using eng::AdKind;

eng::Ref<AdManager> AdManager::instance_;

namespace {
constexpr const char* kMenuScene = "Menu";
constexpr int kMaxRetryExponent = 6;
}  // namespace

// The instance is claimed here and not in the constructor, so Instance() stays null until the
// first manager has started.
void AdManager::Start() {
    if (!instance_) {
        instance_ = this;
        world().DontDestroyOnLoad(gameObject());
    } else if (instance_.get() != this) {
        // A copy from loading the home menu again never replaces the first.
        world().Destroy(gameObject());
    }
}

eng::AdNetwork& AdManager::Network() {
    return eng::AdNetwork::Of(world());
}

// Attempt 1 gives 2 seconds, attempt 3 gives 8, and attempt 9 is cut to exponent 6, which gives
// 64.
float AdManager::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::min(kMaxRetryExponent, attempt)));
}

// May be called again, for example after a new consent answer: the consent is passed on each time,
// while the start below runs once. A malformed key leaves InitMobilAd false, so a later call tries
// again.
void AdManager::InitAd() {
    eng::Log::Info("init");
    auto& net = Network();
    // The consent answer goes to the network before it starts, and again on a later answer, so
    // that refusing personalised ads is honoured. Players never asked count as consenting.
    net.SetHasUserConsent(eng::Preferences::GetInt("PersoAd", 1) != 0);
    if (InitMobilAd) return;
    if (!IsValidSdkKey(SdkKey)) {
        eng::Log::Error("Ads: malformed SDK key, the ad network is not started");
        return;
    }
    eng::Ref<AdManager> self(this);
    // Subscribed before InitializeSdk, so the event is caught even if it is raised during that
    // call.
    net.SubscribeSdkInitialized([self](const eng::AdEvent&) {
        if (self) self->OnSdkInitialized();
    });
    net.SetSdkKey(SdkKey);
    net.InitializeSdk();
    InitMobilAd = true;
}

// Drops the event's data and calls fn without arguments. Handlers that need the ad kind or several
// steps subscribe their own lambda instead, with the same check that the component still lives.
void AdManager::Listen(AdKind kind, AdEventType type, void (AdManager::*fn)()) {
    eng::Ref<AdManager> self(this);
    Network().Subscribe(kind, type, [self, fn](const eng::AdEvent&) {
        if (AdManager* m = self.get()) (m->*fn)();
    });
}

void AdManager::OnSdkInitialized() {
    eng::Log::Info("Ad network initialised");
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void AdManager::InitializeInterstitialAds() {
    Listen(AdKind::Interstitial, AdEventType::Loaded, &AdManager::OnLoaded);
    eng::Ref<AdManager> self(this);
    Network().Subscribe(AdKind::Interstitial, AdEventType::LoadFailed, [self](const eng::AdEvent&) {
        if (self) self->OnLoadFailed(AdKind::Interstitial);
    });
    Listen(AdKind::Interstitial, AdEventType::Displayed, &AdManager::OnInterstitialDisplayed);
    // Sound and time are not restored here, because only the Displayed handler changes them.
    Network().Subscribe(AdKind::Interstitial, AdEventType::DisplayFailed, [self](const eng::AdEvent&) {
        if (!self) return;
        self->adOnScreen_ = false;
        self->LoadInterstitial();
    });
    Network().Subscribe(AdKind::Interstitial, AdEventType::Clicked, [](const eng::AdEvent&) {});
    Listen(AdKind::Interstitial, AdEventType::Hidden, &AdManager::OnInterstitialHidden);
    // Requested last, so that the answer to this first load finds its handlers in place.
    LoadInterstitial();
}

void AdManager::InitializeRewardedAds() {
    Listen(AdKind::Rewarded, AdEventType::Loaded, &AdManager::OnLoaded);
    eng::Ref<AdManager> self(this);
    Network().Subscribe(AdKind::Rewarded, AdEventType::LoadFailed, [self](const eng::AdEvent&) {
        if (self) self->OnLoadFailed(AdKind::Rewarded);
    });
    // Unlike an interstitial, a rewarded ad leaves the game's sound and time scale as they are.
    Network().Subscribe(AdKind::Rewarded, AdEventType::Displayed, [](const eng::AdEvent&) {});
    Network().Subscribe(AdKind::Rewarded, AdEventType::DisplayFailed, [self](const eng::AdEvent&) {
        if (!self) return;
        self->adOnScreen_ = false;
        self->LoadRewardedAd();
    });
    Network().Subscribe(AdKind::Rewarded, AdEventType::Clicked, [](const eng::AdEvent&) {});
    // Closing the ad grants nothing; the reward hangs on the separate RewardReceived event.
    Network().Subscribe(AdKind::Rewarded, AdEventType::Hidden, [self](const eng::AdEvent&) {
        if (!self) return;
        self->adOnScreen_ = false;
        self->LoadRewardedAd();
    });
    Listen(AdKind::Rewarded, AdEventType::RewardReceived, &AdManager::OnRewardReceived);
    Network().Subscribe(AdKind::Rewarded, AdEventType::RevenuePaid, [](const eng::AdEvent&) {});
    LoadRewardedAd();
}

// With an empty or malformed identifier no request goes out, so no failure event and no retry
// follow either.
void AdManager::LoadInterstitial() {
    if (IsValidAdUnitId(InterstitialAdUnitId)) Network().LoadInterstitial(InterstitialAdUnitId);
}

void AdManager::LoadRewardedAd() {
    if (IsValidAdUnitId(RewardedAdUnitId)) Network().LoadRewardedAd(RewardedAdUnitId);
}

void AdManager::OnLoaded() {
    retryAttempt = 0;
}

// The count rises before the delay is worked out: the first failure waits 2 seconds and the next
// 4, even if it concerns the other ad kind.
void AdManager::OnLoadFailed(AdKind kind) {
    ++retryAttempt;
    Invoke(kind == AdKind::Interstitial ? "LoadInterstitial" : "LoadRewardedAd", RetryDelay(retryAttempt));
}

void AdManager::OnInterstitialDisplayed() {
    muted_.clear();
    for (eng::AudioSource* s : world().FindObjectsOfType<eng::AudioSource>(true))
        if (!s->mute()) {
            s->SetMute(true);
            muted_.emplace_back(s);
        }
    if (auto* transition = world().Find("Transition")) transition->SetActive(false);
    // Read before time is frozen; a stored 0 later tells OnInterstitialHidden that the match was
    // already paused.
    timeScaleBefore_ = world().clock.timeScale;
    world().clock.timeScale = 0;
}

void AdManager::OnInterstitialHidden() {
    adOnScreen_ = false;
    // A match that was paused when the ad came up stays paused; otherwise the game runs again.
    world().clock.timeScale = timeScaleBefore_ == 0 ? 0 : 1;
    // A source destroyed while the ad was up has become null and is skipped.
    for (auto& s : muted_)
        if (s) s->SetMute(false);
    muted_.clear();
    LoadInterstitial();
}

// A reward earned in the home menu is ignored here; elsewhere it only raises flags on the survival
// objects found in the scene.
void AdManager::OnRewardReceived() {
    if (world().activeSceneName() == kMenuScene) return;
    for (auto* gen : world().FindObjectsOfType<SurvivorMapGeneration>(true)) gen->RewardDisplay = true;
    for (auto* dropper : world().FindObjectsOfType<Createrrain>()) dropper->active = true;
}

void AdManager::ShowVideo() {
    if (adOnScreen_) return;
    auto& net = Network();
    if (!net.IsInterstitialReady(InterstitialAdUnitId)) return;
    // Set before the show call, so that a display failure raised inside that call can still clear
    // it.
    adOnScreen_ = true;
    net.ShowInterstitial(InterstitialAdUnitId);
}

void AdManager::ShowRewardVideo() {
    if (adOnScreen_) return;
    auto& net = Network();
    if (!net.IsRewardedAdReady(RewardedAdUnitId)) return;
    adOnScreen_ = true;
    net.ShowRewardedAd(RewardedAdUnitId);
}

bool AdManager::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method,
                         {{"InitAd", &AdManager::InitAd},
                          {"ShowVideo", &AdManager::ShowVideo},
                          {"ShowRewardVideo", &AdManager::ShowRewardVideo},
                          {"ShowBanner", &AdManager::ShowBanner},
                          {"LoadInterstitial", &AdManager::LoadInterstitial},
                          {"LoadRewardedAd", &AdManager::LoadRewardedAd}});
}

}  // namespace game
