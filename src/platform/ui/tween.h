// Tweens: scale and move an object over time along an easing curve, then call back.
//
//   Tween::Scale(panel, {1, 1, 1}, 0.62f).SetEase(Ease::EaseOut);
//   Tween::MoveLocalX(side, 88.2f, 0.16f);
//   Tween::Scale(popup, {0, 0, 0}, 0.4f).SetEase(Ease::InBack).OnComplete([] { ... });
//
// Tweens run in the UiSystem's LateFrame on scaled game time (unscaled on request, for menus
// shown while the game is paused), and stop silently when their object is destroyed. Several
// tweens on one object all run; the one started last is applied last.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/object.h"

namespace eng {

enum class Ease { Linear, EaseOut, OutBack, OutCubic, OutCirc, InCubic, InBack };

// The curve at t in 0..1 (0 at 0, 1 at 1; the back curves overshoot between).
float Evaluate(Ease ease, float t);

class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : id_(id) {}
    TweenHandle& SetEase(Ease e);
    TweenHandle& OnComplete(std::function<void()> fn);
    TweenHandle& SetUnscaledTime(bool on = true);
    TweenHandle& SetDelay(float seconds);
    std::uint64_t id() const { return id_; }
    bool running() const;
    void Cancel();

  private:
    std::uint64_t id_ = 0;
};

class Tween {
  public:
    static TweenHandle Scale(GameObject* obj, Vec3 to, float seconds);
    // World position.
    static TweenHandle Move(GameObject* obj, Vec3 to, float seconds);
    static TweenHandle MoveLocal(GameObject* obj, Vec3 to, float seconds);
    static TweenHandle MoveLocalX(GameObject* obj, float x, float seconds);
    static TweenHandle MoveLocalY(GameObject* obj, float y, float seconds);
    // Stops every tween of an object (no completion calls).
    static void Cancel(GameObject* obj);
    static int runningCount();
};

}  // namespace eng
