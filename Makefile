# Quarnel: set-up, build and test on a Debian machine (run as root).
#   make run    install what is missing, build, start Quarnel
#   make test   install what is missing, build with sanitizers, run every test
#   make bench  install what is missing, build and run the benchmarks

# Debian packages the build, the tests and the benchmarks need: the one list.
PACKAGES := build-essential cmake pkg-config git \
            googletest libgtest-dev libgmock-dev libbenchmark-dev \
            liblapack-dev libblas-dev libopenblas0-pthread zlib1g-dev \
            qt6-base-dev qt6-svg-dev libgl-dev \
            xvfb xauth fonts-dejavu-core ccache

# OpenBLAS is there for the benchmark, which loads it by its path. Installed,
# it makes itself the system's BLAS and LAPACK; the programs and the tests
# are set back to the reference libraries.
REFERENCE_LIBRARIES := libblas.so.3:blas/libblas.so.3 liblapack.so.3:lapack/liblapack.so.3

# Every compile goes through ccache. Paths are hashed relative to the clone,
# so another clone of the same commit (a worktree, CI) finds the cache warm.
LAUNCHER := -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
export CCACHE_MAXSIZE := 20G

BUILD   := build
JOBS    := $(shell nproc)
CONFIG  := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNEL_SANITIZE=ON $(LAUNCHER)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  arch=$$(gcc -print-multiarch); \
	  for link in $(REFERENCE_LIBRARIES); do \
	    update-alternatives --set $${link%%:*}-$$arch /usr/lib/$$arch/$${link#*:}; \
	  done; \
	fi

configure: deps
	cmake -S . -B $(BUILD) $(CONFIG)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/bin/Quarnel ]; then \
	  ASAN_OPTIONS=detect_leaks=0 $(BUILD)/bin/Quarnel; \
	else \
	  echo "Built programs:"; ls $(BUILD)/bin; \
	fi

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DQUARNEL_BENCH=ON $(LAUNCHER)
	cmake --build $(BUILD)-bench -j $(JOBS)
	@for b in $(BUILD)-bench/bin/bench_*; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf $(BUILD) $(BUILD)-bench
