/*
 * Reads recipes line by line, turning each joined line into a Statement whose keyword picks the
 * method that handles it. An instrument, sound or music line opens a block, and the layer, chords
 * and play lines after it add to whichever block is open, as kept in `_instrument`, `_recipe` and
 * `_song`. Order therefore matters: an instrument must come before the play lines that use it, and
 * chords before the play lines that run over them. Problems are thrown as std::invalid_argument
 * from wherever they are found, and Read adds the file and line.
 */
#include "tools/sounds/RecipeReader.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "tools/sounds/Words.h"

namespace sounds {
namespace {

constexpr double MusicLevel = -19;

struct Line {
    int number = 0;
    std::string text;
};

struct Setting {
    std::string name;
    std::string value;
};

// Does not return, so callers may use a pointer or an entry right after the check that guards it.
[[noreturn]] void Refuse(const std::string& problem, const std::string& word) {
    throw std::invalid_argument(problem + " \"" + word + "\"");
}

/// Drops comments and blank lines, and joins a line that starts with "|" to the one before it.
std::vector<Line> ReadLines(std::istream& text) {
    std::vector<Line> lines;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        // The space put in front lets a "#" in the first column count as a comment too. It also
        // shifts the match by one, so the cut falls exactly before the "#".
        line = line.substr(0, (" " + line).find(" #"));  // A "#" inside a word is a sharp.
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        if (line[first] == '|' && !lines.empty()) {
            // The joined line keeps the number of its first part, so an error in a later bar is
            // reported where the statement begins.
            lines.back().text += line;
        } else {
            lines.push_back({number, line});
        }
    }
    return lines;
}

// Adds to both formant curves at once, which keeps them equally long: "a>o" gives 800, 500 and
// 1250, 880.
void ReadVowels(Layer& layer, const std::string& value) {
    static const std::map<std::string, std::pair<double, double>> formants{
        {"a", {800, 1250}}, {"e", {550, 1900}}, {"i", {320, 2400}}, {"o", {500, 880}}, {"u", {330, 750}},
    };
    for (const auto& vowel : Split(value, '>')) {
        if (!formants.contains(vowel)) Refuse("unknown vowel", vowel);
        layer.firstFormant.push_back(formants.at(vowel).first);
        layer.secondFormant.push_back(formants.at(vowel).second);
    }
}

void Apply(Layer& layer, const Setting& setting) {
    const auto& [name, value] = setting;
    if (name == "pitch") {
        layer.pitch = ReadCurve(value, ReadFrequency);
    } else if (name == "ratio") {
        layer.ratio = ReadCurve(value, ReadPositive);
    } else if (name == "gain") {
        layer.gain = ReadCurve(value, ReadNumber);
    } else if (name == "at") {
        layer.at = ReadSeconds(value);
    } else if (name == "attack") {
        layer.attack = ReadSeconds(value);
    } else if (name == "release") {
        layer.release = ReadSeconds(value);
    } else if (name == "ring") {
        layer.ring = ReadSeconds(value);
    } else if (name == "hold") {
        layer.hold = ReadSeconds(value);
    } else if (name == "vibrato") {
        std::tie(layer.vibrato.rate, layer.vibrato.depth) = ReadPair(value);
    } else if (name == "tremolo") {
        std::tie(layer.tremolo.rate, layer.tremolo.depth) = ReadPair(value);
    } else if (name == "fm") {
        std::tie(layer.fmRatio, layer.fmIndex) = ReadPair(value);
    } else if (name == "drive") {
        layer.drive = ReadPositive(value);
    } else if (name == "low") {
        layer.low = ReadCurve(value, ReadFrequency);
    } else if (name == "high") {
        layer.high = ReadCurve(value, ReadFrequency);
    } else if (name == "band") {
        layer.band = ReadCurve(value, ReadFrequency);
    } else if (name == "q") {
        layer.q = ReadPositive(value);
    } else if (name == "vowel") {
        ReadVowels(layer, value);
    } else if (name == "repeat") {
        const auto [copies, gap] = SplitPair(value, ',');
        layer.copies = ReadCount(copies);
        layer.gap = ReadSeconds(gap);
    } else if (name == "rise") {
        layer.rise = ReadNumber(value);
    } else if (name == "fade") {
        layer.fade = ReadPositive(value);
    } else if (name == "scatter") {
        const auto [seconds, semitones] = SplitPair(value, ',');
        layer.scatterSeconds = ReadSeconds(seconds);
        layer.scatterSemitones = ReadNumber(semitones);
    } else {
        Refuse("a layer has no setting", name);
    }
}

void Apply(Recipe& recipe, const Setting& setting) {
    const auto& [name, value] = setting;
    if (name == "level") {
        recipe.level = ReadNumber(value);
    } else if (name == "loop") {
        recipe.loop = ReadSeconds(value);
    } else if (name == "transpose") {
        recipe.transpose = ReadNumber(value);
    } else if (name == "room") {
        recipe.room = ReadNumber(value);
    } else if (name == "takes") {
        recipe.takes = ReadCount(value);
    } else if (name == "echo") {
        const auto [delay, feedback] = SplitPair(value, ',');
        recipe.echoDelay = ReadSeconds(delay);
        recipe.echoFeedback = ReadPositive(feedback);
        // AddEcho divides by the logarithm of the feedback to find how long the echo lasts, and
        // that logarithm is 0 at a feedback of 1.
        if (recipe.echoFeedback >= 1) Refuse("an echo never ends with feedback", feedback);
    } else {
        Refuse("a sound has no setting", name);
    }
}

// Where the pattern is played decides which settings exist: "at" and "step" belong to a sound
// effect, "octave" and "bars" to music. One used in the wrong place falls through to the refusal.
void Apply(Pattern& pattern, const Setting& setting, bool inSong) {
    const auto& [name, value] = setting;
    if (name == "gain") {
        pattern.gain = ReadPositive(value);
    } else if (name == "transpose") {
        pattern.transpose = ReadNumber(value);
    } else if (name == "at" && !inSong) {
        pattern.at = ReadSeconds(value);
    } else if (name == "step" && !inSong) {
        pattern.stepSeconds = ReadSeconds(value);
    } else if (name == "octave" && inSong) {
        pattern.octave = ReadCount(value);
    } else if (name == "bars" && inSong) {
        const auto [first, last] = SplitPair(value, '-');
        pattern.firstBar = ReadCount(first);
        pattern.lastBar = ReadCount(last);
    } else {
        Refuse("\"play\" has here no setting", name);
    }
}

}  // namespace

