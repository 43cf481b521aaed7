/// render-sounds FOLDER RECIPES...: renders each sound to FOLDER/KEY.wav, and a random set to FOLDER/KEY/TAKE.wav.
#include <fstream>
#include <iostream>

#include "tools/sounds/RecipeReader.h"
#include "tools/sounds/Renderer.h"
#include "tools/sounds/WaveWriter.h"

namespace {

// Opens and reads all recipe files before rendering any sound, so a file that cannot be opened
// stops the run before anything is written. Errors pass up to main.
void RenderFiles(const std::filesystem::path& folder, const std::vector<std::string>& fileNames) {
    sounds::RecipeReader reader;
    for (const auto& name : fileNames) {
        std::ifstream file(name);
        if (!file) throw std::runtime_error("cannot read " + name);
        reader.Read(file, name);
    }
    for (const auto& recipe : reader.Recipes()) {
        for (int take = 0; take < recipe.takes; ++take) {
            // Takes count from 0 for Render but from 1 in file names: take 0 of a set named "step"
            // becomes step/1.wav.
            const std::string name = recipe.takes > 1 ? recipe.key + "/" + std::to_string(take + 1) : recipe.key;
            sounds::WriteWave(folder / (name + ".wav"), sounds::Render(recipe, take));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Needs the folder and at least one recipe file. Exit code 2 means wrong usage, 1 a failure
    // while working.
    if (argc < 3) {
        std::cerr << "usage: render-sounds FOLDER RECIPES...\n";
        return 2;
    }
    try {
        RenderFiles(argv[1], {argv + 2, argv + argc});
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
