/// The command line that the game and its driver share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <variant>

#include "app/Settings.h"
#include "engine/storage/FolderLock.h"

struct Options {
    /// The exit status for a bad option or settings file.
    static constexpr int UsageError = 2;

    enum class Program { Game, Driver };

    Settings settings;
    std::filesystem::path dataFolder;
    uint64_t seed = 1;

    /// The options; or an exit status, once the help, the version or one line on what is wrong has been printed.
    static std::variant<Options, int> Parse(Program program, int argc, const char* const* argv);

    /// Keeps the data folder for this process; or, when another game has it, prints one line and gives the exit
    /// status, and leaves the folder alone.
    std::variant<FolderLock, int> HoldDataFolder() const;
};
