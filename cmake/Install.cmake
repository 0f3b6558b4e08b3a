# Installation (cmake --install) and the Debian package (cpack).
#
# bin/chord-transducer; the six default textures and the material library in
# share/chord-transducer; the desktop entry, the icon (scalable and the usual PNG sizes) and the
# project file type. The program finds its data beside itself, in ../share/chord-transducer or in
# the platform's data directories (platform/qt/DataFolder.h).
include(GNUInstallDirs)

set(APP_NAME chord-transducer)
set(ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS chord-transducer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TEXTURE_PATHS} data/materials.json DESTINATION ${CMAKE_INSTALL_DATADIR}/${APP_NAME})
install(FILES data/${APP_NAME}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${APP_NAME}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES data/${APP_NAME}.svg DESTINATION ${ICON_DIR}/scalable/apps)
# The project files' icon, under the name the file type gives it.
install(FILES data/${APP_NAME}.svg DESTINATION ${ICON_DIR}/scalable/mimetypes
        RENAME application-x-chord-transducer-project.svg)

# PNG sizes for desktops and docks that do not draw SVG icons.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(ICON_PNGS)
foreach(size 16 24 32 48 64 128 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}/${APP_NAME}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${CMAKE_SOURCE_DIR}/data/${APP_NAME}.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/data/${APP_NAME}.svg)
  list(APPEND ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${ICON_DIR}/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${ICON_PNGS})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${APP_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chord transducer layout for ultrasonic flowmeters")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Lays out a chord transducer of an ultrasonic flowmeter on a pipe wall and shows it as a live, "
    "translucent, textured 3D scene; reports the computed geometry and writes pictures, also from "
    "the command line.")
set(CPACK_PACKAGE_CONTACT "Chord transducer layout maintainers <chord-transducer@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them: the window system plugin, the
# software OpenGL driver, the font the picture's text asks for, and the picture readers.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libgl1-mesa-dri, fonts-liberation2, qt6-image-formats-plugins")
# Pictures from the command line on a machine without a display.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xvfb, xauth")
include(CPack)

# The package unpacked into a scratch root has everything in place and runs.
add_test(NAME install_test COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install_test PROPERTIES LABELS install TIMEOUT 900)
