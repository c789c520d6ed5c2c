# Compiler settings every target of the project shares: all warnings (errors
# where VORNEL_WERROR asks), and the sanitizer build instruments everything it compiles.
add_library(vornel_options INTERFACE)
target_compile_options(vornel_options INTERFACE -Wall -Wextra -Wpedantic)
if(VORNEL_WERROR)
  target_compile_options(vornel_options INTERFACE -Werror)
endif()
target_compile_definitions(vornel_options INTERFACE QT_NO_CONTEXTLESS_CONNECT)
if(VORNEL_SANITIZE)
  target_compile_options(vornel_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(vornel_options INTERFACE -fsanitize=address,undefined)
endif()
