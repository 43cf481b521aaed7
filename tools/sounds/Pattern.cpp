/*
 * Splits a pattern into steps and hands each with its start and end to one NoteWriter, which
 * collects the notes. A jingle lays its steps end to end from a starting time, while a song
 * repeats the pattern's bars over its chords and bends the times by its swing. The writer
 * remembers which notes sounded last, so steps must reach it in the order of time. Malformed
 * patterns end in std::invalid_argument.
 */
#include "tools/sounds/Pattern.h"

#include <cmath>
#include <stdexcept>

#include "tools/sounds/Words.h"

namespace sounds {
namespace {

constexpr double SoftHitGain = 0.45;
constexpr size_t FinestDivision = 48;  // A bar's step count divides this; any other count is a slip of the pen.

class NoteWriter {
public:
    explicit NoteWriter(const Pattern& pattern) : _pattern(pattern) {}

    void Step(const std::string& step, double start, double end, const std::vector<int>& chord) {
        if (step == "-") {
            // A tie sets the length anew from each note's own start, so "1 - -" lasts three steps.
            // All notes of a chord are stretched together, also across a bar line, because one
            // writer serves the whole pattern.
            for (size_t i = _firstSounding; i < _notes.size(); ++i) _notes[i].length = end - _notes[i].start;
            return;
        }
        // Moved before the rest is handled, so that a "-" after a "." finds no note to stretch.
        _firstSounding = _notes.size();
        if (step == ".") return;
        const double gain = _pattern.gain * (step == "o" ? SoftHitGain : 1);
        for (double frequency : Frequencies(step, chord)) {
            _notes.push_back({start, end - start, frequency * SemitoneRatio(_pattern.transpose), gain});
        }
    }

    const std::vector<Note>& Notes() const { return _notes; }

private:
    std::vector<double> Frequencies(const std::string& step, const std::vector<int>& chord) const {
        if (step == "x" || step == "o") return {NoteFrequency(0, _pattern.octave)};
        std::vector<double> frequencies;
        if (step == "c" && !chord.empty()) {
            // Folded into one octave, so that the voices move little from chord to chord.
            for (int tone : chord) frequencies.push_back(NoteFrequency(tone % SemitonesPerOctave, _pattern.octave));
            return frequencies;
        }
        for (const auto& tone : Split(step, '+')) {
            // A single character is a degree of the chord and anything longer a pitch of its own.
            // A "c" without a chord also ends up here and is refused by ChordTone.
            frequencies.push_back(tone.size() == 1 ? ChordTone(tone[0], chord) : ReadFrequency(tone));
        }
        return frequencies;
    }

    double ChordTone(char degree, const std::vector<int>& chord) const {
        if (chord.empty()) throw std::invalid_argument(std::string("step \"") + degree + "\" needs a song's chords");
        switch (degree) {
            case '1': return NoteFrequency(chord[0], _pattern.octave);
            case '3': return NoteFrequency(chord[1], _pattern.octave);
            case '5': return NoteFrequency(chord[2], _pattern.octave);
            case '8': return NoteFrequency(chord[0], _pattern.octave + 1);
            default: throw std::invalid_argument(std::string("unknown step \"") + degree + "\"");
        }
    }

    const Pattern& _pattern;
    std::vector<Note> _notes;
    size_t _firstSounding = 0;
};

double SwungSeconds(double bars, const Song& song) {
    const double beats = bars * BeatsPerBar;
    // Rises from 0 on the beat to 1 halfway and falls back, so beats stay in place. With a swing
    // of 0.5, beat 0.5 moves to 0.75 and beat 0.25 to 0.375; up to a swing of 1, time does not run
    // backwards.
    const double offBeat = 1 - std::abs(2 * (beats - std::floor(beats)) - 1);
    return (beats + song.swing * offBeat / 2) * song.BarSeconds() / BeatsPerBar;
}

}  // namespace

std::vector<Note> NotesOfJingle(const Pattern& pattern) {
    NoteWriter writer(pattern);
    double time = pattern.at;
    for (const auto& step : Split(pattern.steps, ' ')) {
        writer.Step(step, time, time + pattern.stepSeconds, {});
        time += pattern.stepSeconds;
    }
    return writer.Notes();
}

std::vector<Note> NotesOfSong(const Pattern& pattern, const Song& song) {
    const int songBars = static_cast<int>(song.chords.size());
    const int lastBar = pattern.lastBar > 0 ? pattern.lastBar : songBars;
    if (songBars == 0) throw std::invalid_argument("\"chords\" must come before the first \"play\"");
    if (lastBar > songBars || pattern.firstBar > lastBar) throw std::invalid_argument("no such bars in the song");
    const auto bars = Split(pattern.steps, '|');
    // Two bars fill bars 1 to 8 four times, but bars 1 to 7 would leave half a pattern over.
    if (bars.empty() || (lastBar - pattern.firstBar + 1) % bars.size() != 0) {
        throw std::invalid_argument(std::to_string(bars.size()) + " bars do not fill their part of the song evenly");
    }

    NoteWriter writer(pattern);
    for (int bar = pattern.firstBar - 1; bar < lastBar; ++bar) {
        const std::string& text = bars[(bar - pattern.firstBar + 1) % bars.size()];
        const auto steps = Split(text, ' ');
        if (steps.empty() || FinestDivision % steps.size() != 0) {
            throw std::invalid_argument("the bar \"" + text + "\" has " + std::to_string(steps.size()) + " steps");
        }
        // Step `i + 1` of the last step is the start of the next bar, so neighbouring steps meet
        // without a gap even when swung.
        const auto timeOf = [&](double step) { return SwungSeconds(bar + step / steps.size(), song); };
        for (size_t i = 0; i < steps.size(); ++i) writer.Step(steps[i], timeOf(i), timeOf(i + 1), song.chords[bar]);
    }
    return writer.Notes();
}

}  // namespace sounds
