# Compiler settings for every target of the tree.

option(SHIFTSELECT_WERROR "Treat compiler warnings as errors (on in CI)" OFF)
add_compile_options(-Wall -Wextra -Wpedantic)
if(SHIFTSELECT_WERROR)
  add_compile_options(-Werror)
endif()

# GCC 12 at -O2 and above warns of overlapping copies inside std::string's own concatenation
# (GCC bug 105329, fixed in GCC 13); the warning names library code, not ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

# Some GCC releases (seen: 12.2) let dead-store elimination drop the initial value of a local whose
# only other store is the result of a call that throws, so a failed step of a procedure would
# leave garbage where the error convention promises the unchanged value. Probed at configure time
# with that code shape; only a compiler that gets it wrong loses the optimisation.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  if(CMAKE_CROSSCOMPILING)
    set(shiftselect_dse_falsch TRUE)
  else()
    try_run(shiftselect_dse_lauf shiftselect_dse_gebaut ${PROJECT_BINARY_DIR}/dse-probe
            ${PROJECT_SOURCE_DIR}/cmake/DeadStoreProbe.cpp
            COMPILE_DEFINITIONS -O2 CXX_STANDARD 20)
    if(shiftselect_dse_gebaut AND shiftselect_dse_lauf EQUAL 0)
      set(shiftselect_dse_falsch FALSE)
    else()
      set(shiftselect_dse_falsch TRUE)
    endif()
  endif()
  if(shiftselect_dse_falsch)
    message(STATUS "Dead-store elimination drops a store before a throwing call: -fno-tree-dse")
    add_compile_options(-fno-tree-dse)
  endif()
endif()

if(SHIFTSELECT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The shared library exports its public interface and nothing else; the layer libraries are built
# the same way, as they are what it is made of.
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
