/// Reads the single words of a recipe: numbers, notes, chords and curves. A bad word throws std::invalid_argument.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/sounds/Recipe.h"

namespace sounds {

constexpr int SemitonesPerOctave = 12;

/// The non-empty pieces between separators.
std::vector<std::string> Split(std::string_view text, char separator);

double ReadNumber(const std::string& word);
double ReadPositive(const std::string& word);
double ReadSeconds(const std::string& word);
int ReadCount(const std::string& word);
std::pair<std::string, std::string> SplitPair(const std::string& word, char separator);
std::pair<double, double> ReadPair(const std::string& word);

/// Hz, from a number or a note such as "F#4".
double ReadFrequency(const std::string& word);
Curve ReadCurve(const std::string& word, double (*readPoint)(const std::string&));

/// The tones of a chord such as "Am7", root first, in semitones above C.
std::vector<int> ReadChord(const std::string& word);

double NoteFrequency(int semitonesAboveC, int octave);
double SemitoneRatio(double semitones);

}  // namespace sounds
