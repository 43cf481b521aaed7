#include "engine/core/Workers.h"

#include <sched.h>

#include <algorithm>

namespace {

int UsableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

Workers::Workers() : Workers(UsableCores()) {}

Workers::Workers(int threads) {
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
    {
        const std::scoped_lock lock(_mutex);
        _step = &step;
        _count = count;
        _next = 0;
        _busy = static_cast<int>(_threads.size());
        _error = nullptr;
        ++_round;
    }
    _wake.notify_all();
    Run(0);
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _busy == 0; });
    _step = nullptr;
    if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
}

void Workers::Serve(int thread) {
    unsigned seen = 0;
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [&] { return _stopping || _round != seen; });
        if (_stopping) return;
        seen = _round;
        lock.unlock();
        Run(thread);
        lock.lock();
        if (--_busy == 0) _done.notify_one();
    }
}

void Workers::Run(int thread) {
    for (std::size_t index; (index = _next.fetch_add(1)) < _count;) {
        try {
            (*_step)(index, thread);
        } catch (...) {
            const std::scoped_lock lock(_mutex);
            if (!_error) _error = std::current_exception();
        }
    }
}
