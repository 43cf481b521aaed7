/// A two-pole state-variable filter, which stays stable while its cutoff is swept.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sounds/Recipe.h"

namespace sounds {

class Filter {
public:
    struct Output {
        double low, band, high;
    };

    void Tune(double cutoff, double q) {
        constexpr double HighestCutoff = 0.45 * SampleRate;
        // The tangent bends the cutoff to where a digital filter needs it. It grows without bound
        // towards half the sample rate, hence the cap at 19845 Hz.
        _slope = std::tan(std::numbers::pi * std::min(cutoff, HighestCutoff) / SampleRate);
        _damping = 1 / q;
        _scale = 1 / (1 + _slope * (_slope + _damping));
    }

    Output Process(double input) {
        const double band = _scale * (_bandState + _slope * (input - _lowState));
        const double low = _lowState + _slope * band;
        _bandState = 2 * band - _bandState;
        _lowState = 2 * low - _lowState;
        // The band is scaled by the damping, so its peak stays at 1 whatever `q` is, and the three
        // outputs add up to the input.
        return {low, _damping * band, input - _damping * band - low};
    }

private:
    double _slope = 0, _damping = 1, _scale = 1;
    double _bandState = 0, _lowState = 0;
};

}  // namespace sounds
