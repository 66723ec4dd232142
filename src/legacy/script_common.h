// What the older, self-driven weapon scripts share. Each script is one component on its weapon
// that reads the right on-screen stick itself (or its bot's aim), moves its weapon, decides when
// its power fires and runs it from constants of its own. Nothing in the game creates or calls
// them: a scene or an object template carries them, and its set-up fills their references.
//
// The steps they share are helpers here, not one per-tick template: the scripts take them in
// different orders (some count before they read the stick, some after; some arm only under a
// cooldown bound, one never tests a cooldown at all).
//
// How a power is triggered ("the flick"): once the script has run more than 100 ticks, a stick
// pushed off its centre (squared length above 0.2, strictly) arms the power; the first tick that
// then reads a stick at exactly zero with no finger on it fires it. A bot's aim is its direction
// times 0.25, normalised like the stick, so a bot fires on the tick its direction becomes exactly
// zero. The touch flag is the script's own copy, refreshed only while a human drives it.
#pragma once

#include <climits>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/object.h"

namespace eng {
class AudioSource;
class VirtualJoystick;
class SpriteRenderer;
class Rigidbody2D;
class HingeJoint2D;
class LineRenderer;
}  // namespace eng

namespace game {

class GameManager;
class PlayerDirection;
class Jambe;

namespace legacy {

// Ticks a script must have run before its stick can arm the power.
inline constexpr int kFirstAttackDelay = 100;
// Squared stick length that arms the power (strictly above).
inline constexpr float kArmSqrLength = 0.2f;
// A bot's direction is scaled by this before it is normalised.
inline constexpr float kBotAimScale = 0.25f;

// Indicator colours of the two team looks and of a used power.
namespace colours {
inline constexpr eng::Color kCyan{0, 1, 1, 1};
inline constexpr eng::Color kYellow{1, 1, 0, 1};
inline constexpr eng::Color kWhite{1, 1, 1, 1};
inline constexpr eng::Color kBlack{0, 0, 0, 1};
inline constexpr eng::Color kRed{1, 0, 0, 1};
inline constexpr eng::Color kGreen{0, 1, 0, 1};
inline constexpr eng::Color kBlue{0, 0, 1, 1};
inline constexpr eng::Color kMagenta{1, 0, 1, 1};
inline constexpr eng::Color kGrey{0.7f, 0.7f, 0.7f, 1};
inline constexpr eng::Color kNearBlack{0.1f, 0.1f, 0.1f, 1};
inline constexpr eng::Color kFadedWhite{1, 1, 1, 0.3f};
// The deep ready colours some weapons use (blue look, other look).
inline constexpr eng::Color kDeepBlue{0, 0.3f, 1, 1};
inline constexpr eng::Color kDeepOrange{1, 0.3f, 0, 1};
}  // namespace colours

// Cyan for the blue team look, yellow for the other.
eng::Color ReadyColour(bool isBlue);
// A pair of colours chosen by the team look.
inline eng::Color ByLook(bool isBlue, eng::Color blue, eng::Color other) {
    return isBlue ? blue : other;
}

// Tick counters run without a floor (a cooldown goes negative while the power waits) but stop
// at the ends of int instead of wrapping, however long a weapon stays in a scene.
inline void CountUp(int& ticks) {
    if (ticks < INT_MAX) ++ticks;
}
inline void CountDown(int& ticks) {
    if (ticks > INT_MIN) --ticks;
}

// The weapon layers a running power moves to and back: a team-0 or team-1 weapon (9, 12) to the
// same team's ability layer (18, 19); any other layer stays.
int ToPowerLayer(int layer);
int FromPowerLayer(int layer);
// The forms that send every other layer to team 1's (some scripts write it so): 9 -> 18, any
// other -> 19; and back 18 -> 9, any other -> 12.
int ToPowerLayerOr19(int layer);
int FromPowerLayerOr12(int layer);
// Moves an object to the layer a rule gives for its current one.
void SwapLayer(eng::GameObject& obj, int (*rule)(int));

// A body's constraints with its rotation frozen or freed, the rest kept.
void FreezeRotation(eng::Rigidbody2D& rb, bool on);

// Calls f on an object and on every object below it, inactive ones included.
template <class F>
void ForTree(eng::GameObject& root, F&& f) {
    std::vector<eng::GameObject*> pending{&root};
    while (!pending.empty()) {
        eng::GameObject* o = pending.back();
        pending.pop_back();
        f(*o);
        for (auto* child : o->transform().children()) pending.push_back(child->gameObject());
    }
}

// A hinge's angle as the older scripts count it: the turn of the connected body relative to the
// joint's own body (the engine reports the opposite turn).
float ScriptAngle(const eng::HingeJoint2D& joint);
// Turns a body by degrees now.
void TurnBy(eng::Rigidbody2D& rb, float degrees);
// After a catch: a weapon whose grip came back bent past 40 degrees is turned back to 30.
void StraightenGrip(const eng::HingeJoint2D& joint, eng::Rigidbody2D& rb);

// The next of three powers after a check on each power's object in turn, each step once on the
// value the previous one left: power 0 with its object out becomes 1 or 2; then 1 with its object
// out becomes 0 or 2; then 2 with its object out becomes 0 or 1. The power finally chosen can
// still be one whose object is out.
int AvoidPowersOut(int power, bool out0, bool out1, bool out2);

// Shows or hides an object when it exists.
void Show(eng::GameObject* obj, bool on);
// Restarts a prepared effect object where it is asked: off, put at the pose (its body too), on
// again, so that its components reset themselves.
void Restart(eng::GameObject& obj, eng::Vec2 position, float rotation);
// Restarts a prepared object with a body there, stopped, then gives it an impulse: how the
// scripts throw their blocks, dragons, jets and blasts (the same object each time, so a throw
// takes back the previous one).
void Launch(eng::GameObject& obj, eng::Vec2 position, float rotation, eng::Vec2 impulse);

// The fields and steps every script shares. Fields keep the names the game's scenes use.
class LegacyScript : public eng::Component {
  public:
    // Plays the power sound; the "SoundEffect" object's source unless the template set one.
    eng::AudioSource* source = nullptr;
    eng::ClipPtr PowerAbility;
    // The game state's object and its state (read only where a script says so).
    eng::Ref<eng::GameObject> Manager;
    eng::Ref<GameManager> gManag, SkinChoose;
    // Only a script with this set reads its aim from input.
    bool PlayerOneOrTwo = false;
    // The owner's control hub: its bot flag and direction are read.
    PlayerDirection* DirPlayer = nullptr;
    eng::Ref<eng::VirtualJoystick> rightJoystick, leftJoystick;
    // A finger is on the stick (the script's own copy, refreshed only for a human).
    bool JoystickOnZero = false;
    // Ticks since the script started; never reset.
    int timeFirsAtt = 0;
    // Armed: the stick was pushed while the power was ready.
    bool PowerhitReady = false;
    // Fire the power in this tick.
    bool directionChosen = false;
    // Objects that belong to the weapon but move freely in the world; detached at start.
    std::vector<eng::Ref<eng::GameObject>> ob;

