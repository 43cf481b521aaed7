# What `cmake --install` lays out: the program, its data, and what a desktop needs to list and show it.

include(GNUInstallDirs)

# The game's own files keep a folder apart from the player's data, $XDG_DATA_HOME/zavrik, which is share/zavrik/ under
# ~/.local. The program finds them from where it stands, so the tree can be moved as a whole.
set(data_folder ${CMAKE_INSTALL_DATADIR}/games/zavrik)
file(RELATIVE_PATH data_from_program /${CMAKE_INSTALL_BINDIR} /${data_folder})
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/InstalledData.h
     CONTENT "#pragma once\n/// Where the data lies from the installed program's folder.\ninline constexpr auto InstalledDataFromProgram = \"${data_from_program}\";\n")

set(icon ${CMAKE_SOURCE_DIR}/assets/desktop/zavrik.svg)
set(icon_sizes 16 24 32 48 64 128 256 512)
list(TRANSFORM icon_sizes REPLACE "(.+)" "${CMAKE_BINARY_DIR}/icons/\\1x\\1/apps/zavrik.png" OUTPUT_VARIABLE icon_files)
add_custom_command(OUTPUT ${icon_files} COMMAND render-icons ${icon} ${CMAKE_BINARY_DIR}/icons ${icon_sizes}
                   DEPENDS render-icons ${icon} COMMENT "Painting the icons")

# The manual page is made of the words of --help.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/zavrik.6
                   COMMAND python3 ${CMAKE_SOURCE_DIR}/tools/man-page.py $<TARGET_FILE:zavrik> ${CMAKE_BINARY_DIR}/zavrik.6
                   DEPENDS zavrik ${CMAKE_SOURCE_DIR}/tools/man-page.py COMMENT "Writing the manual page")
add_custom_target(desktop_files ALL DEPENDS ${icon_files} ${CMAKE_BINARY_DIR}/zavrik.6)
configure_file(assets/desktop/zavrik.metainfo.xml ${CMAKE_BINARY_DIR}/zavrik.metainfo.xml @ONLY)

install(TARGETS zavrik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(ZAVRIK_SHARED_LAYERS)
    # A build of shared layers, as the check build is, takes its layers along and finds them from where it stands.
    set(layer_folder ${CMAKE_INSTALL_LIBDIR}/zavrik)
    file(RELATIVE_PATH layers_from_program /${CMAKE_INSTALL_BINDIR} /${layer_folder})
    list(TRANSFORM layers REPLACE "/" "_" OUTPUT_VARIABLE layer_targets)
    # The program names only the layers that it calls itself, and each layer those that it calls, found beside it.
    set_target_properties(zavrik PROPERTIES INSTALL_RPATH "$ORIGIN/${layers_from_program}")
    set_target_properties(${layer_targets} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${layer_targets} LIBRARY DESTINATION ${layer_folder})
endif()
# The game's files found in share/zavrik/, beside the player's data when the prefix is ~/.local, are those of a tree
# that had them there. They are taken out, and the folder too if nothing else is left in it; the player's settings and
# scores stay. The game never writes into assets/ or sounds/ of its data folder.
if(IS_ABSOLUTE ${CMAKE_INSTALL_DATADIR})
    set(old_data_folder \$ENV{DESTDIR}${CMAKE_INSTALL_DATADIR}/zavrik)
else()
    set(old_data_folder \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/zavrik)
endif()
install(CODE "
    set(mixed \"${old_data_folder}\")
    if(EXISTS \"\${mixed}/assets/texts/common.csv\")
        message(STATUS \"Removing: \${mixed}/assets, \${mixed}/sounds\")
        file(REMOVE_RECURSE \"\${mixed}/assets\" \"\${mixed}/sounds\")
        file(GLOB left \"\${mixed}/*\" \"\${mixed}/.*\")
        if(NOT left)
            file(REMOVE_RECURSE \"\${mixed}\")
        endif()
    endif()")
install(DIRECTORY assets/ DESTINATION ${data_folder}/assets PATTERN "*.desktop" EXCLUDE PATTERN "*.xml" EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/sounds/ DESTINATION ${data_folder}/sounds PATTERN "*.stamp" EXCLUDE)
install(FILES assets/desktop/zavrik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/zavrik.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_BINARY_DIR}/zavrik.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
