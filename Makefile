# Thin wrapper around the CMake presets; see README.md.
SHELL := /bin/bash

DEB_PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-private-dev libhidapi-dev libudev-dev libxcb1-dev libgtest-dev \
                qt6-charts-dev libqt6opengl6-dev \
                umockdev libumockdev-dev \
                dbus-daemon python3-dbus python3-dbusmock \
                weston qt6-wayland xvfb xdotool \
                fonts-liberation fonts-droid-fallback fonts-wqy-microhei qt6-l10n-tools qt6-translations-l10n \
                udev librsvg2-bin dpkg-dev desktop-file-utils appstream libxml2-utils groff-base man-db lintian locales
SUDO := $(if $(filter 0,$(shell id -u)),,sudo)
JOBS ?= $(shell nproc)
# `make install` puts the programs under PREFIX (DESTDIR stages them elsewhere, without sudo); the udev
# rule always goes to the directory udev reads. The install tree is a release build without tests.
PREFIX ?= /usr/local
DESTDIR ?=
INSTALL_BUILD := build/install

.PHONY: all deps build demo run test test-tsan format translations bench clean install-build install package check-install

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

# One ctest entry per test program (a few shards for the long ones, the real-time tests apart): see
# tests/CMakeLists.txt. GoogleTest's XML reports land in build/asan/test-reports/.
test: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --preset asan -j $(JOBS)

# The tsan preset has one ctest entry per test: TESTS=REGEX runs only the tests whose names match (CI: the
# threaded ones); EXCLUDE=REGEX leaves tests out.
test-tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build --preset tsan -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ctest --preset tsan -j $(JOBS) $(if $(TESTS),-R '$(TESTS)') $(if $(EXCLUDE),-E '$(EXCLUDE)')

# Brings res/translations/*.ts up to date with the texts the source marks (new ones unfinished).
translations: deps
	bash res/translations/update.sh

format:
	@command -v clang-format >/dev/null || { $(SUDO) apt-get install -y -qq --no-install-recommends clang-format; }
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

install-build: deps
	@cmake -S . -B $(INSTALL_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXIL_BUILD_TESTS=OFF -DVEXIL_SANITIZE= >/dev/null
	@cmake --build $(INSTALL_BUILD) -j $(JOBS)

install: install-build
	$(if $(DESTDIR),,$(SUDO)) env DESTDIR="$(DESTDIR)" cmake --install $(INSTALL_BUILD) --prefix "$(PREFIX)"
	@if [ -z "$(DESTDIR)" ] && [ -S /run/udev/control ]; then \
	    $(SUDO) udevadm control --reload-rules && $(SUDO) udevadm trigger --subsystem-match=hidraw --action=change; \
	fi

package: install-build
	@cmake --build $(INSTALL_BUILD) --target package

check-install: package
	bash tests/install/check-install.sh $(INSTALL_BUILD)

bench: build
	bash bench/startup.sh
	bash bench/vexilctl.sh
	bash bench/idle.sh
	./build/release/bench/listener_idle 10
	./build/release/bench/motion_reader_cpu 10
	bash bench/profile_list.sh
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} ./build/release/bench/rate_check_cpu 10

clean:
	rm -rf build
