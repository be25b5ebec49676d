# The two commands a new user needs: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build test test-sanitize fuzz run install bench clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Every suite through CTest; the GUI suites need a display, so the run sits under Xvfb.
test: build
	@cd $(BUILD_DIR) && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j $(JOBS) --timeout 600

# The suite again under ASan and UBSan (GCC), in a build folder of its own.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
# GCC warns of uninitialised values inside the standard library under ASan that are not there.
SANITIZE_WARNINGS := -Wno-maybe-uninitialized
SANITIZER_FILES := $(CURDIR)/tests/sanitizers
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS=suppressions=$(SANITIZER_FILES)/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$(SANITIZER_FILES)/ubsan.supp
# The window suites without GL, whose driver leaks from a module it has unloaded by the
# time leaks are counted, and without ASan's sized-delete check, which Qt WebEngine's own
# code fails and which cannot be suppressed by frame.
SANITIZE_GUI_ENV := ASAN_OPTIONS=detect_leaks=1:new_delete_type_mismatch=0 \
  QT_XCB_GL_INTEGRATION=none QT_QUICK_BACKEND=software QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
SANITIZE_CTEST := xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j $(JOBS) --timeout 900
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTV_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS) $(SANITIZE_WARNINGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@cd $(SANITIZE_DIR) && $(SANITIZE_ENV) $(SANITIZE_CTEST) -E '^shell_'
	@cd $(SANITIZE_DIR) && $(SANITIZE_ENV) $(SANITIZE_GUI_ENV) $(SANITIZE_CTEST) -R '^shell_'

# Every fuzz target (clang's libFuzzer with ASan and UBSan) for FUZZ_SECONDS
# each, from its seed corpus and a fixed seed so that a run can be repeated.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 30
FUZZ_SEED ?= 1
fuzz: deps
	@CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTV_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_DIR) --target fuzzers -j $(JOBS)
	@bash scripts/run-fuzzers.sh $(FUZZ_DIR)/fuzz $(FUZZ_SECONDS) $(FUZZ_SEED)

run: build
	@bash scripts/run.sh $(BUILD_DIR)

install: build
	@cmake --install $(BUILD_DIR)

bench: build
	@echo "Benchmarks are in $(BUILD_DIR)/bench/"

clean:
	@rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
