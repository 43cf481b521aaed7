/// Streams that time drives. Each subscriber starts its own timer; the values count from 0.
#pragma once

#include "engine/reactive/Observable.h"
#include "engine/time/Task.h"

/// Once, and no sooner than the next frame.
Observable<int64_t> After(double seconds, Clock clock = Clock::Game);
/// After each period, at most once a frame.
Observable<int64_t> Every(double seconds, Clock clock = Clock::Game);
/// From the next frame on, after the OnFrame calls.
Observable<int64_t> EveryFrame();
Observable<int64_t> EveryPhysicsStep();
/// Once, `count` frames from now.
Observable<int64_t> AfterFrames(int count);

/// The next value of a stream, to await. Cancelled if the stream completes without one.
template <class T>
Task<T> FirstValue(Observable<T> stream) {
    const Promise<T> promise;
    const Subscription subscription = stream.First().Subscribe([promise](const T& value) { promise.SetResult(value); },
                                                               [promise] { promise.Cancel(); });
    co_return co_await promise.GetTask();
}
