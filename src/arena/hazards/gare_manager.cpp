/*
 * Colours each track's alarm by its train's distance and switches on a track's danger zone when
 * its mover reaches the warning count. The lamps follow the trains and the zones follow the
 * movers, so each pair must be wired to the same track. Switching a zone on restarts its blink,
 * which ends by switching the zone off, ready for the next warning.
 */
#include "arena/hazards/gare_manager.h"

#include <algorithm>
#include <cmath>

#include "editor/maps/movible_object.h"
#include "platform/render/sprite_renderer.h"

namespace game {

namespace {
void Light(eng::GameObject* alarm, const eng::GameObject* train) {
    if (!alarm || !train) return;
    const eng::Color c = std::fabs(train->transform().position().x) > GareManager::kFarX
                             ? GareManager::kSafe
                             : GareManager::kDanger;
    // A lamp may stack several translucent discs into a glow: they all take the colour.
    for (auto* sr : alarm->GetComponents<eng::SpriteRenderer>()) sr->color = c;
}
}  // namespace

bool GareManager::Warns(const MovibleObject& mover) {
    return (mover.state == 1 && mover.time1Actual == kWarnAt) ||
           (mover.state == 2 && mover.time2Actual == kWarnAt);
}

void GareManager::FixedUpdate() {
    if (TainHaut && ZoneDangeHaut && Warns(*TainHaut)) ZoneDangeHaut->SetActive(true);
    if (TainBas && ZoneDangeBas && Warns(*TainBas)) ZoneDangeBas->SetActive(true);
    Light(AlarmeHaut.get(), Train1.get());
    Light(AlarmeBas.get(), Train2.get());
}

void ZoneWarning::OnEnable() {
    count = 0;
    shown_ = -1;
}

void ZoneWarning::FixedUpdate() {
    ++count;
    // With 12 blink ticks, counts 1 to 11 are lit, 12 to 23 dark, 24 to 35 lit.
    const bool lit = (count / std::max(1, blinkTicks)) % 2 == 0;
    // The bands change only when the blink does.
    if (shown_ != static_cast<int>(lit)) {
        shown_ = lit;
        for (auto* sr : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>()) sr->SetEnabled(lit);
    }
    if (count >= ticks) gameObject()->SetActive(false);
}

}  // namespace game
