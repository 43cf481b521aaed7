# Language, warnings, sanitizers and precompiled headers for every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR
        "Build with clang (use ./play or a preset). g++ 12 destroys a capturing lambda twice inside a "
        "co_await expression, which is a double free in the most ordinary line of this code base.")
endif()

option(ZAVRIK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(ZAVRIK_SHARED_LAYERS "Link each layer as a shared library, so that the test programs share one copy of the game" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    -ffp-contract=off -fno-math-errno "SHELL:-Xclang -fno-pch-timestamp")
# A library that nothing calls is not loaded either: Bullet's package links its soft bodies, which the game has none of.
add_link_options(-fuse-ld=mold LINKER:--as-needed)
# The release program keeps only what something reaches and folds identical functions into one, so that its code, and
# the share of it that the game touches, are smaller. Functions and data each get a section of their own, so that the
# linker can drop them one by one. Static initialisers and cold functions (such as the registrations that run at start
# for every scene) are gathered apart from the rest, rather than each waking the page of code around it.
add_compile_options($<$<CONFIG:Release>:-ffunction-sections> $<$<CONFIG:Release>:-fdata-sections>)
add_link_options($<$<CONFIG:Release>:LINKER:--gc-sections,--icf=safe,-z,keep-text-section-prefix>)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
include_directories(${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)

# Every object is position-independent then, so that one precompiled header serves libraries and programs alike.
if(ZAVRIK_SHARED_LAYERS)
    add_compile_options(-fPIC)
endif()

if(ZAVRIK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -gline-tables-only)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# Programs look for their assets beside themselves.
file(RELATIVE_PATH assets ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets} ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

set(common_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

# A target that exists only to hold a precompiled header which others reuse.
function(add_header_cache name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
