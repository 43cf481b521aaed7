/*
 * Turns single words into values and refuses what does not fit. The readers build on one another:
 * ReadNumber parses strictly, others add a range, and curves take a reader for their points.
 * Refuse throws and never returns, so the code after a check can rely on it.
 */
#include "tools/sounds/Words.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

namespace sounds {
namespace {

constexpr double MaxSeconds = 120;
constexpr double MaxCount = 1000;

[[noreturn]] void Refuse(const std::string& word, const std::string& expected) {
    throw std::invalid_argument("\"" + word + "\" is not " + expected);
}

/// Splits "F#m" into its semitones above C and the rest.
std::pair<int, std::string> ReadNoteName(const std::string& word, const std::string& expected) {
    // The position in the string is the number of semitones, with spaces for the black keys: D is
    // 2, F is 5, B is 11.
    const size_t letter = word.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(word[0]);
    if (letter == std::string_view::npos) Refuse(word, expected);
    const int semitones = static_cast<int>(letter);
    // In a word of one letter, word[1] is the terminating null, so it falls through to the last
    // return. Results are not wrapped into 0..11: "B#" gives 12 and "Cb" gives -1, which puts them
    // in the neighbouring octave as notation has it.
    if (word[1] == '#') return {semitones + 1, word.substr(2)};
    if (word[1] == 'b') return {semitones - 1, word.substr(2)};
    return {semitones, word.substr(1)};
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // Without a further separator, find gives npos, and the limit makes the last piece run to
        // the end of the text.
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0) pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

double ReadNumber(const std::string& word) {
    double value = 0;
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    // The whole word must be used up, so "12s" is refused. The parser also accepts "inf" and
    // "nan", which the last test keeps out.
    if (error != std::errc() || end != last || !std::isfinite(value)) Refuse(word, "a number");
    return value;
}

double ReadPositive(const std::string& word) {
    const double value = ReadNumber(word);
    if (value <= 0) Refuse(word, "above zero");
    return value;
}

double ReadSeconds(const std::string& word) {
    const double value = ReadNumber(word);
    if (value < 0 || value > MaxSeconds) Refuse(word, "a time from 0 to 120 seconds");
    return value;
}

int ReadCount(const std::string& word) {
    const double value = ReadNumber(word);
    // The range is tested before the cast, so the conversion to int cannot overflow.
    if (value < 1 || value > MaxCount || value != std::floor(value)) Refuse(word, "a whole number from 1 to 1000");
    return static_cast<int>(value);
}

std::pair<std::string, std::string> SplitPair(const std::string& word, char separator) {
    const auto pieces = Split(word, separator);
    // Split drops empty pieces, so "a," counts as one value and is refused.
    if (pieces.size() != 2) Refuse(word, std::string("two values joined by \"") + separator + "\"");
    return {pieces[0], pieces[1]};
}

std::pair<double, double> ReadPair(const std::string& word) {
    const auto [first, second] = SplitPair(word, ',');
    return {ReadNumber(first), ReadNumber(second)};
}

double ReadFrequency(const std::string& word) {
    // The first character decides: a digit means Hz, anything else a note. An empty word has a
    // null there and is refused by ReadNoteName.
    if (std::isdigit(static_cast<unsigned char>(word[0]))) return ReadPositive(word);
    const auto [semitones, octave] = ReadNoteName(word, "a note");
    if (octave.size() != 1 || !std::isdigit(static_cast<unsigned char>(octave[0]))) Refuse(word, "a note");
    return NoteFrequency(semitones, octave[0] - '0');
}

// The caller's reader gives the points their meaning: "C4>G4" with ReadFrequency makes two
// pitches. The result is never empty.
Curve ReadCurve(const std::string& word, double (*readPoint)(const std::string&)) {
    Curve curve;
    for (const auto& point : Split(word, '>')) curve.push_back(readPoint(point));
    if (curve.empty()) Refuse(word, "a curve");
    return curve;
}

std::vector<int> ReadChord(const std::string& word) {
    static const std::map<std::string, std::vector<int>> kinds{
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},
    };
    const auto [root, kind] = ReadNoteName(word, "a chord");
    if (!kinds.contains(kind)) Refuse(word, "a chord");
    std::vector<int> tones = kinds.at(kind);
    // Tones are not folded back into one octave: "Am7" has root 9 and gives 9, 12, 16, 19. A bare
    // root such as "C" is the major triad.
    for (int& tone : tones) tone += root;
    return tones;
}

double NoteFrequency(int semitonesAboveC, int octave) {
    constexpr double MiddleC = 261.625565;
    constexpr int MiddleOctave = 4;
    // For A4 this is 9 semitones above middle C, about 440 Hz.
    return MiddleC * SemitoneRatio(semitonesAboveC + (octave - MiddleOctave) * SemitonesPerOctave);
}

double SemitoneRatio(double semitones) { return std::exp2(semitones / SemitonesPerOctave); }

}  // namespace sounds
