set(DUGOUT_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

# The standard headers that nearly every source includes, compiled once.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
  <sstream> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)

# What every target of the project has: root-relative includes, fmt and the precompiled header.
function(dugout_defaults target)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC fmt::fmt)
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# dugout_library(NAME [SOURCES globs...] [EXCLUDE regex] [PUBLIC libs...] [PRIVATE libs...])
# Globs are recursive. Whoever links NAME gets all of its objects, directly or not: elements, controllers and routes
# register themselves from static objects, which a plain archive would drop.
function(dugout_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  add_library(${name} OBJECT ${sources})
  dugout_defaults(${name})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  target_sources(${name} INTERFACE
    $<$<NOT:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,OBJECT_LIBRARY>>:$<TARGET_OBJECTS:${name}>>)
endfunction()

# dugout_program(NAME SOURCES globs... LINK libs...)
function(dugout_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
  add_executable(${name} ${sources})
  dugout_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  if(TARGET assets)
    add_dependencies(${name} assets)
  endif()
endfunction()

# dugout_shared_library(NAME SOURCES files... LINK libs...), for a Java shell to load.
function(dugout_shared_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  dugout_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LINK})
  target_link_options(${name} PRIVATE LINKER:--no-undefined)
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  if(TARGET assets)
    add_dependencies(${name} assets)
  endif()
endfunction()

# dugout_tests(NAME SOURCES globs... LINK libs...)
# CTest gives each case a process of its own, so every case meets the game's singletons new.
include(GoogleTest)
function(dugout_tests name)
  dugout_program(${name} ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_PREFIX ${name}.)
  # Each case also runs after the others in one process, as a developer runs the binary: a case that leaves something
  # changed for the next one fails here. It takes as long as all of them, which under the sanitizers is many minutes.
  add_test(NAME ${name}.whole COMMAND ${name})
  set_tests_properties(${name}.whole PROPERTIES TIMEOUT 2400)
endfunction()
