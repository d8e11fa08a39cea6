#!/usr/bin/env bash
# Builds the libFuzzer targets (preset `fuzz`, clang) and runs each on its
# corpus for SECONDS seconds (default 30). New inputs go to a working corpus
# under build/fuzz/corpus, seeded from fuzz/corpus; a crash leaves its input in
# build/fuzz/crashes and fails the run. Usage: scripts/fuzz.sh [SECONDS [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
shift || true
if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is not installed; nothing fuzzed" >&2
    exit 0
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

mkdir -p build/fuzz/crashes
failed=()
for target in "${targets[@]}"; do
    work=build/fuzz/corpus/$target
    mkdir -p "$work"
    echo "== $target: ${seconds} s"
    if ! build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
            -artifact_prefix=build/fuzz/crashes/"$target"- -print_final_stats=1 \
            "$work" "fuzz/corpus/$target" 2>build/fuzz/"$target".log; then
        failed+=("$target")
        tail -40 build/fuzz/"$target".log >&2
    else
        grep -E '^stat::(number_of_executed_units|peak_rss_mb)' build/fuzz/"$target".log || true
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: FAILED: ${failed[*]} (inputs in build/fuzz/crashes)" >&2
    exit 1
fi
echo "fuzz: every target ran ${seconds} s without a finding"
