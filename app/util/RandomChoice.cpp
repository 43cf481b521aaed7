/*
 * Picks an index by weight, by walking the list until the running sum passes one random draw;
 * without a hit the index is 0.
 */
#include "app/util/RandomChoice.h"

#include <limits>
#include <numeric>

int RandomWeight::Randomize(const std::vector<int>& weights) {
    const int draw = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    int total = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        total += weights[i];
        // With {2, 0, 3}, draws 0 and 1 give index 0 and draws 2 to 4 give index 2; the strict
        // comparison passes over the zero weight.
        if (total > draw) return i;
    }
    return 0;
}

int MathExtentions::GetRandomIndexForWeights(const std::vector<float>& weights) {
    float rest = Random::Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
    for (int i = 0; i < std::ssize(weights); ++i) {
        rest -= weights[i];
        if (rest <= std::numeric_limits<float>::denorm_min()) return i;
    }
    return 0;
}
