/*
 * Finds the shipped files and reads them whole. Path is built on ShippedFolder, and Read and List
 * on Path, so a different folder moves them together; the first damaged file is remembered apart,
 * in the World.
 */
#include "engine/storage/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "InstalledData.h"
#include "engine/World.h"
#include "engine/storage/Files.h"

namespace fs = std::filesystem;

namespace Assets {
namespace {
struct Damage {
    Property<std::string> first{std::string()};
};
}  // namespace

const fs::path& ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

fs::path ShippedFolder() {
    const char* other = std::getenv("ZAVRIK_FILES");
    // Looked up at each call and ahead of the cached folder; an empty value counts as unset.
    if (other && *other) return fs::path(other);
    static const fs::path folder = [] {
        std::error_code missing;
        if (fs::is_directory(ProgramFolder() / "assets", missing)) return ProgramFolder();
        return (ProgramFolder() / InstalledDataFromProgram).lexically_normal();
    }();
    return folder;
}

fs::path Path(const std::string& name) { return ShippedFolder() / "assets" / name; }

std::string Read(const std::string& name) {
    auto content = Files::Read(Path(name));
    if (!content) throw std::runtime_error("cannot read the asset " + name);
    return std::move(*content);
}

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code missing;
    // Errors end the walk instead of throwing: a missing folder gives an empty list.
    for (auto entry = fs::recursive_directory_iterator(Path(folder), missing); !missing && entry != fs::end(entry);
         entry.increment(missing)) {
        // Relative to assets/, so the file b/c.txt below folder a comes out as a/b/c.txt, which
        // Read takes; `extension` needs its dot.
        if (entry->path().extension() == extension) names.push_back(entry->path().lexically_relative(Path("")));
    }
    std::ranges::sort(names);
    return names;
}

void ReportDamaged(const std::string& name) {
    Property<std::string>& first = World::Use<Damage>().first;
    // Later reports leave the first name in place.
    if (first.Value().empty()) first.Set(name);
}

const Property<std::string>& FirstDamaged() { return World::Use<Damage>().first; }
}  // namespace Assets