/// "keyword names... setting=value... : steps"
struct RecipeReader::Statement {
    // The first colon ends the head of the line. "play bass gain=0.5 : 1 . 5" gives the keyword
    // "play", the name "bass", the setting "gain" with "0.5", and the steps after the colon. Names
    // and settings may be mixed, since only the "=" tells them apart.
    explicit Statement(const std::string& line) {
        const size_t colon = line.find(':');
        if (colon != std::string::npos) steps = line.substr(colon + 1);
        for (const auto& word : Split(line.substr(0, colon), ' ')) {
            if (keyword.empty()) {
                keyword = word;
            } else if (word.find('=') == std::string::npos) {
                names.push_back(word);
            } else {
                const auto [name, value] = SplitPair(word, '=');
                settings.push_back({name, value});
            }
        }
    }

    const std::string& Name() const {
        if (names.size() != 1) Refuse("one name must follow", keyword);
        return names[0];
    }

    std::string keyword;
    std::vector<std::string> names;
    std::vector<Setting> settings;
    std::string steps;
};

void RecipeReader::Read(std::istream& text, const std::string& fileName) {
    // Closes the block left open by the file before, so that a stray layer is refused and not
    // added to that file's last sound. Instruments and recipes stay, as later files may refer to
    // them.
    _instrument = nullptr;
    _recipe = nullptr;
    _song.reset();
    for (const Line& line : ReadLines(text)) {
        try {
            ReadStatement(Statement(line.text));
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(fileName + ":" + std::to_string(line.number) + ": " + error.what());
        }
    }
}

void RecipeReader::ReadStatement(const Statement& statement) {
    if (statement.keyword == "instrument") return BeginInstrument(statement);
    if (statement.keyword == "sound" || statement.keyword == "music") return BeginRecipe(statement);
    if (statement.keyword == "chords") return ReadChords(statement);
    if (statement.keyword == "play") return ReadPlay(statement);
    // Any other keyword is taken for the name of a wave, so a misspelt keyword is refused there as
    // an unknown word.
    ReadLayer(statement);
}

void RecipeReader::BeginInstrument(const Statement& statement) {
    const auto [entry, added] = _instruments.try_emplace(statement.Name());
    if (!added) Refuse("there is already an instrument", statement.Name());
    if (!statement.settings.empty()) Refuse("an instrument has no setting", statement.settings[0].name);
    // A map does not move its entries when others are added, so this pointer stays good while the
    // block is open.
    _instrument = &entry->second;
    _recipe = nullptr;
    _song.reset();
}

