# fmt for a cross build: the CSV uses it header-only, and Debian ships no fmt
# for MinGW, so the build machine's headers are copied into the build folder
# and used from there, away from the rest of the build machine's headers.
set(_fmt_headers ${CMAKE_BINARY_DIR}/fmt-headers)
if(NOT EXISTS /usr/include/fmt/format.h)
  message(FATAL_ERROR "the cross build takes fmt's headers from libfmt-dev, which is not installed")
endif()
file(COPY /usr/include/fmt DESTINATION ${_fmt_headers})
add_library(vibrano_fmt_headers INTERFACE)
target_include_directories(vibrano_fmt_headers SYSTEM INTERFACE ${_fmt_headers})
target_compile_definitions(vibrano_fmt_headers INTERFACE FMT_HEADER_ONLY=1)
add_library(fmt::fmt-header-only ALIAS vibrano_fmt_headers)
