# Eigen (Debian's libeigen3-dev, header-only, MPL-2.0) for the model's fits.
# A native build finds it by its own CMake package. A cross build for Windows
# uses the same headers: they are plain C++, and /usr/include/eigen3 holds
# Eigen and nothing else, so pointing there brings in none of the build
# machine's other headers (fmt's, which sit in /usr/include itself, are
# copied instead: cmake/vibrano_fmt_headers.cmake).
if(TARGET Eigen3::Eigen)
  return()
endif()
if(NOT CMAKE_CROSSCOMPILING)
  find_package(Eigen3 3.3 REQUIRED NO_MODULE)
  # The model links it privately; its users' links name it too.
  set_target_properties(Eigen3::Eigen PROPERTIES IMPORTED_GLOBAL TRUE)
else()
  if(NOT EXISTS /usr/include/eigen3/Eigen/Core)
    message(FATAL_ERROR "the cross build takes Eigen's headers from libeigen3-dev, which is not installed")
  endif()
  add_library(Eigen3::Eigen INTERFACE IMPORTED GLOBAL)
  set_target_properties(Eigen3::Eigen PROPERTIES INTERFACE_INCLUDE_DIRECTORIES /usr/include/eigen3)
endif()
