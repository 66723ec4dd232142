#include "arena/objects/chute_bloc.h"

namespace game {

void chutebloc::OnCollisionEnter2D(const eng::Collision2D&) {
    // Only the first touch counts: a crumbling block is not restarted by the next one.
    if (time == 0) time = kStartSize;
}

void chutebloc::FixedUpdate() {
    if (time <= 0) return;
    transform().SetLocalScale({time, time, time});
    time -= kShrinkPerTick;
    if (time < kGoneBelow) gameObject()->SetActive(false);
}

}  // namespace game
