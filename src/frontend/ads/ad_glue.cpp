#include "frontend/ads/ad_glue.h"

#include "frontend/ads/ad_manager.h"
#include "frontend/ads/ad_settings.h"
#include "frontend/ads/ads_show_game.h"
#include "platform/ads/ad_network.h"

namespace game {

eng::GameObject* BuildAdManager(eng::World& world) {
    // The network exists before any component may call it from an event of the interface.
    eng::AdNetwork::Of(world);
    eng::GameObject* obj = world.CreateObject("AdManager");
    auto* ads = obj->AddComponent<AdManager>(LoadAdSettings());
    ads->GameState = world.Find("GameManager");
    return obj;
}

eng::GameObject* AddAdsShowGame(eng::World& world) {
    eng::AdNetwork::Of(world);
    eng::GameObject* obj = world.CreateObject("AdsShowGame");
    obj->AddComponent<AdsShowGame>();
    return obj;
}

}  // namespace game
