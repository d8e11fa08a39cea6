#!/usr/bin/env bash
# Runs a command on a brand-new minimal Debian 12 system (debootstrap
# --variant=minbase bookworm), the way a newcomer's fresh machine would see the
# project: nothing installed but the base system, the project's committed HEAD
# cloned to /project. This is how CI proves that the README's commands install
# everything they need, and how the package is built and tried in a clean
# system (scripts/package-proof.sh).
#
#   scripts/fresh-system.sh [--in DIR] [--out DIR] [--no-project] [COMMAND]
#
# COMMAND (default: bash scripts/test.sh) runs in /project through bash -c.
#   --in DIR      copy DIR's contents into /in before the command
#   --out DIR     copy /out's contents into DIR after the command, even a failed one
#   --no-project  no /project clone; COMMAND runs in /
#
# Runs as root. The base system is made once (about 3 minutes) and kept in
# $CORVANE_FRESH_CACHE (default /var/tmp/corvane-fresh-system), renewed when
# older than 30 days; the .deb files that apt downloads are kept there too, so
# a later run installs the same packages without fetching them again. Every run
# starts from a clean copy of the base. The exit status is the command's.
set -euo pipefail

say() { echo "fresh-system: $*" >&2; }

in_dir='' out_dir='' project=1
while (($# > 0)); do
    case $1 in
    --in) in_dir=$(realpath "$2") && shift 2 ;;
    --out) out_dir=$(realpath -m "$2") && shift 2 ;;
    --no-project) project=0 && shift ;;
    --) shift && break ;;
    -*) say "unknown option $1" && exit 2 ;;
    *) break ;;
    esac
done
command=${1:-bash scripts/test.sh}
[[ $(id -u) -eq 0 ]] || { say "run as root (chroot and mount need it)"; exit 2; }
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)

cache=${CORVANE_FRESH_CACHE:-/var/tmp/corvane-fresh-system}
base=$cache/bookworm-minbase.tar
debs=$cache/debs
mkdir -p "$cache" "$debs"

if [[ ! -f $base ]] || [[ -n $(find "$base" -mtime +30) ]]; then
    if ! command -v debootstrap >/dev/null; then
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
    fi
    # The Debian mirror that this machine's apt already uses.
    mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -m1 -i debian || true)
    [[ -n $mirror ]] || mirror=$(awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
    [[ -n $mirror ]] || mirror=http://deb.debian.org/debian
    say "making the base system from $mirror (once)"
    make=$(mktemp -d "$cache/make.XXXXXX")
    if ! debootstrap --variant=minbase bookworm "$make/root" "$mirror" >"$cache/debootstrap.log" 2>&1; then
        tail -n 20 "$cache/debootstrap.log" >&2
        rm -rf --one-file-system "$make"
        say "debootstrap failed; its log is $cache/debootstrap.log"
        exit 1
    fi
    tar -C "$make/root" -cf "$base.part" . && mv "$base.part" "$base"
    rm -rf --one-file-system "$make"
fi

root=$(mktemp -d /var/tmp/corvane-fresh-run.XXXXXX)
cleanup() {
    if mountpoint -q "$root/proc" && ! umount "$root/proc" && ! umount -l "$root/proc"; then
        say "cannot unmount $root/proc; $root is left for you to remove"
        return
    fi
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT
tar -C "$root" -xf "$base"

# Network and package sources of this machine; only Debian's own sources.
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
    rm -f "$root/etc/apt/sources.list"
    cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
fi
# Downloaded packages from earlier runs, linked in (copied across file systems).
for deb in "$debs"/*.deb; do
    [[ -e $deb ]] || continue
    ln "$deb" "$root/var/cache/apt/archives/" 2>/dev/null || cp "$deb" "$root/var/cache/apt/archives/"
done
chmod 1777 "$root/tmp" "$root/dev/shm" 2>/dev/null || true
mount -t proc proc "$root/proc"

if ((project)); then
    git clone -q "$repo" "$root/project"
    workdir=/project
else
    workdir=/
fi
if [[ -n $in_dir ]]; then
    mkdir -p "$root/in" && cp -a "$in_dir/." "$root/in/"
fi
mkdir -p "$root/out"

say "running '$command' on a fresh Debian 12 ($(git -C "$repo" log -1 --format='%h %s'))"
set +e
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    TERM=dumb CI="${CI:-}" bash -c "apt-get update -qq && cd $workdir && $command"
status=$?
set -e

for deb in "$root"/var/cache/apt/archives/*.deb; do
    [[ -e $deb && ! -e $debs/${deb##*/} ]] || continue
    ln "$deb" "$debs/" 2>/dev/null || cp "$deb" "$debs/"
done
if [[ -n $out_dir ]]; then
    mkdir -p "$out_dir" && cp -a "$root/out/." "$out_dir/"
fi
if ((status != 0)); then
    say "FAILED: '$command' exited with status $status on the fresh Debian 12"
else
    say "passed: '$command' on the fresh Debian 12"
fi
exit "$status"