void RecipeReader::BeginRecipe(const Statement& statement) {
    // Sounds and music share one set of names, across all files read by this reader.
    if (FindRecipe(statement.Name())) Refuse("there is already a sound", statement.Name());
    Recipe recipe;
    _song.reset();
    if (statement.keyword == "music") {
        // Opened before the settings are read, because "tempo" and "swing" are accepted only when
        // there is a song to hold them.
        _song = Song{};
        recipe.level = MusicLevel;
    }
    for (const Setting& setting : statement.settings) {
        // "like" replaces the whole recipe, so it counts only as the first setting; later it would
        // wipe out those before it, and Apply refuses it. The copy brings layers, tracks, loop and
        // level, so music made like another sound takes that sound's level in place of MusicLevel.
        // Chords live in `_song` and are not copied.
        if (setting.name == "like" && &setting == &statement.settings.front()) {
            const Recipe* original = FindRecipe(setting.value);
            if (!original) Refuse("no earlier sound is named", setting.value);
            recipe = *original;
        } else if (setting.name == "tempo" && _song) {
            _song->tempo = ReadCount(setting.value);
        } else if (setting.name == "swing" && _song) {
            _song->swing = std::clamp(ReadNumber(setting.value), 0.0, 1.0);
        } else {
            Apply(recipe, setting);
        }
    }
    // Set after the settings, since "like" copies the other sound's key as well.
    recipe.key = statement.Name();
    // Growing the vector may move the recipes in it, so `_recipe` is taken afresh from each
    // addition and points to the last one.
    _recipe = &_recipes.emplace_back(std::move(recipe));
    _instrument = nullptr;
}

void RecipeReader::ReadChords(const Statement& statement) {
    if (!_song) Refuse("only music has", statement.keyword);
    for (const auto& name : statement.names) _song->chords.push_back(ReadChord(name));
    // Worked out again after each chords line, so chords may be spread over several. At tempo 120
    // a bar lasts 4 * 60 / 120 = 2 seconds, and eight chords make a loop of 16. A play line
    // without "bars" covers the chords read up to then.
    _recipe->loop = _song->BarSeconds() * _song->chords.size();
}

void RecipeReader::ReadPlay(const Statement& statement) {
    if (!_recipe) Refuse("only a sound or music can", statement.keyword);
    if (!_instruments.contains(statement.Name())) Refuse("unknown instrument", statement.Name());
    Pattern pattern{.steps = statement.steps};
    for (const Setting& setting : statement.settings) Apply(pattern, setting, _song.has_value());
    Track track{_instruments.at(statement.Name()), _song ? NotesOfSong(pattern, *_song) : NotesOfJingle(pattern)};
    // Steps made up of rests and ties alone yield no notes.
    if (track.notes.empty()) Refuse("no notes for", statement.Name());
    _recipe->tracks.push_back(std::move(track));
}

void RecipeReader::ReadLayer(const Statement& statement) {
    static const std::map<std::string, Wave> waves{
        {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
        {"square", Wave::Square}, {"pulse", Wave::Pulse},       {"noise", Wave::Noise},
    };
    if (!waves.contains(statement.keyword)) Refuse("unknown word", statement.keyword);
    if (!statement.names.empty()) Refuse("no value for", statement.names[0]);
    Layer layer{.wave = waves.at(statement.keyword)};
    for (const Setting& setting : statement.settings) Apply(layer, setting);
    // An instrument's layer leaves before the checks below, because the note being played supplies
    // the pitch and length it may lack.
    if (_instrument) return _instrument->push_back(layer);

    if (!_recipe) Refuse("no sound or instrument is open for", statement.keyword);
    if (layer.pitch.empty() && layer.wave != Wave::Noise) Refuse("this layer needs a", "pitch");
    // With neither setting a layer lasts as long as the loop, so the loop must be known by now:
    // from the sound's own line, or in music from chords above the layer.
    if (!layer.ring && !layer.hold && _recipe->loop == 0) Refuse("this layer needs a \"ring\" or a", "hold");
    _recipe->layers.push_back(layer);
}

const Recipe* RecipeReader::FindRecipe(const std::string& key) const {
    // The pointer is good only until the next recipe is added; BeginRecipe copies from it before
    // that.
    const auto found = std::ranges::find(_recipes, key, &Recipe::key);
    return found == _recipes.end() ? nullptr : &*found;
}

}  // namespace sounds
