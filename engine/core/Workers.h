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

    /// The cores that the process may run on.
    static int UsableCores();
    /// The threads that take part in a loop, the caller included.
    int Count() const { return static_cast<int>(_threads.size()) + 1; }

    /// Calls step(index, thread) for each index below `count` and returns once all have returned. `thread` is below
    /// Count(), and no two steps run on one at once, so it can pick scratch memory. The steps may run in any order;
    /// the first error is thrown here after the others have finished.
    void ForEach(std::size_t count, const std::function<void(std::size_t index, int thread)>& step);

    /// Starts the same loop on the other threads and returns at once, so that the caller can get on with something
    /// else. Once every step has returned, `done` is called on the thread that ran the last, under the workers' lock,
    /// so it must not start or join a loop itself. Join must follow before the next loop. Without other threads the
    /// steps run here, before Begin returns.
    void Begin(std::size_t count, std::function<void(std::size_t index, int thread)> step,
               std::function<void()> done = {});
    /// Takes part in the loop that Begin started, as thread 0, and returns once all its steps have returned; the first
    /// error is thrown here.
    void Join();

private:
    void Serve(int thread);
    void Run(int thread);
    /// Ends the loop once nobody is in it any more.
    void EndIfIdle();

    std::mutex _mutex;
    std::condition_variable _wake, _done;
    std::function<void(std::size_t, int)> _step;
    std::function<void()> _whenDone;
    std::size_t _count = 0;
    std::atomic<std::size_t> _next = 0;  ///< Taken without the lock, which many short steps would queue on.
    int _busy = 0;                       ///< Threads in the loop, the caller once it joins.
    bool _ended = true;
    unsigned _round = 0;
    bool _stopping = false;
    std::exception_ptr _error;
    std::vector<std::jthread> _threads;
};
