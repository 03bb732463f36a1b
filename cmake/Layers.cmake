# The program folder: the executable with its data files, help and calendar module.
set(ARDELIN_PROGRAM_FOLDER "${PROJECT_BINARY_DIR}")

# Lets `target`, and whatever links it, include the current folder's headers as "<folder>/Name.h".
# The source root is on no include path, so a layer sees only the layers that it links.
function(ardelin_export_headers target scope)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(root "${PROJECT_BINARY_DIR}/include/${folder}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${folder}" SYMBOLIC)
    target_include_directories(${target} ${scope} "${root}")
endfunction()

# Makes the current folder, with its sub-folders, a static library. A Main.cpp is left to its executable.
function(ardelin_add_layer target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${target} STATIC ${sources})
    ardelin_export_headers(${target} PUBLIC)
endfunction()
