/*
 * Turns a foot's contacts into a timed lift of another body. A contact sets the speed and tick
 * counter, and FixedUpdate then moves the body each physics step until the counter runs out,
 * contact ends, or the hub clears haut on crouching.
 */
#include "fighter/pied.h"

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace game {

namespace {
constexpr int kLiftEnd = 101;
// A bouncy surface lifts the last 16 ticks of a lift, faster.
constexpr int kBounceStart = 85;
constexpr float kBounceSpeed = 25;
// Added to puissanceJump for the ground lift.
constexpr float kGroundLiftBase = 5.5f;
constexpr int kGroundTimer = 100;

bool Tagged(const eng::Collision2D& c, const char* tag) {
    return c.gameObject && c.gameObject->CompareTag(tag);
}
}  // namespace

void Pied::Start() {
    rgPied = GetComponent<eng::Rigidbody2D>();
}

void Pied::FixedUpdate() {
    if (!haut) return;
    if (rg) rg->MovePosition(rg->position() + jump * eng::Time::fixedDeltaTime());
    TimeControll += 1;
    // The counter's starting value sets the lift's length: 101 ticks from 0 on ground.
    if (TimeControll >= kLiftEnd) haut = false;
}

void Pied::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (Tagged(collision, "sol")) {
        jump.y = puissanceJump + kGroundLiftBase;
        TimeControll = 0;
        haut = true;
        if (DirectionJoueur) DirectionJoueur->ColTime = kGroundTimer;
    } else if (Tagged(collision, "rebond")) {
        TimeControll = kBounceStart;
        jump.y = kBounceSpeed;
        haut = true;
        if (DirectionJoueur) DirectionJoueur->ColTime = kGroundTimer;
    }
}

void Pied::OnCollisionExit2D(const eng::Collision2D& collision) {
    // The end of any contact stops the lift, whatever the other object's tag; only the two ground
    // tags also restart the hub's timer, which thus counts from the last touch.
    haut = false;
    if ((Tagged(collision, "sol") || Tagged(collision, "rebond")) && DirectionJoueur)
        DirectionJoueur->ColTime = kGroundTimer;
}

void Pied::RemapReferences(const eng::CloneMap& m) {
    m.All(rg, rgPied, DirectionJoueur);
}

}  // namespace game
