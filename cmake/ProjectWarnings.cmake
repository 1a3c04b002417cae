# Warnings for the project's own targets: tabra_warnings(target [TESTS] [SIGN_CONVERSION])
#
# The component, the platform, the host and the benchmarks build with GCC's -Wconversion: a value
# that may not fit its new type is converted in the open (core::narrow checks it). Tests (TESTS)
# leave it out: their literals and expected-value arithmetic would bury the few real cases.
# SIGN_CONVERSION adds -Wsign-conversion: a signed value that meets an unsigned one converts in
# the open too (the platform so far).
function(tabra_warnings target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TESTS;SIGN_CONVERSION" "" "")
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
    -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>)
  if(NOT arg_TESTS)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wconversion>)
  endif()
  if(arg_SIGN_CONVERSION)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wsign-conversion>)
  endif()
  if(TABRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
