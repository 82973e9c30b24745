#!/usr/bin/env bash
# Turns the game's art and sound sources into the files the bundles carry.
#
#   tools/render-art.sh OUT_DIR [ASSETS_DIR]
#
# Every assets/art/<folder>/<name>.svg becomes OUT_DIR/art/<folder>/<name>.png at the size the SVG
# declares (rsvg-convert), and every assets/sounds/<name>.sox becomes OUT_DIR/sounds/<name>.wav
# (sox, 44.1 kHz mono, 16 bit). A .sox file holds one line of sox effect arguments, read as
#   sox -n -r 44100 -c 1 OUT.wav <arguments>
# besides blank lines and lines starting with "#". The SVG authoring scripts under assets/art/src are
# not run here: the SVG files are the sources.
# Exits non-zero after naming every file that failed. RENDER_JOBS sets the parallelism (default 4).
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
    echo "usage: $0 OUT_DIR [ASSETS_DIR]" >&2
    exit 2
fi
out=$1
assets=${2:-"$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/assets"}
jobs=${RENDER_JOBS:-4}

for tool in rsvg-convert sox; do
    command -v "$tool" >/dev/null || { echo "render-art: $tool is missing" >&2; exit 1; }
done
[[ -d "$assets/art" ]] || { echo "render-art: no art folder under $assets" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

render_svg() {
    local src=$1 rel dst
    rel=${src#"$ASSETS/art/"}
    dst="$OUT/art/${rel%.svg}.png"
    mkdir -p "$(dirname "$dst")"
    if ! rsvg-convert --format=png --output="$dst.tmp" "$src" 2>"$dst.err" || [[ ! -s "$dst.tmp" ]]; then
        echo "render-art: cannot render $src: $(tr '\n' ' ' <"$dst.err")" >&2
        rm -f "$dst.tmp" "$dst.err"
        return 1
    fi
    mv "$dst.tmp" "$dst"
    rm -f "$dst.err"
}

render_sound() {
    local src=$1 rel dst line args=() count=0
    rel=${src#"$ASSETS/sounds/"}
    dst="$OUT/sounds/${rel%.sox}.wav"
    mkdir -p "$(dirname "$dst")"
    while IFS= read -r raw || [[ -n "$raw" ]]; do
        [[ "$raw" =~ ^[[:space:]]*(#|$) ]] && continue
        line=$raw
        count=$((count + 1))
    done <"$src"
    if [[ $count -ne 1 ]]; then
        echo "render-art: $src must hold exactly one recipe line, it holds $count" >&2
        return 1
    fi
    # The recipe is plain words: no quoting or expansion is wanted, so it is split on blanks only.
    read -r -a args <<<"$line"
    # -R: the same recipe always gives the same bytes, so the build number follows the content.
    if ! sox -q -R -n -r 44100 -b 16 -c 1 "$dst.tmp.wav" "${args[@]}" 2>"$dst.err" || [[ ! -s "$dst.tmp.wav" ]]; then
        echo "render-art: cannot synthesise $src: $(tr '\n' ' ' <"$dst.err")" >&2
        rm -f "$dst.tmp.wav" "$dst.err"
        return 1
    fi
    mv "$dst.tmp.wav" "$dst"
    rm -f "$dst.err"
}

export -f render_svg render_sound
export ASSETS="$assets" OUT="$out"

status=0
find "$assets/art" -path "$assets/art/src" -prune -o -type f -name '*.svg' -print0 |
    xargs -0 -r -n 8 -P "$jobs" bash -c 'rc=0; for f in "$@"; do render_svg "$f" || rc=1; done; exit $rc' _ || status=1
if [[ -d "$assets/sounds" ]]; then
    find "$assets/sounds" -type f -name '*.sox' -print0 |
        xargs -0 -r -n 8 -P "$jobs" bash -c 'rc=0; for f in "$@"; do render_sound "$f" || rc=1; done; exit $rc' _ || status=1
fi
if [[ $status -ne 0 ]]; then
    echo "render-art: failed" >&2
    exit 1
fi
echo "render-art: $(find "$out/art" -name '*.png' | wc -l) pictures, $(find "$out/sounds" -name '*.wav' 2>/dev/null | wc -l) sounds in $out"
