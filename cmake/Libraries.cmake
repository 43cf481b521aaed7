# Third-party libraries. All come from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(ICU REQUIRED COMPONENTS uc i18n)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image epoxy bullet freetype2 openal libcurl openssl libpcre2-8 spdlog fmt imgui stb)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::system ICU::uc ICU::i18n Threads::Threads)

# fmt is the one compiled library that every layer calls directly.
link_libraries(fmt)
