# Quarnel: set-up, build and test on a Debian machine (run as root).
#   make run    install what is missing, build optimised, start Quarnel
#   make test   install what is missing, build with sanitizers, run every test
#   make bench  install what is missing, build and run the benchmarks
#   make fuzz   install what is missing, build the libFuzzer harnesses with
#               clang and run each for FUZZ_SECONDS (600); make test replays
#               each over its seeds and kept inputs

# Debian packages the build, the tests and the benchmarks need: the one list
# (python3-ezdxf is the independent DXF reader of the export tests; xdotool
# and imagemagick drive and picture the walks of the program under Xvfb;
# xterm is the terminal window of the walk of RUN's terminal road; zip makes
# the rotating archives of building projects).
PACKAGES := build-essential cmake pkg-config git \
            googletest libgtest-dev libgmock-dev libbenchmark-dev \
            liblapack-dev libblas-dev libopenblas0-pthread zlib1g-dev \
            qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n \
            xvfb xauth fonts-dejavu-core ccache locales python3-ezdxf \
            xdotool imagemagick poppler-utils xterm zip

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

FUZZ_SECONDS := 600
FUZZERS :=

.PHONY: all deps configure build run test bench fuzz clean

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

# The program as a user runs it: optimised, without sanitizers, in a build
# folder of its own (the sanitizer build of the tests stays as it is). The
# program's target brings every program it starts (kif, zup, mezor, report)
# and the files beside them (help.pdf, templates, style sheets, tables).
run: deps
	cmake -S . -B $(BUILD)-run -DCMAKE_BUILD_TYPE=Release -DQUARNEL_SANITIZE=OFF $(LAUNCHER)
	cmake --build $(BUILD)-run -j $(JOBS) --target Quarnel
	$(BUILD)-run/bin/Quarnel

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DQUARNEL_BENCH=ON $(LAUNCHER)
	cmake --build $(BUILD)-bench -j $(JOBS)
	@for b in $(BUILD)-bench/bin/bench_*; do [ -x "$$b" ] && "$$b"; done; true

# The fuzzers' compiler comes only with `make fuzz`.
fuzz: PACKAGES += clang libclang-rt-dev
fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNEL_FUZZ=ON \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ $(LAUNCHER)
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzzers kif zup quarnel_resources
	FUZZ_JOBS=$(JOBS) sh fuzz/run.sh $(BUILD)-fuzz $(FUZZ_SECONDS) $(FUZZERS)

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-run $(BUILD)-fuzz
