#!/bin/bash
# Times start-up to the first paint of the window, corvane against the floor
# program (corvane_startup_floor: a plain libzip extraction, std::getline into
# hash maps, a minimal window), at the scales x1, x10 and x100 of the demo
# data, process against process and alternating, and prints the medians and
# their ratios side by side. With BEFORE set, that second corvane (an earlier
# build, e.g. main's) is timed in the same runs and its ratio printed too.
#
#   bench/startup/run_startup.sh
#
# RUNS (default 7) timed runs of each program at each scale; SCALES (default
# "1 10 100"); DATA_DIR (default /work/benchdata-startup) where the archives
# are written once by corvane-demodata --scale N; CORVANE and FLOOR the
# programs (default: the "bench" preset's, built here if missing); PLATFORM
# (default offscreen) the Qt platform. Each program finds its archive as
# Data.zip beside it, so each run copies the program next to the archive.
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
runs=${RUNS:-7}
scales=${SCALES:-1 10 100}
data_dir=${DATA_DIR:-/work/benchdata-startup}
build_dir=$repo/build/bench
platform=${PLATFORM:-offscreen}
before=${BEFORE:-}

if [ -z "${CORVANE:-}" ] || [ -z "${FLOOR:-}" ]; then
    (cd "$repo" && cmake --preset bench >/dev/null &&
        cmake --build --preset bench -j2 --target corvane corvane-demodata \
            corvane_startup_floor >/dev/null)
fi
corvane=${CORVANE:-$build_dir/bin/corvane}
floor=${FLOOR:-$build_dir/bin/corvane_startup_floor}
demodata=${DEMODATA:-$(dirname "$corvane")/../tools/corvane-demodata}

# A working folder of the script's own: another running corvane (with
# another archive) would otherwise share the extracted data and the lock.
runtime=$data_dir/runtime
mkdir -p "$runtime" && chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# One timed run in milliseconds from launch to the first paint the program
# prints; the program is copied beside the archive so it finds it there.
time_run() {
    local folder=$1; shift
    local start painted
    sync
    start=$(date +%s%N)
    painted=$(cd "$folder" && CORVANE_QUIT_AFTER_FIRST_PAINT=1 QT_QPA_PLATFORM=$platform timeout 1200 \
        "$@" 2>/dev/null | awk '/^first-paint / { print $2 }')
    [ -n "$painted" ] || { echo "no first paint from $*" >&2; exit 1; }
    awk -v ns=$((painted - start)) 'BEGIN { printf "%.1f\n", ns / 1e6 }'
}

printf '%-5s %10s %10s %8s' scale floor corvane ratio
[ -n "$before" ] && printf ' %10s %8s %8s' before ratio speedup
printf '   (medians of %s runs, ms to first paint)\n' "$runs"
for scale in $scales; do
    folder=$data_dir/x$scale
    mkdir -p "$folder"
    [ -f "$folder/Data.zip" ] || "$demodata" --scale "$scale" "$folder/Data.zip" >/dev/null
    cp "$corvane" "$folder/corvane"
    cp "$floor" "$folder/corvane_startup_floor"
    [ -n "$before" ] && cp "$before" "$folder/corvane-before"
    : > "$folder/floor.t"; : > "$folder/corvane.t"; : > "$folder/before.t"
    for ((i = 0; i < runs; i++)); do
        time_run "$folder" ./corvane_startup_floor Data.zip >> "$folder/floor.t"
        time_run "$folder" ./corvane >> "$folder/corvane.t"
        [ -n "$before" ] && time_run "$folder" ./corvane-before >> "$folder/before.t"
    done
    f=$(median < "$folder/floor.t"); c=$(median < "$folder/corvane.t")
    printf '%-5s %10.1f %10.1f %7.2fx' "x$scale" "$f" "$c" "$(awk -v c="$c" -v f="$f" 'BEGIN { print c / f }')"
    if [ -n "$before" ]; then
        b=$(median < "$folder/before.t")
        printf ' %10.1f %7.2fx %7.2fx' "$b" "$(awk -v b="$b" -v f="$f" 'BEGIN { print b / f }')" \
            "$(awk -v b="$b" -v c="$c" 'BEGIN { print b / c }')"
    fi
    printf '\n'
done
