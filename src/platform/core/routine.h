// Resumable routines: C++20 coroutines that wait game seconds, frames or the end of the frame.
//
//   eng::Routine Blink(Foo* self) {
//       co_await eng::WaitForSeconds(0.5f);
//       self->Hide();
//   }
//   StartCoroutine(Blink(this));
//
// A routine is owned by the World once started, and is stopped (its frame destroyed) when its
// component's object is switched off or destroyed, or when StopAllCoroutines is called.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

enum class WaitKind { None, Seconds, RealSeconds, Frames, EndOfFrame, FixedStep };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double amount = 0;
};

class Routine {
  public:
    struct promise_type {
        WaitRequest wait;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }

  private:
    Handle h_{};
};

// Awaitable that records what the routine waits for; the World resumes it.
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = request; }
    void await_resume() const noexcept {}
};

// Waits game seconds (scaled time).
inline WaitAwaiter WaitForSeconds(float s) {
    return {{WaitKind::Seconds, s}};
}
// Waits real seconds (unaffected by the time scale).
inline WaitAwaiter WaitForSecondsRealtime(float s) {
    return {{WaitKind::RealSeconds, s}};
}
// Resumes after Update of the next frame (n frames later).
inline WaitAwaiter WaitFrames(int n = 1) {
    return {{WaitKind::Frames, static_cast<double>(n)}};
}
inline WaitAwaiter NextFrame() {
    return WaitFrames(1);
}
inline WaitAwaiter WaitForEndOfFrame() {
    return {{WaitKind::EndOfFrame, 0}};
}
inline WaitAwaiter WaitForFixedUpdate() {
    return {{WaitKind::FixedStep, 0}};
}

}  // namespace eng
