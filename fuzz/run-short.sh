#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz": clang-14 with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a short bounded time over its seed corpus, all at
# once. A target that finds a fault stops with its input saved in build-fuzz/fuzz-findings/.
#   fuzz/run-short.sh [seconds per target, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# Small allocation records keep the Qt-heavy targets fast; a finding is rerun without them.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:quarantine_size_mb=16:max_malloc_fill_size=0:malloc_context_size=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
findings=build-fuzz/fuzz-findings
work=build-fuzz/fuzz-work
mkdir -p "$findings"
pids=()
names=()
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  target=build-fuzz/fuzz/$name
  [ -x "$target" ] || { echo "no target for corpus $name" >&2; exit 1; }
  # New inputs go to a scratch copy, so that the committed corpus stays as it is.
  rm -rf "$work/$name"
  mkdir -p "$work/$name"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" "$work/$name" "$corpus" \
    >"$work/$name.log" 2>&1 </dev/null &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
    echo "fuzz $name: ${runs:-?} runs, no finding"
  else
    failed=1
    echo "fuzz $name: FINDING (log follows)" >&2
    tail -n 40 "$work/$name.log" >&2
  fi
done
exit "$failed"
