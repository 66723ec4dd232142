/*
 * Moves the mace and turns its slam into a sliding path of ice. MaceCont pushes the body along the
 * aim; MaceAb lifts the fighter, then forces the mace down until a contact launches the path;
 * IcePath places pooled spikes as it slides. Act counts up IcePower, which sets the launch speed,
 * while the countdown in time decides the phase and the end of the run. OnFinished takes back the
 * ability layer and rotation lock that OnActivated sets.
 */
#include "weapons/melee/mace/mace.h"

#include <cmath>
#include <string>

#include "fighter/player_direction.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "state/layers.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_mask.h"
#include "weapons/kit/kit_helpers.h"

namespace game {

namespace {
float Step() {
    return eng::Time::fixedDeltaTime();
}
}  // namespace

// ---- MaceCont ----

void MaceCont::Start() {
    WeaponController::Start();
    ShowReadyColour();
}

void MaceCont::AimForce() {
    if (rbMace) rbMace->AddForce(direction * (maniment * Step()));
}

// A copy's pointers must lead to the copy's own parts, so a reference field added to the class
// belongs in this list too.
void MaceCont::RemapReferences(const eng::CloneMap& m) {
    WeaponController::RemapReferences(m);
    m.All(rbMace);
}

// ---- MaceAb ----

eng::Vec2 MaceAb::LaunchDirection(eng::Vec2 n, eng::Vec2 aim) {
    // The signed angle from n to the aim is at or above 0 when the aim is counter-clockwise of n,
    // along n, opposite to it, or zero.
    const eng::Vec2 side = eng::Vec2::Cross(n, aim) >= 0 ? n : -n;
    // With a floor normal of (0, 1) and an aim of (1, 0) the cross product is -1, so (0, -1) is
    // turned and gives (1, 0), to the right. An aim to the left, straight up or zero gives (-1,
    // 0).
    return side.Rotated(90);
}

// time counts down: in a 90-tick run this holds from 80 on. Act makes the same cut with time - 1
// because it runs before the tick's decrease: at 82 it still lifts (81 > 80), at 81 it slams.
bool MaceAb::Slamming() const {
    return static_cast<float>(time) <= TotalTime - kSlamFrom;
}

eng::Rigidbody2D* MaceAb::EffectBody() const {
    return Mace ? Mace->rbMace : nullptr;
}

void MaceAb::OnEffectCreated(eng::GameObject& effectObject) {
    icePath = effectObject.GetComponent<eng::Rigidbody2D>();
}

void MaceAb::OnActivated() {
    if (icePath) icePath->gameObject()->SetActive(false);
    gameObject()->SetLayer(ToAbilityLayer(gameObject()->layer()));
    if (Mace && Mace->rbMace) Mace->rbMace->SetConstraints(Mace->rbMace->constraints() | eng::FreezeRotation);
    Impact = false;
    IcePower = 0;
}

void MaceAb::Act() {
    // Tick positions count the counter after this tick's decrease against the run's total.
    const float t = static_cast<float>(time - 1), T = TotalTime;
    if (playDir && playDir->AvanceCorps) {
        eng::Rigidbody2D& body = *playDir->AvanceCorps;
        const float side = playDir->direction.x * 150 * Step();
        if (t > T - kSlamFrom) {
            body.AddForce({side, 1000 * Step()}, eng::ForceMode::Impulse);
        } else {
            body.AddForce({side, 100 * Step()}, eng::ForceMode::Impulse);
            if (Mace && Mace->rbMace) Mace->rbMace->AddForce({0, -1000});
        }
    }
    IcePower += 1;
}

// The lock is cleared here as well as at the launch, since a run can end without a contact.
// Masking out one bit keeps the body's other constraints.
void MaceAb::OnFinished() {
    gameObject()->SetLayer(ToWeaponLayer(gameObject()->layer()));
    if (Mace && Mace->rbMace)
        Mace->rbMace->SetConstraints(Mace->rbMace->constraints() & ~eng::FreezeRotation);
}

void MaceAb::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!enabled() || Impact || !Slamming() || !icePath) return;
    // A contact reported without a point has no place to start the path from.
    if (collision.contacts.empty()) return;
    const eng::ContactPoint2D& first = collision.contacts.front();
    const eng::Vec2 n = first.normal;

    eng::GameObject& path = *icePath->gameObject();
    // Activation comes before the velocity is set: it runs OnEnable, and the first time also
    // Awake, which makes the spikes.
    path.SetActive(true);
    icePath->SetVelocity({});
    // A floor normal points at 90 degrees, so the path gets rotation 0; a wall normal of (1, 0)
    // gives -90, which turns the path's underside to the wall.
    kit::Place(path, first.point, kit::AngleOf(n) - 90);
    if (Mace && Mace->rbMace)
        Mace->rbMace->SetConstraints(Mace->rbMace->constraints() & ~eng::FreezeRotation);
    time = 1;
    Impact = true;
    // Integer halving: 25 ticks give speed 12. The earliest contact, after 10, gives 5, whose
    // square of 25 is not above kProbeSpeed, so that path leaves no spikes.
    icePath->SetVelocity(LaunchDirection(n, PowerHit) * static_cast<float>(IcePower / 2));
    eng::Log::Info("IcePower = " + std::to_string(IcePower));
}

