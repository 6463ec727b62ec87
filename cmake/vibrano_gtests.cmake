# Registers a GoogleTest program's tests with CTest: each test by its name,
# or, in a cross build, where every start of the program is a start of Wine,
# the whole program as one test.
include_guard(GLOBAL)
include(GoogleTest)

function(vibrano_gtests target prefix)
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${prefix} COMMAND ${target})
  else()
    gtest_discover_tests(${target} TEST_PREFIX "${prefix}." ${ARGN})
  endif()
endfunction()
