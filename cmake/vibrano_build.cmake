# What every part of the build shares: the floating-point rules and the
# warnings. Included by the whole project and by the model built alone.
include_guard(GLOBAL)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Debug, Release, RelWithDebInfo or MinSizeRel" FORCE)
endif()
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Floating point is behaviour here: every build type must give the same bits.
# No fused multiply-add, no fast-math, no host-specific instruction sets.
add_compile_options(-ffp-contract=off -fno-fast-math)

option(VIBRANO_WERROR "Treat compiler warnings as errors" OFF)

# The warnings of one target; extra flags (such as -Wconversion) come after.
function(vibrano_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra ${ARGN})
  if(VIBRANO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Layering: fails the configuration when anything, anywhere in the build, has
# linked `target` to a library whose name matches `pattern`. The check runs
# once the whole build is configured, so that a link added later is seen too.
function(vibrano_forbid_links target pattern why)
  # Deferred arguments are read when the call runs: the values are put in now.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
    CALL _vibrano_check_links [[${target}]] [[${pattern}]] [[${why}]])")
endfunction()

function(_vibrano_check_links target pattern why)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(links ${target} ${property})
    if(links MATCHES "${pattern}")
      message(FATAL_ERROR "${why}: ${links}")
    endif()
  endforeach()
endfunction()
