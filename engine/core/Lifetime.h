/// A lifetime group: things that end together, in the order in which they were added.
///
/// Copies are handles to one group, which also ends when its last handle is dropped. An error in ending one member is
/// logged and does not spare the rest. A copied component starts with a group of its own.
#pragma once

#include "engine/core/Subscription.h"

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class Lifetime {
public:
    Lifetime();
    // Declared so that a move copies: a handle is never left without its group.
    Lifetime(const Lifetime&) = default;
    Lifetime& operator=(const Lifetime&) = default;

    /// What is added to a disposed group ends at once.
    void Add(Subscription subscription) const;
    void Add(std::function<void()> action) const;
    void Add(const Lifetime& inner) const;
    void Add(std::shared_ptr<IDisposable> service) const;
    /// A component is kept in memory until it has been disposed, even if it is destroyed first.
    /// Anything else must be Tracked, and is skipped if it has gone.
    void Add(IDisposable& disposable) const;

    /// Ends the members; the group can be used on.
    void Clear() const;
    void Dispose() const;
    bool IsDisposed() const;

private:
    struct Group;
    detail::RunState<Group> _group;
};
