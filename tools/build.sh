#!/usr/bin/env bash
# Configures and builds program, tools, tests and content into a build folder.
# Usage: tools/build.sh BUILD_DIR [extra cmake arguments]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
jobs="${PULPSTRIKE_JOBS:-$(( $(nproc) > 8 ? 8 : $(nproc) ))}"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    # Paths inside the checkout count as relative, so that another checkout reuses the cache.
    export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
    # The plain and the two sanitizer builds together outgrow the cache's default size.
    export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
fi
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@" >/dev/null
fi
cmake --build "$dir" -j "$jobs"
