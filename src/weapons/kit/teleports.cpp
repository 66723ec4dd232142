#include "weapons/kit/teleports.h"

#include <string>

#include "fighter/char_hp.h"
#include "fighter/pied.h"
#include "fighter/player_direction.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "state/layers.h"
#include "weapons/framework/effect.h"
#include "weapons/kit/kit_helpers.h"
#include "weapons/kit/timers.h"

namespace game {

namespace kit {

void FighterHold::SwitchOff(const std::vector<eng::Collider2D*>& colliders) {
    for (auto* c : colliders) {
        if (!c || !c->enabled()) continue;
        c->SetEnabled(false);
        off_.emplace_back(c);
    }
}

void FighterHold::FreezeRotation(eng::Rigidbody2D& body) {
    bool kept = false;
    for (const Kept& k : kept_) kept = kept || k.body.get() == &body;
    if (!kept) kept_.push_back({&body, body.constraints()});
    body.SetConstraints(body.constraints() | eng::FreezeRotation);
}

void FighterHold::Restore() {
    for (auto& c : off_)
        if (c) c->SetEnabled(true);
    for (auto& k : kept_)
        if (k.body) k.body->SetConstraints(k.constraints);
    off_.clear();
    kept_.clear();
}

void LetGoOfGround(eng::Rigidbody2D& body) {
    if (auto* foot = body.GetComponent<Pied>()) foot->haut = false;
}

namespace {

// Puts a body there now, and asks for it to stay there through the step: of two moves asked of
// one body in a step the later counts, so a move the fighter's own step asked earlier (towards
// where it was) does not carry it back.
void PutAt(eng::Rigidbody2D& rb, eng::Vec2 at) {
    rb.SetPosition(at);
    rb.MovePosition(at);
}

}  // namespace

void CarryTo(const std::vector<eng::Rigidbody2D*>& bodies, eng::Vec2 target) {
    for (auto* rb : bodies)
        if (rb) PutAt(*rb, target);
}

void CarryBy(const std::vector<eng::Rigidbody2D*>& bodies, eng::Vec2 offset) {
    for (auto* rb : bodies)
        if (rb) PutAt(*rb, rb->position() + offset);
}

}  // namespace kit

namespace {

// Bodies and colliders under root that no timer of their own puts away (the firer's own
// projectiles hanging under its weapon are left where they fly).
template <class T>
std::vector<T*> UntimedUnder(eng::GameObject& root) {
    std::vector<T*> out;
    for (auto* c : root.GetComponentsInChildren<T>())
        if (!c->gameObject()->template GetComponent<DestroyInTime>()) out.push_back(c);
    return out;
}

// The firer's root: the object its body parts and its weapons hang under.
eng::GameObject* FighterRoot(const PlayerDirection& owner) {
    eng::Transform* up = owner.rb ? owner.rb->transform().parent() : owner.transform().parent();
    return up ? up->gameObject() : owner.gameObject();
}

void GiveVelocity(eng::GameObject* root, eng::Vec2 v) {
    if (!root) return;
    for (auto* rb : root->GetComponentsInChildren<eng::Rigidbody2D>()) rb->SetVelocity(v);
}

}  // namespace

// ---- electricity ----

void electricity::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& part = *other.gameObject();
    // Only a fighter's body part: a map piece's parent is the arena itself.
    if (hold_.holding() || !layers::IsBodyLayer(part.layer()) || !kit::FighterOfPart(part)) return;
    eng::GameObject* fighter = part.transform().parent()->gameObject();
    ParentStick = fighter;
    if (!part.GetComponent<teleportable>()) {
        const auto colliders = fighter->GetComponentsInChildren<eng::Collider2D>();
        for (std::size_t i = 0; i < colliders.size(); ++i) eng::Log::Info("transparent");
        hold_.SwitchOff(colliders);
    }
    if (!source) source = kit::SoundEffectSource(world());
    for (auto* rb : fighter->GetComponentsInChildren<eng::Rigidbody2D>()) {
        if (rb->GetComponent<teleportable>()) continue;
        kit::LetGoOfGround(*rb);
        hold_.FreezeRotation(*rb);
        kit::PlayOnce(source.get(), PowerAbility1);
    }
    TimeUndo = kRestoreTicks;
}

