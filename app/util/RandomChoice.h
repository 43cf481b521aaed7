/// Random picks and shuffles, from the engine's shared source.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace RandomWeight {

/// An index, each as likely as its weight; 0 when all weights are 0.
int Randomize(const std::vector<int>& weights);

/// A key of a map, or of any list of pairs of key and weight; none when all weights are 0.
template <class Map, class Key = std::remove_const_t<typename Map::value_type::first_type>>
std::optional<Key> Randomize(const Map& weightedDictionary) {
    std::vector<int> weights;
    for (const auto& [key, weight] : weightedDictionary) weights.push_back(weight);
    const auto chosen = std::next(weightedDictionary.begin(), Randomize(weights));
    if (chosen == weightedDictionary.end() || chosen->second <= 0) return std::nullopt;
    return chosen->first;
}

}  // namespace RandomWeight

namespace MathExtentions {

int GetRandomIndexForWeights(const std::vector<float>& weights);

}  // namespace MathExtentions

namespace IListExtensions {

template <class List>
void Shuffle(List& ts) {
    const int count = static_cast<int>(ts.size());
    for (int i = 0; i < count - 1; ++i) std::swap(ts[i], ts[Random::Range(i, count)]);
}

}  // namespace IListExtensions

namespace ListExtension {

/// An empty list gives the item type's default, which for a reference is none.
template <class List>
typename List::value_type RandomObject(const List& list) {
    if (list.empty()) return {};
    return Random::Pick(list);
}

}  // namespace ListExtension
