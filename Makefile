# make run  : installs what is missing, builds and starts the program
# make test : installs what is missing, builds the test build (sanitizers on, the benchmarks built too so that
#             they keep compiling) and runs every test
# make bench: builds the benchmarks and runs them (under Xvfb when there is no display); see bench/README.md
JOBS ?= $(shell nproc)

.PHONY: setup build run test bench clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build build -j $(JOBS) --target valmora

run: build
	./build/valmora

test: setup
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVALMORA_SANITIZE=ON -DVALMORA_BENCH=ON >/dev/null
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

bench: setup
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVALMORA_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS) --target valmora_bench
	$(if $(DISPLAY),,xvfb-run -a -s '-screen 0 1280x1024x24') ./build-bench/valmora_bench $(BENCH_ARGS)

clean:
	rm -rf build build-test build-bench
