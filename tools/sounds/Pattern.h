/// Turns the steps of a "play" line into timed notes.
#pragma once

#include <string>
#include <vector>

#include "tools/sounds/Recipe.h"

namespace sounds {

/// The frame that the patterns of one piece of music share.
struct Song {
    double tempo = 120;                    // Beats a minute.
    double swing = 0;                      // How late every second eighth comes, in eighths.
    std::vector<std::vector<int>> chords;  // One a bar.

    double BarSeconds() const { return BeatsPerBar * 60 / tempo; }
};

struct Pattern {
    std::string steps;
    double gain = 1;
    double transpose = 0;  // Semitones.

    // In a sound effect:
    double at = 0;
    double stepSeconds = 0.1;

    // In music:
    int octave = 3;  // Of the chord's root.
    int firstBar = 1;
    int lastBar = 0;  // 0 for the end of the song.
};

/// Plays the steps once, each `stepSeconds` long.
std::vector<Note> NotesOfJingle(const Pattern& pattern);

/// Repeats the pattern's bars from its first bar to its last. The steps of a bar divide it evenly.
std::vector<Note> NotesOfSong(const Pattern& pattern, const Song& song);

}  // namespace sounds
