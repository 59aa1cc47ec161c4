# Shared helpers: every source folder is one static library, every test folder one GoogleTest binary.

set(MORVANE_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

# Files that need gigabytes to compile (CGAL, OpenVDB) share a small pool, so a parallel build
# on an 8-core, 24 GB machine does not run out of memory.
set_property(GLOBAL APPEND PROPERTY JOB_POOLS morvane_heavy=2)

# morvane_glob(<var> <pattern>)
# The calling folder's files matching <pattern>, with those of its feature sub-folders (a
# sub-folder with a CMakeLists.txt of its own builds separately and is left out).
function(morvane_glob var pattern)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
  file(GLOB_RECURSE own_lists ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file ${own_lists})
    get_filename_component(separate ${list_file} DIRECTORY)
    list(FILTER found EXCLUDE REGEX "^${separate}/")
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# morvane_library(<name> [DEPS <targets>...] [PRIVATE_DEPS <targets>...] [HEAVY <files>...])
# Builds the static library <name> from the .cpp files of the calling folder and its feature
# sub-folders; HEAVY files are compiled in the heavy pool.
function(morvane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;HEAVY" ${ARGN})
  morvane_glob(sources *.cpp)
  morvane_glob(headers *.h)
  if(NOT sources)
    return()  # a folder whose first file is still to come
  endif()
  set(heavy "")
  foreach(file ${ARG_HEAVY})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file})
      list(APPEND heavy ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endif()
  endforeach()
  if(heavy)
    list(REMOVE_ITEM sources ${heavy})
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${MORVANE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(heavy)
    add_library(${name}_heavy OBJECT ${heavy})
    target_include_directories(${name}_heavy PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name}_heavy PRIVATE ${MORVANE_WARNINGS})
    target_link_libraries(${name}_heavy PUBLIC ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
    set_property(TARGET ${name}_heavy PROPERTY JOB_POOL_COMPILE morvane_heavy)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${name}_heavy>)
  endif()
endfunction()

# morvane_tests(<folder-label> DEPS <targets>... [PROCESSORS <n>])
# Builds morvane_tests_<label> from the .cpp files of the calling folder (and its feature
# sub-folders) and registers
# each test with CTest under the label <label>; PROCESSORS is what one test keeps busy, so a
# parallel run starts fewer of them at once.
function(morvane_tests label)
  cmake_parse_arguments(ARG "" "PROCESSORS" "DEPS" ${ARGN})
  if(NOT ARG_PROCESSORS)
    set(ARG_PROCESSORS 1)
  endif()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  morvane_glob(sources *.cpp)
  if(NOT sources)
    return()
  endif()
  foreach(dep ${ARG_DEPS})
    if(NOT TARGET ${dep})
      return()
    endif()
  endforeach()
  set(target morvane_tests_${label})
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${MORVANE_WARNINGS})
  target_compile_definitions(${target} PRIVATE
    MORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    MORVANE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    PROPERTIES LABELS ${label} PROCESSORS ${ARG_PROCESSORS})
endfunction()

# morvane_benchmark(<area> <sources>... DEPS <targets>...)
# Builds bench/morvane_bench_<area>.
function(morvane_benchmark area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  set(target morvane_bench_${area})
  add_executable(${target} ${ARG_UNPARSED_ARGUMENTS})
  target_compile_options(${target} PRIVATE ${MORVANE_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Adds every listed subfolder that has a CMakeLists.txt, in the order given (layer order).
macro(morvane_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endmacro()
