# Warnings every target of the project is built with.
function(kervo_avertismente tinta)
  target_compile_options(${tinta} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                          -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
  # GCC 12 reports std::string concatenations at -O3 as overlapping copies (a known false alarm).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${tinta} PRIVATE -Wno-restrict)
  endif()
  if(KERVO_WERROR)
    target_compile_options(${tinta} PRIVATE -Werror)
  endif()
endfunction()
