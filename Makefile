# The two commands of the README: `make run` plays the game, `make test` runs every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test package test-sanitize fuzz soak kill-test bench test-web long-game

# Configures build folder $(1) for Ninja with the options $(2). A folder configured earlier for another generator
# loses only its CMake cache, so that the switch needs no hand work.
configure = @if [ -f $(1)/CMakeCache.txt ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$$' $(1)/CMakeCache.txt; then \
		rm -rf $(1)/CMakeCache.txt $(1)/CMakeFiles; fi; \
	cmake -S . -B $(1) -G Ninja $(2) >/dev/null
RELEASE = -DCMAKE_BUILD_TYPE=RelWithDebInfo

run:
	@scripts/install-deps.sh
	$(call configure,$(BUILD_DIR),$(RELEASE))
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target solodev
	$(BUILD_DIR)/solodev

test:
	@scripts/install-deps.sh
	$(call configure,$(BUILD_DIR),$(RELEASE))
	@cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS)

# The Debian package of the game, in $(BUILD_DIR) (cmake/package.cmake); `make test` installs it into a scratch
# root and plays it there.
package:
	@scripts/install-deps.sh
	$(call configure,$(BUILD_DIR),$(RELEASE))
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target solodev
	cd $(BUILD_DIR) && cpack
	@ls $(BUILD_DIR)/*.deb

# Checked builds with clang 14 in folders of their own. `make test-sanitize` runs the whole suite under
# AddressSanitizer and UndefinedBehaviorSanitizer (only leaks inside the system's graphics drivers are
# suppressed: scripts/lsan.supp; the drivers are kept loaded so that their memory is not taken for a leak of
# an unknown module, tests/sanitizer). A failed test is run once more: LeakSanitizer's own tracer crashes now
# and then at the exit of a process with graphics threads ("Tracer caught signal 11"); a real finding fails
# both runs. `make fuzz` runs the fuzzer of each reader of the data folder (the save, a sales history, the
# preferences) for FUZZ_SECONDS each; what one finds lands in fuzz/regressions/<reader>/, which `make test` reads again.
CHECKED_DEPS = clang-14 libclang-rt-14-dev
CHECKED_CMAKE = $(RELEASE) -DCMAKE_CXX_COMPILER=clang++-14
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_TARGETS = save_reader history_reader preferences_reader
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-sanitize:
	@scripts/install-deps.sh $(CHECKED_DEPS)
	$(call configure,$(SANITIZE_DIR),$(CHECKED_CMAKE) -DSOLODEV_SANITIZE=ON)
	@$(SANITIZER_ENV) cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) LD_PRELOAD=$(CURDIR)/$(SANITIZE_DIR)/libkeep_libraries_loaded.so \
		SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS) --repeat until-pass:2

fuzz:
	@scripts/install-deps.sh $(CHECKED_DEPS)
	$(call configure,$(FUZZ_DIR),$(CHECKED_CMAKE) -DSOLODEV_FUZZ=ON)
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addsuffix _fuzz,$(FUZZ_TARGETS))
	@for target in $(FUZZ_TARGETS); do \
		mkdir -p $(FUZZ_DIR)/corpus/$$target fuzz/regressions/$$target && \
		echo "== $$target: $(FUZZ_SECONDS) s" && \
		$(FUZZ_DIR)/fuzz/$${target}_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=16384 -timeout=10 \
			-artifact_prefix=fuzz/regressions/$$target/ $(FUZZ_DIR)/corpus/$$target fuzz/corpus/$$target || exit 1; \
	done

# The long runs of two tests that `make test` runs briefly: KILLS kills of the game while it saves, and
# SOAK_YEARS in-game years of play with the invariants checked every month.
KILLS ?= 1000
SOAK_YEARS ?= 100

kill-test soak:
	@scripts/install-deps.sh
	$(call configure,$(BUILD_DIR),$(RELEASE))
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target app_tests solodev
	SOLODEV_KILLS=$(KILLS) SOLODEV_SOAK_YEARS=$(SOAK_YEARS) SOLODEV_SOAK_TRACE=1 SDL_VIDEODRIVER=offscreen \
		$(BUILD_DIR)/tests/app_tests \
		--gtest_filter=$(if $(filter soak,$@),SoakTest.*,KillTest.*)

# Builds and runs every benchmark and prints one table of the figures with their goals (bench/bench_table.cpp).
# Instruction counts come from valgrind's callgrind, which stays the same on a busy machine.
bench:
	@scripts/install-deps.sh valgrind
	$(call configure,$(BUILD_DIR),$(RELEASE))
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target bench

# The web build (Emscripten) in its own folder: the web libraries are built once into a cache outside the clone
# (scripts/web-deps.sh), the engine and the game against them. `make web` makes the page in $(WEB_DIR) (index.html,
# solodev.js, .wasm and .data), `make serve-web` serves it on 127.0.0.1:$(WEB_PORT). `make test-web` runs the
# scenario scripts through the headless runner built for the web, under node, and the browser tests
# (web/tests/browser_test.js): the page in Debian's headless Chromium, driven by puppeteer-core (installed once into
# the same cache, scripts/web-puppeteer.sh), beside the desktop's frames of the same scenes.
WEB_DIR ?= build-web
WEB_PORT ?= 8080
EMSCRIPTEN_TOOLCHAIN = /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
define configure_web
@scripts/install-deps.sh --web >/dev/null
$(call configure,$(WEB_DIR),$(RELEASE) -DCMAKE_TOOLCHAIN_FILE=$(EMSCRIPTEN_TOOLCHAIN) \
	-DSOLODEV_WEB_DEPS="$$(scripts/install-deps.sh --web)" -DSOLODEV_PUPPETEER="$$(scripts/web-puppeteer.sh)" \
	-DSOLODEV_DESKTOP_GAME=$(CURDIR)/$(BUILD_DIR)/solodev)
endef

.PHONY: web serve-web bench-web
web:
	$(configure_web)
	@cmake --build $(WEB_DIR) -j $(JOBS) --target solodev
	@ls -l $(WEB_DIR)/index.html $(WEB_DIR)/solodev.js $(WEB_DIR)/solodev.wasm $(WEB_DIR)/solodev.data

serve-web: web
	@echo "Open http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops the server)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_DIR)

# The web build's figures in headless Chromium: download, first frame, memory, frames a second idle and during a
# sale at ×4 (web/tests/measure.js).
bench-web: web
	cd $(WEB_DIR) && NODE_PATH="$$(../scripts/web-puppeteer.sh)" SOLODEV_WEB_DIR=$(CURDIR)/$(WEB_DIR) \
		node $(CURDIR)/web/tests/measure.js

# The browser tests set the web page beside the desktop's frames: the desktop game is built first.
test-web:
	@scripts/install-deps.sh
	$(call configure,$(BUILD_DIR),$(RELEASE))
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target solodev
	$(configure_web)
	@cmake --build $(WEB_DIR) -j $(JOBS)
	cd $(WEB_DIR) && ctest --output-on-failure -j $(JOBS)

# Thirty in-game years of the three kinds of player over LONG_GAME_SEEDS, each career in a process of its own:
# the milestones table, the goals earned year by year and the largest figures reached (bench/long_game.cpp).
LONG_GAME_YEARS ?= 30
LONG_GAME_SEEDS ?= 1,2,3
long-game:
	@scripts/install-deps.sh
	$(call configure,$(BUILD_DIR),$(RELEASE))
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target long_game
	$(BUILD_DIR)/bench/long_game --years $(LONG_GAME_YEARS) --seeds $(LONG_GAME_SEEDS) --jobs 6 \
		--data-dir $(BUILD_DIR)/long_game
