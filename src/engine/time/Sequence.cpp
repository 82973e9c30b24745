/*
 * Builds a time line of tweens and callbacks and plays it at whatever time it is given. The
 * Sequence methods choose a start time, let SequenceCore::Add check the part and stretch the
 * duration, and store the item only if Add agrees. Render then carries the sequence's time over to
 * the parts and runs the callbacks that were passed since the last render. Everything must be
 * added before the sequence starts.
 */
#include "engine/time/Sequence.h"

#include <algorithm>

#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/TweenCore.h"

namespace engine {
namespace detail {

bool SequenceCore::Add(double start, const std::shared_ptr<TweenCore>& tween) {
    if (started) {
        Log::Error("a part cannot be added to a sequence that has started");
        return false;
    }
    if (tween) {
        // A tween can have just one driver, so only a fresh one is taken, and a sequence cannot
        // hold itself.
        if (tween.get() == this || tween->nested || tween->killed || tween->started) {
            Log::Error("a tween that has started, ended or belongs to a sequence cannot be added to one");
            return false;
        }
        tween->nested = true;
        duration = std::max(duration, start + tween->FullDuration());
    } else {
        duration = std::max(duration, start);
    }
    return true;
}

void SequenceCore::Render(int cycle, double cycleTime) {
    // Odd yoyo rounds run backwards: with a duration of 2, a cycle time of 0.5 renders 1.5.
    double t = loopType == LoopType::Yoyo && cycle % 2 == 1 ? duration - cycleTime : cycleTime;
    if (cycle != renderedCycle_) {
        if (renderedCycle_ >= 0 && loopType != LoopType::Yoyo) {
            // A new round from the start: every part goes back, the last first.
            for (auto it = items.rbegin(); it != items.rend(); ++it)
                if (it->tween) it->tween->Rewind();
            // Below every start time, so callbacks at 0 count as passed again in the new round.
            lastTime_ = -1;
        }
        renderedCycle_ = cycle;
    }
    if (t >= lastTime_) {
        for (auto& item : items) {
            // A callback or a part may kill the sequence in the middle of the walk.
            if (killed) return;
            if (item.tween) {
                // Parts whose start is still ahead are left untouched.
                if (t >= item.start) item.tween->GoTo(t - item.start);
            } else if (item.callback && item.start > lastTime_ && item.start <= t) {
                // Runs for starts after lastTime_ and up to t, so going from 0.4 to 0.6 runs a
                // callback at 0.5 once, and rendering the same time again runs nothing.
                Guarded("sequence callback", owner.Object_(), item.callback);
            }
        }
    } else {
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (killed) return;
            if (it->tween) {
                // The clamp puts a part back at its beginning once t falls before its start; parts
                // that never started are skipped.
                if (it->tween->started) it->tween->GoTo(std::max(0.0, t - it->start));
            } else if (it->callback && it->start <= lastTime_ && it->start > t) {
                Guarded("sequence callback", owner.Object_(), it->callback);
            }
        }
    }
    lastTime_ = t;
}

void SequenceCore::OnKilled() {
    for (auto& item : items)
        if (item.tween) item.tween->killed = true;
}

}  // namespace detail

detail::SequenceCore* Sequence::Seq() const {
    // Null for an empty handle or a plain tween, on which the methods below then do nothing.
    return dynamic_cast<detail::SequenceCore*>(core_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Seq()) {
        // Read before Add, which moves the end: two parts of 0.2 s start at 0 and 0.2.
        double at = s->duration;
        if (s->Add(at, tween.Core())) {
            s->items.push_back({at, tween.Core(), nullptr});
            s->lastAppendStart = at;
        }
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = Seq()) {
        // The start is left as it was, so several joined parts share it.
        double at = s->lastAppendStart;
        if (s->Add(at, tween.Core())) s->items.push_back({at, tween.Core(), nullptr});
    }
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (auto* s = Seq()) {
        double at = std::max(0.0f, atTime);
        if (s->Add(at, tween.Core())) s->items.push_back({at, tween.Core(), nullptr});
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Seq()) {
        double at = s->duration + std::max(0.0f, seconds);
        // An interval needs no item, only a longer duration. Add has already moved the end, so a
        // Join after this starts when the interval is over.
        if (s->Add(at, nullptr)) s->lastAppendStart = s->duration;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = Seq()) {
        double at = s->duration;
        if (s->Add(at, nullptr)) s->items.push_back({at, nullptr, std::move(callback)});
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto* s = Seq()) {
        double at = std::max(0.0f, atTime);
        if (s->Add(at, nullptr)) s->items.push_back({at, nullptr, std::move(callback)});
    }
    return *this;
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Sequence)
