# make play: install what the build needs, build the game and its data, and start it.
# make test: install what the tests need, build with the sanitizers, and run every test.
# make bench: build the benchmarks in an optimised build (run them from build-bench/bin).
JOBS := $(shell nproc)

.PHONY: play test bench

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

bench:
	@tools/install-deps.sh build
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_TESTS=OFF
	cmake --build build-bench -j $(JOBS) --target bench
