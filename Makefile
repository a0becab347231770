# Front door: `make run` builds plyrupt alone (Release) and starts it here;
# `make test` builds everything and runs every test through CTest.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# No "Entering/Leaving directory" lines: the flag reaches every make below
# this one, CMake's generated makefiles included, through MAKEFLAGS.
MAKEFLAGS += --no-print-directory
# Each build tree is a preset of CMakePresets.json, in build/<preset>.
RELEASE_DIR := build/release
FUZZ_DIR := build/fuzz
VERIFY_DIR := build/verify
WASM_DIR := build/wasm
WEB_DIR := build/web
FUZZ_SECONDS ?= 60

.PHONY: deps-build deps-test run test release format-check test-sanitize verify-trig fuzz wasm web \
        bench-web bench-laminate package clean

# The Debian packages a build or the tests need, installed where missing
# (or named, when not run as root).
deps-build:
	@tools/install-deps build

deps-test:
	@tools/install-deps test

# plyrupt and only what it needs: no other program, no Python module, no
# page, no tests; the quickest way from a fresh clone to its first question.
run: deps-build
	cmake --preset release
	cmake --build --preset run -j $(JOBS)
	./$(RELEASE_DIR)/plyrupt

# Everything `cmake --install build/release` and `make package` take: the
# programs, the library, the Python module and the page.
release: deps-build
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

test: deps-test
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

# Every C and C++ source laid out as .clang-format says (clang-format -i
# FILE lays one out); CI runs this first.
FORMAT_FILES = $(shell find src include tests python bench fuzz tools \
                 -name '*.cpp' -o -name '*.h' -o -name '*.c' | LC_ALL=C sort)
format-check:
	@command -v clang-format > /dev/null || \
	  { echo "clang-format (Debian package clang-format) is not installed"; exit 1; }
	@clang-format --dry-run -Werror $(FORMAT_FILES)
	@echo "format-check: $(words $(FORMAT_FILES)) files, each as .clang-format lays it out"

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer; any
# report fails the run.
test-sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The proof that the criteria's sine and cosine round correctly: every one of
# the 2^32 float arguments of both, checked against MPFR (Release build, a
# few minutes on two cores; see docs/numerics.md).
verify-trig: deps-test
	cmake --preset verify
	cmake --build --preset verify -j $(JOBS)
	./$(VERIFY_DIR)/tools/verify_trig/plyrupt-verify-trig --threads $(JOBS)

# The libFuzzer targets, each fuzz/fuzz_<name>.cpp with its committed corpus
# in fuzz/corpus/<name>.
FUZZ_TARGETS := freeform dialogue envelope_file envelope_csv calc_command_line calc_numbers layup \
                loads_csv page_state

# Each fuzz target for FUZZ_SECONDS from the committed corpus (new inputs go
# to the build folder, never into the repository).
fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	for target in $(FUZZ_TARGETS); do \
	  mkdir -p $(abspath $(FUZZ_DIR))/corpus-$$target && \
	  $(abspath $(FUZZ_DIR))/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
	    -rss_limit_mb=2048 -artifact_prefix=$(abspath $(FUZZ_DIR))/crash-$$target- \
	    $(abspath $(FUZZ_DIR))/corpus-$$target $(abspath fuzz/corpus/$$target) || exit 1; \
	done

# The libraries and programs compiled to WebAssembly (wasm32-wasi) with
# clang 14 and Debian's WASI C and C++ libraries, left in $(WASM_DIR); the
# programs are WASI commands (plyrupt.wasm, ...).
wasm: deps-test
	cmake --preset wasm
	cmake --build --preset wasm -j $(JOBS)

# The page: build/web/plyrupt.html, one file holding the engine compiled to
# WebAssembly, its script and its style; open it from disk or serve it. The
# same preset builds the page that the package installs.
web: deps-test
	cmake --preset wasm
	cmake --build --preset web -j $(JOBS)
	mkdir -p $(WEB_DIR)
	cp $(WASM_DIR)/plyrupt.html $(WEB_DIR)/plyrupt.html

# How long an update of the page takes in headless Chromium (Debian's
# chromium, puppeteer-core installed by npm ci from tests/web's lockfile).
bench-web: web
	cmake -DSOURCE=$(abspath tests/web) -DFOLDER=$(abspath $(WEB_DIR)/node) -DNPM=npm \
	  -P tests/web/npm_ci.cmake
	PLYRUPT_PAGE=$(abspath $(WEB_DIR)/plyrupt.html) NODE_PATH=$(abspath $(WEB_DIR)/node/node_modules) \
	  node tests/web/page_bench.js

# The first-ply failure of a million laminate load cases by the library, on
# one thread and on every processor, against the same definitions in numpy
# (Debian's python3 and python3-numpy), and by the Python module where it is
# built; then the micro-benchmark of the library.
BENCH_DIR := build/bench
bench-laminate: deps-test
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DPLYRUPT_BUILD_TESTS=OFF \
	  -DPython3_EXECUTABLE=/usr/bin/python3 > /dev/null
	cmake --build $(BENCH_DIR) -j $(JOBS) --target bench_laminate bench_laminate_compare \
	  $$(grep -q '^PLYRUPT_PYTHON3:' $(BENCH_DIR)/CMakeCache.txt && echo plyrupt_python)
	PYTHONPATH=$(abspath $(BENCH_DIR))/python \
	  /usr/bin/python3 bench/laminate_bench.py $(BENCH_DIR)/bench/bench_laminate_compare
	$(BENCH_DIR)/bench/bench_laminate

# The Debian packages of the Release build (cpack -G DEB), left in
# build/release as plyrupt_<version>_<arch>.deb (the programs),
# libplyrupt-dev_<version>_<arch>.deb (the criteria library) and, where the
# module is built, python3-plyrupt_<version>_<arch>.deb.
package: release
	cpack --preset package

clean:
	rm -rf build
