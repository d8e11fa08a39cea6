#!/bin/bash
# Times Corvane's archive extraction against Info-ZIP unzip on the same
# traditionally encrypted archive (unzip knows no AES), process against
# process, alternating the two, and prints the medians and their ratio.
# Corvane's time inside the extraction alone (without loading the program,
# which start-up has done already) and its time on an AES-256 archive of the
# same tree (7-Zip, AE-2) follow for information.
#
#   bench/extract_vs_unzip.sh [DATA_FOLDER]
#
# DATA_FOLDER is packed as the archive's "Data" folder (its own name does not
# matter); without it a tree of about 20 MB of generated text files is used.
# RUNS (default 21) sets the number of timed runs of each program and each
# case; BUILD_DIR (default build/bench, the "bench" preset) where the driver
# is built. Needs zip, unzip and 7z (Debian: zip unzip p7zip-full).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-21}
build_dir=${BUILD_DIR:-$repo/build/bench}
password='Qz4#Lw9!'

for tool in zip unzip 7z cmake; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

if [ "$build_dir" = "$repo/build/bench" ]; then
    (cd "$repo" && cmake --preset bench >/dev/null && cmake --build --preset bench -j2 \
        --target corvane_extract_bench >/dev/null)
else
    cmake --build "$build_dir" -j2 --target corvane_extract_bench >/dev/null
fi
driver=$build_dir/bin/corvane_extract_bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree shaped like the data set: seven witnesses with a text and four
# index files each, and a few correspondence tables. Fixed seed: the same
# tree on every run.
generate_tree() {
    local root=$1
    awk -v root="$root" 'BEGIN {
        srand(1204)
        split("la chanson de geste roi paien chevalier franc bataille epee cheval cors terre " \
              "seignor deus ami mort olifant ost rollant oliver carles marsilie", w, " ")
        nw = length(w)
        n = split("P T L C V7 V4 O", sig, " ")
        for (s = 1; s <= n; s++) {
            dir = root "/Manuscripts/" sig[s]
            system("mkdir -p \"" dir "\"")
            f = dir "/Texte.txt"
            for (v = 1; v <= 40000; v++) {
                line = ""
                for (k = 0; k < 6 + int(rand() * 4); k++) line = line w[1 + int(rand() * nw)] " "
                printf "%d\t%d\t%s\n", int(v / 12) + 1, v, line > f
            }
            close(f)
            split("LV VL MV ML", idx, " ")
            for (i = 1; i <= 4; i++) {
                f = dir "/" idx[i] ".txt"
                for (v = 1; v <= 4000; v++) printf "%d\t%d\t%d\n", v, v * 10, v * 10 + 9 > f
                close(f)
            }
        }
        system("mkdir -p \"" root "/Correspondances\"")
        for (t = 1; t <= 4; t++) {
            f = root "/Correspondances/table" t ".txt"
            for (r = 0; r < 4000; r++) {
                line = "" r
                for (s = 1; s <= n; s++) line = line "\t" int(rand() * 4000)
                print line > f
            }
            close(f)
        }
    }'
}

mkdir -p "$work/src"
if [ $# -ge 1 ]; then
    cp -r "$1" "$work/src/Data"
else
    generate_tree "$work/src/Data"
fi
(cd "$work/src" && zip -q -r -P "$password" "$work/traditional.zip" Data)
(cd "$work/src" && 7z a -tzip -mem=AES256 "-p$password" "$work/aes.zip" Data >/dev/null)

files=$(find "$work/src/Data" -type f | wc -l)
bytes=$(du -sb "$work/src/Data" | cut -f1)
echo "tree: $files files, $((bytes / 1024)) KiB; traditional archive $(($(stat -c %s "$work/traditional.zip") / 1024)) KiB," \
     "AES archive $(($(stat -c %s "$work/aes.zip") / 1024)) KiB; $runs runs each"

corvane() { "$driver" "$1" "$2" "$password"; }
# Appends the in-process time to $work/inside.t.
corvane_inside() { "$driver" --time "$1" "$2" "$password" >> "$work/inside.t"; }
infozip() { unzip -q -o -P "$password" "$1" -d "$2"; }

# Both must give the tree that was packed.
for program in corvane infozip; do
    rm -rf "$work/out" && mkdir "$work/out"
    "$program" "$work/traditional.zip" "$work/out"
    diff -r "$work/src/Data" "$work/out/Data" >/dev/null || { echo "$program: wrong tree" >&2; exit 1; }
done
rm -rf "$work/out" && mkdir "$work/out"
corvane "$work/aes.zip" "$work/out"
diff -r "$work/src/Data" "$work/out/Data" >/dev/null || { echo "corvane: wrong tree from AES" >&2; exit 1; }

# One timed run in milliseconds (3 decimals). fresh: into an empty folder;
# over: over the tree of an earlier run, whose files are replaced.
time_run() {
    local program=$1 archive=$2 mode=$3 start end
    if [ "$mode" = fresh ]; then
        rm -rf "$work/out" && mkdir "$work/out"
    fi
    sync
    start=$(date +%s%N)
    "$program" "$archive" "$work/out"
    end=$(date +%s%N)
    awk -v ns=$((end - start)) 'BEGIN { printf "%.3f\n", ns / 1e6 }'
}

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

for mode in fresh over; do
    : > "$work/corvane.t"; : > "$work/infozip.t"; : > "$work/aes.t"; : > "$work/inside.t"
    rm -rf "$work/out" && mkdir "$work/out" && corvane "$work/traditional.zip" "$work/out"
    for ((i = 0; i < runs; i++)); do
        if ((i % 2)); then
            time_run corvane_inside "$work/traditional.zip" "$mode" >> "$work/corvane.t"
            time_run infozip "$work/traditional.zip" "$mode" >> "$work/infozip.t"
        else
            time_run infozip "$work/traditional.zip" "$mode" >> "$work/infozip.t"
            time_run corvane_inside "$work/traditional.zip" "$mode" >> "$work/corvane.t"
        fi
        time_run corvane "$work/aes.zip" "$mode" >> "$work/aes.t"
    done
    c=$(median < "$work/corvane.t"); u=$(median < "$work/infozip.t"); a=$(median < "$work/aes.t")
    inside=$(median < "$work/inside.t")
    ratio=$(awk -v c="$c" -v u="$u" 'BEGIN { printf "%.3f", c / u }')
    printf '%-6s unzip -P %7.1f ms   corvane %7.1f ms   ratio %s' "$mode" "$u" "$c" "$ratio"
    printf '   (extraction alone %.1f ms; AES-256 archive %.1f ms)\n' "$inside" "$a"
done
