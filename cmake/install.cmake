# Installs ポルカノ as a desktop application: the program (app/CMakeLists.txt), its
# menu entry, its icon in the hicolor theme, its AppStream metainfo and its manual
# pages. debian/ packs exactly what these rules install.
include(GNUInstallDirs)

install(FILES ${PROJECT_SOURCE_DIR}/resources/org.example.polkano.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/polkano.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The texts that name the version and the release day take them from project().
configure_file(${PROJECT_SOURCE_DIR}/resources/org.example.polkano.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/org.example.polkano.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/org.example.polkano.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
configure_file(${PROJECT_SOURCE_DIR}/resources/polkano.1.in ${PROJECT_BINARY_DIR}/man/polkano.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/polkano.ja.1.in ${PROJECT_BINARY_DIR}/man/ja/polkano.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/man/polkano.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/man/ja/polkano.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)

# The icon theme asks every application for fixed sizes too (48 × 48 at least),
# for menus and docks that do not draw SVG; they are rendered from the SVG.
add_executable(rendericon ${CMAKE_CURRENT_LIST_DIR}/rendericon.cpp)
target_link_libraries(rendericon PRIVATE Qt6::Gui Qt6::Svg)
set(icon_pngs)
foreach(size IN ITEMS 16 32 48 64 128 256)
  set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/polkano.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND rendericon ${PROJECT_SOURCE_DIR}/resources/polkano.svg ${png} ${size}
    DEPENDS rendericon ${PROJECT_SOURCE_DIR}/resources/polkano.svg
    COMMENT "Rendering the ${size}×${size} icon"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_pngs})

# The sound system, loaded by the program at the first bark (quiz/CMakeLists.txt).
install(TARGETS polkanosound LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/polkano)
# The SVG renderer, the printers and the record's SQLite file, loaded at their first
# use (kernel/CMakeLists.txt, record/CMakeLists.txt).
install(TARGETS polkanosvg polkanoprint polkanorecord LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/polkano)
