# Warnings for the project's own targets: tabra_warnings(target)
function(tabra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
    -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>)
  if(TABRA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
