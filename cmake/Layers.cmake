# Declares the layer `name` from every source below its FOLDERS.
#
# A layer sees its own headers and those of the layers that it USES, and no others: its include path holds
# links to just its folders, so an include that goes the wrong way fails the build. Layers are linked as
# objects, since components register themselves by name and an archive would drop them.
function(brackwell_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;PRIVATELY" ${ARGN})
  set(includes ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${includes})

  set(sources)
  foreach(folder IN LISTS LAYER_FOLDERS)
    get_filename_component(folder ${folder} ABSOLUTE)
    get_filename_component(link ${folder} NAME)
    file(CREATE_LINK ${folder} ${includes}/${link} SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name}_objects OBJECT ${sources})
  target_include_directories(${name}_objects PUBLIC ${includes})
  target_link_libraries(${name}_objects PUBLIC ${LAYER_USES} PRIVATE ${LAYER_PRIVATELY})
  brackwell_precompile(${name}_objects)

  add_library(${name} INTERFACE)
  # CMake counts the precompiled header among the objects.
  target_link_libraries(${name} INTERFACE ${name}_objects "$<FILTER:$<TARGET_OBJECTS:${name}_objects>,EXCLUDE,[gp]ch$>")
endfunction()

# Precompiles the standard headers that nearly every file needs, and any further ones given.
function(brackwell_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()
