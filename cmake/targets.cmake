file(CONFIGURE OUTPUT generated/empty.cpp CONTENT "")
set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/generated/empty.cpp)

# Makes a library that only holds the precompiled form of headers in this folder, for other targets to reuse.
# No absolute path goes into it, and a checksum of its sources stands for it, so ccache can serve several checkouts.
function(hexmarch_precompiled name)
    add_library(${name} OBJECT ${EMPTY_SOURCE})
    set(checksums "")
    foreach(header ${ARGN})
        target_precompile_headers(${name} PRIVATE <../cmake/${header}>)
        file(SHA1 ${PROJECT_SOURCE_DIR}/cmake/${header} checksum)
        string(APPEND checksums ${checksum})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/${header})
    endforeach()
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum CONTENT "${checksums}")
endfunction()

set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
hexmarch_precompiled(precompiled precompiled.h)

# Finds the sources under the folders, apart from the entry points of programs.
function(hexmarch_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# An object library, because components and assets register themselves: an archive would drop them unreferenced.
function(hexmarch_library name)
    hexmarch_sources(sources ${ARGN})
    add_library(${name} OBJECT ${EMPTY_SOURCE} ${sources})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(hexmarch_program name)
    cmake_parse_arguments(PROGRAM "" "" "SOURCES;LIBRARIES" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${PROGRAM_SOURCES} ${EMPTY_SOURCE})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${PROGRAM_LIBRARIES})
endfunction()
