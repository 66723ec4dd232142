/*
 * Decides once per arena start whether to request an interstitial. Survival draws chanceAds at
 * random, other matches advance and save the stored counter, and both paths end at the same
 * chanceAds test. Without a living ad manager the request is dropped.
 */
#include "frontend/ads/ads_show_game.h"

#include <limits>

#include "frontend/ads/ad_manager.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/store/preferences.h"

namespace game {

namespace {
constexpr int kBattlesPerInterstitial = 6;

void ShowInterstitial() {
    if (AdManager* ads = AdManager::Instance()) ads->ShowVideo();
}
}  // namespace

void AdsShowGame::Start() {
    Manager = world().Find("GameManager");
    gManag = Manager ? Manager->GetComponent<GameManager>() : nullptr;
    if (!transi) transi = world().Find("Transition");
    match = StoredInt("mat", 0, 0, std::numeric_limits<int>::max());
    if (gManag && gManag->Survival) {
        chanceAds = eng::Random::Range(0, 2);
    } else {
        // Counted before the test: a stored 5 becomes 6 and asks for an ad.
        match = eng::math::AddSaturated(match, 1);
        eng::Preferences::SetInt("mat", match);
        eng::Preferences::Save();
        if (match % kBattlesPerInterstitial == 0) {
            if (transi) transi->SetActive(false);
            ShowInterstitial();
        }
    }
    // A second request in the same start finds the first ad on screen and is ignored.
    if (chanceAds == 1) ShowInterstitial();
}

}  // namespace game
