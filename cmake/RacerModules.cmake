# The project's libraries: one static library per engine module and per game
# folder, each linking only what its includes reach, so that an include against
# the layers also fails to link (tools/check_includes.py names it first).
#
# Adding a folder is one line in the CMakeLists.txt of its layer (engine/,
# framework/, data/, services/, gameplay/, ui/, scenes/):
#
#     racer_add_module(<layer>_<folder> <layer>/<folder> DEPENDS <libraries>)
#
# - Its sources are every .cpp below the folder, sub-folders included
#   (services/ads/networks goes with services_ads), found again at each build:
#   new files in a known folder need no edit. FLAT takes only the folder's own
#   files (for a layer's loose files beside its sub-folders).
# - DEPENDS names what its includes reach: for an engine module the engine
#   modules it uses (the table in engine/CMakeLists.txt); for a game folder the
#   layer below as a whole (`engine`, `framework`, `data`) and the folders of
#   its own layer it uses (`data_managers`, `services_analytics`, ...).
#   Configuring fails when DEPENDS names a library above the module's own;
#   the include check (tools/check_includes.py, run by CTest) fails when a
#   folder includes a header of a library it does not reach through DEPENDS.
# - LIBS names outside libraries (Bullet, libcurl ...) it uses.
# - TESTING keeps the library out of its layer's aggregate (engine_testing:
#   linked by tests and benchmarks only).
# - A folder with no .cpp yet gives an INTERFACE library, so that others can
#   name it already; its first .cpp makes it a static library.
#
# With RACER_LINK_CHECK (on by default) each static library also gets a small
# program, <name>_links, that links every object of the library with only what
# it names: a use of anything else fails the build there (an undefined
# reference in <name>_links: add the library that defines it to DEPENDS, if
# the layers allow it).
#
# Each layer ends with racer_add_layer(<layer>): an INTERFACE library of that
# name linking every library of the layer. `game` links every game layer; app/,
# tools/ and bench/ link `game`; the tests of a layer link that layer's
# aggregate (tests/CMakeLists.txt).

# Include paths and the libraries every module may use.
add_library(racer_common INTERFACE)
target_include_directories(racer_common INTERFACE ${CMAKE_SOURCE_DIR})
target_link_libraries(racer_common INTERFACE nlohmann_json::nlohmann_json fmt::fmt Threads::Threads)

# The height of a project library by its name, for the check that DEPENDS
# runs downwards: engine base, core, modules, runtime, then the game layers;
# libraries of one engine module level or of one game layer group may use one
# another. Not a project library: -1.
function(racer_rank name out)
  if(name MATCHES "^engine_base$")
    set(rank 0)
  elseif(name MATCHES "^engine_core$")
    set(rank 1)
  elseif(name MATCHES "^engine_(runtime)?$|^engine$")
    set(rank 3)
  elseif(name MATCHES "^engine_testing$")
    set(rank 9)
  elseif(name MATCHES "^engine_")
    set(rank 2)
  elseif(name MATCHES "^framework(_|$)")
    set(rank 10)
  elseif(name MATCHES "^data(_|$)")
    set(rank 20)
  elseif(name MATCHES "^(services|gameplay|ui)(_|$)")
    set(rank 30)
  elseif(name MATCHES "^scenes$")
    set(rank 40)
  elseif(name MATCHES "^game$")
    set(rank 50)
  else()
    set(rank -1)
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

function(racer_add_module name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "FLAT;TESTING" "" "DEPENDS;LIBS")
  racer_rank(${name} own)
  foreach(dep ${arg_DEPENDS})
    racer_rank(${dep} rank)
    if(rank GREATER own OR (rank EQUAL own AND own LESS 2) OR (rank EQUAL 9 AND NOT arg_TESTING))
      message(FATAL_ERROR "${name} may not use ${dep}: DEPENDS runs downwards only (cmake/RacerModules.cmake)")
    endif()
  endforeach()
  if(arg_FLAT)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
    if(RACER_LINK_CHECK)
      add_executable(${name}_links ${CMAKE_SOURCE_DIR}/cmake/LinkCheck.cpp)
      # Every object of the library first (the library itself may come again
      # through a cycle of its layer, which $<LINK_LIBRARY:WHOLE_ARCHIVE> refuses).
      target_link_libraries(${name}_links PRIVATE
        -Wl,--whole-archive $<TARGET_FILE:${name}> -Wl,--no-whole-archive ${name})
    endif()
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_link_libraries(${name} ${scope} racer_common ${arg_DEPENDS} ${arg_LIBS})
  if(NOT arg_TESTING)
    string(REGEX REPLACE "/.*" "" layer ${dir})
    set_property(GLOBAL APPEND PROPERTY RACER_LAYER_${layer} ${name})
  endif()
endfunction()

function(racer_add_layer layer)
  get_property(modules GLOBAL PROPERTY RACER_LAYER_${layer})
  add_library(${layer} INTERFACE)
  target_link_libraries(${layer} INTERFACE ${modules})
endfunction()
