/// Reads recipe files. Instruments and sounds of one file are known to those read after it.
#pragma once

#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/sounds/Pattern.h"
#include "tools/sounds/Recipe.h"

namespace sounds {

class RecipeReader {
public:
    /// Throws std::runtime_error with "FILE:LINE: what is wrong".
    void Read(std::istream& text, const std::string& fileName);

    const std::vector<Recipe>& Recipes() const { return _recipes; }

private:
    struct Statement;

    void ReadStatement(const Statement& statement);
    void BeginInstrument(const Statement& statement);
    void BeginRecipe(const Statement& statement);
    void ReadChords(const Statement& statement);
    void ReadPlay(const Statement& statement);
    void ReadLayer(const Statement& statement);
    const Recipe* FindRecipe(const std::string& key) const;

    std::map<std::string, Instrument> _instruments;
    std::vector<Recipe> _recipes;

    // The block being read: an instrument, a sound, or a sound that is a song.
    Instrument* _instrument = nullptr;
    Recipe* _recipe = nullptr;
    std::optional<Song> _song;
};

}  // namespace sounds
