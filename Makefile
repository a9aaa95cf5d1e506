# Thin wrapper over CMake: the program in build/, the sanitized test build in build-test/.
BUILD      ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
DEB_BUILD  ?= build-deb
FUZZ_SECONDS ?= 60
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc)

.PHONY: all run test install deb bench fuzz format check-format release-check clean

all:
	tools/setup build
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: all
	./$(BUILD)/orbical

test:
	tools/setup build test
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
	      -DORBICAL_SANITIZE=ON -DORBICAL_WERROR=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	ctest --test-dir $(TEST_BUILD) --output-on-failure -j $(JOBS)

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
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, built from a copy of the tree: $(DEB_BUILD)/orbical_VERSION_ARCH.deb.
deb:
	tools/setup build deb
	JOBS=$(JOBS) tools/build-deb $(DEB_BUILD)

# Benchmarks, with ncurses beside the program's own terminal output.
bench:
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DORBICAL_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	bench/run $(BENCH_BUILD)

# Every fuzz target under libFuzzer for FUZZ_SECONDS each (clang, ASan, UBSan).
fuzz:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	      -DORBICAL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
	      -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(DEB_BUILD) build-release-check
