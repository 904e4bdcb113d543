# `cmake --install` gives a game that runs from its prefix, wherever that is moved.
set(data ${CMAKE_INSTALL_DATADIR})

install(TARGETS skarnwall)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${data}/skarnwall PATTERN art EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/atlas DESTINATION ${data}/skarnwall)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/skarnwall.desktop DESTINATION ${data}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/icons/app.svg
        DESTINATION ${data}/icons/hicolor/scalable/apps RENAME skarnwall.svg)
