/// Resumes coroutines, in the order in which they started.
#pragma once

#include <deque>

#include "engine/time/Coroutine.h"

namespace detail {
class Scheduler {
public:
    ~Scheduler() { StopAll(); }

    void Add(std::shared_ptr<Strand> strand) { _strands.push_back(std::move(strand)); }
    /// Resumes those whose wait in this phase is over.
    void Run(WaitPhase phase);
    /// Resumes `strand` once the present callback has returned.
    void Wake(std::weak_ptr<Strand> strand) { _woken.push_back(std::move(strand)); }
    void ResumeWoken();
    void StopAll();

private:
    std::vector<std::shared_ptr<Strand>> _strands;
    std::deque<std::weak_ptr<Strand>> _woken;
};
}  // namespace detail
