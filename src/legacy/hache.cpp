/*
 * Runs the axe's power as a timeline on one falling number, Cooldown. FixedUpdate() sets it to 270
 * on a flick and then tests it to choose between the leap, the smash and the return to the normal
 * layer. OnTriggerEnter2D() reads the same number to decide whether a landing may raise the spike,
 * and sets Impact, which the next flick clears.
 */
#include "legacy/hache.h"

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

eng::Color Hache::Ready() const {
    return ByLook(isBlue, colours::kDeepBlue, colours::kDeepOrange);
}

void Hache::Start() {
    CommonStart(false);
    rb = GetComponent<eng::Rigidbody2D>();
    if (symboleUlt) symboleUlt->color = Ready();
}

void Hache::FixedUpdate() {
    direction = CountPushRead(Cooldown, Bras, direction, maniment);
    if (direction != eng::Vec2{}) Power = direction;
    if (Cooldown <= 0) {
        FlickRelease(direction);
        if (symboleUlt) symboleUlt->color = Ready();
    }
    if (directionChosen) {
        Cooldown = kCooldown;
        directionChosen = false;
        SwapLayer(*gameObject(), ToPowerLayerOr19);
        if (Corps) FreezeRotation(*Corps, true);
        if (symboleUlt) symboleUlt->color = colours::kWhite;
        Impact = false;
    }
    const float dt = Step();
    // Cooldown is set after this tick's count, so the first push falls in the firing tick: 270
    // down to 251 leap, 250 gets neither push, 249 down to 211 smash.
    if (Cooldown > kLeapAbove && Corps)
        Corps->AddForce({direction.x * kSteer * dt, kLeap * dt}, eng::ForceMode::Impulse);
    if (Cooldown > kSmashAbove && Cooldown < kLeapAbove) {
        if (Corps) Corps->AddForce({direction.x * kSteer * dt, kSmashBody * dt}, eng::ForceMode::Impulse);
        if (rb) rb->AddForce({0, kSmashAxe * dt}, eng::ForceMode::Impulse);
    }
    // An exact match, so layer and rotation are put back once per power instead of on each later
    // tick.
    if (Cooldown == kLayerBackAt) {
        SwapLayer(*gameObject(), FromPowerLayerOr12);
        if (Corps) FreezeRotation(*Corps, false);
    }
}

void Hache::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& o = *other.gameObject();
    const bool ground = o.CompareTag("sol") || o.CompareTag("rebond") || o.layer() == layers::kBody[0] ||
                        o.layer() == layers::kBody[1];
    if (!ground || !Montagne || Montagne->activeSelf() || Cooldown < kSpikeUntil || Cooldown > kSpikeFrom ||
        Impact)
        return;
    PlayPower();
    Montagne->SetActive(false);
    // Moved and rescaled while inactive, so the spike is already at the landing point when it is
    // switched on.
    kit::Place(*Montagne, transform().position(), transform().rotation());
    Montagne->transform().SetLocalScale({1, 1, 1});
    Impact = true;
    Montagne->SetActive(true);
}

}  // namespace game::legacy
