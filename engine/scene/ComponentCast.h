/// A dynamic_cast for the loops that meet many components in every frame. Whether a class of component is a T is
/// worked out once in each World, so a component that is not one costs a table lookup instead of a search through its
/// class's bases. Only for the game's thread.
#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/World.h"
#include "engine/scene/Component.h"

namespace detail {

/// For each class of component met so far, whether it is a T.
template <class T>
struct ClassesThatAre {
    std::unordered_map<const std::type_info*, bool> answers;
};

}  // namespace detail

template <class T, class From>
    requires std::is_base_of_v<Component, std::remove_const_t<From>>
T* ComponentCast(From* component) {
    if (!component) return nullptr;
    auto& answers = World::Use<detail::ClassesThatAre<std::remove_const_t<T>>>().answers;
    const auto [answer, isNew] = answers.try_emplace(&typeid(*component), false);
    if (isNew) answer->second = dynamic_cast<T*>(component) != nullptr;
    if (!answer->second) return nullptr;
    // A class of component reaches Component once, so the way down is fixed; an interface beside it is searched for.
    if constexpr (std::is_base_of_v<Component, std::remove_const_t<T>>) {
        return static_cast<T*>(component);
    } else {
        return dynamic_cast<T*>(component);
    }
}
