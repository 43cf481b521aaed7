/// Threads that share out the steps of one loop, for work that would hold up the frame on one core.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class Workers {
public:
    /// One thread for each core that the process may run on, the calling one included.
    Workers();
    /// `threads` counts the calling one; 1 does all the work on it.
    explicit Workers(int threads);
    ~Workers();
    Workers(const Workers&) = delete;

    /// The threads that take part in a loop, the caller included.
    int Count() const { return static_cast<int>(_threads.size()) + 1; }

    /// Calls step(index, thread) for each index below `count` and returns once all have returned. `thread` is below
    /// Count(), and no two steps run on one at once, so it can pick scratch memory. The steps may run in any order;
    /// the first error is thrown here after the others have finished.
    void ForEach(std::size_t count, const std::function<void(std::size_t index, int thread)>& step);

private:
    void Serve(int thread);
    void Run(int thread);

    std::mutex _mutex;
    std::condition_variable _wake, _done;
    const std::function<void(std::size_t, int)>* _step = nullptr;
    std::size_t _count = 0;
    std::atomic<std::size_t> _next = 0;  ///< Taken without the lock, which many short steps would queue on.
    int _busy = 0;
    unsigned _round = 0;
    bool _stopping = false;
    std::exception_ptr _error;
    std::vector<std::jthread> _threads;
};
