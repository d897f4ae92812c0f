set(precompiled
    <algorithm> <array> <cmath> <coroutine> <cstdint> <functional> <map> <memory> <optional> <set> <span> <string>
    <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# No two builds of a precompiled header are alike, so ccache is given this stand-in for its checksum.
foreach(target platform precompiled_header tests)
  file(CONFIGURE OUTPUT CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum CONTENT ${CMAKE_CXX_COMPILER_VERSION})
endforeach()

# Lets a target exist while DAWDLE_ONLY leaves it no source, and carries the precompiled header.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled_header OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled_header PRIVATE common_libraries)
target_precompile_headers(precompiled_header PRIVATE ${precompiled})

function(dawdle_glob out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${ARGN})
  set(kept ${CMAKE_BINARY_DIR}/empty.cpp)
  foreach(source IN LISTS found)
    if(NOT DAWDLE_ONLY OR NOT source MATCHES "^[a-z]+/(toys|drawing|breathing|games)/" OR source MATCHES "${DAWDLE_ONLY}")
      list(APPEND kept ${source})
    endif()
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# Object libraries, because an archive would drop the files that only register something.
function(dawdle_layer name)
  dawdle_glob(sources ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC common_libraries)
  if(name STREQUAL "platform")
    target_precompile_headers(${name} PRIVATE ${precompiled})
  else()
    target_precompile_headers(${name} REUSE_FROM precompiled_header)
  endif()
endfunction()

function(dawdle_program name)
  cmake_parse_arguments(arg "" "" "SOURCES;LAYERS" ${ARGN})
  dawdle_glob(sources ${arg_SOURCES})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_LAYERS})
  if(name STREQUAL "tests")
    target_precompile_headers(${name} PRIVATE ${precompiled} <gtest/gtest.h>)
  endif()
endfunction()
