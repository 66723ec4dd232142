/*
 * Reserves hand and foot slots by setting flags on the owner. ClaimLimbs sends the two pair forms
 * straight to their helpers and resolves a single-limb claim by part number; a helper returns
 * before writing when it refuses, so a failed claim leaves the flags as they were.
 */
#include "weapons/framework/limb_claim.h"

#include "fighter/player_direction.h"

namespace game {

namespace {
bool Take(bool& slot) {
    if (slot) return false;
    slot = true;
    return true;
}

bool ClaimHands(PlayerDirection& o) {
    // Both flags are tested before either is set: with hand 2 taken, a two-hand claim fails and
    // hand 1 stays free.
    if (o.main1eq || o.main2eq) return false;
    o.main1eq = o.main2eq = true;
    return true;
}

// Only the first foot is consulted: a second foot already taken does not block a pair.
bool ClaimFeet(PlayerDirection& o) {
    if (o.pied1eq) return false;
    o.pied1eq = o.pied2eq = true;
    return true;
}
}  // namespace

bool ClaimLimbs(PlayerDirection& o, LimbClaim form, int equipedPart) {
    switch (form) {
        case LimbClaim::TwoHands:
            return ClaimHands(o);
        case LimbClaim::TwoFeet:
            return ClaimFeet(o);
        // Leaves this switch so that the part number decides below.
        case LimbClaim::SingleLimb:
            break;
    }
    switch (equipedPart) {
        case 0:
            return Take(o.main1eq);
        case 1:
            return Take(o.main2eq);
        case 2:
            return Take(o.pied1eq);
        case 3:
            return Take(o.pied2eq);
        case 4:
            return ClaimHands(o);
        case 5:
            return ClaimFeet(o);
        default:
            return false;
    }
}

}  // namespace game
