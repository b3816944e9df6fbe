# make play: install what the build needs, build the game and its data, and start it.
# make test: install what the tests need, build with the sanitizers, run every test, then run
#   every fuzz harness for a short while (FUZZ_S seconds each, 20 by default, as many at once as
#   there are cores).
# make bench: build the benchmarks in an optimised build (run them from build-bench/bin).
# make fuzz: build the fuzz harnesses (clang, libFuzzer) and their seed corpora; with FUZZ_S=N,
#   run each harness for N seconds.
JOBS := $(shell nproc)
FUZZ_CMAKE := cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang-14 \
	-DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON \
	-DKV_TESTS=OFF -DKV_BENCH=OFF

.PHONY: play test bench fuzz

play:
	@tools/install-deps.sh build
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_TESTS=OFF
	cmake --build build -j $(JOBS)
	cd build/kestrav && ../bin/KV

test:
	@tools/install-deps.sh test
	cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest -j $(JOBS) --output-on-failure
	$(MAKE) fuzz FUZZ_S=$(or $(FUZZ_S),20)

bench:
	@tools/install-deps.sh build
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_TESTS=OFF
	cmake --build build-bench -j $(JOBS) --target bench

fuzz:
	@tools/install-deps.sh fuzz
	$(FUZZ_CMAKE)
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
	$(if $(FUZZ_S),tools/run-fuzzers.sh build-fuzz $(FUZZ_S))
