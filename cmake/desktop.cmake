# What the desktop needs to know the installed game: a menu entry, the icon in the sizes of icon themes, and the page
# that software centres show. The art build renders the icons (sprites icon/<size> of assets/art/title.svg).
set(game_id org.dunelark.Dunelark)
set(DUNELARK_WEBSITE "https://dunelark.org" CACHE STRING "Where the game's page, and docs/screenshot.jpg on it, are published")
set(release_date 2026-12-29)  # of the version in project()
# Each size must stay a picture of its own: the art build names a picture that sprites share after the first of them.
set(icon_sizes 16 24 32 48 64 128 256 512)

set(desktop_sources ${PROJECT_SOURCE_DIR}/assets/desktop)
set(desktop_entry ${PROJECT_BINARY_DIR}/desktop/${game_id}.desktop)
set(metainfo ${PROJECT_BINARY_DIR}/desktop/${game_id}.metainfo.xml)
configure_file(${desktop_sources}/dunelark.desktop.in ${desktop_entry} @ONLY)
configure_file(${desktop_sources}/metainfo.xml.in ${metainfo} @ONLY)

install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS icon_sizes)
    install(FILES ${asset_folder}/art/icon/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${game_id}.png)
endforeach()
install(FILES ${scalable_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${game_id}.svg)
