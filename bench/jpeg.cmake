# bench_jpeg: the game's JPEG decoder against libjpeg-turbo (linked here only).
# Included from bench/CMakeLists.txt: include(${CMAKE_CURRENT_SOURCE_DIR}/jpeg.cmake)
find_package(JPEG REQUIRED)
add_executable(bench_jpeg ${CMAKE_CURRENT_LIST_DIR}/bench_jpeg.cpp)
set_target_properties(bench_jpeg PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
target_link_libraries(bench_jpeg PRIVATE pv_res JPEG::JPEG benchmark::benchmark)
if(TARGET benchmarks)
  add_dependencies(benchmarks bench_jpeg)
endif()
