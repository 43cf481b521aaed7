/*
 * Turns endless coroutines into streams of tick counts. Ticking wraps a coroutine function as a
 * source, which starts a fresh run for a sink and gives that sink the subscription to hold; After
 * and AfterFrames cut such a stream down to one value.
 */
#include "engine/time/Timers.h"

#include "engine/time/Routine.h"

namespace {
using SinkPtr = std::shared_ptr<detail::Sink>;

void Tick(const SinkPtr& out, int64_t count) {
    // The pointer is to this call's own parameter, so it is valid only until Tick returns.
    Guarded(nullptr, [&] { out->Emit(&count); });
}

template <class Wait>
Routine TickAfterEach(SinkPtr out) {
    for (int64_t count = 0;; ++count) {
        co_await Wait();
        Tick(out, count);
    }
}

Routine TickEvery(SinkPtr out, double period, Clock clock) {
    double due = Time::Now(clock);
    for (int64_t count = 0;; ++count) {
        // Counting from when the last tick was due keeps the beat; ticks missed in a long gap are dropped.
        due += period;
        // With a period of 1, a tick due at 1 that comes at 1.02 is followed by one due at 2. If a
        // tick due at 3 comes at 5.5, the next would be due at 4, so it moves to 6.5.
        if (due < Time::Now(clock)) due = Time::Now(clock) + period;
        co_await Seconds(due - Time::Now(clock), clock);
        Tick(out, count);
    }
}

template <class... Args>
Observable<int64_t> Ticking(Routine (*tick)(SinkPtr, Args...), Args... args) {
    // Captures by value, since the source can outlive this call.
    return Observable<int64_t>(
        detail::MakeSource([=](const SinkPtr& out) { out->Hold(RunRoutine(tick(out, args...))); }));
}
}  // namespace

Observable<int64_t> After(double seconds, Clock clock) { return Every(seconds, clock).First(); }
Observable<int64_t> Every(double seconds, Clock clock) { return Ticking(TickEvery, seconds, clock); }
Observable<int64_t> EveryFrame() { return Ticking(TickAfterEach<NextFrame>); }
Observable<int64_t> EveryPhysicsStep() { return Ticking(TickAfterEach<NextPhysicsStep>); }
// For a count of 3, the ticks 0 and 1 are skipped and the third frame's tick passes.
Observable<int64_t> AfterFrames(int count) { return EveryFrame().Skip(count - 1).First(); }
