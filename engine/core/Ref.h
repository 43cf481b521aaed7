/// A checked pointer: it tests false once its target is destroyed, and throws when followed then.
///
/// Made from an object, a component or any other Tracked (by reference or pointer, also through an interface), it is
/// weak. Made from a shared_ptr it shares that service and keeps it alive, so one type serves for both kinds.
/// When Instantiate copies a Ref whose target lies in the copied tree, the copy points at the target's twin.
#pragma once

#include <concepts>
#include <functional>
#include <typeinfo>
#include <utility>

#include "engine/core/Tracked.h"

namespace detail {
[[noreturn]] void ThrowBadRef(const std::type_info& pointerType, bool wasSet);
Anchor* Watch(const Tracked* target);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::is_polymorphic_v<U>
    Ref(U* target)
        : _pointer(target), _anchor(target ? detail::Watch(dynamic_cast<const Tracked*>(target)) : nullptr) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::is_polymorphic_v<U>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(std::shared_ptr<U> service) : _pointer(service.get()) {
        if (service) _anchor = new detail::Anchor{.kept = std::move(service)};
    }

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get(), other._anchor) {}

    Ref(const Ref& other) : _pointer(other._pointer), _anchor(other._anchor) {
        if (_anchor && _anchor->twin) PointAtTwin();
        if (_anchor) ++_anchor->holders;
    }
    Ref(Ref&& other) noexcept
        : _pointer(std::exchange(other._pointer, nullptr)), _anchor(std::exchange(other._anchor, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_pointer, other._pointer);
        std::swap(_anchor, other._anchor);
        return *this;
    }
    ~Ref() { detail::Release(_anchor); }

    explicit operator bool() const { return _anchor && _anchor->alive; }
    /// Null when empty or destroyed.
    T* Get() const { return *this ? _pointer : nullptr; }
    T* operator->() const {
        if (!*this) detail::ThrowBadRef(typeid(T*), _anchor != nullptr);
        return _pointer;
    }
    std::add_lvalue_reference_t<T> operator*() const { return *operator->(); }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()), _anchor);
    }
    /// The way back from Ref<void>, to exactly the type that it was made from.
    template <class U>
    Ref<U> StaticAs() const {
        return Ref<U>(static_cast<U*>(Get()), _anchor);
    }

    /// A Ref stays equal to its copies after the target is destroyed, so it can still be found and erased.
    bool operator==(const Ref& other) const {
        return _pointer == other._pointer && (_anchor == other._anchor || (*this && other));
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    size_t Hash() const { return std::hash<T*>()(_pointer); }

private:
    template <class>
    friend class Ref;

    Ref(T* pointer, detail::Anchor* anchor) : _pointer(pointer), _anchor(pointer ? anchor : nullptr) {
        if (_anchor) ++_anchor->holders;
    }

    /// A twin has its original's type, so T lies at the same offset in both. T may be incomplete here.
    void PointAtTwin() {
        const auto address = [](const void* pointer) { return reinterpret_cast<uintptr_t>(pointer); };
        _pointer = reinterpret_cast<T*>(address(_pointer) - address(_anchor->target) + address(_anchor->twin));
        _anchor = _anchor->twin->RefAnchor();
    }

    T* _pointer = nullptr;
    detail::Anchor* _anchor = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
    requires std::is_polymorphic_v<T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(std::shared_ptr<T>) -> Ref<T>;

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const { return ref.Hash(); }
};
