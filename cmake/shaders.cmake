# Turns content/shaders into a list of {name, source} pairs for src/engine/platform/gl/gl_program.cpp.
file(GLOB shader_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/shaders/*)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shader_files})

set(shader_entries "")
foreach(shader_file ${shader_files})
    cmake_path(GET shader_file FILENAME shader_name)
    file(READ ${shader_file} shader_source)
    string(APPEND shader_entries "{\"${shader_name}\", R\"glsl(${shader_source})glsl\"},\n")
endforeach()
file(CONFIGURE OUTPUT generated/shader_files.inc CONTENT "@shader_entries@" @ONLY)
