#include "fighter/stickman_manag.h"

#include <algorithm>

#include "platform/core/log.h"

namespace game {

void StickmanManag::StickmanRemoved() {
    eng::Log::Info("Stickman Removed");
    if (targets.empty()) return;
}

void StickmanManag::AddTarget(PlayerDirection* fighter) {
    if (fighter && std::find(targets.begin(), targets.end(), fighter) == targets.end())
        targets.push_back(fighter);
}

void StickmanManag::RemoveTarget(PlayerDirection* fighter) {
    targets.erase(std::remove(targets.begin(), targets.end(), fighter), targets.end());
}

bool StickmanManag::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"StickmanRemoved", &StickmanManag::StickmanRemoved}});
}

}  // namespace game
