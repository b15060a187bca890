# Two commands do everything on a fresh Debian 12 machine:
#   make run   - install what is missing, build, start the program
#   make test  - install what is missing, build, run every test
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: setup configure build run test includes sanitize fuzz bench pictures clean

setup:
	@bash scripts/setup.sh

# Line tables rather than full debug information: backtraces still name their lines, and the
# program's libraries compile a third faster.
configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
	  -DTV_PCH=ON -DTV_UNITY=ON -DTV_CTEST_SUITES=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tallyvale

# The plain build compiles the benchmark program too, without running it, so that a change
# that breaks it fails here; the sanitizer build has none.
BENCH_PROGRAM ?= 1

test: build
ifeq ($(BENCH_PROGRAM),1)
	@cmake --build $(BUILD) -j $(JOBS) --target tallyvale_bench
endif
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# Every source, and every header that no source of its name includes first, compiled alone
# and syntax only, in build-includes: the batches and precompiled headers of the build can
# hide a missing include, which fails here. Every fault is reported, not just the first.
# INCLUDE_CHECK_TARGETS=tallyvale checks the program's sources alone.
INCLUDE_CHECK_TARGETS ?= all tallyvale_bench
includes: setup
	@cmake -S . -B build-includes -G Ninja -DTV_INCLUDE_CHECK=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-includes -j $(JOBS) --target $(INCLUDE_CHECK_TARGETS) -- -k 0

# AddressSanitizer and UndefinedBehaviorSanitizer build of every test.
sanitize:
	@$(MAKE) --no-print-directory test BUILD=build-asan BENCH_PROGRAM=0 CMAKE_FLAGS="-DTV_SANITIZE=ON -DTV_BENCH=OFF $(CMAKE_FLAGS)"

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tallyvale_bench
	./$(BUILD)/bench/tallyvale_bench

# The picture-writing test cases (named ...ToPictures, outside ctest): pages, panels and
# dialogs as PNG files in $(BUILD)/pictures, to look at as a teacher would.
pictures: build
	@mkdir -p $(BUILD)/pictures
	@for t in $(BUILD)/tests/test_*; do \
	  [ -f $$t ] && [ -x $$t ] || continue; \
	  TV_RENDER_DIR=$(abspath $(BUILD))/pictures QT_QPA_PLATFORM=offscreen $$t --gtest_filter='*ToPictures' || exit 1; \
	done
	@echo "pictures in $(BUILD)/pictures"

fuzz:
	@TV_WITH_CLANG=1 bash scripts/setup.sh
	@bash scripts/fuzz.sh

clean:
	rm -rf build build-asan build-fuzz build-includes
