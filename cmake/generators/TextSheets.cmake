# The names of the text sheets that ship, for platform/localization/Localization.cpp. The game takes this list rather
# than what it finds in its folder, so that it misses a sheet that is gone. A build lists the folder again each time.

block()
    file(GLOB sheets CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/texts/*.csv)
    list(SORT sheets)
    list(TRANSFORM sheets REPLACE "(.+)" "    \"\\1\",\n")
    list(JOIN sheets "" names)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/TextSheets.h
         CONTENT "#pragma once\n\n#include <string_view>\n\n/// The text sheets in assets/ that ship with the game, in order of name.\ninline constexpr std::string_view ShippedTextSheets[] = {\n${names}};\n")
endblock()
