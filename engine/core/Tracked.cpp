/*
 * Gives each Tracked a counted anchor that lets a Ref still ask about its target once that is
 * gone. The object holds one count itself, and the last holder to let go frees the anchor.
 */
#include "engine/core/Tracked.h"

#include <boost/core/demangle.hpp>
#include <stdexcept>

#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"

// The count is a plain int, so holders of one anchor must not come and go on several threads at
// once.
void detail::Release(Anchor* anchor) noexcept {
    if (anchor && --anchor->holders == 0) delete anchor;
}

void detail::ThrowBadRef(const std::type_info& pointerType, bool wasSet) {
    std::string name = boost::core::demangle(pointerType.name());
    // The type is a pointer, so its name ends in a star: "Door*" becomes "Door".
    name.pop_back();
    throw std::logic_error(wasSet ? "followed a Ref to a destroyed " + name : "followed an empty Ref<" + name + ">");
}

detail::Anchor* detail::Watch(const Tracked* target) {
    if (!target) throw std::logic_error("a Ref needs a Tracked target or a shared_ptr");
    ++target->RefAnchor()->holders;
    return target->RefAnchor();
}

Tracked::Tracked() : _anchor(new detail::Anchor{.target = this}) {}

Tracked::~Tracked() {
    Retire();
    detail::Release(_anchor);
}

void Tracked::Own(Subscription subscription) const {
    if (!IsAlive()) return;
    if (!_owned) _owned = std::make_unique<Lifetime>();
    _owned->Add(std::move(subscription));
}

std::string Tracked::Describe() const { return boost::core::demangle(typeid(*this).name()); }

void Tracked::Retire() {
    // Cleared before the subscriptions end, so that an end action calling Own here cannot add to
    // the group being torn down.
    _anchor->alive = false;
    _owned.reset();
}
