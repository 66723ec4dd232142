// Timers that put an effect object away, and the marker portals look for.
//
// DestroyInTime: the object deactivates `timeToDesactive` ticks after it was switched on.
// Spawners may set `time` after enabling it (negative, say) to lengthen one life. A fighter's
// safety lift leaves objects carrying it alone (they may be parented to a fighter).
//
// DestroyOnHit: every new contact puts the object away `TimeDestroy` seconds later; each contact
// adds another call. Calls still pending from an earlier life are dropped when the object is
// switched on again, so a pooled projectile fired anew is not put away by its previous flight.
//
// teleportable: no behaviour. Portals move only objects that carry an enabled one.
#pragma once

#include <string_view>

#include "fighter/securl.h"
#include "platform/core/object.h"

namespace game {

class DestroyInTime : public eng::Behaviour<DestroyInTime>, public LiftExemptPart {
  public:
    // Ticks counted since switched on.
    int time = 0;
    // Ticks to live.
    int timeToDesactive = 0;

  protected:
    void OnEnable() override;
    void FixedUpdate() override;
};

class DestroyOnHit : public eng::Behaviour<DestroyOnHit> {
  public:
    // Seconds from a contact to the object going away.
    float TimeDestroy = 0.1f;

    void desactivate();

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    bool CallMethod(std::string_view method) override;

  protected:
    void OnEnable() override;
};

class teleportable : public eng::Behaviour<teleportable> {};

}  // namespace game
