# expose_folders(<target> <folders>...)
#
# Gives a library an include path that holds links to these folders and nothing else, so that including a layer
# that is not linked fails the build.
function(expose_folders target)
    set(view ${PROJECT_BINARY_DIR}/layers/${target})
    file(MAKE_DIRECTORY ${view})
    foreach(folder IN LISTS ARGN)
        cmake_path(GET folder FILENAME name)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${name} SYMBOLIC)
    endforeach()
    target_include_directories(${target} PUBLIC ${view})
endfunction()

# add_layer(<name> [FOLDERS <folders of src>...] [SOURCES_IN <folders of src>...] [EXCLUDE <regex>])
#
# A static library of every source in its folders. Only FOLDERS can be included through it.
function(add_layer name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS;SOURCES_IN" ${ARGN})
    set(patterns ${ARG_FOLDERS} ${ARG_SOURCES_IN})
    list(TRANSFORM patterns REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()

    add_library(${name} STATIC ${sources})
    list(TRANSFORM ARG_FOLDERS PREPEND src/)
    expose_folders(${name} ${ARG_FOLDERS})
endfunction()
