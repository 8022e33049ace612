# Warnings every target of the project is built with.
function(kervo_avertismente tinta)
  target_compile_options(${tinta} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                          -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
  if(KERVO_WERROR)
    target_compile_options(${tinta} PRIVATE -Werror)
  endif()
endfunction()
