/*
 * A touch sets the intensity to full, and the physics tick then runs it down while the sprite
 * copies it; the push back happens once, inside the collision call itself.
 */
#include "arena/objects/block_repul.h"

#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void blockrepul::Start() {
    if (!otherSprite) Bloc = GetComponent<eng::SpriteRenderer>();
}

void blockrepul::OnCollisionEnter2D(const eng::Collision2D& collision) {
    colorIntensity = 1;
    if (Bloc) Bloc->color = eng::Color(0, 1, 0);
    const eng::GameObject* other = collision.gameObject;
    if (!other || !(other->CompareTag("sol") || other->CompareTag("rebond"))) return;
    if (!collision.rigidbody || collision.contactCount() == 0) return;
    // The normal points from the other piece towards this block: away from it is its opposite.
    const eng::Vec2 n = collision.GetContact(0).normal;
    collision.rigidbody->AddForce(n * -kImpulse, eng::ForceMode::Impulse);
    collision.rigidbody->SetVelocity(n * -kSpeed);
}

void blockrepul::FixedUpdate() {
    // The fade stops at or just under kFadeBelow, so the green never goes negative and idle ticks
    // leave the colour alone.
    if (colorIntensity <= kFadeBelow) return;
    colorIntensity -= kFadePerTick;
    if (Bloc) Bloc->color = eng::Color(0, colorIntensity, 0);
}

}  // namespace game
