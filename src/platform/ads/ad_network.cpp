/*
 * Imitates an ad SDK inside the game, with a queue of timed events at its centre. Requests such as
 * Load, Show and CloseAd change the state and queue an event; LateFrame later hands the due ones
 * to Deliver, which calls the listeners. Callers thus never get an answer from inside their own
 * call. An ad unit goes from loading to ready when its Loaded event is delivered, and showing it
 * uses it up. Initialisation has to be delivered before a load counts.
 */
#include "platform/ads/ad_network.h"

#include <algorithm>

#include "platform/ads/ad_card.h"
#include "platform/app/app.h"
#include "platform/core/log.h"

namespace eng {

namespace {
constexpr int kErrorNoFill = 204;
constexpr int kErrorOffline = -1009;
constexpr int kErrorDisplay = -23;
constexpr double kRevenue = 0.002;  // a made-up revenue per rewarded view
}  // namespace

// Returns the world's network and creates it on first use, so callers need not set it up.
AdNetwork& AdNetwork::Of(World& world) {
    if (auto* n = world.GetSystem<AdNetwork>()) return *n;
    auto* n = world.AddSystem<AdNetwork>();
    n->world_ = &world;
    // A batch run has nobody to close a card.
    if (App::headless()) n->behaviour.autoCloseSeconds = 3;
    return *n;
}

void AdNetwork::SetSdkKey(std::string key) {
    key_ = std::move(key);
}

void AdNetwork::SetHasUserConsent(bool consent) {
    consent_ = consent;
}

void AdNetwork::InitializeSdk() {
    // Counts repeated and refused calls too.
    ++initializeCalls_;
    if (initializing_ || initialized_) return;
    // Neither flag is set here, so a later call can still succeed once a key has been given.
    if (key_.empty()) {
        Log::Error("Ad network: no SDK key, not initialised");
        return;
    }
    initializing_ = true;
    // A snapshot: consent changed later reaches the cards through consent_ but leaves this value
    // alone.
    consentAtInit_ = consent_;
    AdEvent e;
    e.type = AdEventType::SdkInitialized;
    Queue(e, behaviour.initDelay);
}

void AdNetwork::Subscribe(AdKind kind, AdEventType type, AdListener listener) {
    subscriptions_.push_back({kind, type, std::move(listener)});
}

void AdNetwork::SubscribeSdkInitialized(AdListener listener) {
    initListeners_.push_back(std::move(listener));
}

void AdNetwork::Load(AdKind kind, const std::string& adUnitId) {
    auto& units = units_[Index(kind)];
    auto it =
        std::find_if(units.begin(), units.end(), [&](const UnitState& u) { return u.adUnitId == adUnitId; });
    if (it == units.end()) {
        units.push_back({adUnitId});
        // Adding to the list may move its elements, so the iterator is taken afresh.
        it = units.end() - 1;
    }
    // Each request is recorded before the checks below, so ignored loads appear here as well.
    loads_.push_back(
        {kind, adUnitId, world_ ? world_->clock.time : 0.0, world_ ? world_->clock.unscaledTime : 0.0});
    // As SDKs do: one load at a time per ad unit, and a ready ad stays ready.
    if (!initialized_ || it->loading || it->ready) {
        if (!initialized_) Log::Warning("Ad network: load before initialisation ignored");
        return;
    }
    it->loading = true;
    AdEvent e;
    e.kind = kind;
    e.adUnitId = adUnitId;
    int& fails = failLoads_[Index(kind)];
    // Being offline is tested first and so does not use up any of the forced failures, which are
    // counted per kind of ad.
    if (offline_) {
        e.type = AdEventType::LoadFailed;
        e.errorCode = kErrorOffline;
        e.message = "no connection";
    } else if (fails > 0) {
        --fails;
        e.type = AdEventType::LoadFailed;
        e.errorCode = kErrorNoFill;
        e.message = "no fill";
    } else {
        e.type = AdEventType::Loaded;
    }
    Queue(e, behaviour.loadDelay);
}

bool AdNetwork::IsReady(AdKind kind, const std::string& adUnitId) const {
    for (const auto& u : units_[Index(kind)])
        if (u.adUnitId == adUnitId) return u.ready;
    return false;
}

void AdNetwork::Show(AdKind kind, const std::string& adUnitId) {
    AdEvent e;
    e.kind = kind;
    e.adUnitId = adUnitId;
    auto& units = units_[Index(kind)];
    auto it =
        std::find_if(units.begin(), units.end(), [&](const UnitState& u) { return u.adUnitId == adUnitId; });
    // A unit that was never loaded has no entry and counts as not ready.
    const bool ready = it != units.end() && it->ready;
    if (!ready || adOnScreen() || !world_) {
        e.type = AdEventType::DisplayFailed;
        e.errorCode = kErrorDisplay;
        e.message = !ready ? "no ad ready" : "another ad is on screen";
        Queue(e, 0);
        return;
    }
    if (failShow_[Index(kind)]) {
        failShow_[Index(kind)] = false;
        it->ready = false;  // a failed display uses the ad up
        e.type = AdEventType::DisplayFailed;
        e.errorCode = kErrorDisplay;
        e.message = "display failed";
        Queue(e, 0);
        return;
    }
    it->ready = false;
    ++shows_[Index(kind)];
    // Consent that was never given or refused counts as a no, so the card is then marked as
    // non-personalised.
    AdCard* c = AdCard::Build(*world_, kind, adUnitId, consent_.value_or(false), behaviour);
    cardObject_ = c->gameObject();
    e.type = AdEventType::Displayed;
    Queue(e, 0);
    if (kind == AdKind::Rewarded) {
        // Copied from the Displayed event and queued after it with the same due time, so listeners
        // hear of the display first.
        AdEvent paid = e;
        paid.type = AdEventType::RevenuePaid;
        paid.revenue = kRevenue;
        Queue(paid, 0);
    }
}

void AdNetwork::FailNextLoads(AdKind kind, int n) {
    // A negative count becomes zero, which also clears failures still waiting.
    failLoads_[Index(kind)] = std::max(0, n);
}

void AdNetwork::FailNextShow(AdKind kind) {
    failShow_[Index(kind)] = true;
}

bool AdNetwork::adOnScreen() const {
    // The object may also be destroyed by someone else, so holding a reference is not enough to
    // say that a card is up.
    return cardObject_ && !cardObject_->isDestroyed();
}

AdCard* AdNetwork::card() const {
    return adOnScreen() ? cardObject_->GetComponent<AdCard>() : nullptr;
}

void AdNetwork::CloseAd() {
    AdCard* c = card();
    if (!c) return;
    // What the events need is read before the card is destroyed. With the reference dropped as
    // well, a second call finds no card and queues nothing.
    const AdKind kind = c->kind;
    const std::string unit = c->adUnitId;
    const bool earned = c->rewardEarned();
    world_->Destroy(c->gameObject());
    cardObject_.reset();
    CardClosed(kind, unit, earned);
}

void AdNetwork::ClickAd() {
    AdCard* c = card();
    if (!c) return;
    AdEvent e;
    e.type = AdEventType::Clicked;
    e.kind = c->kind;
    e.adUnitId = c->adUnitId;
    Queue(e, 0);
}

void AdNetwork::CardClosed(AdKind kind, const std::string& adUnitId, bool rewardEarned) {
    AdEvent e;
    e.kind = kind;
    e.adUnitId = adUnitId;
    // The reward goes out before Hidden, so a listener that resumes the game on Hidden already
    // knows about it. A card closed during its countdown sends Hidden alone.
    if (rewardEarned) {
        e.type = AdEventType::RewardReceived;
        e.rewardLabel = "continue";
        e.rewardAmount = 1;
        Queue(e, 0);
    }
    e.type = AdEventType::Hidden;
    // The same event object is reused, so the reward fields are emptied to keep them out of
    // Hidden.
    e.rewardLabel.clear();
    e.rewardAmount = 0;
    Queue(e, 0);
}

void AdNetwork::Queue(AdEvent e, float delayUnscaled) {
    const double now = world_ ? world_->clock.unscaledTime : 0.0;
    // A negative delay counts as none. With events due at 1, 2, 2 and 3, a new one due at 2 goes
    // in just before the 3.
    const double due = now + std::max(0.0f, delayUnscaled);
    // Keep the queue ordered by due time, first come first served among equals.
    auto at = std::upper_bound(pending_.begin(), pending_.end(), due,
                               [](double d, const Pending& p) { return d < p.due; });
    pending_.insert(at, {due, std::move(e)});
}

void AdNetwork::LateFrame(World& world) {
    const double now = world.clock.unscaledTime;
    // Listeners may queue more events; those due now go out in this frame too.
    while (!pending_.empty() && pending_.front().due <= now + 1e-9) {
        // The event is taken out of the queue before delivery, because a listener may insert new
        // ones while it runs.
        AdEvent e = std::move(pending_.front().event);
        pending_.pop_front();
        Deliver(e);
    }
}

void AdNetwork::Deliver(const AdEvent& e) {
    if (e.type == AdEventType::SdkInitialized) {
        initializing_ = false;
        initialized_ = true;
        // Walked as a copy, so a listener added during the calls does not disturb the loop; it
        // misses this event.
        auto fns = initListeners_;
        for (auto& f : fns) f(e);
        return;
    }
    if (e.type == AdEventType::Loaded || e.type == AdEventType::LoadFailed) {
        for (auto& u : units_[Index(e.kind)])
            if (u.adUnitId == e.adUnitId) {
                // The flags change before the listeners run, so one that hears of a failure can
                // call Load again at once without being turned away as still loading.
                u.loading = false;
                u.ready = e.type == AdEventType::Loaded;
            }
    }
    // A copy: listeners may subscribe more while we walk.
    auto subs = subscriptions_;
    for (auto& s : subs)
        if (s.kind == e.kind && s.type == e.type) s.listener(e);
}

}  // namespace eng
