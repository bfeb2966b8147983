# Shared helpers for the folder CMakeLists.

# pivolta_library(NAME [DEPS lib...] [SYSTEM_LIBS lib...])
# One static library per src/ folder: every .cpp in the folder (recursively),
# headers included as "folder/File.h" from src/.
function(pivolta_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM_LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_SYSTEM_LIBS})
endfunction()

# pivolta_test_suite(NAME LIBS lib... [SOURCES_DIR dir])
# One GoogleTest executable per tests/ folder, every .cpp in it; each test
# runs with PIVOLTA_TEST_DATA pointing at the generated data folder.
function(pivolta_test_suite name)
  cmake_parse_arguments(ARG "" "" "LIBS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    PIVOLTA_TEST_DATA="${PIVOLTA_DATA_DIR}"
    PIVOLTA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PIVOLTA_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # An empty LABELS value would swallow the next property name, so add it only when given.
  set(properties ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
endfunction()
