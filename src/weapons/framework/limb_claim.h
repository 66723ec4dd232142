// Limb-slot claims: before a weapon binds itself, it claims the hands or feet it holds on its
// owner's PlayerDirection. Each family names the form it uses; a refused claim means the slot is
// already taken, and the weapon destroys itself at the end of the frame.
#pragma once

namespace game {

class PlayerDirection;

enum class LimbClaim {
    // By the weapon's part number: 0 hand 1, 1 hand 2, 2 foot 1, 3 foot 2, 4 both hands,
    // 5 both feet; any other part is always refused.
    SingleLimb,
    // Both hands, whatever the part number.
    TwoHands,
    // Both feet, whatever the part number.
    TwoFeet,
};

// Claims the slots on owner; false (and nothing set) when refused.
bool ClaimLimbs(PlayerDirection& owner, LimbClaim form, int equipedPart);

}  // namespace game
