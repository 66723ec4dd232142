/*
 * Turns stick readings into fired powers and does the body, layer, object and sound work that the
 * weapon scripts have in common. A tick reads the stick with ReadStick, which also refreshes
 * JoystickOnZero, and then runs Arm and Release on the result, so the read has to come before the
 * flick. Arm and Release pass state through PowerhitReady. Release leaves directionChosen set, and
 * nothing here clears it again. Play and PlayPower use the source that CommonStart fills in.
 */
#include "legacy/script_common.h"

#include "fighter/jambe.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/virtual_joystick.h"
#include "state/game_manager.h"
#include "state/layers.h"
#include "weapons/kit/kit_helpers.h"

namespace game::legacy {

eng::Color ReadyColour(bool isBlue) {
    return isBlue ? colours::kCyan : colours::kYellow;
}

int ToPowerLayer(int layer) {
    if (layer == layers::kWeapon[0]) return layers::kAbility[0];
    if (layer == layers::kWeapon[1]) return layers::kAbility[1];
    return layer;
}

int FromPowerLayer(int layer) {
    if (layer == layers::kAbility[0]) return layers::kWeapon[0];
    if (layer == layers::kAbility[1]) return layers::kWeapon[1];
    return layer;
}

// Call it once per power: a second call turns 18 into 19, the other team's layer, where
// ToPowerLayer would leave 18 alone.
int ToPowerLayerOr19(int layer) {
    return layer == layers::kWeapon[0] ? layers::kAbility[0] : layers::kAbility[1];
}

int FromPowerLayerOr12(int layer) {
    return layer == layers::kAbility[0] ? layers::kWeapon[0] : layers::kWeapon[1];
}

void SwapLayer(eng::GameObject& obj, int (*rule)(int)) {
    obj.SetLayer(rule(obj.layer()));
}

void FreezeRotation(eng::Rigidbody2D& rb, bool on) {
    const int c = rb.constraints();
    rb.SetConstraints(on ? (c | eng::FreezeRotation) : (c & ~eng::FreezeRotation));
}

float ScriptAngle(const eng::HingeJoint2D& joint) {
    return -joint.jointAngle();
}

void TurnBy(eng::Rigidbody2D& rb, float degrees) {
    rb.SetRotation(rb.rotation() + degrees);
}

// The body must be the joint's own one, since turning it forward lowers the angle by as much. At
// 50 it turns by 20 and leaves 30; at -50 it turns by -20 and leaves -30. The angle is read once,
// so at most one branch runs.
void StraightenGrip(const eng::HingeJoint2D& joint, eng::Rigidbody2D& rb) {
    const float a = ScriptAngle(joint);
    if (a > 40) TurnBy(rb, a - 30);
    if (a < -40) TurnBy(rb, a + 30);
}

int AvoidPowersOut(int power, bool out0, bool out1, bool out2) {
    if (power == 0 && out0) power = eng::Random::Range(1, 3);
    // Powers 0 and 2 are not neighbours, so a draw of 0 or 1 is mapped onto them.
    if (power == 1 && out1) power = eng::Random::Range(0, 2) == 1 ? 2 : 0;
    if (power == 2 && out2) power = eng::Random::Range(0, 2);
    return power;
}

void Show(eng::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

void Restart(eng::GameObject& obj, eng::Vec2 position, float rotation) {
    obj.SetActive(false);
    kit::Place(obj, position, rotation);
    obj.SetActive(true);
}

void Launch(eng::GameObject& obj, eng::Vec2 position, float rotation, eng::Vec2 impulse) {
    Restart(obj, position, rotation);
    if (auto* rb = obj.GetComponent<eng::Rigidbody2D>()) {
        // An impulse adds to the speed a body already has, so what is left of the last throw is
        // cleared first.
        rb->SetVelocity({});
        rb->SetAngularVelocity(0);
        rb->AddForce(impulse, eng::ForceMode::Impulse);
    }
}

void LegacyScript::CommonStart(bool withGameState) {
    if (!source) source = kit::SoundEffectSource(world());
    if (!withGameState) return;
    Manager = world().Find("GameManager");
    if (Manager) gManag = Manager->GetComponent<GameManager>();
    // Covers a scene without the named object, or one whose object lacks the component. Manager
    // can then stay null while gManag is set.
    if (!gManag) gManag = GameManager::instance;
    SkinChoose = gManag;
}

void LegacyScript::DetachAll(const std::vector<eng::Ref<eng::GameObject>>& objects) {
    for (const auto& o : objects) kit::Detach(o.get());
}

eng::Vec2 LegacyScript::ReadStick(eng::Vec2 aim) {
    if (!PlayerOneOrTwo) return aim;
    if (DirPlayer && DirPlayer->AI) return DirPlayer->direction * kBotAimScale;
    const eng::VirtualJoystick* stick = rightJoystick.get();
    if (!stick) return {};
    // The bot and no-stick returns above skip this line, so the flag keeps its last value there.
    JoystickOnZero = stick->isTouching();
    return stick->Direction();
}

eng::Vec2 LegacyScript::CountPushRead(int& cooldown, eng::Rigidbody2D* pushed, eng::Vec2 aim, float factor) {
    CountUp(timeFirsAtt);
    CountDown(cooldown);
    if (pushed) pushed->AddForce(aim * factor * Step());
    return ReadStick(aim).Normalized();
}

bool LegacyScript::Arm(eng::Vec2 aim) {
    // A normalised push has squared length 1 and passes; a raw push of 0.4 gives 0.16 and does
    // not.
    if (aim.SqrLength() > kArmSqrLength && timeFirsAtt > kFirstAttackDelay) {
        PowerhitReady = true;
        return true;
    }
    return false;
}

bool LegacyScript::Release(eng::Vec2 aim) {
    if (aim.SqrLength() != 0 || !PowerhitReady || JoystickOnZero) return false;
    PowerhitReady = false;
    directionChosen = true;
    return true;
}

void LegacyScript::GaugeWeaponAim(Jambe* leg1, Jambe* leg2, eng::Vec2& Powerhit, eng::Vec2& direction,
                                  bool hitSteers) {
    for (Jambe* leg : {leg1, leg2})
        if (leg) leg->WeaponMoove = Powerhit;
    const eng::Vec2 aim = hitSteers ? Powerhit * 0.5f : ReadStick(direction);
    // A centred stick keeps the old Powerhit, while direction still becomes zero so the flick can
    // release. A steering hit of (4, 0) gives aim (2, 0) and is stored as (4, 0) again.
    if (aim != eng::Vec2{}) Powerhit = aim * 2;
    direction = aim.Normalized();
    FlickRelease(direction);
    CountUp(timeFirsAtt);
}

float LegacyScript::RefillGauge(float propulsion, float full, float step) {
    // The last step may pass the full value: with full 0 and step 1, 0.5 goes to -0.5, and the
    // next call sets 0.
    return propulsion > full ? propulsion - step : full;
}

void LegacyScript::GaugeEnd(eng::LineRenderer* line, float end) {
    if (line) line->SetPosition(1, {0, end, 0});
}

void LegacyScript::PlayPower(float volume) const {
    Play(PowerAbility, volume);
}

void LegacyScript::Play(const eng::ClipPtr& clip, float volume) const {
    kit::PlayOnce(source, clip, volume);
}

float LegacyScript::Step() {
    return eng::Time::fixedDeltaTime();
}

}  // namespace game::legacy
