# The fuzzers as tests of the main build: built by clang beside it (in fuzz/,
# by scripts/fuzz) and each run for a few seconds from the checked-in corpus
# and what earlier runs found. `scripts/fuzz` alone runs them for hours.
set(_fuzz_build ${CMAKE_BINARY_DIR}/fuzz)
set(_fuzz_script ${PROJECT_SOURCE_DIR}/scripts/fuzz)
add_test(NAME fuzz.build COMMAND ${_fuzz_script} --build-dir ${_fuzz_build} --build-only)
set_tests_properties(fuzz.build PROPERTIES FIXTURES_SETUP fuzzers TIMEOUT 900)
foreach(target number_reader fixed_format parameters_run lesson_reader)
  add_test(NAME fuzz.${target}
    COMMAND ${_fuzz_script} --build-dir ${_fuzz_build} --no-build --seconds 8 ${target})
  set_tests_properties(fuzz.${target} PROPERTIES FIXTURES_REQUIRED fuzzers TIMEOUT 120)
endforeach()
