# One interface target carries the warning and sanitizer flags; every target links it.
add_library(fyrel_warnings INTERFACE)
add_library(Fyrel::Warnings ALIAS fyrel_warnings)
target_compile_options(fyrel_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Wunused -Woverloaded-virtual -Wformat=2
  -Wimplicit-fallthrough -Wconversion)
if(FYREL_WERROR)
  target_compile_options(fyrel_warnings INTERFACE -Werror)
endif()
if(FYREL_SANITIZE)
  target_compile_options(fyrel_warnings INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(fyrel_warnings INTERFACE -fsanitize=address,undefined)
endif()
