#!/usr/bin/env bash
# Checks a built velthorix binary for what the shipped program promises:
#   check-binary.sh [--hardened] BINARY
# Always: no C++ standard streams (<iostream> constructs std::ios_base::Init
# before main, which builds the streams and the locale at every start).
# With --hardened, the Debian hardening flags took: a stack protector
# (__stack_chk_fail), FORTIFY (some __*_chk function), a relocation table
# made read-only and bound at start (GNU_RELRO, BIND_NOW), a
# and a position-independent executable.
# Prints each fault and exits 1 when there is one.
set -euo pipefail

hardened=false
if [ "${1:-}" = --hardened ]; then hardened=true; shift; fi
binary=${1:?usage: check-binary.sh [--hardened] BINARY}
[ -f "$binary" ] || { echo "$binary: no such file" >&2; exit 2; }

faults=0
fault() { echo "$binary: $*" >&2; faults=$((faults + 1)); }

# Both symbol tables: a stripped binary keeps only the dynamic one.
symbols=$( { nm -C "$binary" 2>/dev/null || true; nm -CD "$binary"; } )
if grep -q 'std::ios_base::Init' <<<"$symbols"; then
  fault "uses the standard streams (std::ios_base::Init)"
fi

if $hardened; then
  dynamic_symbols=$(readelf --dyn-syms -W "$binary")
  dynamic=$(readelf -d -W "$binary")
  grep -q '__stack_chk_fail' <<<"$dynamic_symbols" || fault "no stack protector (__stack_chk_fail)"
  grep -Eq '__[a-z_]+_chk(@|$| )' <<<"$dynamic_symbols" || fault "no FORTIFY function (__*_chk)"
  grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fault "not bound at start (BIND_NOW)"
  readelf -l -W "$binary" | grep -q 'GNU_RELRO' || fault "no read-only relocations (GNU_RELRO)"
  grep -Eq '\(FLAGS_1\).*PIE' <<<"$dynamic" || fault "not a position-independent executable"
fi

exit $((faults > 0))
