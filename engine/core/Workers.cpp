/*
 * Shares out the indices of one loop among a fixed set of threads through an atomic counter. Begin
 * sets the loop up under the lock and raises the round, which wakes the threads; they, and the
 * caller in Join, take indices until none are left. Whoever then brings the busy count to zero
 * ends the loop.
 */
#include "engine/core/Workers.h"

#include <sched.h>

#include <algorithm>
#include <utility>

int Workers::UsableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

Workers::Workers() : Workers(UsableCores()) {}

Workers::Workers(int threads) {
    // Number 0 belongs to the caller, so a request for 4 threads starts 3.
    for (int thread = 1; thread < threads; ++thread) _threads.emplace_back([this, thread] { Serve(thread); });
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _threads.clear();  // Joins them.
}

void Workers::ForEach(std::size_t count, const std::function<void(std::size_t, int)>& step) {
    if (count == 0) return;
    if (_threads.empty() || count == 1) {
        for (std::size_t index = 0; index < count; ++index) step(index, 0);
        return;
    }
    // Holding `step` by reference is enough, because Join does not return before the last step
    // has.
    Begin(count, [&step](std::size_t index, int thread) { step(index, thread); });
    Join();
}

void Workers::Begin(std::size_t count, std::function<void(std::size_t, int)> step, std::function<void()> done) {
    {
        const std::scoped_lock lock(_mutex);
        _step = std::move(step);
        _whenDone = std::move(done);
        _count = count;
        _next = 0;
        // Threads count as busy before they have even woken. Otherwise the loop could end early,
        // and a late one would run into the state of the next.
        _busy = static_cast<int>(_threads.size());
        _ended = false;
        _error = nullptr;
        ++_round;
    }
    if (!_threads.empty()) return _wake.notify_all();
    Run(0);
    const std::scoped_lock lock(_mutex);
    EndIfIdle();
}

void Workers::Join() {
    std::unique_lock lock(_mutex);
    if (!_ended) {
        // Counted in under the same lock that showed the loop still open, so it cannot end while
        // the caller takes steps.
        ++_busy;
        lock.unlock();
        Run(0);
        lock.lock();
        --_busy;
        EndIfIdle();
    }
    _done.wait(lock, [this] { return _ended; });
    _step = nullptr;
    _whenDone = nullptr;
    if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
}

// Call it with the lock held.
void Workers::EndIfIdle() {
    if (_busy > 0 || _ended) return;
    _ended = true;
    if (_whenDone) _whenDone();
    _done.notify_all();
}

void Workers::Serve(int thread) {
    unsigned seen = 0;
    std::unique_lock lock(_mutex);
    while (true) {
        // Comparing rounds also catches a loop that began before this thread was waiting.
        _wake.wait(lock, [&] { return _stopping || _round != seen; });
        if (_stopping) return;
        seen = _round;
        lock.unlock();
        Run(thread);
        lock.lock();
        --_busy;
        EndIfIdle();
    }
}

void Workers::Run(int thread) {
    // Each thread overshoots once: 3 steps on 2 threads leave the counter at 5.
    for (std::size_t index; (index = _next.fetch_add(1)) < _count;) {
        try {
            _step(index, thread);
        } catch (...) {
            const std::scoped_lock lock(_mutex);
            if (!_error) _error = std::current_exception();
        }
    }
}
