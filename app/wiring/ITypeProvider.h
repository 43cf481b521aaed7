/// Says under which types a container binds a service.
#pragma once

#include <typeinfo>
#include <vector>

/// Null entries are ignored.
using TypeList = std::vector<const std::type_info*>;

template <class... Each>
TypeList Types() {
    return {&typeid(Each)...};
}

namespace MinigameCommons {

class ITypeProvider {
public:
    virtual ~ITypeProvider() = default;

    /// The object's own run-time type, unless overridden with `return Types<A, B>();` or `return OwnTypeAnd<B>();`.
    virtual TypeList GetTypes() const { return OwnTypeAnd<>(); }

protected:
    template <class... Others>
    TypeList OwnTypeAnd() const {
        return {&typeid(*this), &typeid(Others)...};
    }
};

}  // namespace MinigameCommons

using MinigameCommons::ITypeProvider;
