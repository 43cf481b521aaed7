# The text sheets that ship, and the number of keys in each, for platform/localization/Localization.cpp. The game takes
# this list rather than what it finds in its folder, so that it misses a sheet that is gone, and the counts, so that
# it tells a sheet that has lost whole rows. A build lists the folder again each time, and counts a sheet again when it
# has changed.

block()
    file(GLOB sheets CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/texts/*.csv)
    list(SORT sheets)
    set(entries "")
    foreach(sheet IN LISTS sheets)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/${sheet})
        file(READ ${CMAKE_SOURCE_DIR}/assets/${sheet} text)
        # Quoted cells go first, with the separators and line ends that they may hold. Then each row whose first cell
        # is not blank holds a key, and the first row holds the titles.
        string(REGEX REPLACE "\"([^\"]|\"\")*\"" "" text "${text}")
        string(REGEX MATCHALL "\n[ \t]*[^,\n\r \t]" rows "\n${text}")
        list(LENGTH rows keys)
        math(EXPR keys "${keys} - 1")
        string(APPEND entries "    {\"${sheet}\", ${keys}},\n")
    endforeach()
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/TextSheets.h
         CONTENT "#pragma once\n\n#include <cstddef>\n#include <string_view>\n\n/// A text sheet in assets/ that ships with the game, and the number of its keys.\nstruct ShippedTextSheet {\n    std::string_view name;\n    size_t keys;\n};\n\n/// In order of name.\ninline constexpr ShippedTextSheet ShippedTextSheets[] = {\n${entries}};\n")
endblock()
