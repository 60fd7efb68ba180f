# Builds the libFuzzer program `name`-fuzzer from SOURCES and the sources of LAYERS, linked with the flags in
# LINK, and adds a test that runs it for RUNS inputs. It exists only where the sanitizers are on.
#
# libFuzzer comes with clang, and a CMake project has one compiler, so these objects have rules of their own.
function(brackwell_fuzzer name)
  cmake_parse_arguments(FUZZ "" "RUNS" "SOURCES;LAYERS;LINK" ${ARGN})
  if(NOT BRACKWELL_SANITIZE)
    return()
  endif()
  find_program(FUZZ_COMPILER clang++-19 REQUIRED)
  set(flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)

  list(TRANSFORM FUZZ_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  set(includes ${CMAKE_CURRENT_SOURCE_DIR})
  set(definitions _GLIBCXX_ASSERTIONS)
  foreach(layer IN LISTS FUZZ_LAYERS)
    get_target_property(found ${layer}_objects SOURCES)
    list(APPEND sources ${found})
    list(APPEND includes $<TARGET_PROPERTY:${layer}_objects,INCLUDE_DIRECTORIES>)
    list(APPEND definitions $<TARGET_PROPERTY:${layer}_objects,COMPILE_DEFINITIONS>)
  endforeach()

  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name}-fuzzer.dir)
  file(MAKE_DIRECTORY ${folder})
  set(objects)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
    string(MAKE_C_IDENTIFIER ${shown} stem)
    set(object ${folder}/${stem}.o)
    add_custom_command(OUTPUT ${object}
      COMMAND ${CMAKE_CXX_COMPILER_LAUNCHER} ${FUZZ_COMPILER} -std=c++20 -O1 -gline-tables-only ${flags}
              "-I$<JOIN:${includes},;-I>" "-D$<JOIN:${definitions},;-D>" -MD -MF ${object}.d -c ${source} -o ${object}
      DEPENDS ${source} DEPFILE ${object}.d
      COMMENT "Building ${shown} for fuzzing" COMMAND_EXPAND_LISTS VERBATIM)
    list(APPEND objects ${object})
  endforeach()

  set(program ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}-fuzzer)
  add_custom_command(OUTPUT ${program}
    COMMAND ${FUZZ_COMPILER} ${flags} ${objects} ${FUZZ_LINK} -o ${program}
    DEPENDS ${objects} VERBATIM)
  add_custom_target(fuzz-${name} ALL DEPENDS ${program})

  # A short input has no business allocating much, however large the lengths that it claims.
  add_test(NAME Fuzz.${name}
    COMMAND ${program} -runs=${FUZZ_RUNS} -seed=1 -max_len=2048 -malloc_limit_mb=256 -timeout=20)
endfunction()
