// The station: two trains, one on the upper track and one on the lower, each driven by a mover
// that runs it across the arena and back with pauses between. When a mover's running phase has
// kWarnAt ticks left, the danger zone of its track lights up; each track's alarm is red while its
// train is within reach of the arena and a dim green otherwise. Checked every physics step, as
// the movers count, so no count is missed or seen twice whatever the frame rate.
#pragma once

#include "platform/core/object.h"

namespace game {

class MovibleObject;

class GareManager : public eng::Behaviour<GareManager> {
  public:
    static constexpr int kWarnAt = 900;
    // A train farther than this from the arena's middle (in x) is out of reach.
    static constexpr float kFarX = 80;
    static constexpr eng::Color kSafe{0, 0.2f, 0, 0.3f};
    static constexpr eng::Color kDanger{1, 0, 0, 0.3f};

    eng::Ref<eng::GameObject> Train1, Train2;
    eng::Ref<eng::GameObject> AlarmeHaut, AlarmeBas;
    eng::Ref<eng::GameObject> ZoneDangeHaut, ZoneDangeBas;
    eng::Ref<MovibleObject> TainHaut, TainBas;

    // Whether the mover is at the warning count of its running phase.
    static bool Warns(const MovibleObject& mover);

  protected:
    void FixedUpdate() override;
};

// The warning shown over a track: it blinks for its ticks, then switches its object off.
class ZoneWarning : public eng::Behaviour<ZoneWarning> {
  public:
    int ticks = 180;
    int count = 0;
    int blinkTicks = 12;

  protected:
    void OnEnable() override;
    void FixedUpdate() override;

  private:
    int shown_ = -1;  // whether the bands are lit now (-1 before the first tick)
};

}  // namespace game
