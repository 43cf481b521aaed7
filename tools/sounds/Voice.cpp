/*
 * Turns one layer of a recipe into samples and adds them to a shared buffer. AddLayer makes a
 * fresh Voice for each copy, renders it, and mixes it in at its own start, pitch and gain. Inside
 * a Voice a sample passes from the oscillator through the filters and the drive, then takes its
 * gain and envelope, while the curves are read only once per control period. All chance comes from
 * the caller's Dice, so the number and order of rolls are part of the result: one roll more
 * changes whatever is drawn after it.
 */
#include "tools/sounds/Voice.h"

#include "tools/sounds/Filter.h"
#include "tools/sounds/Words.h"

namespace sounds {
namespace {

constexpr double Tau = 2 * std::numbers::pi;
constexpr size_t ControlPeriod = 16;  // Samples between two readings of the curves.
constexpr double RingDecay = 4.6;     // A ring falls by 40 dB before its release.
constexpr double PulseWidth = 0.25;
constexpr double FormantQ = 5;
constexpr double FormantGain = 3;

double Roll(Dice& dice) { return static_cast<double>(dice()) / Dice::max(); }
double RollSigned(Dice& dice) { return 2 * Roll(dice) - 1; }
double Fraction(double value) { return value - std::floor(value); }

// Equal shares give equal ratios: half way from 100 to 400 is 200. A start of 0 would divide by
// zero, so the gain curve is read with Linear instead.
double Geometric(double from, double to, double share) { return from * std::pow(to / from, share); }
double Linear(double from, double to, double share) { return from + (to - from) * share; }

// Spreads the points evenly over progress 0 to 1. With three points, progress 0.75 gives position
// 1.5, half way between the second and the third. The curve must have at least one point.
double ValueAt(const Curve& curve, double progress, double (*between)(double, double, double) = Geometric) {
    if (curve.size() == 1) return curve[0];
    const double position = progress * (curve.size() - 1);
    // At progress 1 the position is the last point, which has no successor; the limit picks the
    // last pair with a share of 1 instead.
    const size_t index = std::min(static_cast<size_t>(position), curve.size() - 2);
    return between(curve[index], curve[index + 1], position - index);
}

/// A saw whose jump is rounded over two samples, which keeps high notes from aliasing.
double Saw(double phase, double step) {
    // The edge is 1 at the jump and falls to 0 one step away, so both sides meet at 0. With step
    // 0.1 and phase 0.05 it is 0.5, and the value is -0.9 + 0.25 = -0.65. The step must be above
    // 0.
    const double edge = std::max(0.0, 1 - std::min(phase, 1 - phase) / step);
    return 2 * phase - 1 + (phase < 0.5 ? edge * edge : -edge * edge);
}

// Good for one Render, since the phase runs on. It keeps references to the layer, the note and the
// dice, which must outlive it.
class Voice {
public:
    Voice(const Layer& layer, const Note& note, double shift, Dice& dice)
        : _layer(layer), _note(note), _shift(shift), _dice(dice) {
        // A ring sets the whole length by itself, with the release inside it. Otherwise the
        // release comes on top: a hold of 0.5 and a release of 0.2 give 0.7 seconds.
        _seconds = layer.ring ? *layer.ring : layer.hold.value_or(note.length) + layer.release;
        // The members of a crowd must not waver in step.
        if (layer.scatterSemitones != 0) _vibratoPhase = Tau * Roll(dice);
    }

    Samples Render() {
        Samples samples(SampleCount(_seconds));
        double gain = 0;  // Glides to each new reading, whose steps would buzz.
        for (size_t i = 0; i < samples.size(); ++i) {
            const double time = static_cast<double>(i) / SampleRate;
            // This also runs for sample 0, so the step, the gain and the filters are set before
            // their first use.
            if (i % ControlPeriod == 0) FollowCurves(time);
            gain += (_gain - gain) / ControlPeriod;
            samples[i] = static_cast<float>(Shape(Oscillate()) * gain * Envelope(time));
        }
        return samples;
    }

private:
    void FollowCurves(double time) {
        const double progress = time / _seconds;
        const double pitch = _layer.pitch.empty() ? _note.frequency : ValueAt(_layer.pitch, progress);
        const double vibrato = _layer.vibrato.depth * std::sin(Tau * _layer.vibrato.rate * time + _vibratoPhase);
        // In cycles per sample. The vibrato is in semitones and has to become a ratio before it
        // can multiply the pitch.
        _step = pitch * ValueAt(_layer.ratio, progress) * _shift * SemitoneRatio(vibrato) / SampleRate;

        // Tremolo only lowers the gain: a depth of 0.4 swings between 1 and 0.6, starting at 1.
        const double tremolo = 1 - _layer.tremolo.depth * (1 - std::cos(Tau * _layer.tremolo.rate * time)) / 2;
        // Oscillate scales the FM depth by this too, so a ring loses overtones as it fades.
        _decay = _layer.ring ? std::exp(-RingDecay * progress) : 1;
        _gain = ValueAt(_layer.gain, progress, Linear) * tremolo * _decay;

        if (!_layer.low.empty()) _low.Tune(ValueAt(_layer.low, progress) * _shift, _layer.q);
        if (!_layer.high.empty()) _high.Tune(ValueAt(_layer.high, progress) * _shift, _layer.q);
        if (!_layer.band.empty()) _band.Tune(ValueAt(_layer.band, progress) * _shift, _layer.q);
        // Unlike the filters above, formants ignore the shift, so a transposed voice keeps its
        // vowel. Only the first curve is tested, so the second must have points whenever the first
        // has.
        if (!_layer.firstFormant.empty()) {
            _firstFormant.Tune(ValueAt(_layer.firstFormant, progress), FormantQ);
            _secondFormant.Tune(ValueAt(_layer.secondFormant, progress), FormantQ);
        }
    }

