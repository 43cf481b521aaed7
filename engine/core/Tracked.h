/// The base of everything that a weak Ref can point at, and that owns tasks and subscriptions.
///
/// Scene objects and components are Tracked. Any other class with a Task or Routine member function derives from it
/// too, so that those are cancelled when it goes.
#pragma once

#include <memory>
#include <string>

class Lifetime;
class Subscription;
class Tracked;

namespace detail {
/// What Refs share. It outlives its target, to tell them that the target is gone.
struct Anchor {
    int holders = 1;
    bool alive = true;
    const Tracked* target = nullptr;
    /// The target's copy, while Instantiate is at work.
    const Tracked* twin = nullptr;
    /// Set when the Refs share a service rather than watch a Tracked.
    std::shared_ptr<const void> kept;
};

void Release(Anchor* anchor) noexcept;
}  // namespace detail

class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    /// False once destroyed. Only a component that a lifetime group still holds is ever seen like that.
    bool IsAlive() const { return _anchor->alive; }
    /// Ends the subscription when this goes, or at once if it has gone.
    void Own(Subscription subscription) const;
    /// Names this in an error line.
    virtual std::string Describe() const;
    /// What keeps this in memory when a shared_ptr holds it, as with a component. Empty for the others.
    virtual std::shared_ptr<const void> KeptMemory() const { return nullptr; }

    detail::Anchor* RefAnchor() const { return _anchor; }

protected:
    /// Makes every Ref test false and ends all that this owns.
    void Retire();

private:
    detail::Anchor* _anchor;
    mutable std::unique_ptr<Lifetime> _owned;
};