  protected:
    // The shared start-up: the sound source and, when asked, the game state.
    void CommonStart(bool withGameState = true);
    // Detaches every object of the list from its parent, keeping its pose.
    static void DetachAll(const std::vector<eng::Ref<eng::GameObject>>& objects);
    // The self-read stick: the new raw aim, or `aim` unchanged when the script reads no input.
    eng::Vec2 ReadStick(eng::Vec2 aim);
    // The two halves of the flick. Arm: a pushed stick after the first-attack delay sets
    // PowerhitReady. Release: a zero aim with the power armed and no finger on the stick clears
    // it and sets directionChosen; true when it did.
    bool Arm(eng::Vec2 aim);
    bool Release(eng::Vec2 aim);
    // The opening most scripts' ticks share: both counters, the aim force of the previous tick's
    // aim on `pushed` (times the factor and the step), then the stick read and normalised; the new
    // aim.
    eng::Vec2 CountPushRead(int& cooldown, eng::Rigidbody2D* pushed, eng::Vec2 aim, float factor);
    // Both, as most scripts take them.
    void FlickRelease(eng::Vec2 aim) {
        Arm(aim);
        Release(aim);
    }
    // The first steps of the gauge weapons (the sword, the hammer): the legs take the hit's push,
    // the aim of the tick is the hit's own while it steers (else the stick), Powerhit becomes twice
    // the raw aim, then the flick with no cooldown test and the tick counted.
    void GaugeWeaponAim(Jambe* leg1, Jambe* leg2, eng::Vec2& Powerhit, eng::Vec2& direction, bool hitSteers);
    // One refill step of a charge gauge toward its full value (its repeated call).
    static float RefillGauge(float propulsion, float full, float step);
    // Puts the moving end of a gauge line.
    static void GaugeEnd(eng::LineRenderer* line, float end);
    void PlayPower(float volume = 1) const;
    void Play(const eng::ClipPtr& clip, float volume = 1) const;
    // The physics step length, the factor the aim forces are scaled by.
    static float Step();
};

}  // namespace legacy
}  // namespace game
