/// The state behind Scenes.
#pragma once

#include <deque>

#include "engine/core/OrderedMap.h"
#include "engine/reactive/Subject.h"
#include "engine/time/Task.h"

namespace detail {
struct SceneLoader {
    /// Carries out the oldest request, if there is one.
    void LoadNext();

    struct Request {
        std::string name;
        Promise<> done;
    };
    OrderedMap<std::string, std::function<void()>> builders;
    std::deque<Request> requests;
    std::string activeName;
    Subject<std::string> loaded;
};
}  // namespace detail
