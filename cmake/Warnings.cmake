# Warnings on and clean for every target of the project.
function(tavix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
