// Delayed calls by name and resumable routines, on scaled or unscaled time.
#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace eng {

// The heap functions keep the largest item in front, so ordering by "later" puts the earliest call
// there. Equal times fall back on seq: of two calls due at 2.0 with seq 4 and 5, number 4 runs
// first.
bool World::TimedLater(const Timed& a, const Timed& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

// ---------------- Delayed calls and routines ----------------

void World::AddTimed(Timed t) {
    t.seq = timedSeq_++;
    timed_.push_back(std::move(t));
    std::push_heap(timed_.begin(), timed_.end(), [](auto& a, auto& b) { return TimedLater(a, b); });
}

void World::RunTimedUpTo(double t) {
    auto cmp = [](auto& a, auto& b) { return TimedLater(a, b); };
    for (;;) {
        // Routines and calls share one order by due time.
        double routineDue = 1e300;
        for (auto& r : routines_)
            if (!r.done && r.handle && r.handle.promise().wait.kind == WaitKind::Seconds)
                routineDue = std::min(routineDue, r.due);
        // 1e300 stands for nothing waiting: with no calls and no timed routines, next lies beyond
        // t and the loop ends. Both dues are found afresh on each pass, since what ran last may
        // have queued or stopped others.
        double callDue = timed_.empty() ? 1e300 : timed_.front().due;
        double next = std::min(routineDue, callDue);
        // Delays are given in single precision: a small tolerance keeps a 0.05 s call at 0.05 s.
        if (next > t + 1e-6) break;
        if (callDue <= routineDue) {
            std::pop_heap(timed_.begin(), timed_.end(), cmp);
            Timed item = std::move(timed_.back());
            timed_.pop_back();
            // Cancelled calls stay in the heap until they come due and are dropped here. This and
            // the two target tests precede the requeue, so a repeating call ends with its target.
            if (item.cancelled) continue;
            Component* target = item.target.get();
            if (item.hasTarget && !target) continue;
            if (target && target->owner_->pendingDestroy_) continue;
            if (item.repeat > 0) {
                Timed again = item;
                // Counted from the due time, not the clock, so repeats do not drift: due 1.0 with
                // repeat 0.5 runs at 1.0, 1.5 and 2.0 in one flush up to 2.0.
                again.due = item.due + item.repeat;
                AddTimed(std::move(again));
            }
            if (item.fn) {
                item.fn();
            } else if (target && !target->CallMethod(item.name)) {
                Log::Warning("Trying to Invoke method: " + target->name() + "." + item.name +
                             " couldn't be called.");
                // Only flagged, as erasing from the middle would break the heap order. The repeat
                // queued just above is caught too.
                for (auto& x : timed_)
                    if (x.target.get() == target && x.name == item.name) x.cancelled = true;
            }
        } else {
            runningRoutines_ = true;
            for (auto& r : routines_) {
                if (r.done || !r.handle || r.handle.promise().wait.kind != WaitKind::Seconds) continue;
                if (r.due > next) continue;
                ResumeRoutine(r);
                // One routine per pass: its new wait, or a call it queued, may come due before the
                // next routine.
                break;
            }
            runningRoutines_ = false;
            CompactRoutines();
        }
    }
}

void World::ScheduleRoutine(RoutineSlot& r) {
    const WaitRequest& w = r.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::Seconds:
            if (w.amount <= 0) {
                // A zero wait resumes next frame, so a waiting loop cannot spin within one flush.
                r.handle.promise().wait = {WaitKind::Frames, 1};
                r.frame = clock.frameCount + 1;
            } else {
                r.due = clock.time + w.amount;
            }
            break;
        case WaitKind::RealSeconds:
            r.due = clock.unscaledTime + w.amount;
            break;
        case WaitKind::Frames:
            // At least one frame, fractions dropped: asked in frame 10, 0.5 gives frame 11 and 2.7
            // gives frame 12.
            r.frame = clock.frameCount + static_cast<std::uint64_t>(std::max(1.0, w.amount));
            break;
        default:
            break;
    }
}

void World::ResumeRoutine(RoutineSlot& r) {
    Component* owner = r.owner.get();
    if (!owner || owner->owner_->pendingDestroy_ || !r.handle) {
        // The coroutine frame is not destroyed here; CompactRoutines does that for done slots that
        // still hold a handle.
        r.done = true;
        return;
    }
    // Cleared so that ScheduleRoutine reads only what the routine asks for during this run.
    r.handle.promise().wait = {};
    r.handle.resume();
    if (r.handle.done()) {
        r.handle.destroy();
        r.handle = {};
        r.done = true;
        return;
    }
    ScheduleRoutine(r);
}

void World::ResumeRoutinesOfKind(WaitKind kind) {
    // While this is set CompactRoutines returns at once, so nothing a routine calls can erase
    // slots under the loop.
    runningRoutines_ = true;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineSlot& r = routines_[i];
        if (r.done || !r.handle) continue;
        const WaitRequest& w = r.handle.promise().wait;
        bool ready = false;
        if (w.kind != kind) continue;
        if (kind == WaitKind::Frames)
            ready = clock.frameCount >= r.frame;
        else if (kind == WaitKind::RealSeconds)
            ready = clock.unscaledTime >= r.due;
        else
            ready = true;
        if (ready) ResumeRoutine(r);
    }
    runningRoutines_ = false;
    CompactRoutines();
}

void World::StopRoutinesOf(const Component* c) {
    for (auto* list : {&routines_, &newRoutines_})
        for (auto& r : *list)
            if (!r.done && r.owner.get() == c) {
                r.done = true;
                // A routine cannot destroy its own frame while it runs; running ones end on resume.
                if (r.handle && r.handle.done())
                    r.handle.destroy(), r.handle = {};
                else if (r.handle && !runningRoutines_)
                    r.handle.destroy(), r.handle = {};
            }
    if (!runningRoutines_) CompactRoutines();
}

void World::CompactRoutines() {
    if (runningRoutines_) return;
    for (auto& r : routines_)
        if (r.done && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& r) { return r.done; }),
                    routines_.end());
    for (auto& r : newRoutines_)
        if (!r.done)
            routines_.push_back(r);
        else if (r.handle)
            r.handle.destroy();
    // The slots were copied with their handles, so clearing drops only the duplicates, not the
    // coroutine frames.
    newRoutines_.clear();
}

}  // namespace eng
