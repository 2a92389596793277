# Thin wrapper around the CMake presets; see README.md.
SHELL := /bin/bash

DEB_PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev libhidapi-dev libudev-dev libgtest-dev \
                fonts-liberation
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
JOBS ?= $(shell nproc)

.PHONY: all deps build demo run test test-tsan format bench clean

all: build

deps:
	@missing=""; \
	for p in $(DEB_PACKAGES); do \
	    dpkg-query -W -f='$${Status}' "$$p" 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

demo: build
	./build/release/vexil-config --simulate

run: build
	./build/release/vexil-config

test: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --preset asan -j $(JOBS)

test-tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --preset tsan -j $(JOBS)

format:
	@command -v clang-format >/dev/null || { $(SUDO) apt-get install -y -qq --no-install-recommends clang-format; }
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

bench: build
	bash bench/startup.sh

clean:
	rm -rf build
