#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz build for a short while
# (FUZZ_SECONDS each, 20 by default), starting from the seeds in
# tests/fuzz/corpus/<target>/ and keeping what it finds in
# build/fuzz/corpus/<target>/. A crash leaves its input in
# build/fuzz/artifacts/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-20}
bin_dir=build/fuzz/tests/fuzz
shopt -s nullglob
targets=("$bin_dir"/*_fuzz)
if [ ${#targets[@]} -eq 0 ]; then
  echo "run-fuzz: no fuzz targets in $bin_dir (build the fuzz preset first)" >&2
  exit 1
fi

mkdir -p build/fuzz/artifacts
status=0
passed=0
failed=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  corpus=build/fuzz/corpus/$name
  mkdir -p "$corpus"
  seeds=()
  [ -d "tests/fuzz/corpus/$name" ] && seeds=("tests/fuzz/corpus/$name")
  log=build/fuzz/$name.log
  if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="build/fuzz/artifacts/$name-" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    echo "fuzz $name: $(grep -Eo 'Done [0-9]+ runs' "$log" | tail -1 || echo done) in ${seconds}s"
    passed=$((passed + 1))
  else
    echo "fuzz $name: FAILED (log: $log)" >&2
    tail -40 "$log" >&2
    status=1
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
exit $status
