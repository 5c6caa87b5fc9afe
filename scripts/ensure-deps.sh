#!/usr/bin/env bash
# Installs the Debian packages a command needs, when missing.
#   ensure-deps.sh run    what building and running the program needs
#   ensure-deps.sh test   that and everything the tests, benchmarks, fuzzers
#                         and the package need (the default)
# As root it runs apt-get itself; otherwise it prints the exact command.
# Only what is listed is installed: never a package's recommends.
#
# `make test` checks the layout, builds and tests three trees (dev,
# AddressSanitizer, fuzz), runs clang-tidy and builds the package: about 40
# minutes on 2 cores from a fresh clone.
set -euo pipefail

run_packages=(
  cmake make g++ pkg-config
  dpkg-dev          # dpkg-buildflags: the Debian hardening flags of the build
  libncurses-dev    # the terminal
  libxxhash-dev     # the knowledge edition's hash (compiled in)
  nlohmann-json3-dev  # the session record
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  libvterm-dev                    # end-to-end tests read the screen back
  clang libclang-rt-14-dev        # the fuzzers
  clang-tidy                      # make lint
  clang-format                    # the layout check of make test
  file man-db lintian            # the package: its test, its man page, its lint
  cups cups-client printer-driver-cups-pdf poppler-utils  # printing on a real spooler
  dialog                          # the whole-program benchmark's yardstick
)

packages=("${run_packages[@]}")
case "${1:-test}" in
  run) ;;
  test) packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  [ "${1:-test}" = test ] && echo "(make test then takes about 40 minutes on 2 cores)"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
