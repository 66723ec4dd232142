/*
 * Works out how far one contact advances a bomb's burnt-tick count.
 */
#include "weapons/kit/fuse.h"

#include "platform/core/object.h"
#include "state/layers.h"

namespace game::kit {

int FuseAfterContact(int time, const eng::GameObject& other, bool megaBomb, bool instaExplose,
                     FuseJumps jumps) {
    const bool sol = other.CompareTag("sol");
    const bool ground = sol && other.layer() == layers::kMap;
    // With instaHit 2 and instaGround 3, an InstaExplose bomb at 10 ticks touching "sol" off the
    // map layer goes to 20, then 60.
    if (!ground && !megaBomb) time *= instaExplose ? jumps.instaHit : jumps.hit;
    if (sol && instaExplose) time *= jumps.instaGround;
    return time;
}

}  // namespace game::kit
