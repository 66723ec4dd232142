/*
 * Switches objects off after a count of physics ticks or a delay from a contact.
 */
#include "weapons/kit/timers.h"

namespace game {

void DestroyInTime::OnEnable() {
    time = 0;
}

void DestroyInTime::FixedUpdate() {
    time += 1;
    // With `timeToDesactive` 30, a `time` set to -20 gives 50 ticks.
    if (time >= timeToDesactive) {
        time = 0;
        gameObject()->SetActive(false);
    }
}

bool DestroyOnHit::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"desactivate", &DestroyOnHit::desactivate}});
}

void DestroyOnHit::OnEnable() {
    CancelInvoke("desactivate");
}

void DestroyOnHit::OnCollisionEnter2D(const eng::Collision2D& /*collision*/) {
    Invoke("desactivate", TimeDestroy);
}

void DestroyOnHit::desactivate() {
    gameObject()->SetActive(false);
}

}  // namespace game
