#!/usr/bin/env bash
# Builds Corvane, opens the real program on its demo data in a virtual X
# server, looks up a laisse the way a reader does (type the number into the
# number field, which has the focus, and Return) and saves a picture of the
# window to docs/screenshot.png.
#
#   scripts/screenshot.sh [laisse]       (default laisse: 12)
#   scripts/screenshot.sh --map [laisse] (then opens the map of the poem with
#                                         Ctrl+M and saves docs/map-window.png)
#   scripts/screenshot.sh --synopsis [laisse]
#                                        (then opens the synoptic view with
#                                         Ctrl+Shift+Y, saves docs/synopsis.png)
#   scripts/screenshot.sh --facsimile [laisse]
#                                        (then opens the facsimile beside the
#                                         text with Ctrl+Shift+I, clicks a line
#                                         of the page and saves docs/facsimile.png)
#   scripts/screenshot.sh --synopsis-images [laisse]
#                                        (then opens the synoptic view with
#                                         Ctrl+Shift+Y, switches its page images
#                                         on and saves docs/synopsis-images.png)
#   scripts/screenshot.sh --tradition [laisse]
#                                        (then opens the tradition window with
#                                         Ctrl+Shift+T, waits for its tree and
#                                         saves docs/tradition.png)
#   scripts/screenshot.sh --search QUERY [laisse]
#                                        (then searches with Ctrl+F, waits for
#                                         the hits and saves docs/search.png)
#   scripts/screenshot.sh --kwic QUERY [laisse]
#                                        (the same, then shows the hits as a
#                                         concordance, Alt+K, and saves
#                                         docs/concordance.png)
#   scripts/screenshot.sh --notes [laisse]
#                                        (a first run adds a note on a verse, a
#                                         bookmark and a reading list, quits; the
#                                         program opens again and docs/notes.png
#                                         shows the Notes panel beside the window)
#   BUILD_DIR=build/other scripts/screenshot.sh
#   SCREEN=1366x768 OUTPUT=docs/screenshot-1366x768.png scripts/screenshot.sh
#   CAPTURE=screen ...                   (the whole screen rather than the window)
#   LANG=fr_FR.UTF-8 OUTPUT=docs/screenshot-fr.png scripts/screenshot.sh
#                                        (the window in French; any language
#                                         Corvane is translated into)
#
# Installs with apt-get whatever it needs and is missing: a virtual X server,
# xdotool to type, ImageMagick to capture, and the fonts for the Latin text and
# the Japanese menu captions. The window's settings are kept in a temporary
# folder, so the picture shows the window as it first opens and the user's own
# settings are left alone.
set -euo pipefail
cd "$(dirname "$0")/.."

map=
synopsis=
query=
kwic=
notes=
facsimile=
tradition=
if [[ ${1:-} == --notes ]]; then
    notes=1
    shift
elif [[ ${1:-} == --map ]]; then
    map=1
    shift
elif [[ ${1:-} == --facsimile ]]; then
    facsimile=1
    shift
elif [[ ${1:-} == --synopsis-images ]]; then
    facsimile=synopsis
    shift
elif [[ ${1:-} == --synopsis ]]; then
    synopsis=1
    shift
elif [[ ${1:-} == --tradition ]]; then
    tradition=1
    shift
elif [[ ${1:-} == --search ]]; then
    query=${2:?--search needs a query}
    shift 2
elif [[ ${1:-} == --kwic ]]; then
    query=${2:?--kwic needs a query}
    kwic=1
    shift 2
fi
laisse=${1:-12}
build_dir=${BUILD_DIR:-build/default}
default_output=docs/screenshot.png
[[ -z $map ]] || default_output=docs/map-window.png
[[ -z $synopsis ]] || default_output=docs/synopsis.png
[[ -z $query ]] || default_output=docs/search.png
[[ -z $kwic ]] || default_output=docs/concordance.png
[[ -z $notes ]] || default_output=docs/notes.png
[[ $facsimile != 1 ]] || default_output=docs/facsimile.png
[[ $facsimile != synopsis ]] || default_output=docs/synopsis-images.png
[[ -z $tradition ]] || default_output=docs/tradition.png
output=${OUTPUT:-$default_output}
default_screen=1440x1100
[[ -z $facsimile ]] || default_screen=2000x1100
screen=${SCREEN:-$default_screen}

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xauth >/dev/null || need+=(xauth)
command -v xdotool >/dev/null || need+=(xdotool)
command -v import >/dev/null || need+=(imagemagick)
for font in fonts-dejavu-core fonts-ipafont-gothic fontconfig; do
    dpkg-query -W -f='${Status}' "$font" 2>/dev/null | grep -q "install ok installed" || need+=("$font")
