# Layers: a folder becomes a library of every source below it, so a new file touches no list.

add_header_cache(game_headers ${common_headers})
add_header_cache(engine_headers ${common_headers})
target_link_libraries(engine_headers PRIVATE engine_libraries)

# The sanitized build optimises only the engine: that is where playthroughs spend their time.
set(engine_options $<$<BOOL:${ZAVRIK_SANITIZE}>:-O1>)
target_compile_options(engine_headers PRIVATE ${engine_options})

# A layer marked SMALL runs once a scene or a reply rather than every frame (building scenes, the lobby's screens,
# the server's records), so the release build optimises it for size: less of the program to load and keep in memory.
set(small_header_cache game_headers)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(small_options -Os)
    set(small_header_cache small_headers)
    add_header_cache(small_headers ${common_headers})
    target_compile_options(small_headers PRIVATE ${small_options})
endif()

function(layer_target folder out)
    string(REPLACE "/" "_" target "${folder}")
    set(${out} "${target}" PARENT_SCOPE)
endfunction()

macro(add_layer folder)
    cmake_parse_arguments(layer_${folder} "SMALL" "" "USES;LIBRARIES" ${ARGN})
    list(APPEND layers ${folder})
endmacro()

# Makes the libraries, and writes the table that tools/check_includes.py holds the sources to.
function(finish_layers)
    set(layer_kind STATIC)
    if(ZAVRIK_SHARED_LAYERS)
        set(layer_kind SHARED)
    endif()
    foreach(folder IN LISTS layers)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        foreach(other IN LISTS layers)
            if(other MATCHES "^${folder}/")
                list(FILTER sources EXCLUDE REGEX "^${other}/")
            endif()
        endforeach()

        layer_target(${folder} target)
        layer_target("${layer_${folder}_USES}" uses)
        add_library(${target} ${layer_kind} ${sources} ${CMAKE_BINARY_DIR}/game_headers.cpp)
        if(ZAVRIK_SHARED_LAYERS)
            # A library calls its own functions directly: looking each one up when a test program starts costs more
            # than the test itself.
            target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
        endif()
        target_link_libraries(${target} PUBLIC ${uses} PRIVATE ${layer_${folder}_LIBRARIES})
        if(folder STREQUAL "engine")
            target_compile_options(${target} PRIVATE ${engine_options})
            target_precompile_headers(${target} REUSE_FROM engine_headers)
        elseif(layer_${folder}_SMALL)
            target_compile_options(${target} PRIVATE ${small_options})
            target_precompile_headers(${target} REUSE_FROM ${small_header_cache})
        else()
            target_precompile_headers(${target} REUSE_FROM game_headers)
        endif()

        list(JOIN layer_${folder}_USES " " uses)
        string(APPEND table "${folder} ${uses}\n")
    endforeach()
    file(WRITE ${CMAKE_BINARY_DIR}/layers.txt ${table})
endfunction()

# The layer and every one that it stands on.
function(layers_under folder out)
    set(found ${folder})
    foreach(used IN LISTS layer_${folder}_USES)
        layers_under(${used} below)
        list(APPEND found ${below})
    endforeach()
    list(REMOVE_DUPLICATES found)
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# An executable made of a layer and the main.cpp in its folder. Its layers are named from the engine up: the linker
# keeps the first copy that it meets of an inline function or a template, so one that a game shares with the layers
# below lies among their code, which every scene runs, rather than among that game's, which would then stay in memory
# while another game is played.
function(add_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        layers_under(${folder} under)
        set(ordered)
        foreach(layer IN LISTS layers)
            if(layer IN_LIST under)
                layer_target(${layer} layer_name)
                list(APPEND ordered ${layer_name})
            endif()
        endforeach()
        target_link_libraries(${name} PRIVATE ${ordered})
        target_precompile_headers(${name} REUSE_FROM game_headers)
    endif()
endfunction()
