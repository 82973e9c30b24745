#!/usr/bin/env bash
# Two runs of the bot on the same seed play the same game: their state hashes agree.
set -euo pipefail
bot="$1"
a=$("$bot" --levels 3 --seed 7 | tail -n 1)
b=$("$bot" --levels 3 --seed 7 | tail -n 1)
hash() { sed -n 's/.*"state_hash":"\([0-9a-f]*\)".*/\1/p' <<<"$1"; }
echo "$a"
echo "$b"
[ -n "$(hash "$a")" ] && [ "$(hash "$a")" = "$(hash "$b")" ]
