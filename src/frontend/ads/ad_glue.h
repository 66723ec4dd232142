// Builders of the advertising glue: the persistent ad manager of the home menu and the
// interstitial policy of the arena.
#pragma once

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace game {

// Builds the object "AdManager" with its AdManager component (in the home menu scene). The
// first one survives scene loads; a later copy destroys itself when it starts.
eng::GameObject* BuildAdManager(eng::World& world);

// Adds the object "AdsShowGame" to the arena scene being built: at its start it decides whether
// an interstitial is shown (every sixth battle, one survival start in two).
eng::GameObject* AddAdsShowGame(eng::World& world);

}  // namespace game
