# Front door: `make run` builds a Release binary and starts plyrupt here;
# `make test` builds everything and runs every test through CTest.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# No "Entering/Leaving directory" lines: the flag reaches every make below
# this one, CMake's generated makefiles included, through MAKEFLAGS.
MAKEFLAGS += --no-print-directory
RELEASE_DIR := build/release
TEST_DIR := build/test
SANITIZE_DIR := build/sanitize
FUZZ_DIR := build/fuzz
VERIFY_DIR := build/verify
WASM_DIR := build/wasm
WEB_WASM_DIR := build/web-wasm
WEB_DIR := build/web
FUZZ_SECONDS ?= 60
# The Python module is built for, and tested with, Debian's own interpreter,
# the one python3-numpy and python3-pytest belong to, whatever python3 comes
# first in PATH.
PYTHON3 ?= /usr/bin/python3
PYTHON_FLAGS := -DPython3_EXECUTABLE=$(PYTHON3)

.PHONY: deps-build deps-test run test release test-sanitize verify-trig fuzz wasm web bench-web package clean

# The Debian packages a build or the tests need, installed where missing
# (or named, when not run as root).
deps-build:
	@tools/install-deps build

deps-test:
	@tools/install-deps test

release: deps-build
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DPLYRUPT_BUILD_TESTS=OFF \
	  $(PYTHON_FLAGS)
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target plyrupt_installable

run: release
	./$(RELEASE_DIR)/plyrupt

test: deps-test
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLYRUPT_WERROR=ON \
	  $(PYTHON_FLAGS)
	cmake --build $(TEST_DIR) -j $(JOBS)
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer; any
# report fails the run.
test-sanitize:
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DPLYRUPT_WERROR=ON \
	  -DPLYRUPT_SANITIZE=ON -DPLYRUPT_BUILD_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# The proof that the criteria's sine and cosine round correctly: every one of
# the 2^32 float arguments of both, checked against MPFR (Release build, a
# few minutes on two cores; see docs/numerics.md).
verify-trig: deps-test
	cmake -S . -B $(VERIFY_DIR) -DCMAKE_BUILD_TYPE=Release -DPLYRUPT_BUILD_TESTS=OFF \
	  -DPLYRUPT_BUILD_BENCH=OFF -DPLYRUPT_WASM_TESTS=OFF
	cmake --build $(VERIFY_DIR) -j $(JOBS) --target plyrupt-verify-trig
	./$(VERIFY_DIR)/tools/verify_trig/plyrupt-verify-trig --threads $(JOBS)

# The libFuzzer targets, each fuzz/fuzz_<name>.cpp with its committed corpus
# in fuzz/corpus/<name>.
FUZZ_TARGETS := freeform dialogue envelope_file envelope_csv calc_command_line calc_numbers

# Each fuzz target for FUZZ_SECONDS from the committed corpus (new inputs go
# to the build folder, never into the repository).
fuzz:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DPLYRUPT_FUZZ=ON -DPLYRUPT_BUILD_TESTS=OFF -DPLYRUPT_BUILD_BENCH=OFF -DPLYRUPT_WASM_TESTS=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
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
	cmake -S . -B $(WASM_DIR) -DCMAKE_TOOLCHAIN_FILE=$(abspath cmake/wasm32-wasi.cmake) \
	  -DCMAKE_BUILD_TYPE=Release -DPLYRUPT_WERROR=ON
	cmake --build $(WASM_DIR) -j $(JOBS)

# The page: build/web/plyrupt.html, one file holding the engine compiled to
# WebAssembly, its script and its style; open it from disk or serve it.
web: deps-test
	cmake -S . -B $(WEB_WASM_DIR) -DCMAKE_TOOLCHAIN_FILE=$(abspath cmake/wasm32-wasi.cmake) \
	  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DPLYRUPT_WERROR=ON
	cmake --build $(WEB_WASM_DIR) -j $(JOBS) --target plyrupt-html
	mkdir -p $(WEB_DIR)
	cp $(WEB_WASM_DIR)/plyrupt.html $(WEB_DIR)/plyrupt.html

# How long an update of the page takes in headless Chromium (Debian's
# chromium, puppeteer-core installed by npm ci from tests/web's lockfile).
bench-web: web
	cmake -DSOURCE=$(abspath tests/web) -DFOLDER=$(abspath $(WEB_DIR)/node) -DNPM=npm \
	  -P tests/web/npm_ci.cmake
	PLYRUPT_PAGE=$(abspath $(WEB_DIR)/plyrupt.html) NODE_PATH=$(abspath $(WEB_DIR)/node/node_modules) \
	  node tests/web/page_bench.js

# The Debian packages of the Release build (cpack -G DEB), left in
# build/release as plyrupt_<version>_<arch>.deb (the programs),
# libplyrupt-dev_<version>_<arch>.deb (the criteria library) and, where the
# module is built, python3-plyrupt_<version>_<arch>.deb.
package:
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DPLYRUPT_BUILD_TESTS=OFF \
	  -DPLYRUPT_BUILD_BENCH=OFF $(PYTHON_FLAGS)
	cmake --build $(RELEASE_DIR) -j $(JOBS)
	cd $(RELEASE_DIR) && cpack -G DEB

clean:
	rm -rf build
