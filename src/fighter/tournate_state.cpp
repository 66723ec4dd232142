/*
 * Runs a timed spin on two bodies. ActivStun sets it up and queues RemoveStun, and FixedUpdate
 * keeps turning the bodies while the component is enabled. Bodies and balances may be null, and
 * each is checked on its own.
 */
#include "fighter/tournate_state.h"

#include "fighter/equilibre.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace game {

namespace {
constexpr float kSpinDrag = 100;
constexpr float kSpinTorque = 500;

void SetDrag(eng::Rigidbody2D* rb, float drag) {
    if (rb) rb->SetDrag(drag);
}
void SetBalance(Equilibre* e, bool on) {
    if (e) e->SetEnabled(on);
}
}  // namespace

void TournateState::ActivStun(float time) {
    eng::Log::Info("Stun");
    // Otherwise a second stun would pick a new side and queue another RemoveStun, while the first
    // one still ended it early.
    if (Active) return;
    SetDrag(Corps1, kSpinDrag);
    SetDrag(Corps2, kSpinDrag);
    SetBalance(Equil1, false);
    SetBalance(Equil2, false);
    rotSide = eng::Random::Range(0, 2) == 0 ? kSpinTorque : -kSpinTorque;
    Invoke("RemoveStun", time);
    Active = true;
    SetEnabled(true);
}

void TournateState::RemoveStun() {
    eng::Log::Info("remove Stun");
    Active = false;
    // Drag goes to 0, not to a remembered value.
    SetDrag(Corps1, 0);
    SetDrag(Corps2, 0);
    SetBalance(Equil1, true);
    SetBalance(Equil2, true);
    SetEnabled(false);
}

void TournateState::FixedUpdate() {
    // Scaling by the step keeps the spin rate independent of its length: 500 over 0.02 s is an
    // impulse of 10.
    const float impulse = rotSide * eng::Time::fixedDeltaTime();
    if (Corps1) Corps1->AddTorque(impulse, eng::ForceMode::Impulse);
    if (Corps2) Corps2->AddTorque(impulse, eng::ForceMode::Impulse);
}

bool TournateState::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"RemoveStun", &TournateState::RemoveStun}});
}

}  // namespace game
