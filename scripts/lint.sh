#!/usr/bin/env bash
# clang-tidy (.clang-tidy) over the program's and the tools' sources that
# changed since the lint rules last changed: the commit that last touched
# .clang-tidy was linted whole, so what came after it is what can bring a
# new finding. A changed header brings in the sources of its folder. Every
# source is linted when the rules themselves are being changed, when that
# commit is not in the history, or with LINT_ALL=1. Any finding fails.
# Needs the dev build's compile_commands.json (make test configures it).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/dev
jobs=${JOBS:-$(nproc)}
[ -f "$build/compile_commands.json" ] || { echo "lint: configure $build first" >&2; exit 1; }

all_sources() { git ls-files 'src/*.cpp' 'tools/*.cpp'; }

base=$(git log -1 --format=%H -- .clang-tidy 2>/dev/null || true)
if [ "${LINT_ALL:-0}" = 1 ] || [ -z "$base" ] || ! git diff --quiet HEAD -- .clang-tidy; then
  sources=$(all_sources)
else
  changed=$( { git diff --name-only "$base" -- src tools
               git ls-files --others --exclude-standard -- src tools; } | sort -u)
  sources=$(
    for f in $changed; do
      case "$f" in
        *.cpp) [ -f "$f" ] && echo "$f" ;;
        *.h) dir=$(dirname "$f"); ls "$dir"/*.cpp 2>/dev/null || true ;;
      esac
    done | sort -u)
fi

if [ -z "$sources" ]; then
  echo "lint: no source changed since the lint rules did"
  exit 0
fi
echo "lint: clang-tidy over $(echo "$sources" | wc -l) source(s)"
# clang-tidy's own counts of suppressed warnings go; its findings stay.
echo "$sources" | xargs -P "$jobs" -n 4 clang-tidy -p "$build" --quiet --warnings-as-errors='*' \
  2> >(grep -v -e 'warnings\? generated' -e '^Suppressed' -e 'Use -header-filter' -e 'NOLINT' >&2)
echo "lint: no findings"
