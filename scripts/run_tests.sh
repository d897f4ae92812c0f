#!/usr/bin/env bash
# run_tests.sh BUILD_FOLDER PATTERN
# Deals the tests out over the cores, shows what failed, and ends with the count.
set -uo pipefail
tests=$1/tests pattern=$2 logs=$1/test-logs
shards=$(($(nproc) * 4))
rm -rf "$logs" && mkdir -p "$logs"

run_shard() {
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$1 timeout 1800 "$tests" --gtest_filter="$pattern" >"$logs/$1.log" 2>&1 ||
    echo "exit $?" >"$logs/$1.failed"
}
export -f run_shard
export tests pattern logs shards
seq 0 $((shards - 1)) | xargs -P "$(nproc)" -I{} bash -c 'run_shard {}'

passed=$(cat "$logs"/*.log | grep -c '^\[       OK \]')
failed=0
for mark in "$logs"/*.failed; do
  [[ -e $mark ]] || continue
  log=${mark%.failed}.log
  # Everything but the tests that passed.
  awk '/^\[ RUN /{held=""} {held=held $0 "\n"} /^\[       OK \]/{held=""} /^\[  FAILED  \].*ms\)$/{printf "%s",held; held=""}
       /^\[==========\].* ran\./{held=""; exit} END{printf "%s",held}' "$log"
  # A crash names no test but is a failure all the same.
  count=$(grep -c '^\[  FAILED  \].*ms)$' "$log")
  failed=$((failed + (count > 0 ? count : 1)))
  echo "$log: $(cat "$mark")"
done
echo "$passed passed, $failed failed"
((failed == 0 && passed > 0))
