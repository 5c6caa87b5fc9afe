# The two commands of the README: `make run` and `make test`.
.PHONY: help run test package package-check install product build deps deps-run bench fuzz \
        lint clean

JOBS ?= $(shell nproc)
# CI turns warnings into errors.
WERROR := $(if $(CI),ON,OFF)
# Where `make install` puts the program (DESTDIR is honoured as well).
PREFIX ?= /usr/local

# Plain `make`: what there is to make.
help:
	@echo "make run       build the program (build/product) and start it"
	@echo "make test      the layout check, then build and pass every test, also under"
	@echo "               AddressSanitizer/UBSan, the fuzzers' short runs, clang-tidy, and"
	@echo "               the package with lintian"
	@echo "make product   the product build only: build/product"
	@echo "make install   install the product build under PREFIX (now $(PREFIX))"
	@echo "make package   the Debian package: build/product/velthorix_<version>_<arch>.deb"
	@echo "make bench     whole-program figures beside dialog, and the memory map"
	@echo "make build     the developer build with tests: build/dev"
	@echo "make fuzz      the libFuzzer targets, a short run each"
	@echo "make lint      clang-tidy over what changed since the lint rules did"
	@echo "make clean     remove build/"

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

# The product build through its CMake install rules, under PREFIX.
install: product
	cmake --install build/product --prefix "$(PREFIX)"

# The Debian package of the product build: build/product/velthorix_<version>_<arch>.deb
package: product
	@rm -f build/product/velthorix_*.deb
	@cd build/product && cpack -G DEB >/dev/null
	@ls build/product/velthorix_*.deb

# The package as Debian sees it: the program hardened and without the
# standard streams, and lintian with no error and no warning.
package-check: package
	scripts/check-binary.sh --hardened build/product/velthorix
	lintian --fail-on error,warning --info build/product/velthorix_*.deb

# The developer build: the program with its tests and benchmarks.
build: deps
	@cmake --preset dev -DVX_WERROR=$(WERROR) >/dev/null
	@cmake --build --preset dev -j $(JOBS)

test: deps
	scripts/format-check.sh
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
	$(MAKE) package-check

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
