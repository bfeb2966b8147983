# The two commands a newcomer needs: `make run` and `make test`.
BUILD ?= build
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")

.PHONY: run test test-fast bench deb bootstrap configure build

run: build
	./$(BUILD)/pivolta

test: build
	cd $(BUILD) && ctest --output-on-failure -j2 --timeout 1500

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j2 -LE slow

bench: bootstrap
	cmake -S . -B $(BUILD)-bench -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Release -DPIVOLTA_BENCH=ON -DPIVOLTA_TESTS=OFF
	cmake --build $(BUILD)-bench --target benchmarks

# A Debian package of the game in $(BUILD)/packages/ (see README: Installing).
deb: build
	cd $(BUILD) && cpack --config CPackConfig.cmake

bootstrap:
	@sh scripts/bootstrap.sh

configure: bootstrap
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j2
