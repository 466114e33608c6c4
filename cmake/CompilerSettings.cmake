# Warnings, runtime checks and sanitizers shared by every target of the project.
add_library(lw_settings INTERFACE)
target_compile_options(lw_settings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# Shadowed names and lossy conversions: the program's code is held to these; test programs (set
# LW_TEST_PROGRAM, see lw_add_test), whose GoogleTest macros our parameter names shadow, are not.
target_compile_options(lw_settings INTERFACE $<$<NOT:$<BOOL:$<TARGET_PROPERTY:LW_TEST_PROGRAM>>>:-Wshadow;-Wconversion>)
if(LW_WERROR)
  target_compile_options(lw_settings INTERFACE -Werror)
endif()
# Runtime checks (main-thread checks, asserts) stay on in every build of ours.
target_compile_definitions(lw_settings INTERFACE LW_CHECKS=1)
string(REPLACE "-DNDEBUG" "" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
string(REPLACE "-DNDEBUG" "" CMAKE_C_FLAGS_RELWITHDEBINFO "${CMAKE_C_FLAGS_RELWITHDEBINFO}")

if(LW_SANITIZER STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(LW_SANITIZER STREQUAL "fuzzer")
  # Everything gets coverage hooks; only the fuzz targets link libFuzzer's main. The function
  # check is left out: clang 14 cannot emit it for coroutines together with the coverage hooks.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(LW_SANITIZER STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Leaks that are the system libraries' own, not ours, kept out of every test program's report.
set(LW_LSAN_TEST_ENV "")
if(LW_SANITIZER STREQUAL "address")
  set(LW_LSAN_TEST_ENV "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp")
endif()

# lw_add_test(NAME SOURCES... LIBS ...): one GoogleTest executable run by CTest.
function(lw_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES LW_TEST_PROGRAM ON)
  target_link_libraries(${name} PRIVATE ${T_LIBS} lw_test_support GTest::gtest GTest::gmock lw_settings)
  add_test(NAME ${name} COMMAND ${name})
  list(APPEND T_ENVIRONMENT ${LW_LSAN_TEST_ENV})
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
  if(T_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${T_ENVIRONMENT}")
  endif()
endfunction()
