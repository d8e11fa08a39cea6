#!/bin/sh
# The whole process: corvane-cli loading a data folder and quitting (the
# session command on empty input) beside bench_loading_baseline doing the same
# with std::getline and standard containers; CPU time (user + system: the
# wall time of a shared machine counts waiting for it) and peak resident
# memory from /usr/bin/time, best of RUNS runs each, and the extracted size of
# the index files and tables, which the memory target is measured against
# (1.3 times that size plus 30 MB for Qt).
#   bench/loading/process.sh BIN_DIR DATA_x1 DATA_x10 DATA_x100 [RUNS]
# BIN_DIR holds corvane-cli and bench_loading_baseline (build/bench/bin).
set -eu
bin=$1
runs=${5:-3}
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (package time)" >&2; exit 1; }

# "seconds kilobytes" of the best run (least time; least memory).
measure() {
    best_t=; best_m=
    i=0
    while [ "$i" -lt "$runs" ]; do
        /usr/bin/time -f '%U %S %M' -o /tmp/corvane-process.$$ "$@" </dev/null >/dev/null
        read -r u s m </tmp/corvane-process.$$
        t=$(awk -v u="$u" -v s="$s" 'BEGIN { print u + s }')
        if [ -z "$best_t" ] || awk -v a="$t" -v b="$best_t" 'BEGIN { exit !(a < b) }'; then best_t=$t; fi
        if [ -z "$best_m" ] || [ "$m" -lt "$best_m" ]; then best_m=$m; fi
        i=$((i + 1))
    done
    rm -f /tmp/corvane-process.$$
    echo "$best_t $best_m"
}

printf '%-5s %9s %9s %6s %9s %9s %6s %9s %9s %6s\n' scale "cpu s" baseline ratio \
    "peak MB" baseline ratio "files MB" "target" "/files"
scale=1
for data in "$2" "$3" "$4"; do
    files=$(find "$data/Manuscripts" "$data/Correspondances" -type f \
        \( -name LV.txt -o -name VL.txt -o -name MV.txt -o -name ML.txt -o -path '*/Correspondances/*.txt' \) \
        -printf '%s\n' | awk '{s += $1} END {printf "%.1f", s / 1048576}')
    ours=$(measure "$bin/corvane-cli" --data "$data" session)
    base=$(measure "$bin/bench_loading_baseline" "$data")
    echo "$ours $base $files" | awk -v s="x$scale" '{
        printf "%-5s %9.2f %9.2f %5.2fx %9.1f %9.1f %5.2fx %9.1f %9.1f %5.2fx\n", s, $1, $3, $1 / $3,
            $2 / 1024, $4 / 1024, $2 / $4, $5, 1.3 * $5 + 30, ($2 / 1024 - 30) / $5 }'
    scale=$((scale * 10))
done
