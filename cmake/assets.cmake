# The target `assets` fills <build>/assets with all that the game reads: art, rigs, map, audio, locale and Dunelark.db.
set(asset_sources ${PROJECT_SOURCE_DIR}/assets)
set(asset_folder ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${asset_folder})

# Renders are cached by content, outside the build, so that a second build folder does not draw them again.
if(DEFINED ENV{DUNELARK_ART_CACHE})
    set(default_art_cache $ENV{DUNELARK_ART_CACHE})
elseif(DEFINED ENV{XDG_CACHE_HOME})
    set(default_art_cache $ENV{XDG_CACHE_HOME}/dunelark/art)
elseif(IS_DIRECTORY "$ENV{HOME}")
    set(default_art_cache $ENV{HOME}/.cache/dunelark/art)
else()
    set(default_art_cache ${PROJECT_BINARY_DIR}/art-cache)
endif()
set(DUNELARK_ART_CACHE ${default_art_cache} CACHE PATH "Where rendered sprites are kept between builds")

file(GLOB_RECURSE art_inputs CONFIGURE_DEPENDS ${asset_sources}/art/*.svg ${PROJECT_SOURCE_DIR}/tools/art/*.py)
# The icon's drawing also goes to the desktop as it is, for icon themes that scale it themselves.
set(scalable_icon ${PROJECT_BINARY_DIR}/desktop/icon.svg)
add_custom_command(OUTPUT ${asset_folder}/art/index.json ${scalable_icon}
    COMMAND ${CMAKE_COMMAND} -E env DUNELARK_ART_CACHE=${DUNELARK_ART_CACHE}
            ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/art/build_art.py ${asset_sources}/art ${asset_folder}/art
            --export-svg icon/512 ${scalable_icon}
    DEPENDS ${art_inputs}
    COMMENT "Rendering the art")
set(built_assets ${asset_folder}/art/index.json ${scalable_icon})

file(GLOB_RECURSE plain_assets CONFIGURE_DEPENDS RELATIVE ${asset_sources}
    ${asset_sources}/rigs/*.json ${asset_sources}/locale/*.json ${asset_sources}/map/*.json
    ${asset_sources}/audio/*.ogg)
foreach(file IN LISTS plain_assets)
    add_custom_command(OUTPUT ${asset_folder}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${asset_sources}/${file} ${asset_folder}/${file}
        DEPENDS ${asset_sources}/${file}
        COMMENT "Copying ${file}")
    list(APPEND built_assets ${asset_folder}/${file})
endforeach()

# add_database(<folder of tables> <file to make>)
function(add_database source output)
    set(builder ${PROJECT_SOURCE_DIR}/tools/database/build_database.py)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${source}/* ${asset_sources}/database/*.sql)
    cmake_path(GET output PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${output}
        COMMAND ${Python3_EXECUTABLE} ${builder} ${source} ${output}
        DEPENDS ${inputs} ${builder})
endfunction()
add_database(${asset_sources}/database ${asset_folder}/Dunelark.db)

add_custom_target(assets ALL DEPENDS ${built_assets} ${asset_folder}/Dunelark.db)
install(DIRECTORY ${asset_folder}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dunelark)
