# Helpers for the exercise programs.
#
#   exercise_family(<family>)
#       once per family folder: names the family whose shared routines
#       (exercises/frame/<family>.cpp, if any) its programs use and, when
#       samples/<family>.py exists, generates the family's sample data files
#       at build time (files under only/<program>/ of its output are that
#       program's own).
#   add_exercise(<program>)
#       one line per program: builds <program>.cpp of the current folder into
#       build/bin/<program> and installs it, with the family's samples, into
#       <prefix>/exercises/<program>/.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Exercise sources keep their Chinese console texts in UTF-8; the programs
# print them as code page 936 bytes.
set(EXERCISE_CHARSET_FLAGS -finput-charset=UTF-8 -fexec-charset=GBK)

# The programs start as plain C programs do: compiled without exceptions and
# type information, they use nothing of the C++ runtime, and linked with
# --as-needed they do not load it (libstdc++, libgcc_s), only the C library
# and libm.
set(EXERCISE_RUNTIME_FLAGS -fno-exceptions -fno-rtti)

function(exercise_family family)
  set(EXERCISE_FAMILY ${family} PARENT_SCOPE)
  set(script ${PROJECT_SOURCE_DIR}/samples/${family}.py)
  set(out ${CMAKE_BINARY_DIR}/samples/${family})
  if(EXISTS ${script})
    add_custom_command(
      OUTPUT ${out}/.stamp
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
      COMMAND Python3::Interpreter ${script} ${out}
      COMMAND ${CMAKE_COMMAND} -E touch ${out}/.stamp
      DEPENDS ${script} ${PROJECT_SOURCE_DIR}/samples/sample_io.py
      COMMENT "Generating the sample data of ${family}")
    add_custom_target(samples_${family} ALL DEPENDS ${out}/.stamp)
  endif()
endfunction()

function(add_exercise program)
  if(NOT EXERCISE_FAMILY)
    message(FATAL_ERROR "add_exercise(${program}) before exercise_family()")
  endif()
  add_executable(${program} ${program}.cpp)
  if(TARGET family_${EXERCISE_FAMILY})
    target_link_libraries(${program} PRIVATE family_${EXERCISE_FAMILY})
  endif()
  target_link_libraries(${program} PRIVATE exercise_frame project_warnings)
  target_compile_options(${program} PRIVATE ${EXERCISE_CHARSET_FLAGS} ${EXERCISE_RUNTIME_FLAGS})
  target_link_options(${program} PRIVATE LINKER:--as-needed)
  set_property(GLOBAL APPEND PROPERTY EXERCISE_PROGRAMS ${program})

  install(TARGETS ${program} RUNTIME DESTINATION exercises/${program})
  if(TARGET samples_${EXERCISE_FAMILY})
    install(CODE "include(${PROJECT_SOURCE_DIR}/cmake/InstallSamples.cmake)
      install_samples(${CMAKE_BINARY_DIR}/samples/${EXERCISE_FAMILY} ${program}
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/exercises/${program}\")")
  endif()
endfunction()
