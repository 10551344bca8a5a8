# Packs content/ into the folder beside the programs, whenever a source or the packer has changed.
set(HEXMARCH_PACK_CACHE ${PROJECT_SOURCE_DIR}/build/pack-cache CACHE PATH "Where converted content is kept")
set(HEXMARCH_PACK_OPTIONS "" CACHE STRING "Further options for hexmarch-pack")

file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS content/*)
# The list is a dependency too, so that removing a source repacks.
file(CONFIGURE OUTPUT generated/content_sources.txt CONTENT "${content_sources}")

set(package_folder ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/package)
add_custom_command(
    OUTPUT ${package_folder}/manifest
    COMMAND hexmarch-pack --content ${PROJECT_SOURCE_DIR}/content --cache ${HEXMARCH_PACK_CACHE}
            --output ${package_folder} ${HEXMARCH_PACK_OPTIONS}
    DEPENDS hexmarch-pack ${content_sources} ${PROJECT_BINARY_DIR}/generated/content_sources.txt
    COMMENT "Packing the content"
    USES_TERMINAL)
add_custom_target(package ALL DEPENDS ${package_folder}/manifest)
