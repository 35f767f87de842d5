# make run  -- install what is missing, build the application only (Release), start quillvane
#             (ARGS=... passed on)
# make test -- install what is missing, build (benchmarks included), run every test (each benchmark
#              suite once over its small instances), then the non-GUI tests again under
#              AddressSanitizer + UndefinedBehaviorSanitizer
# make bench -- build (Release) and run the benchmarks (the GUI ones under xvfb-run, Mesa llvmpipe)
# make format -- apply .clang-format to every C++ source; make format-check only reports
JOBS ?= $(shell nproc)
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: run test build deps asan bench clean format format-check

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD)/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_BENCHMARKS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)/release -j $(JOBS)

run: deps
	cmake -S . -B $(BUILD)/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_BENCHMARKS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)/release -j $(JOBS) --target quillvane
	$(BUILD)/release/gui/quillvane $(ARGS)

asan: deps
	cmake -S . -B $(BUILD)/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_BUILD_GUI=OFF \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" $(CMAKE_FLAGS)
	cmake --build $(BUILD)/asan -j $(JOBS)

test: build asan format-check
	cd $(BUILD)/release && ctest --output-on-failure -j $(JOBS)
	cd $(BUILD)/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BUILD)/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_GUI=ON -DQV_BUILD_TESTS=OFF \
	  -DQV_BUILD_BENCHMARKS=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD)/bench -j $(JOBS)
	for b in $(BUILD)/bench/bench/bench_*; do echo "== $$b"; \
	  case $$b in *_gui) xvfb-run -a -s "-screen 0 1400x900x24" env LIBGL_ALWAYS_SOFTWARE=1 $$b || exit 1;; \
	    *) $$b || exit 1;; esac; done

clean:
	rm -rf $(BUILD)

CXX_SOURCES = $(shell git ls-files '*.cpp' '*.hpp' '*.h')

format:
	clang-format -i $(CXX_SOURCES)

format-check: deps
	clang-format --dry-run -Werror $(CXX_SOURCES)
