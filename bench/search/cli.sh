#!/bin/sh
# corvane-cli search as a user runs it, side by side in one run: grep -ric
# over the same texts; the FTS5 floor (bench_fts_floor: reading, folding and
# bulk-inserting the verses, nothing else); corvane-cli search building its
# index (no other instance); and corvane-cli search beside a running
# instance, first building and keeping its index, then opening it. CPU time
# (user + system: on a shared machine the wall time counts the waiting) and
# peak resident memory from /usr/bin/time, best of RUNS runs.
#   bench/search/cli.sh BIN_DIR SCALE_FOLDER QUERY [RUNS]
# BIN_DIR holds corvane-cli and bench_fts_floor; SCALE_FOLDER holds Data.zip
# and Data/ as corvane-demodata --tree SCALE_FOLDER SCALE_FOLDER/Data.zip
# writes them. The runs beside an instance use a copy of corvane-cli put
# beside that Data.zip and a private XDG_RUNTIME_DIR of their own.
set -eu
bin=$1
scale=$2
query=$3
runs=${4:-3}
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (package time)" >&2; exit 1; }

measure() {
    best_t=; best_m=
    i=0
    while [ "$i" -lt "$runs" ]; do
        /usr/bin/time -f '%U %S %M' -o "$work/time" "$@" </dev/null >"$work/out"
        read -r u s m <"$work/time"
        t=$(awk -v u="$u" -v s="$s" 'BEGIN { print u + s }')
        if [ -z "$best_t" ] || awk -v a="$t" -v b="$best_t" 'BEGIN { exit !(a < b) }'; then best_t=$t; fi
        if [ -z "$best_m" ] || [ "$m" -lt "$best_m" ]; then best_m=$m; fi
        i=$((i + 1))
    done
    echo "$best_t $(awk -v m="$best_m" 'BEGIN { printf "%.1f", m / 1024 }') $(wc -l <"$work/out")"
}

work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
cp "$bin/corvane-cli" "$work/corvane-cli"
ln -s "$(cd "$scale" && pwd)/Data.zip" "$work/Data.zip"
texts=$(find "$scale/Data/Manuscripts" -name Texte.txt | tr '\n' ' ')

echo "case cpu_s peak_MB lines"
echo "grep $(measure sh -c "grep -ric -- '$query' $texts")"
echo "floor $(measure "$bin/bench_fts_floor" "$scale/Data")"
echo "build $(measure "$bin/corvane-cli" --data "$scale/Data" search "$query")"

# The instance: a session that holds the extracted data until its input ends.
export XDG_RUNTIME_DIR="$work/runtime"
mkfifo "$work/hold"
"$work/corvane-cli" session <"$work/hold" >/dev/null 2>&1 &
exec 3>"$work/hold"
# Extracted and stamped: the data is the instance's.
while [ ! -e "$XDG_RUNTIME_DIR/CorvaneData/.extracted" ]; do sleep 0.2; done
runs_wanted=$runs
runs=1
echo "beside-first $(measure "$work/corvane-cli" search "$query")"
runs=$runs_wanted
echo "beside-kept $(measure "$work/corvane-cli" search "$query")"
exec 3>&-
wait
rm -rf "$work"
