# make run  : installs what is missing, builds and starts the program
# make test : installs what is missing, builds the test build (sanitizers on) and runs every test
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
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DVALMORA_SANITIZE=ON >/dev/null
	cmake --build build-test -j $(JOBS)
	cd build-test && ctest --output-on-failure -j $(JOBS)

bench: setup
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVALMORA_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS) --target valmora_bench
	./build-bench/valmora_bench

clean:
	rm -rf build build-test build-bench
