#include "fighter/securl.h"

#include "fighter/player_direction.h"
#include "platform/physics/physics.h"
#include "state/layers.h"

namespace game {

namespace {
constexpr int kLiftScore = 150;
// A fighter born wedged in the map is freed much sooner.
constexpr int kEarlyLiftScore = 10;
constexpr int kEarlyTicks = 50;
constexpr eng::Vec2 kLiftOffset{0, 6};
}  // namespace

bool securl::Exempt(const eng::GameObject& obj) {
    return obj.GetComponent<LiftExemptPart>() != nullptr;
}

void securl::OnCollisionEnter2D(const eng::Collision2D& collision) {
    Score(collision);
}
void securl::OnCollisionStay2D(const eng::Collision2D& collision) {
    Score(collision);
}

void securl::Score(const eng::Collision2D& collision) {
    const eng::GameObject* other = collision.gameObject;
    if (!other || !other->CompareTag("sol") || other->layer() != layers::kMap) return;
    if (playdir && playdir->GoDown) return;
    num += 2;
}

void securl::SetCollidersEnabled(bool on) {
    if (!player) return;
    for (auto* c : player->GetComponentsInChildren<eng::Collider2D>(true))
        if (!Exempt(*c->gameObject())) c->SetEnabled(on);
}

// Every body is sent to the same point: the move is a velocity for one step, and the joints,
// solved in that same step, keep the ragdoll's shape, so it rises whole (about 4 units) without
// tearing apart.
void securl::Lift() {
    if (!player) return;
    const eng::Vec2 target = eng::Vec2(transform().position()) + kLiftOffset;
    for (auto* body : player->GetComponentsInChildren<eng::Rigidbody2D>(true))
        if (!Exempt(*body->gameObject())) body->MovePosition(target);
}

void securl::FixedUpdate() {
    beg += 1;
    if (num <= 0) return;
    num -= 1;
    if (correct) {
        SetCollidersEnabled(true);
        num = 0;
        correct = false;
    } else if (num >= kLiftScore || (num >= kEarlyLiftScore && beg < kEarlyTicks)) {
        beg = 100;
        SetCollidersEnabled(false);
        Lift();
        correct = true;
    }
}

}  // namespace game
