# Installs ポルカノ as a desktop application — the program, its menu entry, its
# icon in the hicolor theme and its AppStream metainfo — and packs it as a
# Debian package with `cpack` in the build folder.
include(GNUInstallDirs)

install(FILES ${PROJECT_SOURCE_DIR}/resources/polkano.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/org.example.polkano.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/polkano.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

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

# The licences, in the form Debian keeps them beside every package.
set(copyright ${PROJECT_BINARY_DIR}/copyright)
file(WRITE ${copyright} [=[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: polkano
Upstream-Contact: ポルカノ開発チーム <polkano@example.org>
Source: https://polkano.example.org/

Files: *
Copyright: 2026 ポルカノ開発チーム
License: GPL-3.0-or-later
 This program is free software: you can redistribute it and/or modify
 it under the terms of the GNU General Public License as published by
 the Free Software Foundation, either version 3 of the License, or
 (at your option) any later version.
 .
 On Debian systems, the full text of the GNU General Public License
 version 3 can be found in the file /usr/share/common-licenses/GPL-3.

Files: resources/org.example.polkano.metainfo.xml
Copyright: 2026 ポルカノ開発チーム
License: CC0-1.0
 On Debian systems, the full text of the CC0 1.0 Universal licence can be
 found in the file /usr/share/common-licenses/CC0-1.0.
]=])
install(FILES ${copyright} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME polkano)
set(CPACK_PACKAGE_VENDOR "ポルカノ開発チーム")
set(CPACK_PACKAGE_CONTACT "ポルカノ開発チーム <polkano@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fractions of the fifth school year, with tile diagrams")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "ポルカノ (Polkano) teaches the fractions of the Japanese fifth school year.\n"
       "Four tools reduce fractions, bring them to a common denominator and add and\n"
       "subtract proper fractions and mixed numbers step by step, drawing every step\n"
       "as tile diagrams; two quiz games pose random reduction and common-denominator\n"
       "problems, with a three-minute game. The user interface is in Japanese.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ポルカノ開発チーム <polkano@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://polkano.example.org/)
# The libraries the program links (Qt's SVG library among them, which also brings
# the SVG icon engine) come from dpkg-shlibdeps. What it cannot see is named here:
# the platform plugins that open windows, and the Japanese gothic of the windows.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic")
include(CPack)
