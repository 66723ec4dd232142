// The fuse of thrown bombs (the bomb's and the potion's): ticks burnt, which contacts make jump.
// Touching anything but the ground (a "sol" piece of the map layer) multiplies the ticks burnt by
// the hit factor (or the InstaExplose one), unless the bomb is a mega bomb; an InstaExplose bomb
// touching "sol" (any layer) then multiplies them again by its ground factor. A bomb hit at tick 0
// keeps 0. The fuse fires once the count reaches its length or has jumped past it.
#pragma once

namespace eng {
class GameObject;
}

namespace game::kit {

struct FuseJumps {
    int hit = 1;
    int instaHit = 1;
    int instaGround = 1;
};

// The ticks burnt after a contact with `other`.
int FuseAfterContact(int time, const eng::GameObject& other, bool megaBomb, bool instaExplose,
                     FuseJumps jumps);

inline bool FuseBurnt(int time, int length) {
    return time >= length;
}

}  // namespace game::kit
