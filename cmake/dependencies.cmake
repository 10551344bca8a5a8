# Every library comes from the packages in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    fmt tbb zlib libpng sdl2 SDL2_image SDL2_mixer glesv2 egl freetype2 harfbuzz raqm icu-uc libthai)
pkg_check_modules(GAME_LIBRARIES REQUIRED IMPORTED_TARGET libcrypto libcurl)
pkg_check_modules(PACKER_LIBRARIES REQUIRED IMPORTED_TARGET yaml-cpp librsvg-2.0 libxml-2.0 harfbuzz-subset fontconfig)

# All code is compiled with the same paths and definitions, so that it can share one precompiled header.
include_directories(src ${PROJECT_BINARY_DIR}/generated)
include_directories(SYSTEM ${ENGINE_LIBRARIES_INCLUDE_DIRS} ${PACKER_LIBRARIES_INCLUDE_DIRS})
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)

foreach(layer engine game packer)
    string(TOUPPER ${layer} prefix)
    add_library(${layer}_dependencies INTERFACE)
    target_link_libraries(${layer}_dependencies INTERFACE ${${prefix}_LIBRARIES_LINK_LIBRARIES})
endforeach()
