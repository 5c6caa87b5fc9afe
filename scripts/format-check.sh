#!/usr/bin/env bash
# Every C++ source and header of the project laid out as .clang-format says
# (tables stay between "clang-format off" and "clang-format on"). Any
# difference fails, naming the file and line; `scripts/format-check.sh
# --fix` rewrites the files instead.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "format: the files above differ from .clang-format; run scripts/format-check.sh --fix" >&2
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format lays them out"
