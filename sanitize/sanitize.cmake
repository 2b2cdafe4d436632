# A build with AddressSanitizer and UndefinedBehaviorSanitizer (QUORVANE_SANITIZE). No finding is
# recovered from: the first one ends the program with exit code 86.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
  -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

# The runtime options are compiled into every program rather than read from the environment, so
# that test discovery at build time, ctest, a test run by hand and the quorvane program that the
# tests start all run with the same options and leak suppressions. Reports go to files in
# QUORVANE_SANITIZER_REPORTS: a finding in a program that a test starts is then seen even when
# the test does not look at that program's exit code or error output.
set(QUORVANE_SANITIZER_REPORTS "${CMAKE_BINARY_DIR}/sanitizer-reports")
add_library(quorvane_sanitizer_options OBJECT "${CMAKE_CURRENT_LIST_DIR}/default_options.cpp")
set_target_properties(quorvane_sanitizer_options PROPERTIES AUTOMOC OFF)
target_compile_definitions(quorvane_sanitizer_options PRIVATE
  QUORVANE_LSAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/lsan.supp"
  QUORVANE_ASAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/asan.supp"
  QUORVANE_SANITIZER_REPORT_PREFIX="${QUORVANE_SANITIZER_REPORTS}/report")
link_libraries(
  "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:quorvane_sanitizer_options>>")
file(MAKE_DIRECTORY "${QUORVANE_SANITIZER_REPORTS}")
