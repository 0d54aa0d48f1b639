# How each kind of code is compiled: module_code, program_code and test_code.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The system's own comes first: a version manager's wrapper takes longer to start than a list takes to read.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

# With paths relative to the tree, all checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=20G ${CCACHE})
endif()

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-fwrapv -Wall -Wextra -Werror -Wno-missing-field-initializers)

set(optimisation -O2)
if(SANITIZE)
    set(optimisation -O1 -g1)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

add_library(module_code INTERFACE)
target_compile_options(module_code INTERFACE
    ${optimisation} -fPIC -fvisibility=hidden -fno-exceptions -fno-rtti -ffunction-sections -fdata-sections
    # Markers are case labels in the middle of straight code.
    -Wno-implicit-fallthrough)

add_library(program_code INTERFACE)
target_compile_options(program_code INTERFACE ${optimisation})

add_library(test_code INTERFACE)
target_compile_options(test_code INTERFACE -O0)

if(WIN32)
    add_link_options(-static)
else()
    # lld is much the faster on a test program, but takes longer to start than ld takes over a module.
    target_link_options(test_code INTERFACE -fuse-ld=lld)
endif()
