/// What a recipe file describes. The language itself is explained in assets/sounds/README.md.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sounds {

constexpr int SampleRate = 44100;
constexpr int BeatsPerBar = 4;

using Samples = std::vector<float>;

/// Values that a layer passes through at even intervals; empty when the setting is not used.
using Curve = std::vector<double>;

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise };

struct Wobble {
    double rate = 0;  // Hz
    double depth = 0;
};

/// One oscillator with its envelope and filters. Times are in seconds, frequencies in Hz.
struct Layer {
    Wave wave = Wave::Sine;
    Curve pitch;       // When empty, the pitch of the note being played.
    Curve ratio{1.0};  // Multiplies the pitch.
    Curve gain{1.0};
    double at = 0;
    double attack = 0.002;
    double release = 0.02;
    std::optional<double> ring;  // Dies away over this time.
    std::optional<double> hold;  // Sustains this long. With neither, it sustains for the note or the loop.

    Wobble vibrato;  // Depth in semitones.
    Wobble tremolo;  // Depth from 0 to 1.
    double fmRatio = 0;
    double fmIndex = 0;
    double drive = 0;

    Curve low, high, band;
    double q = 0.7;
    Curve firstFormant, secondFormant;

    int copies = 1;
    double gap = 0;
    double rise = 0;  // Semitones from one copy to the next.
    double fade = 1;  // Gain from one copy to the next.
    double scatterSeconds = 0;
    double scatterSemitones = 0;
};

using Instrument = std::vector<Layer>;

struct Note {
    double start = 0;
    double length = 0;
    double frequency = 0;
    double gain = 1;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
};

/// One sound effect or piece of music.
struct Recipe {
    std::string key;
    std::vector<Layer> layers;
    std::vector<Track> tracks;
    double level = -15;    // Loudness of the loudest moment, in dB below full scale.
    double loop = 0;       // Seconds; 0 for a sound that ends.
    double transpose = 0;  // Semitones.
    double room = 0;       // Share of reverberation.
    double echoDelay = 0;
    double echoFeedback = 0;
    int takes = 1;  // More than one makes a random set.
};

}  // namespace sounds
