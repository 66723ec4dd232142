// Small shared steps of the effect components and generic abilities: finding the shared sound
// source, moving pooled objects (and their bodies) to a pose, moving in an object's own frame,
// detaching linked objects, cloning a live effect object with its own bindings, and a log line
// that is written once per component when a template forgot a reference.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {
class AudioSource;
class HingeJoint2D;
class Rigidbody2D;
class World;
}  // namespace eng

namespace game {

class CharHP;
class CollisionWeapon;
class WeaponController;

namespace kit {

// Growth components never make an effect bigger than this uniform scale: past it the effect
// covers the whole arena anyway, and a scale that grows without end would reach the physics
// as a collider the size of the world.
inline constexpr float kMaxEffectScale = 60;

// The one-shot source of the object "SoundEffect", or null when the scene has none.
eng::AudioSource* SoundEffectSource(eng::World& world);
// Plays a clip once on a source when both exist.
void PlayOnce(eng::AudioSource* source, const eng::ClipPtr& clip, float volume = 1);

// Direction of v in degrees, from atan2(y, x).
float AngleOf(eng::Vec2 v);

// Puts an object (and its body, when it has one, so the physics takes the pose at once) at a
// world position and rotation.
void Place(eng::GameObject& obj, eng::Vec2 position, float rotation);
// Moves an object by `local` in its own frame (its right and up axes).
void MoveInOwnFrame(eng::GameObject& obj, eng::Vec2 local);
// Turns an object by degrees about its own z axis.
void Turn(eng::GameObject& obj, float degrees);
// The uniform local scale (x, y and z alike).
void SetUniformScale(eng::GameObject& obj, float s);

// A thrown weapon caught back: its body is put where its hinge holds it in the hand (the grip on
// the point of the hand the hinge joins, turned as the hinge's limits keep it), moving with the
// hand and no longer spinning, so that the hinge closes without a jerk.
void IntoHand(eng::Rigidbody2D& weapon, const eng::HingeJoint2D& grip, const eng::Rigidbody2D& hand);

// A held weapon thrown: its hinge off (it leaves the hand), stopped, then pushed by the impulse.
void OutOfHand(eng::Rigidbody2D& weapon, eng::HingeJoint2D* grip, eng::Vec2 impulse);
// A thrown weapon snapped back: turned to the hand's angle and put at the hand's position,
// wherever it was, and its hinge on again.
void BackOnHand(eng::Rigidbody2D& weapon, eng::HingeJoint2D* grip, const eng::Rigidbody2D& hand);
// Gives the impact burst of a contact part its push and reach (a part without a burst, or none,
// is left alone).
void SetImpact(CollisionWeapon* part, float force, float radius);
// The contact parts of a weapon that has several, in order, leaving out the missing ones.
std::vector<CollisionWeapon*> PresentParts(std::span<CollisionWeapon* const> parts);
// A weapon of two bodies, a head and a handle that the hand's hinge holds, hung from the hand
// when it is bound: the head's impact field given its force and reach, the handle moved beside
// the head (same parent and layer), the hinge gripping the handle at the hand's centre, the handle
// on the hand turned by `handleTurn` from the head, the head `drop` below the hand, both bodies
// free, and the hinge formed again there.
struct Hanging {
    float impactForce, impactRadius, drop, handleTurn;
};
void HangFromHand(WeaponController& weapon, eng::Rigidbody2D* head, eng::Rigidbody2D* handle,
                  const Hanging& hang);

// Detaches an object from its parent, keeping its world pose: it then lives on its own at the top
// of the scene.
void Detach(eng::GameObject* obj);

// The fighter a touched body part belongs to: the health on the part's parent object.
CharHP* FighterOfPart(eng::GameObject& part);

// Writes a warning naming the component the first time each missing reference is met, so that
// a template fault shows once in the log instead of every tick.
class MissingReport {
  public:
    void Missing(const eng::Component& who, std::string_view what);
    bool reported() const { return !seen_.empty(); }

  private:
    std::vector<std::string> seen_;
};

}  // namespace kit
}  // namespace game
