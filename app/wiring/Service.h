/// Any object that a container can bind: a component, which it watches, or a shared service, which it keeps alive.
#pragma once

#include <memory>
#include <vector>

#include "app/wiring/ITypeProvider.h"
#include "app/wiring/Tickable.h"
#include "engine/core/Ref.h"

class Service {
public:
    Service() = default;
    Service(std::nullptr_t) {}

    template <class T>
    Service(const Ref<T>& object) : _declared(object), _declaredType(&typeid(T)), _whole(object), _type(&typeid(T)) {
        if constexpr (std::is_polymorphic_v<T>) {
            const T* target = object.Get();
            if (!target) return;
            _whole = object.template As<void>();
            _type = &typeid(*target);
            _tracked = object.template As<Tracked>();
            _provider = object.template As<ITypeProvider>();
            _tickable = object.template As<ITickable>();
            _lateTickable = object.template As<ILateTickable>();
            _fixedTickable = object.template As<IFixedTickable>();
        }
    }

    template <class T>
    Service(std::shared_ptr<T> object) : Service(Ref<T>(std::move(object))) {}

    template <std::derived_from<Tracked> T>
    Service(T& object) : Service(Ref<T>(object)) {}

    /// False when empty or destroyed.
    explicit operator bool() const { return static_cast<bool>(_whole); }

    /// The object's own run-time type.
    const std::type_info& Type() const { return *_type; }

    /// Empty when the object is no T. An object that is neither Tracked nor a type provider is known only by its own
    /// type and the one that it was handed over as.
    template <class T>
    Ref<T> As() const {
        if (typeid(T) == *_type) return _whole.StaticAs<T>();
        if (typeid(T) == *_declaredType) return _declared.StaticAs<T>();
        return _provider ? _provider.As<T>() : _tracked.As<T>();
    }

    const Ref<ITypeProvider>& Provider() const { return _provider; }

private:
    friend class TickableManager;

    Ref<void> _declared;
    const std::type_info* _declaredType = &typeid(void);
    Ref<void> _whole;
    const std::type_info* _type = &typeid(void);

    // Found while the object is alive, so that it can be withdrawn when it no longer is.
    Ref<Tracked> _tracked;
    Ref<ITypeProvider> _provider;
    Ref<ITickable> _tickable;
    Ref<ILateTickable> _lateTickable;
    Ref<IFixedTickable> _fixedTickable;
};

/// What a caller hands to a new scene: `{soundManager, analytics, std::make_shared<MinigameLaunchArgs>()}`.
using Services = std::vector<Service>;
