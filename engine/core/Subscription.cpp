/*
 * Gives a running thing a handle that ends it at most once, whether through Dispose, assignment or
 * the destructor. Several handles may share one disposal, as a member and a lifetime group do
 * after AlsoEndWith, and whichever ends first leaves the others inactive.
 */
#include "engine/core/Subscription.h"

#include <stdexcept>

#include "engine/core/Guarded.h"
#include "engine/core/Lifetime.h"

namespace {
class ActionDisposal : public detail::Disposal {
public:
    explicit ActionDisposal(std::function<void()> action) : _action(std::move(action)) {}

private:
    // The action is moved out before it runs, so whatever it captured is freed as soon as it has
    // returned.
    void OnDispose() override { std::exchange(_action, nullptr)(); }

    std::function<void()> _action;
};
}  // namespace

Subscription::Subscription(std::function<void()> action)
    : _disposal(std::make_shared<ActionDisposal>(std::move(action))) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // The new disposal is in place before `replaced` goes out of scope and ends the old one.
    const Subscription replaced(std::exchange(_disposal, std::move(other._disposal)));
    return *this;
}

Subscription& Subscription::operator=(const Subscription&) {
    if (!detail::assigningTwins) throw std::logic_error("a Subscription can only be moved");
    return *this;
}

void Subscription::Dispose() noexcept {
    // Emptied first, so an action that comes back to this handle finds nothing left to end.
    const auto disposal = std::move(_disposal);
    try {
        if (disposal) disposal->Dispose();
    } catch (const Cancelled&) {
    } catch (...) {
        detail::LogCurrentException(nullptr);
    }
}

void Subscription::AddTo(const Lifetime& lifetime) && { lifetime.Add(std::move(*this)); }
void Subscription::AddTo(const Tracked& owner) && { owner.Own(std::move(*this)); }

Subscription Subscription::AlsoEndWith(const Lifetime& lifetime) && {
    lifetime.Add(Subscription(_disposal));
    return std::move(*this);
}
