# GoogleTest for a cross build: no package of it is installed for the target,
# so it is built from the sources Debian ships (package googletest), with the
# project's compiler and floating-point flags. It names its targets as the
# installed package does (GTest::gtest, GTest::gtest_main).
include_guard(GLOBAL)

set(VIBRANO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Windows' own threads, not winpthreads.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${VIBRANO_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
