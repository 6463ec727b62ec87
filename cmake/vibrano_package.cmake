# The Debian package: `cmake --build build && cpack -G DEB` in the build
# folder writes vibrano_<version>_<arch>.deb from the install rules of the
# component "vibrano" (the two programs and data/), nothing else.

# Installing (and so packaging) takes what is built and builds nothing: by
# default the install target, and CPack with Makefiles, would first build
# everything, the tests and the benchmarks too.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_PACKAGE_NAME vibrano)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The VIBRANO developers")
set(CPACK_PACKAGE_CONTACT ${VIBRANO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulator of a mass on a spring")
# Debian's control file takes the long description as lines of 80 at most.
set(CPACK_PACKAGE_DESCRIPTION "\
Type the mass, the spring constant, the initial displacement and velocity,
pick a friction level and press RUN: a red ball swings along a strip while
the displacement, velocity and acceleration are plotted against time. The
report gives the amplitude, peak speed and acceleration, period and energy.
vibrano-sim gives the same run without a window, as exact CSV.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};vibrano;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries the programs link come from dpkg-shlibdeps. Qt loads its
# window-system plugins at run time, where dpkg-shlibdeps cannot see them:
# without one the window cannot open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# The fonts the window's captions ask for (toolkit's substitutes), and Qt's
# Wayland plugin, without which a Wayland session shows the window through
# XWayland, and Qt's own translations (the buttons of the message box and the
# file dialog in the window's language).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-urw-base35, fonts-liberation2, qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build[^/]*/")
include(CPack)
