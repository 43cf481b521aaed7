/// Paints the program's icon at the sizes of a desktop's icon theme. Usage: render-icons SVG FOLDER SIZE...
/// Each size goes to FOLDER/SIZExSIZE/apps/zavrik.png.

#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "engine/graphics/Bitmap.h"
#include "engine/storage/Files.h"

// Exit status 2 stands for a wrong command line and 1 for a file that cannot be read, painted or
// written. Sizes are handled one by one, so pictures written before a bad size stay on disk.
int main(int argc, char** argv) {
    if (argc < 4) {
        fmt::print(stderr, "usage: render-icons SVG FOLDER SIZE...\n");
        return 2;
    }
    const auto svg = Files::Read(argv[1]);
    if (!svg) {
        fmt::print(stderr, "render-icons: cannot read {}\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const std::string_view text = argv[i];
        int size = 0;
        // The number must use up the whole word: "48px" stops at the "p" and is refused. A number
        // too large for an int leaves `size` at 0, which the second test catches.
        if (std::from_chars(text.data(), text.data() + text.size(), size).ptr != text.data() + text.size() ||
            size <= 0) {
            fmt::print(stderr, "render-icons: {} is not a size\n", text);
            return 2;
        }
        const auto picture = Bitmap::PaintSvg(*svg, size, size);
        const auto file = std::filesystem::path(argv[2]) / fmt::format("{0}x{0}", size) / "apps" / "zavrik.png";
        if (!picture || !Files::Write(file, picture->EncodePng())) {
            fmt::print(stderr, "render-icons: cannot paint {}\n", file.string());
            return 1;
        }
    }
}
