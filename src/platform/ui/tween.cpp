/*
 * Evaluates the easing curves and turns calls on Tween into entries in the current world's
 * UiSystem, which does the stepping. A start call files a TweenData and hands back its id in a
 * TweenHandle; the chained setters look that entry up again by id and edit it in place. With no
 * current world, or once the tween has left the list, the calls do nothing.
 */
#include "platform/ui/tween.h"

#include <cmath>

#include "platform/ui/ui_system.h"

namespace eng {

// t is clamped first, so a late frame cannot run past the end of a curve. The back curves leave
// 0..1 on purpose: at t = 0.5 OutBack gives about 1.088 and InBack about -0.088.
float Evaluate(Ease ease, float t) {
    t = math::Clamp01(t);
    constexpr float s = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::EaseOut:
            return 1 - (1 - t) * (1 - t);
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + (s + 1) * u * u * u + s * u * u;
        }
        case Ease::OutCubic:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InCubic:
            return t * t * t;
        case Ease::InBack:
            return (s + 1) * t * t * t - s * t * t;
    }
    return t;
}

namespace {
UiSystem* Sys() {
    World* w = World::Current();
    return w ? &UiSystem::Of(*w) : nullptr;
}

// Gives an empty handle (id 0) without a world or object; real ids start at 1. The starting value
// is not read here but on the tween's first step.
TweenHandle Start(GameObject* obj, UiSystem::TweenData::Kind kind, Vec3 to, float seconds) {
    UiSystem* s = Sys();
    if (!s || !obj) return {};
    UiSystem::TweenData t;
    t.target = Ref<GameObject>(obj);
    t.kind = kind;
    t.to = to;
    t.duration = std::max(0.0f, seconds);
    return TweenHandle(s->AddTween(std::move(t)));
}

UiSystem::TweenData* Data(std::uint64_t id) {
    UiSystem* s = Sys();
    return s ? s->FindTween(id) : nullptr;
}
}  // namespace

TweenHandle& TweenHandle::SetEase(Ease e) {
    if (auto* d = Data(id_)) d->ease = e;
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto* d = Data(id_)) d->onComplete = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::SetUnscaledTime(bool on) {
    if (auto* d = Data(id_)) d->unscaled = on;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* d = Data(id_)) d->delay = seconds;
    return *this;
}
bool TweenHandle::running() const {
    return Data(id_) != nullptr;
}
void TweenHandle::Cancel() {
    if (UiSystem* s = Sys()) s->CancelTween(id_);
}

TweenHandle Tween::Scale(GameObject* obj, Vec3 to, float seconds) {
    return Start(obj, UiSystem::TweenData::Scale, to, seconds);
}
TweenHandle Tween::Move(GameObject* obj, Vec3 to, float seconds) {
    return Start(obj, UiSystem::TweenData::Move, to, seconds);
}
TweenHandle Tween::MoveLocal(GameObject* obj, Vec3 to, float seconds) {
    return Start(obj, UiSystem::TweenData::MoveLocal, to, seconds);
}
TweenHandle Tween::MoveLocalX(GameObject* obj, float x, float seconds) {
    // The zeros are fillers: AdvanceTweens writes x alone for this kind.
    return Start(obj, UiSystem::TweenData::MoveLocalX, {x, 0, 0}, seconds);
}
TweenHandle Tween::MoveLocalY(GameObject* obj, float y, float seconds) {
    return Start(obj, UiSystem::TweenData::MoveLocalY, {0, y, 0}, seconds);
}
void Tween::Cancel(GameObject* obj) {
    if (UiSystem* s = Sys()) s->CancelTweensOf(obj);
}
int Tween::runningCount() {
    UiSystem* s = Sys();
    return s ? s->tweenCount() : 0;
}

}  // namespace eng
