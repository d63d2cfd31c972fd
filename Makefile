# make run   - install what is missing, build, start the game
# make test  - install what is missing, build, run the whole test suite
# make web   - the game for the browser in build-web/site (see README, "Play in the browser")
# make web-serve - serve that folder on http://127.0.0.1:8080/
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps build run test bench clean web web-serve

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/farmtruck $(ARGS)

test: build
	cd $(BUILD) && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=3.0 \
	  ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/bench/farmtruck_bench

web:
	JOBS=$(JOBS) ./scripts/web/build-site.sh

web-serve:
	./scripts/web/serve.sh

clean:
	rm -rf $(BUILD)