    double Oscillate() {
        // The count is not wrapped to 0..1, because the FM sine below would jump at each wrap when
        // its ratio is not whole.
        _cycles += _step;
        // Dividing by Tau turns the index from radians into cycles, the unit of the phase.
        const double bend =
            _layer.fmIndex == 0 ? 0 : _layer.fmIndex * _decay * std::sin(Tau * _cycles * _layer.fmRatio) / Tau;
        const double phase = Fraction(_cycles + bend);
        switch (_layer.wave) {
            case Wave::Sine: return std::sin(Tau * phase);
            // The offset makes it start like a sine: 0 at phase 0, 1 at 0.25 and -1 at 0.75.
            case Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75) - 0.5) - 1;
            case Wave::Saw: return Saw(phase, _step);
            // The ramps of two saws cancel and leave only their jumps. Half a cycle apart they
            // give -1 and 1; the pulse below gives -0.5 for three quarters of a cycle and 1.5 for
            // the rest, which averages 0.
            case Wave::Square: return Saw(phase, _step) - Saw(Fraction(phase + 0.5), _step);
            case Wave::Pulse: return Saw(phase, _step) - Saw(Fraction(phase + PulseWidth), _step);
            case Wave::Noise: return RollSigned(_dice);
        }
        return 0;
    }

    // A filter runs under the same test by which FollowCurves tunes it, so none is used untuned. A
    // drive above 0 also holds the result between -1 and 1; without it nothing limits the level
    // here.
    double Shape(double value) {
        if (!_layer.firstFormant.empty()) {
            value = FormantGain * (_firstFormant.Process(value).band + _secondFormant.Process(value).band / 2);
        }
        if (!_layer.band.empty()) value = _band.Process(value).band;
        if (!_layer.high.empty()) value = _high.Process(value).high;
        if (!_layer.low.empty()) value = _low.Process(value).low;
        return _layer.drive > 0 ? std::tanh(value * _layer.drive) : value;
    }

    double Envelope(double time) const {
        // Half the length is the most a release may take: a sound of 0.1 seconds with a release of
        // 0.2 fades over its last 0.05. An attack or release of 0 never reaches its division, as
        // the comparison before it fails.
        const double release = std::min(_layer.release, _seconds / 2);
        const double remaining = _seconds - time;
        return (time < _layer.attack ? time / _layer.attack : 1) * (remaining < release ? remaining / release : 1);
    }

    const Layer& _layer;
    const Note& _note;
    double _shift;
    Dice& _dice;
    double _seconds = 0, _vibratoPhase = 0;
    double _cycles = 0, _step = 0, _gain = 0, _decay = 1;
    Filter _low, _high, _band, _firstFormant, _secondFormant;
};

}  // namespace

// Serves lengths and offsets alike. The time must not be negative, as the result is unsigned.
size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * SampleRate)); }

void MixInto(Samples& target, const Samples& source, size_t offset, double gain) {
    if (target.size() < offset + source.size()) target.resize(offset + source.size());
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * static_cast<float>(gain);
}

void AddLayer(Samples& target, const Layer& layer, const Note& note, double transpose, Dice& dice) {
    for (int copy = 0; copy < layer.copies; ++copy) {
        // With gap 0.1, rise 2 and fade 0.5, the third copy starts 0.2 seconds late, 4 semitones
        // up, at a quarter of the gain. Both rolls are made even when the scatter is 0, and in
        // separate statements, which fixes their order.
        const double start = layer.at + copy * layer.gap + layer.scatterSeconds * Roll(dice);
        const double semitones = transpose + copy * layer.rise + layer.scatterSemitones * RollSigned(dice);
        const Samples voice = Voice(layer, note, SemitoneRatio(semitones), dice).Render();
        MixInto(target, voice, SampleCount(start), std::pow(layer.fade, copy));
    }
}

}  // namespace sounds
