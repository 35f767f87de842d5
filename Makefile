# make run  -- install what is missing, build the application only (Release), start quillvane
#             (ARGS=... passed on)
# make test -- install what is missing, build (benchmarks included), run every test (each benchmark
#              suite once over its small instances), then the tests again under AddressSanitizer +
#              UndefinedBehaviorSanitizer, the window included: the scripted window runs and two
#              seeded random-use runs of about a minute; at its end, the time each phase took
# make soak -- the sanitizer build's random-use run over more seeds, longer (SOAK_SEEDS seeds from
#              SOAK_FIRST, SOAK_SECONDS each, SOAK_JOBS at once; half on the fixture, half on the example)
# make bench -- build (Release) and run the benchmarks (the GUI ones under xvfb-run, Mesa llvmpipe)
# make shots -- build (Release), then screenshots of the example project in each stage, language,
#               theme and size for looking at (tests/smoke/shots.sh; OUT=dir, default build/shots)
# make format -- apply .clang-format to every C++ source; make format-check only reports
JOBS ?= $(shell nproc)
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: run test test-release test-asan build deps asan bench soak clean format format-check shots

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD)/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_BENCHMARKS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)/release -j $(JOBS)

run: deps
	cmake -S . -B $(BUILD)/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_BENCHMARKS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)/release -j $(JOBS) --target quillvane
	$(BUILD)/release/gui/quillvane $(ARGS)

# The sanitizer build has the window and every test, no benchmarks; -g1 keeps the line tables
# its reports need and compiles a quarter to a third faster than -g.
asan: deps
	cmake -S . -B $(BUILD)/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BUILD_GUI=ON \
	  -DQV_BUILD_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" $(CMAKE_FLAGS)
	cmake --build $(BUILD)/asan -j $(JOBS)

# Leaks are checked; tests/lsan_system.supp names what the system libraries keep. The sanitizer's
# bookkeeping of dynamic TLS blocks (__tls_get_addr) misreads this glibc's: the leak check at exit
# then scanned a block at 0x1296 of 0x1800001102 bytes and its tracer died of SIGSEGV (the DOCX
# export run, every time on 8 CPUs). Without it the check scans less, so it can only report more.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan_system.supp:print_suppressions=0

test:
	@scripts/timed-phases "$(MAKE)" dependencies:deps "release build:build" "sanitizer build:asan" \
	  "format check:format-check" "release tests:test-release" "sanitizer tests:test-asan"

# The two test runs of `make test`, each on its own build.
test-release:
	cd $(BUILD)/release && ctest --output-on-failure -j $(JOBS)

test-asan:
	cd $(BUILD)/asan && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

SOAK_SEEDS ?= 20
SOAK_FIRST ?= 1001
SOAK_SECONDS ?= 180
SOAK_JOBS ?= 3
soak: asan
	seq $(SOAK_FIRST) $$(( $(SOAK_FIRST) + $(SOAK_SEEDS) - 1 )) | $(SANITIZER_ENV) xargs -P $(SOAK_JOBS) -I{} \
	  sh -c 'if [ $$(( {} % 2 )) -eq 0 ]; then p=example; else p=tests/smoke/data/loaded_frame.json; fi; \
	    /usr/bin/python3 tests/smoke/random_use.py --app $(BUILD)/asan/gui/quillvane --source . --project $$p \
	      --seed {} --seconds $(SOAK_SECONDS) >$(BUILD)/soak-{}.log 2>&1; s=$$?; tail -n 1 $(BUILD)/soak-{}.log; \
	    [ $$s -eq 0 ] || { cat $(BUILD)/soak-{}.log; exit 1; }'

bench: deps
	cmake -S . -B $(BUILD)/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_GUI=ON -DQV_BUILD_TESTS=OFF \
	  -DQV_BUILD_BENCHMARKS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)/bench -j $(JOBS)
	for b in $(BUILD)/bench/bench/bench_*; do echo "== $$b"; \
	  case $$b in *_gui) xvfb-run -a -s "-screen 0 1400x900x24" env LIBGL_ALWAYS_SOFTWARE=1 $$b || exit 1;; \
	    *) $$b || exit 1;; esac; done

shots: build
	tests/smoke/shots.sh $(BUILD)/release/gui/quillvane $(or $(OUT),$(BUILD)/shots)

clean:
	rm -rf $(BUILD)

CXX_SOURCES = $(shell git ls-files '*.cpp' '*.hpp' '*.h')

format:
	clang-format -i $(CXX_SOURCES)

format-check: deps
	clang-format --dry-run -Werror $(CXX_SOURCES)
