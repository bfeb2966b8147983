# The two commands a newcomer needs: `make run` and `make test`.
BUILD ?= build
# The same tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
ASAN_BUILD ?= $(BUILD)-asan
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")

.PHONY: run test test-fast test-asan asan-build bench bench-report deb bootstrap configure build

run: build
	./$(BUILD)/pivolta

# Both builds' tests in one go: the sanitizer suite runs one test at a time
# beside the normal suite, filling the core the fuzzers (which run alone) leave
# free. Its output goes to a log, shown whole when it fails.
ASAN_LOG := $(ASAN_BUILD)/Testing/make-test.log
test: build asan-build
	@mkdir -p $(ASAN_BUILD)/Testing; \
	(cd $(ASAN_BUILD) && $(SANITIZER_CTEST) -j1) > $(ASAN_LOG) 2>&1 & asan=$$!; \
	status=0; \
	(cd $(BUILD) && ctest --output-on-failure -j2 --timeout 1500) || status=1; \
	echo "Waiting for the sanitizer suite ($(ASAN_LOG))"; \
	if wait $$asan; then tail -n 4 $(ASAN_LOG); else cat $(ASAN_LOG); echo "The sanitizer suite failed"; status=1; fi; \
	exit $$status

# The sanitizer build runs every test but the slow ones (the fuzzers have a
# sanitizer build of their own) and the install and package checks, which
# test the packaging, not the code, and are already run on the normal build.
# Any report ends the process with an error, so it fails its test. Pixel
# buffers are allocated with nothrow new and an impossible size must come back
# null, as it does without the sanitizer, hence allocator_may_return_null.
SANITIZER_ENV := ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
CCACHE := $(shell command -v ccache 2>/dev/null)
ASAN_LAUNCHER := $(if $(CCACHE),-DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE) -DCMAKE_C_COMPILER_LAUNCHER=$(CCACHE))

# The sanitizer build is made with clang, whose libFuzzer the fuzz targets
# need as well, so one sanitizer build can serve both.
SANITIZER_CTEST := $(SANITIZER_ENV) ctest --output-on-failure --timeout 1500 -LE slow -E '^install_'

asan-build: bootstrap
	@test -f $(ASAN_BUILD)/CMakeCache.txt || cmake -S . -B $(ASAN_BUILD) -G "$(GENERATOR)" \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIVOLTA_SANITIZE=ON $(ASAN_LAUNCHER) \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(ASAN_BUILD) -j2

test-asan: asan-build
	cd $(ASAN_BUILD) && $(SANITIZER_CTEST) -j2

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j2 -LE slow

bench: bootstrap
	cmake -S . -B $(BUILD)-bench -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Release -DPIVOLTA_BENCH=ON -DPIVOLTA_TESTS=OFF
	cmake --build $(BUILD)-bench --target benchmarks

# Every performance figure in one run (a few minutes): callgrind frames, the
# real window under Xvfb, start-up, memory, blitters and JPEG, each against
# its target; prints the table and writes bench/RESULTS.md. Needs valgrind,
# Xvfb, xdotool, openbox and libpixman-1-dev (scripts/bench-deps.sh).
BENCH_TARGETS := pivolta pivolta-tool assets bench_report
bench-report: bootstrap
	@sh scripts/bench-deps.sh
	cmake -S . -B $(BUILD)-bench -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Release -DPIVOLTA_BENCH=ON $(ASAN_LAUNCHER)
	nice cmake --build $(BUILD)-bench -j2 --target $(BENCH_TARGETS)
	nice python3 bench/report.py $(BUILD)-bench

# A Debian package of the game in $(BUILD)/packages/ (see README: Installing).
deb: build
	cd $(BUILD) && cpack --config CPackConfig.cmake

bootstrap:
	@sh scripts/bootstrap.sh

configure: bootstrap
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j2
