# qdx_target_options(target): the warnings and options every target of the
# suite is built with.
function(qdx_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QDX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(QDX_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=${QDX_SANITIZE} -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=${QDX_SANITIZE})
  endif()
endfunction()

# qdx_program(NAME sources...): one executable of the suite, installed into the
# suite's library folder where its siblings are.
function(qdx_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE common qdx_host)
  qdx_target_options(${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${QDX_LIBEXEC_DIR})
endfunction()
