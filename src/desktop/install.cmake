# `cmake --install`: the program, its assets and licences, and an entry with an icon for the desktop's menu.

install(TARGETS vorlune)
install(DIRECTORY ${VORLUNE_ASSET_DIR}/ DESTINATION ${VORLUNE_INSTALLED_ASSETS})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${VORLUNE_INSTALLED_ASSETS}/licences RENAME vorlune.txt)
install(FILES ${VORLUNE_ASSET_DIR}/Icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME vorlune.png)

# The entry gives the program's full path, since the prefix may not be on the PATH. Only the install step
# knows the prefix for certain.
set(entry ${CMAKE_CURRENT_BINARY_DIR}/vorlune.desktop)
install(CODE "
    set(program \"${CMAKE_INSTALL_BINDIR}/vorlune\")
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE prefix)
    cmake_path(ABSOLUTE_PATH program BASE_DIRECTORY \"\${prefix}\" NORMALIZE)
    configure_file(\"${PROJECT_SOURCE_DIR}/assets/vorlune.desktop.in\" \"${entry}\" @ONLY)")
install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
