# qdx_target_options(target): the warnings and options every target of the
# suite is built with.
function(qdx_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(QDX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(QDX_SANITIZE)
    # No recovery: the first report ends the process, so a test run under
    # the sanitizers cannot pass with a report in its log.
    target_compile_options(${target} PRIVATE -fsanitize=${QDX_SANITIZE} -fno-sanitize-recover=all
                           -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=${QDX_SANITIZE} -fno-sanitize-recover=all)
    # GCC's flow analysis sees the instrumented code and reports variables
    # that are set (std::regex's std::function members among them) as
    # maybe uninitialized; the plain build keeps that warning.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  endif()
endfunction()

# qdx_program(NAME MAIN main.cc [SOURCES a.cc b.cc ...]): one executable of
# the suite. Its SOURCES form the library NAME_program, which the tests link
# so that they can run the program headless; MAIN holds only main().
function(qdx_program name)
  cmake_parse_arguments(P "" "MAIN" "SOURCES" ${ARGN})
  if(P_SOURCES)
    add_library(${name}_program STATIC ${P_SOURCES})
    target_link_libraries(${name}_program PUBLIC common qdx_host)
    qdx_target_options(${name}_program)
    set_property(GLOBAL APPEND PROPERTY QDX_PROGRAM_LIBS ${name}_program)
  endif()
  add_executable(${name} ${P_MAIN})
  target_link_libraries(${name} PRIVATE common qdx_host)
  if(P_SOURCES)
    target_link_libraries(${name} PRIVATE ${name}_program)
  endif()
  qdx_target_options(${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${QDX_LIBEXEC_DIR})
endfunction()

# qdx_add_subdirectories(ONLY_VAR): adds every sub-directory of the current
# source directory that has a CMakeLists.txt; when the cache list ONLY_VAR
# is set, only those named in it (for work on one program while others are
# mid-change).
function(qdx_add_subdirectories only_var)
  set(${only_var} "" CACHE STRING "Build only these directories of ${CMAKE_CURRENT_SOURCE_DIR} (empty: all)")
  file(GLOB dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir ${dirs})
    get_filename_component(name ${dir} NAME)
    if(${only_var} AND NOT name IN_LIST ${only_var})
      continue()
    endif()
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
