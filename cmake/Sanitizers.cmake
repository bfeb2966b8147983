# The sanitizer build (make test runs it in build-asan next to the normal one):
# every library, program and test with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer. The first report ends the process, so a finding
# fails its test instead of scrolling past in a log.
set(pivolta_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
add_compile_options(${pivolta_sanitizers} -fno-omit-frame-pointer)
add_link_options(${pivolta_sanitizers})

# The runtime options the tests run with; the Makefile exports them for ctest.
# SDL's dummy drivers leave a few allocations of its own behind at exit; the
# suppression file names each of them.
set(PIVOLTA_SANITIZER_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/cmake/lsan.supp)

# Light optimisation and line tables only: the sanitizer build is for finding
# faults, and it compiles and runs noticeably faster this way than at -O2 with
# full debug information while its reports still name file and line.
set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