void MaceAb::RemapReferences(const eng::CloneMap& m) {
    WeaponAbility::RemapReferences(m);
    m.All(Mace, icePath);
}

// ---- IcePath ----

void IcePath::Awake() {
    // The creation step: the pool takes the owner and team the path's Effect holds now.
    if (!prefSpyke) return;
    eng::Transform* parent = prefSpyke->transform().parent();
    for (auto& slot : spykes) {
        eng::GameObject* spike = world().Instantiate(prefSpyke, parent ? parent->gameObject() : nullptr);
        // The slot stays null here, and scanGround skips null slots.
        if (!spike) continue;
        if (auto* e = spike->GetComponent<EFFECT_CLASS>(); e && eff)
            e->Init(rb, eff->playDir.get(), eff->teamEffect);
        spike->SetActive(false);
        // A spike stands where it is dropped: left under the sliding path, its body at rest would
        // be carried along with it.
        kit::Detach(spike);
        slot = spike;
    }
}

void IcePath::OnEnable() {
    // Delayed because OnEnable runs inside SetActive(true), before the launch has set the
    // velocity. The name must match the entry in CallMethod.
    Invoke("iceSpeed", 0.02f);
    time = 0;
}

bool IcePath::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"iceSpeed", &IcePath::iceSpeed}});
}

void IcePath::iceSpeed() {
    if (rb) eng::Log::Info(std::to_string(rb->velocity().SqrLength()));
}

void IcePath::FixedUpdate() {
    const float speed2 = rb ? rb->velocity().SqrLength() : 0;
    if (time >= TimeScan && speed2 > kProbeSpeed) {
        time = 0;
        scanGround();
    }
    // At speed 10 a tick adds 10, so with TimeScan 25 a probe comes about every third tick; at 20
    // it adds 40 and a probe comes every tick. Squared speeds under 10 add nothing.
    time += static_cast<int>(speed2) / 10;
}

void IcePath::scanGround() {
    const eng::Vec2 at = transform().position();
    // dirObj turns with the path, so on a wall the probe goes into the wall, not towards world
    // down.
    const eng::Vec2 towards = dirObj ? eng::Vec2(dirObj->position()) - at : eng::Vec2{0, -1};
    if (!traceRayStick(at, towards)) return;
    // When the whole pool is standing, nothing is dropped; a standing spike is not moved.
    for (auto& spike : spykes) {
        if (!spike || spike->activeSelf()) continue;
        kit::Place(*spike, at, transform().rotation());
        spike->SetActive(true);
        return;
    }
}

bool IcePath::traceRayStick(eng::Vec2 source, eng::Vec2 direction) {
    const eng::RaycastHit2D hit =
        eng::Physics2D::Raycast(source, direction, kProbeLength, eng::Layers::GetMask({"map"}));
    if (!hit) {
        eng::Log::Info("nothing");
        return false;
    }
    return hit.collider->gameObject()->layer() != layers::kEnd;
}

void IcePath::RemapReferences(const eng::CloneMap& m) {
    m.All(eff, rb, spykes, prefSpyke, dirObj);
}

}  // namespace game
