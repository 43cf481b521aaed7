/*
 * Keeps a list in the world of the waits under way, so that NewestBegun can find the latest one
 * still unanswered. The list holds weak pointers: dropping a NetworkWait is enough to end it.
 */
#include "engine/network/NetworkWait.h"

#include <vector>

#include "engine/World.h"

using Machine = std::chrono::steady_clock;

namespace detail {
struct NetworkWaitEntry {
    Machine::time_point begun;
    std::function<bool()> answered;
};
}  // namespace detail

namespace {
/// The world's waits, each alive while its owner holds it.
struct NetworkWaits {
    std::vector<std::weak_ptr<detail::NetworkWaitEntry>> entries;
};
}  // namespace

NetworkWait::NetworkWait(std::function<bool()> answered)
    : _entry(std::make_shared<detail::NetworkWaitEntry>(Machine::now(), std::move(answered))) {
    auto& entries = World::Use<NetworkWaits>().entries;
    // Dropped waits are swept out here, so the list does not grow with every wait ever made.
    std::erase_if(entries, [](const auto& entry) { return entry.expired(); });
    entries.push_back(_entry);
}

std::optional<Machine::time_point> NetworkWait::NewestBegun() {
    const NetworkWaits* waits = World::Find<NetworkWaits>();
    if (!waits) return std::nullopt;
    std::optional<Machine::time_point> newest;
    for (const auto& weak : waits->entries) {
        const auto entry = weak.lock();
        // With waits begun at 1 s and 3 s, the result is 3 s, or 1 s once the later one is
        // answered.
        if (entry && !entry->answered() && (!newest || entry->begun > *newest)) newest = entry->begun;
    }
    return newest;
}
