#include "engine/storage/Assets.h"

#include <algorithm>
#include <stdexcept>

#include "InstalledData.h"
#include "engine/storage/Files.h"

namespace fs = std::filesystem;

namespace Assets {
const fs::path& ShippedFolder() {
    static const fs::path folder = [] {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
        std::error_code missing;
        if (fs::is_directory(program / "assets", missing)) return program;
        return (program / InstalledDataFromProgram).lexically_normal();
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
    for (const auto& entry : fs::recursive_directory_iterator(Path(folder), missing)) {
        if (entry.path().extension() == extension) names.push_back(entry.path().lexically_relative(Path("")));
    }
    std::ranges::sort(names);
    return names;
}
}  // namespace Assets
