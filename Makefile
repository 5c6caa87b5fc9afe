# The two commands of the README: `make run` and `make test`.
.PHONY: run test package product build deps deps-run bench fuzz lint clean

JOBS ?= $(shell nproc)
# CI turns warnings into errors.
WERROR := $(if $(CI),ON,OFF)

deps-run:
	@scripts/ensure-deps.sh run

deps:
	@scripts/ensure-deps.sh test

# The product: the program and its data, -O2 with link-time optimisation,
# no tests.
product: deps-run
	@cmake --preset product -DVX_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset product -j $(JOBS)

run: product
	@cd build/product && ./velthorix

# The Debian package of the product build: build/product/velthorix_<version>_<arch>.deb
package: product
	@cd build/product && cpack -G DEB >/dev/null
	@ls build/product/velthorix_*.deb

# The developer build: the program with its tests and benchmarks.
build: deps
	@cmake --preset dev -DVX_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset dev -j $(JOBS)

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
	$(MAKE) package

# The whole-program figures are taken of the product build.
bench: build product
	@cd build/dev && VX_BENCH_PROGRAM=$(CURDIR)/build/product/velthorix ./bench/vx_bench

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
