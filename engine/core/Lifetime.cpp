#include "engine/core/Lifetime.h"

#include <vector>

#include "engine/core/Ref.h"

struct Lifetime::Group {
    ~Group() { Clear(); }

    void Clear() {
        for (Subscription& member : std::exchange(members, {})) member.Dispose();
    }

    std::vector<Subscription> members;
    bool disposed = false;
};

Lifetime::Lifetime() : _group(std::make_shared<Group>()) {}

void Lifetime::Add(Subscription subscription) const {
    if (_group->disposed) return;
    auto& members = _group->members;
    // Finished timers and tasks are swept out before the list grows, so a long-lived group stays small.
    if (members.size() == members.capacity()) std::erase_if(members, [](const auto& member) { return !member; });
    members.push_back(std::move(subscription));
}

void Lifetime::Add(std::function<void()> action) const { Add(Subscription(std::move(action))); }

void Lifetime::Add(const Lifetime& inner) const {
    Add([inner] { inner.Dispose(); });
}

void Lifetime::Add(std::shared_ptr<IDisposable> service) const {
    Add([service] { service->Dispose(); });
}

void Lifetime::Add(IDisposable& disposable) const {
    const auto* tracked = dynamic_cast<const Tracked*>(&disposable);
    if (const std::shared_ptr<const void> memory = tracked ? tracked->KeptMemory() : nullptr) {
        return Add(std::shared_ptr<IDisposable>(memory, &disposable));
    }
    Add([target = Ref(disposable)] {
        if (target) target->Dispose();
    });
}

void Lifetime::Clear() const { std::shared_ptr<Group>(_group)->Clear(); }

void Lifetime::Dispose() const {
    _group->disposed = true;
    Clear();
}

bool Lifetime::IsDisposed() const { return _group->disposed; }
