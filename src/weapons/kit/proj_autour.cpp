#include "weapons/kit/proj_autour.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/clone_map.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "weapons/framework/effect.h"

namespace game {

bool projAutour::CallMethod(std::string_view method) {
    return eng::Dispatch(this, method, {{"InitEff", &projAutour::InitEff}, {"expl", &projAutour::expl}});
}

void projAutour::OnEnable() {
    if (!source) source = kit::SoundEffectSource(world());
    // A burst switched on again before its last volley fires only once.
    CancelInvoke("expl");
    Invoke("expl", kFireDelay);
    if (!FirstTime) {
        FirstTime = true;
        Invoke("InitEff", kInitDelay);
    }
}

void projAutour::Start() {
    started_ = true;
}

void projAutour::OnDisable() {
    // Put away, the burst fires nothing later; a pool storing it fresh plays no sound.
    CancelInvoke("expl");
    if (started_) kit::PlayOnce(source.get(), explose);
}

void projAutour::InitEff() {
    if (proj.empty() || !proj[0]) {
        missing_.Missing(*this, "no projectile to copy");
        return;
    }
    eng::GameObject& original = *proj[0]->gameObject();
    kit::Detach(&original);
    for (std::size_t i = 1; i < proj.size(); ++i) {
        eng::GameObject* copy = world().Instantiate(&original);
        proj[i] = copy ? copy->GetComponent<eng::Rigidbody2D>() : nullptr;
    }
    if (!eff) {
        missing_.Missing(*this, "no effect of its own: the projectiles fight for no one");
        return;
    }
    for (const auto& slot : proj) {
        eng::Rigidbody2D* p = slot.get();
        if (!p) continue;
        auto* e = p->GetComponent<EFFECT_CLASS>();
        if (!e) continue;
        eng::Rigidbody2D* owner = eff->rbLink.get();
        eng::Log::Info("eff.rbLink = " + (owner ? owner->name() : std::string("null")));
        e->Init(owner, eff->playDir.get(), eff->teamEffect);
    }
}

void projAutour::expl() {
    const int n = static_cast<int>(proj.size());
    for (const auto& slot : proj) {
        if (eng::Rigidbody2D* p = slot.get()) {
            eng::GameObject& obj = *p->gameObject();
            kit::Place(obj, transform().position(), transform().rotation());
            obj.SetActive(true);
            p->SetVelocity({});
            p->AddForce(obj.transform().up() * kLaunchImpulse, eng::ForceMode::Impulse);
        }
        // Whole degrees, as authored: with 7 projectiles the last gap is the widest. An empty
        // slot keeps its place in the circle.
        kit::Turn(*gameObject(), static_cast<float>(360 / n));
    }
    gameObject()->SetActive(false);
}

void projAutour::RemapReferences(const eng::CloneMap& m) {
    m.All(proj, eff);
}

}  // namespace game
