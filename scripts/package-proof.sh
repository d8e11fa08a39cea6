#!/usr/bin/env bash
# Proves the Debian package end to end, each half in a brand-new Debian 12
# system (scripts/fresh-system.sh):
#   1. build: only debian/control's Build-Depends installed, then
#      dpkg-buildpackage -us -uc -b and lintian, which must report no error;
#   2. check: in another fresh system, apt-get install ./corvane_*.deb alone,
#      then corvane-cli reads laisse 3 of the packaged demo data and the window
#      opens in a virtual X server.
# The packages, lintian's report, the program's output and a picture of the
# screen are left in the folder given (default: build/package-proof).
#
#   scripts/package-proof.sh [OUTPUT-FOLDER]     (as root)
# The stages "build OUT" and "check IN OUT" are what runs inside the fresh systems.
set -euo pipefail

say() { echo "package-proof: $*" >&2; }
apt_install() { DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >/dev/null; }

build_stage() {
    local out=$1
    apt_install --no-install-recommends build-essential dpkg-dev lintian
    DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq ./ >/dev/null
    dpkg-buildpackage -us -uc -b
    cp ../corvane_*.deb ../corvane_*.changes ../corvane_*.buildinfo "$out/"
    # Errors fail the proof; warnings and the rest are kept for the report.
    lintian --fail-on error --display-info ../corvane_*.changes | tee "$out/lintian.txt"
    say "lintian found no error"
}

check_stage() {
    local in=$1 out=$2
    apt_install "$in"/corvane_*_amd64.deb
    say "installed: $(dpkg-query -W -f='${Package} ${Version}' corvane)"
    # Tools of the check only, after the package and its dependencies.
    apt_install --no-install-recommends jq xvfb xauth xdotool x11-apps
    cd /tmp

    printf 'type 3\nok\n' | corvane-cli session >"$out/session.jsonl"
    local laisses
    laisses=$(tail -n 1 "$out/session.jsonl" | jq -c '[.text.rows[] | .[1]] | unique')
    say "corvane-cli: laisse column of the text rows after 'type 3', 'ok': $laisses"
    [[ $laisses == '["3"]' ]] || { say "expected only rows of laisse 3"; return 1; }

    xvfb-run --auto-servernum --server-args='-screen 0 1440x1100x24' \
        bash -c 'corvane >corvane.log 2>&1 &
                 window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Corvane : " | head -n 1)
                 [[ -n $window ]] || exit 1
                 xdotool getwindowname "$window"; xdotool getwindowgeometry "$window"
                 sleep 1; xwd -root -silent >"$0/screen.xwd"
                 xdotool windowclose "$window" 2>/dev/null || kill %1' "$out" |
        tee "$out/window.txt" || { cat corvane.log >&2; say "the window did not open"; return 1; }
    say "the window opened"
}

case ${1:-} in
build) build_stage "$2" && exit ;;
check) check_stage "$2" "$3" && exit ;;
esac

cd "$(dirname "$0")/.."
result=$(realpath -m "${1:-build/package-proof}")
rm -rf "$result" && mkdir -p "$result/build" "$result/check"
say "1/2 building the package in a fresh Debian 12"
bash scripts/fresh-system.sh --out "$result/build" 'bash scripts/package-proof.sh build /out'
ls "$result"/build/corvane_*_amd64.deb >/dev/null
cp scripts/package-proof.sh "$result/build/"
say "2/2 installing it in another fresh Debian 12"
bash scripts/fresh-system.sh --no-project --in "$result/build" --out "$result/check" \
    'bash /in/package-proof.sh check /in /out'
if command -v convert >/dev/null; then
    convert "$result/check/screen.xwd" "$result/check/screen.png" && rm "$result/check/screen.xwd"
fi
say "passed; results in $result"
