# add_layer(<name> FOLDERS <folders of src>... [SOURCES_IN <folders>...])
#
# A static library whose include path holds links to its own folders and nothing else of src, so that
# including a layer that it does not link fails the build.
function(add_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;SOURCES_IN" ${ARGN})
    if(NOT ARG_SOURCES_IN)
        set(ARG_SOURCES_IN ${ARG_FOLDERS})
    endif()

    set(view ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${view})
    foreach(folder IN LISTS ARG_FOLDERS)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()

    list(TRANSFORM ARG_SOURCES_IN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
endfunction()
