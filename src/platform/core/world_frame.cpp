// The world's frame: the physics steps that fall within it, the per-step and per-frame calls of
// the live components (from lists kept between frames), delayed calls, routines, destruction and
// scene switches.
#include <algorithm>

#include "platform/core/world.h"

namespace eng {

// ---------------- Live call lists ----------------

void World::ComponentChanged(Component& c) {
    constexpr unsigned char bits[kLiveKinds] = {Component::kSkipFixedUpdate, Component::kSkipUpdate,
                                                Component::kSkipLateUpdate};
    // Past this many changes a list is made again rather than mended.
    constexpr std::size_t kMaxMends = 64;
    for (int k = 0; k < kLiveKinds; ++k) {
        if (c.skip_ & bits[k]) continue;
        ++structureVersion_[k];
        LiveList& list = live_[k];
        if (list.whole) continue;
        if (list.changed.size() < kMaxMends)
            list.changed.push_back(&c);
        else
            list.whole = true;
    }
}

void World::AddCandidate(Component* c) {
    constexpr unsigned char kNone =
        Component::kSkipFixedUpdate | Component::kSkipUpdate | Component::kSkipLateUpdate;
    if ((c->skip_ & kNone) == kNone) return;
    c->attachOrder_ = ++attachCount_;
    if (!candidates_.empty()) {
        const Component* last = candidates_.back();
        if (last->owner_->worldIndex_ > c->owner_->worldIndex_) candidatesSorted_ = false;
    }
    candidates_.push_back(c);
}

void World::RemoveCandidatesOf(const GameObject* obj) {
    std::erase_if(candidates_, [obj](const Component* c) { return c->owner_ == obj; });
}

void World::RebuildLiveList(LiveList& list, unsigned char skipBit) {
    constexpr unsigned char kNone =
        Component::kSkipFixedUpdate | Component::kSkipUpdate | Component::kSkipLateUpdate;
    if (!candidatesSorted_) {
        std::stable_sort(candidates_.begin(), candidates_.end(), [](const Component* a, const Component* b) {
            if (a->owner_->worldIndex_ != b->owner_->worldIndex_)
                return a->owner_->worldIndex_ < b->owner_->worldIndex_;
            return a->attachOrder_ < b->attachOrder_;
        });
        candidatesSorted_ = true;
    }
    // Components found to have no callback at all leave the candidates for good.
    std::erase_if(candidates_, [](const Component* c) { return (c->skip_ & kNone) == kNone; });
    list.calls.clear();
    const GameObject* lastObject = nullptr;
    bool lastLive = false;
    for (Component* c : candidates_) {
        GameObject* o = c->owner_;
        if (o != lastObject) {
            lastObject = o;
            lastLive = !o->pendingDestroy_ && o->born_ && o->activeInHierarchy();
        }
        if (!lastLive || !c->started_ || !c->enableCalled_ || (c->skip_ & skipBit)) continue;
        list.calls.push_back({o->worldIndex_, c});
    }
}

void World::MendLiveList(LiveList& list, unsigned char skipBit) {
    constexpr unsigned char kNone =
        Component::kSkipFixedUpdate | Component::kSkipUpdate | Component::kSkipLateUpdate;
    auto& calls = list.calls;
    for (Component* c : list.changed) {
        GameObject* o = c->owner_;
        const std::size_t object = o->worldIndex_;
        const std::uint64_t order = c->attachOrder_;
        // The list is in the candidates' order: by object, then by the order of attachment.
        auto at = std::lower_bound(calls.begin(), calls.end(), c, [&](const LiveCall& e, const Component*) {
            return e.object != object ? e.object < object : e.c->attachOrder_ < order;
        });
        const bool listed = at != calls.end() && at->c == c;
        const bool live = (c->skip_ & kNone) != kNone && !(c->skip_ & skipBit) && c->started_ &&
                          c->enableCalled_ && !o->pendingDestroy_ && o->born_ && o->activeInHierarchy();
        if (listed && !live)
            calls.erase(at);
        else if (!listed && live)
            calls.insert(at, {object, c});
    }
}

template <class F>
void World::WalkLiveFrom(std::size_t object, std::size_t component, std::size_t end, unsigned char skipBit,
                         F& f) {
    // New objects appended during the walk are reached next time; destroyed ones are skipped.
    for (std::size_t i = object; i < end && i < objects_.size(); ++i, component = 0) {
        GameObject* o = objects_[i].get();
        if (!o || o->pendingDestroy_ || !o->born_ || !o->activeInHierarchy()) continue;
        for (std::size_t k = component; k < o->components_.size(); ++k) {
            Component* c = o->components_[k].get();
            if (!c->started_ || !c->enableCalled_ || (c->skip_ & skipBit)) continue;
            f(c);
            if (o->pendingDestroy_ || !o->activeSelf_) break;
        }
    }
}

template <class F>
void World::WalkCandidatesAfter(std::size_t object, std::uint64_t attachOrder, std::size_t end,
                                unsigned char skipBit, F& f) {
    // The candidates before the next one to call: those of earlier objects, and of this object
    // those attached no later.
    auto before = [](const Component* c, std::size_t obj, std::uint64_t order) {
        const std::size_t o = c->owner_->worldIndex_;
        return o < obj || (o == obj && c->attachOrder_ <= order);
    };
    std::size_t at = 0;  // where the next candidate was, while the list does not change
    while (true) {
        if (!candidatesSorted_) {
            // Components added out of order: on through the objects themselves.
            std::size_t k = 0;
            if (object < objects_.size() && objects_[object])
                for (const auto& comps = objects_[object]->components_;
                     k < comps.size() && comps[k]->attachOrder_ <= attachOrder;)
                    ++k;
            WalkLiveFrom(object, k, end, skipBit, f);
            return;
        }
        const bool stillThere = at < candidates_.size() && !before(candidates_[at], object, attachOrder) &&
                                (at == 0 || before(candidates_[at - 1], object, attachOrder));
        if (!stillThere)
            at = static_cast<std::size_t>(
                std::partition_point(candidates_.begin(), candidates_.end(),
                                     [&](const Component* c) { return before(c, object, attachOrder); }) -
                candidates_.begin());
        if (at == candidates_.size()) return;
        Component* c = candidates_[at++];
        GameObject* o = c->owner_;
        object = o->worldIndex_;
        attachOrder = c->attachOrder_;
        if (object >= end) return;
        if (o->pendingDestroy_ || !o->born_ || !o->activeInHierarchy() || !c->started_ || !c->enableCalled_ ||
            (c->skip_ & skipBit))
            continue;
        f(c);
        // An object destroyed or switched off by a callback gets no more calls in this walk.
        if (o->pendingDestroy_ || !o->activeSelf_) attachOrder = ~std::uint64_t{0};
    }
}

template <class F>
void World::ForEachLiveComponent(LiveKind kind, unsigned char skipBit, F&& f) {
    LiveList& list = live_[kind];
    if (list.version != structureVersion_[kind]) {
        if (list.whole || !candidatesSorted_)
            RebuildLiveList(list, skipBit);
        else
            MendLiveList(list, skipBit);
        list.whole = false;
        list.changed.clear();
        list.version = structureVersion_[kind];
    }
    // A component found to have no such callback stays in the list until the list is made again
    // (the walk goes by it): mending alone would keep it, so the next refresh is a whole one. (A
    // component destroyed by its call has already made the list whole: it is not read then.)
    auto call = [&list, skipBit, &f](Component* c) {
        f(c);
        if (!list.whole && (c->skip_ & skipBit)) list.whole = true;
    };
    const std::uint64_t version = structureVersion_[kind];
    const std::size_t end = objects_.size();
    // Where the last entry of the list was, read before its call (which may destroy it).
    std::size_t lastObject = 0;
    std::uint64_t lastOrder = 0;
    for (std::size_t e = 0; e < list.calls.size(); ++e) {
        if (structureVersion_[kind] != version) {
            // A callback changed the structure: go on just after the last entry, as a walk over
            // the live objects would.
            if (e == 0)
                WalkLiveFrom(0, 0, end, skipBit, call);
            else
                WalkCandidatesAfter(lastObject, lastOrder, end, skipBit, call);
            return;
        }
        Component* c = list.calls[e].c;
        GameObject* o = c->owner_;
        lastObject = list.calls[e].object;
        lastOrder = c->attachOrder_;
        if (c->skip_ & skipBit) continue;
        call(c);
        if (structureVersion_[kind] != version && (o->pendingDestroy_ || !o->activeInHierarchy()))
            lastOrder = ~std::uint64_t{0};  // the walk over the objects would pass this one by
    }
}

// ---------------- Frame ----------------

void World::Frame(double realDt) {
    MakeCurrent();
    realDt = std::max(0.0, realDt);
    clock.unscaledDeltaTime = realDt;
    clock.unscaledTime += realDt;
    double dt = std::min(realDt, clock.maximumDeltaTime) * clock.timeScale;
    double target = clock.time + dt;

    ++clock.frameCount;
    BearPending();
    RunStarts();

    // Physics steps that fall within this frame. A tiny tolerance keeps 0.02 s frames at one
    // step each despite rounding.
    const double fixedDt = clock.fixedDeltaTime;
    while (clock.timeScale > 0 && clock.fixedTime + fixedDt <= target + 1e-9) {
        clock.fixedTime += fixedDt;
        clock.time = clock.fixedTime;
        clock.deltaTime = fixedDt;
        clock.inFixedStep = true;
        RunTimedUpTo(clock.fixedTime);
        BearPending();
        RunStarts();
        ForEachLiveComponent(kLiveFixed, Component::kSkipFixedUpdate, [](Component* c) { c->FixedUpdate(); });
        for (auto& s : systems_) s->FixedStep(*this, static_cast<float>(fixedDt));
        ResumeRoutinesOfKind(WaitKind::FixedStep);
        ++clock.fixedStepCount;
        clock.inFixedStep = false;
        BearPending();
    }

    clock.time = target;
    clock.deltaTime = dt;
    RunTimedUpTo(clock.time);
    BearPending();
    RunStarts();
    ForEachLiveComponent(kLiveUpdate, Component::kSkipUpdate, [](Component* c) { c->Update(); });
    ResumeRoutinesOfKind(WaitKind::Frames);
    ResumeRoutinesOfKind(WaitKind::RealSeconds);
    ForEachLiveComponent(kLiveLate, Component::kSkipLateUpdate, [](Component* c) { c->LateUpdate(); });
    for (auto& s : systems_) s->LateFrame(*this);
    ResumeRoutinesOfKind(WaitKind::EndOfFrame);
    FlushDestroyed();
    if (pendingScene_ >= 0) {
        int s = pendingScene_;
        pendingScene_ = -1;
        DoLoadScene(s);
    }
}

void World::RunFixedFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested; ++i) Frame(clock.fixedDeltaTime);
}

}  // namespace eng
