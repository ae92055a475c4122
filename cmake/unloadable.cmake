# Code linked into the module, which the host unloads and loads again. GCC on ELF marks
# objects holding unique template statics as GNU-unique, and the loader never unloads a
# library with one: keep them ordinary. `scope` is PRIVATE, or PUBLIC where what links the
# target compiles its own such code into the module.
function(veltrona_unloadable target)
  set(scope PRIVATE)
  if(ARGC GREATER 1)
    set(scope ${ARGV1})
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT WIN32)
    target_compile_options(${target} ${scope} -fno-gnu-unique)
  endif()
endfunction()
