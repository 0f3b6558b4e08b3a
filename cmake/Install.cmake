# Installation (cmake --install) and the Debian package (cpack).
#
# bin/chord-transducer and its manual page; the STEP and window modules in lib/chord-transducer/modules; the six default textures and the material library
# in share/chord-transducer; the desktop entry, the icon (scalable and the usual PNG sizes) and
# the project file type; the copyright file, the changelog and the user guide (guide.html and its
# images) in share/doc/chord-transducer. The program finds its data beside itself, in ../share/chord-transducer or in
# the platform's data directories (platform/qt/DataFolder.h).
include(GNUInstallDirs)

set(APP_NAME chord-transducer)
set(ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(TARGETS chord-transducer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The STEP and window modules, where the program looks for them: ../lib/chord-transducer/modules
# (platform/qt/ProgramModule.h).
install(TARGETS chord_step chord_window LIBRARY DESTINATION lib/${APP_NAME}/modules)
# Their sizes and checksums as installed (installing may rewrite a module's run path).
foreach(module chord-step.so chord-window.so)
  install(CODE "set(MODULE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/${APP_NAME}/modules/${module}\")
                include(\"${CMAKE_SOURCE_DIR}/cmake/ModuleChecksum.cmake\")")
endforeach()
install(FILES ${TEXTURE_PATHS} data/materials.json data/pipes.json DESTINATION ${CMAKE_INSTALL_DATADIR}/${APP_NAME})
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

# Compressed as Debian wants them: the best level, no name and no time stamp inside.
find_program(GZIP gzip REQUIRED)
set(PACKAGE_SUMMARY "chord transducer layout for ultrasonic flowmeters")

# The manual page says what --help says: it is made from the built program's help.
set(MAN_PAGE ${CMAKE_BINARY_DIR}/man/${APP_NAME}.1)
add_custom_command(OUTPUT ${MAN_PAGE}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:chord-transducer> --help > ${MAN_PAGE}.help
  COMMAND ${CMAKE_COMMAND} -DHELP=${MAN_PAGE}.help -DMAN=${MAN_PAGE} -DNAME=${APP_NAME} -DVERSION=${PROJECT_VERSION}
          "-DSUMMARY=${PACKAGE_SUMMARY}" -P ${CMAKE_SOURCE_DIR}/cmake/HelpToMan.cmake
  COMMAND ${GZIP} -9nf ${MAN_PAGE}
  DEPENDS chord-transducer ${CMAKE_SOURCE_DIR}/cmake/HelpToMan.cmake
  COMMENT "Making the manual page from --help")
set(CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/data/doc/changelog > ${CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/doc/changelog)
add_custom_target(package_docs ALL DEPENDS ${MAN_PAGE}.gz ${CHANGELOG})
install(FILES ${MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/doc/copyright ${CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${APP_NAME})
# The user guide, which "Справка → Руководство" opens, with its pictures.
install(FILES ${GUIDE_HTML} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${APP_NAME})
install(FILES ${GUIDE_IMAGES} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${APP_NAME}/images)

# Where users and Debian's tools reach the people who look after the package.
set(CHORD_MAINTAINER "Chord transducer layout maintainers <maintainers@chord-transducer.org>"
    CACHE STRING "The package's maintainer: a name and a mail address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${APP_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PACKAGE_SUMMARY})
# Lines of at most 80 characters, as Debian's tools show them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Lays out a chord transducer of an ultrasonic flowmeter on a pipe wall and shows\n"
    "it as a live, translucent, textured 3D scene; reports the computed geometry and\n"
    "writes pictures, STEP solids and glTF scenes, also from the command line.")
set(CPACK_PACKAGE_CONTACT ${CHORD_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them: the window system plugin, the
# software OpenGL driver, the font the picture's text asks for, and the picture readers.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libgl1-mesa-dri, fonts-liberation2, qt6-image-formats-plugins")
# Pictures from the command line on a machine without a display: the program starts Xvfb.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xvfb")
include(CPack)

# The package unpacked into a scratch root has everything in place and runs.
add_test(NAME install_test COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install_test PROPERTIES LABELS install TIMEOUT 900)
