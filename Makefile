# The two commands of the README: `make run` and `make test`.
.PHONY: run test build deps bench fuzz lint clean

JOBS ?= $(shell nproc)
# CI turns warnings into errors.
WERROR := $(if $(CI),ON,OFF)

deps:
	@scripts/ensure-deps.sh

build: deps
	@cmake --preset dev -DVX_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset dev -j $(JOBS)

run: build
	@cd build/dev && ./velthorix

test: deps
	cmake --preset dev -DVX_WERROR=$(WERROR)
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev
	JOBS=$(JOBS) scripts/lint.sh
	cmake --preset asan -DVX_WERROR=$(WERROR)
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan
	cmake --preset fuzz -DVX_WERROR=$(WERROR)
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzz.sh

bench: build
	@cd build/dev && ./bench/vx_bench

# The fuzz targets (clang): a short fixed run of each, as in their tests.
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	ctest --preset fuzz

# clang-tidy over the sources changed since the lint rules last changed
# (LINT_ALL=1: every source).
lint: build
	JOBS=$(JOBS) scripts/lint.sh

clean:
	rm -rf build