done
if ((${#need[@]} > 0)); then
    sudo=()
    [[ $(id -u) -eq 0 ]] || sudo=(sudo)
    echo "Installing: ${need[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

if [[ $build_dir == build/default ]]; then
    cmake --preset default >/dev/null
else
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build_dir" --target corvane

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keep=${TMPDIR:-/tmp}/corvane-screenshot
rm -rf "$keep"

# Runs inside the virtual X server.
cat >"$work/shoot.sh" <<'INNER'
set -euo pipefail
program=$1 laisse=$2 output=$3 work=$4 map=$5 query=$6 synopsis=$7 capture=$8 kwic=$9
notes=${10}
facsimile=${11}
tradition=${12}
# The notes database too is the temporary folder's, not the user's.
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=xcb
# Prints the id of the window whose title matches, once it is shown.
wait_for_window() {
    local found
    for _ in $(seq 120); do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [[ -n $found ]] && { echo "$found"; return 0; }
        sleep 0.5
    done
    return 1
}
# Prints the id of the first shown window other than the ones given: tool
# windows are told by their arrival, not by titles that change with the
# language.
wait_for_new_window() {
    local id
    for _ in $(seq 120); do
        for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
            [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
        done
        sleep 0.5
    done
    return 1
}
if [[ -n $notes ]]; then
    # A first run makes the scholar's layer, then quits: a note on the
    # laisse's second verse, a bookmark, and a reading list holding the place.
    "$program" >"$work/program-first.log" 2>&1 &
    first=$!
    window=$(wait_for_window '^Corvane : ') || { echo "The main window did not open" >&2; exit 1; }
    sleep 1
    xdotool windowfocus --sync "$window"
    xdotool type --delay 150 "$laisse"
    xdotool key Return
    sleep 1
    xdotool mousemove --window "$window" 300 218 click 1
    sleep 0.5
    xdotool key ctrl+shift+n
    sleep 1
    xdotool type --delay 40 "The horn is *heard* here first; compare T and V4."
    xdotool key ctrl+s
    sleep 0.5
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+d
    sleep 1
    xdotool key Return
    sleep 0.5
    xdotool windowfocus --sync "$window"
    xdotool key ctrl+shift+l
    places=$(wait_for_window '^Bookmarks and Reading Lists') || {
        import -window root "$work/lists.png"
        echo "The reading lists did not open; lists.png shows the screen" >&2
        exit 1
    }
    xdotool windowfocus --sync "$places"
    xdotool key alt+n
    sleep 1
    xdotool type --delay 40 "The horn scene"
    xdotool key Return
    sleep 0.5
    xdotool windowfocus --sync "$places"
    xdotool key alt+a
    sleep 0.5
    xdotool key Escape
    sleep 0.5
    kill -TERM "$first"
    wait "$first" || true
    sleep 1
fi
"$program" >"$work/program.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
# The window opens once start-up is done; a message box instead means that
# start-up had something to say, and the picture would not show the reader.
window=
for _ in $(seq 120); do
    # "Corvane : " as designed, "Corvane: " in the translations that write so.
    window=$(xdotool search --onlyvisible --name '^Corvane ?: ' 2>/dev/null | head -n 1 || true)
    [[ -n $window ]] && break
    sleep 0.5
done
if [[ -z $window ]]; then
    import -window root "$work/startup.png"
    echo "The main window did not open; startup.png shows the screen" >&2
    exit 1
fi
sleep 1
xdotool windowfocus --sync "$window"
sleep 0.5
shown=$(xdotool search --onlyvisible --name '.' 2>/dev/null | tr '\n' ' ' || true)
# The keyboard focus starts in the number field.
xdotool type --delay 150 "$laisse"
xdotool key Return
sleep 1
if [[ -n $map ]]; then
    xdotool key ctrl+m
    window=$(wait_for_new_window $shown) || { echo "The map window did not open" >&2; exit 1; }
    sleep 1
fi
if [[ -n $synopsis ]]; then
    xdotool key ctrl+shift+y
    window=$(wait_for_new_window $shown) || { echo "The synoptic view did not open" >&2; exit 1; }
    sleep 3
fi
if [[ -n $tradition ]]; then
    xdotool key ctrl+shift+t
    window=$(wait_for_new_window $shown) || { echo "The tradition window did not open" >&2; exit 1; }
    # The measure runs on a worker thread with a progress bar.
    sleep 8
fi
if [[ $facsimile == synopsis ]]; then
    xdotool key ctrl+shift+y
    window=$(wait_for_new_window $shown) || { echo "The synoptic view did not open" >&2; exit 1; }
    sleep 2
    xdotool windowfocus --sync "$window"
    xdotool key alt+i
    sleep 4
elif [[ -n $facsimile ]]; then
    xdotool key ctrl+shift+i
    sleep 2
    # A click on the laisse's first line (the text list keeps its designed
    # place) selects its verse, which the page outlines.
    xdotool mousemove --window "$window" 300 190 click 1
    sleep 1
fi
if [[ -n $query ]]; then
    xdotool key ctrl+f
    sleep 0.5
    xdotool type --delay 80 "$query"
    xdotool key Return
    # The index is built after the first paint; the search waits for it.
    sleep 4
    if [[ -n $kwic ]]; then
        xdotool key alt+k
        sleep 1
    fi
fi
if [[ -n $notes ]]; then
    # The panel is a window of its own beside the reader: the screen holds both.
    xdotool key ctrl+shift+o
    sleep 1
    capture=screen
fi
if [[ $capture == screen ]]; then
    import -window root "$output"
else
    import -window "$window" "$output"
fi
INNER

if ! xvfb-run --auto-servernum --server-args="-screen 0 ${screen}x24" \
    bash "$work/shoot.sh" "$PWD/$build_dir/bin/corvane" "$laisse" "$work/shot.png" "$work" "$map" "$query" \
    "$synopsis" "${CAPTURE:-window}" "$kwic" "$notes" "$facsimile" "$tradition"; then
    cp -r "$work" "$keep"
    echo "Failed; the program's output and pictures are in $keep" >&2
    exit 1
fi
convert "$work/shot.png" -strip "$output"
# Past 300 KB, fewer colours keep the picture small; the window has few anyway.
if (($(stat -c %s "$output") > 300000)); then
    convert "$work/shot.png" -strip -colors 256 "PNG8:$output"
fi
echo "Saved $output ($(stat -c %s "$output") bytes)"
