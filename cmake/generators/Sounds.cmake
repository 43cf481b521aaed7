# Renders assets/sounds/NAME.sounds into sounds/NAME/ beside the programs.

file(GLOB renderer_sources CONFIGURE_DEPENDS tools/sounds/*.cpp)
add_executable(render-sounds ${renderer_sources})

# Optimised and without sanitizers in every preset: it computes some hundred million samples.
set_target_properties(render-sounds PROPERTIES COMPILE_OPTIONS "-O2;-fno-math-errno;-ffp-contract=off"
                                               LINK_OPTIONS -fuse-ld=mold LINK_LIBRARIES "")
if(ZAVRIK_FUZZ)
    target_compile_options(render-sounds PRIVATE -fno-sanitize=all)
endif()

set(instruments ${CMAKE_SOURCE_DIR}/assets/sounds/band.instruments)
file(GLOB recipe_files CONFIGURE_DEPENDS assets/sounds/*.sounds)
foreach(recipes IN LISTS recipe_files)
    cmake_path(GET recipes STEM family)
    set(folder ${CMAKE_BINARY_DIR}/sounds/${family})
    add_custom_command(
        OUTPUT ${folder}.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
        COMMAND render-sounds ${folder} ${instruments} ${recipes}
        COMMAND ${CMAKE_COMMAND} -E touch ${folder}.stamp
        DEPENDS render-sounds ${instruments} ${recipes}
        COMMENT "Rendering ${family} sounds")
    list(APPEND sound_stamps ${folder}.stamp)
endforeach()

add_custom_target(sounds DEPENDS ${sound_stamps})
add_dependencies(app sounds)
