# Our own code's warnings, strict, for every target defined after the call (the libraries we link
# come in as system headers, so their warnings stay theirs). ATELIER_WERROR turns them into errors,
# as the presets `make test` builds do.
option(ATELIER_WERROR "Treat warnings in our own code as errors" OFF)
function(atelier_strict_warnings)
  add_compile_options(-Wall -Wextra -Wno-unused-parameter -Wshadow -Wold-style-cast -Wsuggest-override -Wconversion)
  if(ATELIER_WERROR)
    add_compile_options(-Werror)
  endif()
endfunction()
