# Thin wrapper over CMake: the program in build/, the sanitized test build in build-test/, the
# web page in build-web/site/.
BUILD      ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
DEB_BUILD  ?= build-deb
FUZZ_SECONDS ?= 60
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc)
WEB_BUILD  ?= build-web
PORT       ?= 8000

# emscripten finds Debian's acorn on NODE_PATH, and keeps its temporary files in the build.
WEB_ENV = NODE_PATH=/usr/share/nodejs TMPDIR=$(abspath $(WEB_BUILD))/tmp
WEB_NODE_MODULES = web/node_modules/.package-lock.json
# The independent implementations the tests and the benchmark compare the figures with.
REFERENCE_NODE_MODULES = tests/reference/node_modules/.package-lock.json
GTEST_WASM = $(WEB_BUILD)/gtest-install/lib/cmake/GTest

.PHONY: all run test install deb bench bench-build fuzz fuzz-build fuzz-check format check-format release-check clean web serve \
        test-web test-wasm bench-web

all:
	tools/setup build
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: all
	./$(BUILD)/orbical

test:
	tools/setup build test
	$(MAKE) --no-print-directory $(REFERENCE_NODE_MODULES)
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
	      -DORBICAL_SANITIZE=ON -DORBICAL_WERROR=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	ctest --test-dir $(TEST_BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-web

# The Release build with warnings as errors: what a user builds must be warning-free.
release-check:
	tools/setup build
	cmake -S . -B build-release-check -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
	      -DORBICAL_WERROR=ON
	cmake --build build-release-check -j $(JOBS)

# The C++ sources as clang-format lays them out (a table marked "clang-format off" keeps its
# hand layout).
FORMATTED = $(shell git ls-files '*.cpp' '*.h')
format:
	clang-format -i $(FORMATTED)
check-format:
	clang-format --dry-run --Werror $(FORMATTED)

# DESTDIR=folder installs under that folder, as for a package.
install: all
	DESTDIR=$(DESTDIR) tools/install $(BUILD) $(PREFIX)

# The Debian package, built from a copy of the tree: $(DEB_BUILD)/orbical_VERSION_ARCH.deb.
deb:
	tools/setup build deb
	JOBS=$(JOBS) tools/build-deb $(DEB_BUILD)

# Benchmarks, with ncurses beside the program's own terminal output.
bench: bench-build
	$(MAKE) --no-print-directory $(REFERENCE_NODE_MODULES)
	bench/run $(BENCH_BUILD)

bench-build:
	tools/setup build bench
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DORBICAL_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)

# Every fuzz target under libFuzzer for FUZZ_SECONDS each (clang, ASan, UBSan).
fuzz: fuzz-build
	fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

# Each libFuzzer target once over its seeds, without mutating them: what CI runs.
fuzz-check: fuzz-build
	fuzz/run $(FUZZ_BUILD) seeds

fuzz-build:
	tools/setup build fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	      -DORBICAL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
	      -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# The page: the program as WebAssembly with xterm.js, a folder of static files.
web:
	tools/setup web
	$(MAKE) --no-print-directory $(WEB_NODE_MODULES)
	mkdir -p $(WEB_BUILD)/tmp
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD)/program -DCMAKE_BUILD_TYPE=Release \
	      -DBUILD_TESTING=OFF >/dev/null
	$(WEB_ENV) cmake --build $(WEB_BUILD)/program -j $(JOBS) --target orbical_web
	node web/build-site.mjs $(WEB_BUILD)/program/src/browser $(WEB_BUILD)/site

$(WEB_NODE_MODULES): web/package-lock.json
	cd web && npm ci --no-audit --no-fund
	touch $@

$(REFERENCE_NODE_MODULES): tests/reference/package-lock.json
	cd tests/reference && npm ci --no-audit --no-fund
	touch $@

# As a static server in production sends them: gzip-compressed, with Cache-Control.
serve: web
	node web/serve.mjs $(WEB_BUILD)/site $(PORT)

# The page in headless Chromium, after the unit tests and fuzz corpora under Node in the
# WebAssembly build.
test-web: web test-wasm
	node web/test/site_files.mjs $(WEB_BUILD)/site
	node --test web/test/sky_projection_test.mjs web/test/decimal_text_test.mjs
	node web/test/run.mjs $(WEB_BUILD)/site

test-wasm: $(GTEST_WASM)
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD)/test -DCMAKE_BUILD_TYPE=Release \
	      -DBUILD_TESTING=ON -DORBICAL_WERROR=ON -DGTest_DIR=$(abspath $(GTEST_WASM)) >/dev/null
	$(WEB_ENV) cmake --build $(WEB_BUILD)/test -j $(JOBS)
	ctest --test-dir $(WEB_BUILD)/test --output-on-failure -j $(JOBS)

# The page's figures beside a bare xterm.js page, and its screenshots in $(WEB_BUILD)/figures.
bench-web: web
	node web/bench/figures.mjs $(WEB_BUILD)/site $(WEB_BUILD)/figures

# GoogleTest from Debian's sources, built with emscripten.
$(GTEST_WASM):
	tools/setup web test
	mkdir -p $(WEB_BUILD)/tmp
	$(WEB_ENV) emcmake cmake -S /usr/src/googletest -B $(WEB_BUILD)/gtest -DCMAKE_BUILD_TYPE=Release \
	      -DCMAKE_CXX_FLAGS=-fexceptions -DBUILD_GMOCK=OFF \
	      -DCMAKE_INSTALL_PREFIX=$(abspath $(WEB_BUILD))/gtest-install >/dev/null
	$(WEB_ENV) cmake --build $(WEB_BUILD)/gtest -j $(JOBS)
	cmake --install $(WEB_BUILD)/gtest >/dev/null

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(DEB_BUILD) build-release-check \
	      $(WEB_BUILD)
