/*
 * Resumes waiting strands phase by phase, in the order they were added. Disposed strands stay
 * listed until the EndOfFrame pass drops them.
 */
#include "engine/time/Scheduler.h"

#include "engine/time/Time.h"

namespace detail {
void Scheduler::Run(WaitPhase phase) {
    {
        const CallbackScope resumeWaitersFirst;
    }
    const int64_t frame = Time::FrameCount();
    // The count is fixed first, so strands added during this pass wait for a later one.
    for (size_t i = 0, count = _strands.size(); i < count; ++i) {
        Strand& strand = *_strands[i];
        if (!strand.wait || strand.wait->phase != phase) continue;
        // A Frame wait that began in frame 7 is passed over until frame 8.
        if (phase == WaitPhase::Frame && strand.waitBeganInFrame == frame) continue;
        strand.ResumeIfWaitIsOver();
    }
    if (phase == WaitPhase::EndOfFrame)
        std::erase_if(_strands, [](const auto& strand) { return strand->IsDisposed(); });
}

void Scheduler::ResumeWoken() {
    while (!_woken.empty()) {
        const auto strand = _woken.front().lock();
        _woken.pop_front();
        if (strand) strand->Resume();
    }
}

void Scheduler::StopAll() {
    const CallbackScope holdWaiters;
    // Repeats in case disposing one strand adds another.
    while (!_strands.empty()) {
        for (const auto& strand : std::exchange(_strands, {})) strand->Dispose();
    }
    _woken.clear();
}
}  // namespace detail