void electricity::FixedUpdate() {
    if (TimeUndo <= 0) return;
    TimeUndo -= 1;
    if (TimeUndo == 0) hold_.Restore();
}

void electricity::OnDisable() {
    // Put away before the restore: the fighter is given back at once.
    TimeUndo = 0;
    hold_.Restore();
}

// ---- teleport ----

void teleport::RemapReferences(const eng::CloneMap& m) {
    m.All(exp, data);
}

void teleport::Awake() {
    if (exp) kit::Detach(exp->gameObject());
}

void teleport::OnEnable() {
    time = 0;
    eng::Log::Info("4");
}

void teleport::OnDisable() {
    time = 0;
    // Put away between switching the firer's colliders off and its arrival: they come back.
    hold_.Restore();
}

void teleport::FixedUpdate() {
    time += 1;
    if (time == 1) {
        if (!FirstTime && data && data->playDir) {
            PlayerDirection* owner = data->playDir.get();
            eng::Log::Info("1");
            Corps = owner->rb ? owner->rb->gameObject() : nullptr;
            eng::Log::Info("2");
            PointToChange = FighterRoot(*owner);
            eng::Log::Info("3");
            FirstTime = true;
        }
        return;
    }
    if (!PointToChange || !Corps) return;
    if (time == kCollidersOff) {
        hold_.SwitchOff(UntimedUnder<eng::Collider2D>(*PointToChange));
    } else if (time == kMoveAt) {
        DistanceToTeleport = transform().position() - Corps->transform().position();
        const eng::Vec2 to = eng::Vec2(transform().position()) + eng::Vec2(DistanceToTeleport) * kBeyond;
        kit::CarryTo(UntimedUnder<eng::Rigidbody2D>(*PointToChange), to);
    } else if (time >= kArrive) {
        Arrive();
    }
}

void teleport::Arrive() {
    hold_.Restore();
    for (auto* rb : UntimedUnder<eng::Rigidbody2D>(*PointToChange))
        rb->SetVelocity({xVeloce / kArrivalDivisor, yVeloce / kArrivalDivisor});
    eng::Log::Info("time = " + std::to_string(time));
    gameObject()->SetActive(false);
    if (!exp) return;
    exp->startColor = exp->startColor2 = eng::Color(1, 0, 1, 1);
    kit::SetUniformScale(*exp->gameObject(), 1);
    exp->transform().SetPosition(Corps->transform().position());
    exp->gameObject()->SetActive(true);
}

// ---- teleportKnife ----

void teleportKnife::OnEnable() {
    time = 0;
}

void teleportKnife::OnDisable() {
    time = 0;
}

void teleportKnife::WireToOwner() {
    auto* binding = gameObject()->GetComponent<Effect>();
    if (!binding || !binding->playDir) return;
    PlayerDirection* owner = binding->playDir.get();
    if (!Corps && owner->rb) Corps = owner->rb->gameObject();
    if (!PointToChange) PointToChange = FighterRoot(*owner);
}

void teleportKnife::FixedUpdate() {
    time += 1;
    if (!Corps || !PointToChange) WireToOwner();
    if (!Corps || !PointToChange) return;
    if (time == kMoveAt) {
        DistanceToTeleport = transform().position() - Corps->transform().position();
        const eng::Vec2 to = eng::Vec2(transform().position()) + eng::Vec2(DistanceToTeleport) * kBeyond;
        kit::CarryTo(PointToChange->GetComponentsInChildren<eng::Rigidbody2D>(), to);
    } else if (time >= kArrive) {
        GiveVelocity(PointToChange.get(), {xVeloce / kArrivalDivisor, yVeloce / kArrivalDivisor});
        gameObject()->SetActive(false);
    }
}

}  // namespace game
