#!/usr/bin/env bash
# Proves packages.txt whole: in a bare Debian 12 root, a new user with sudo clones the repository and runs
# ./check, ./run --headless and ./run under Xvfb, exactly as someone who has never seen the project would.
# Slow (a minimal system, then every package and a full build from nothing), so no CI run calls it.
#   tools/stranger-check.sh [ROOT_DIR]     needs root, debootstrap and a reachable Debian mirror
# The repository's committed HEAD is what gets cloned; uncommitted changes are not seen.
# Environment: STRANGER_MIRROR (a Debian mirror; default: the one this machine's apt uses),
#              PULPSTRIKE_JOBS (build jobs inside the root).
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
target="${1:-${TMPDIR:-/tmp}/pulpstrike-stranger}"
# The first Debian archive that this machine's apt is set up with.
host_mirror() {
    # Any of these may be missing; what the others hold is enough.
    { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
        grep -oE '(URIs:|^deb)[[:space:]]+(\[[^]]*\][[:space:]]+)?[a-z]+://[^[:space:]]+/debian/?([[:space:]]|$)' |
        grep -oE '[a-z]+://[^[:space:]]+' | head -1
}
mirror="${STRANGER_MIRROR:-$(host_mirror)}"
mirror="${mirror%/}"
jobs="${PULPSTRIKE_JOBS:-3}"
user=stranger

case "$target" in /|/tmp|/home|/usr) echo "stranger-check: $target is no place for a new root" >&2; exit 2 ;; esac
[ "$(id -u)" -eq 0 ] || { echo "stranger-check: run as root (it makes a root file system)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "stranger-check: needs debootstrap" >&2; exit 2; }
[ -n "$mirror" ] || { echo "stranger-check: no Debian mirror found; set STRANGER_MIRROR" >&2; exit 2; }

mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
bind() {
    mkdir -p "$target$2"
    mount "${@:3}" "$1" "$target$2"
    mounted+=("$target$2")
}
step() { echo "== $*"; }

if [ -e "$target" ]; then
    step "removing the previous root $target"
    rm -rf --one-file-system "$target"
fi

step "a minimal Debian 12 root in $target"
debootstrap --variant=minbase bookworm "$target" "$mirror" >"$target.debootstrap.log" 2>&1 ||
    { tail -20 "$target.debootstrap.log"; exit 1; }
cat >"$target/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/debian}/debian-security bookworm-security main
EOF
cp /etc/resolv.conf "$target/etc/resolv.conf"
bind /proc /proc -t proc
bind /sys /sys --rbind
bind /dev /dev --rbind
bind tmpfs /tmp -t tmpfs

in_root() { chroot "$target" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

# What a stranger's machine has before meeting the project: sudo for installing, git for cloning. Nothing else.
step "the new user, with sudo and git"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends sudo git >/dev/null
in_root useradd --create-home --shell /bin/bash "$user"
echo "$user ALL=(ALL) NOPASSWD:ALL" >"$target/etc/sudoers.d/$user"
chmod 0440 "$target/etc/sudoers.d/$user"

step "a copy of the repository at $(git -C "$repo" rev-parse --short HEAD)"
git -C "$repo" bundle create "$target/tmp/pulpstrike.bundle" HEAD 2>/dev/null
chmod a+r "$target/tmp/pulpstrike.bundle"

as_user() {
    chroot "$target" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="/home/$user" USER="$user" \
        LANG=C.UTF-8 TERM=dumb PULPSTRIKE_JOBS="$jobs" \
        /usr/sbin/runuser -u "$user" -- /bin/bash -lc "cd && $1"
}

log="$target.log"
: >"$log"
failed=()
# A failed step is reported and the next one still tried, so that one slow run shows every gap.
run_step() {
    local name="$1" started
    started=$(date +%s)
    step "$name"
    if as_user "$2" >>"$log" 2>&1; then
        echo "   passed in $(($(date +%s) - started)) s"
    else
        echo "   FAILED after $(($(date +%s) - started)) s; the last lines of $log:"
        tail -40 "$log"
        failed+=("$name")
    fi
}

run_step "clone" "git clone -q /tmp/pulpstrike.bundle pulpstrike"
[ ${#failed[@]} -eq 0 ] || exit 1
run_step "./check" "cd pulpstrike && ./check"
run_step "./run --headless" \
    "cd pulpstrike && ./run --headless --frames 600 --seed 1 --profile /tmp/headless --screenshot /tmp/headless.png &&
     test -s /tmp/headless.png"
run_step "./run under Xvfb" \
    "cd pulpstrike && xvfb-run -a -s '-screen 0 1080x1920x24' ./run --frames 300 --profile /tmp/window"
cp "$target/tmp/headless.png" "$target.png" 2>/dev/null || true
if [ ${#failed[@]} -gt 0 ]; then
    step "failed: ${failed[*]} (log $log)"
    exit 1
fi
step "all passed: packages.txt is whole (log $log, last headless frame $target.png)"
