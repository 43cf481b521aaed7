/// A reply that the game is waiting for. A driver on a virtual clock asks for them, to give a reply on its way the
/// machine's time that it would have had between frames in real time.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace detail {
struct NetworkWaitEntry;
}

class NetworkWait {
public:
    NetworkWait() = default;
    /// Lasts until it is dropped or `answered` says so. `answered` may be asked in any frame, on the main thread.
    explicit NetworkWait(std::function<bool()> answered);

    bool IsActive() const { return _entry != nullptr; }
    void End() { _entry.reset(); }

    /// When the newest of the waits under way began, on the machine's clock; none while nothing is awaited.
    static std::optional<std::chrono::steady_clock::time_point> NewestBegun();

private:
    std::shared_ptr<detail::NetworkWaitEntry> _entry;
};
