#!/usr/bin/env bash
# Same play, before and after a change: seeded batch matches of four level-3 bots with swords on
# several arenas, with and without health bars, and screenshots of a few moments of them.
#
#   scripts/same_play.sh record BINARY DIR     plays every case and keeps its report and picture
#   scripts/same_play.sh compare BINARY DIR    plays them again and compares with DIR
#
# Run `record` with the game built before the change and `compare` with the game after it (the
# same build type). A report must come back identical to the byte, and the run with a screenshot
# must report the same play as the one without; the exit status says whether they all did. A
# picture that differs is listed with the number of pixels that moved, to be looked at
# (ImageMagick's compare, when installed, leaves DIR/compare/NAME-diff.png).
#
# CASES="map:healthbar:seed ..." and SHOTS="map:healthbar:seed:at ..." replace the default sweep;
# JOBS (default 8) runs that many games at once.
set -euo pipefail

usage() {
    echo "usage: $0 record|compare BINARY DIR" >&2
    exit 2
}
[ $# -eq 3 ] || usage
mode="$1"
binary="$(realpath "$2")"
dir="$3"
case "$mode" in record | compare) ;; *) usage ;; esac
[ -x "$binary" ] || {
    echo "$0: no game binary at $2" >&2
    exit 2
}

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
cases="${CASES:-$(for map in 0 3 5 16 32; do for hb in 0 1; do for seed in 1 2; do
    echo "$map:$hb:$seed"
done; done; done)}"
shots="${SHOTS:-0:1:1:2 16:1:1:3 32:1:1:2 5:0:2:3 3:1:2:8}"
jobs="${JOBS:-8}"

if [ "$mode" = record ]; then
    out="$dir"
else
    out="$dir/compare"
fi
mkdir -p "$out"
rm -f "$out"/*.json "$out"/*.png

# play MAP HEALTHBAR SEED [AT]: one match; report NAME.json, picture NAME.png when AT is given.
play() {
    local map="$1" hb="$2" seed="$3" at="${4:-}"
    local name="m${map}_h${hb}_s${seed}" shot=()
    if [ -n "$at" ]; then
        name="${name}_at${at}"
        shot=(--screenshot "$out/$name.png" --at "$at")
    fi
    local data
    data="$(mktemp -d)"
    echo '{"mode": 1, "weaponB": 1, "weaponR": 1, "weaponG": 1, "weaponP": 1}' > "$data/prefs.json"
    echo '{"type": [3, 3, 3, 3], "team": [0, 1, 2, 3]}' > "$data/savegame.json"
    "$binary" --headless --scene 1 --data-dir "$data" --seed "$seed" --set "map=$map" \
        --set "HealthBar=$hb" --max-seconds 60 --report "$out/$name.json" "${shot[@]}" \
        > "$out/$name.log" 2>&1 || echo "$name: the game exited with $?" >&2
    rm -rf "$data"
}
export -f play
export binary out

{
    for c in $cases; do echo "${c//:/ }"; done
    for s in $shots; do echo "${s//:/ }"; done
} | xargs -P "$jobs" -L 1 bash -c 'play "$@"' _

status=0
# The screenshot's own log line aside, a run with a picture plays as the one without.
for s in $shots; do
    IFS=: read -r map hb seed at <<< "$s"
    plain="$out/m${map}_h${hb}_s${seed}.json"
    pictured="$out/m${map}_h${hb}_s${seed}_at${at}.json"
    [ -f "$plain" ] || continue
    if ! diff -q <(grep -v '"logLines"' "$plain") <(grep -v '"logLines"' "$pictured") > /dev/null; then
        echo "DIFFERENT PLAY with a screenshot: $(basename "$pictured")"
        status=1
    fi
done
[ "$mode" = record ] && {
    echo "recorded $(ls "$out"/*.json | wc -l) reports and $(ls "$out"/*.png 2> /dev/null | wc -l) pictures in $out"
    exit $status
}

same=0
for f in "$dir"/*.json; do
    name="$(basename "$f")"
    if cmp -s "$f" "$out/$name"; then
        same=$((same + 1))
    else
        echo "DIFFERENT REPORT: $name"
        diff "$f" "$out/$name" | head -20 || true  # diff says 1 when they differ: go on counting
        status=1
    fi
done
for f in "$dir"/*.png; do
    [ -f "$f" ] || continue
    name="$(basename "$f" .png)"
    if cmp -s "$f" "$out/$name.png"; then
        echo "same picture: $name"
    elif command -v compare > /dev/null; then
        pixels="$(compare -metric AE "$f" "$out/$name.png" "$out/$name-diff.png" 2>&1 || true)"
        echo "different picture: $name ($pixels pixels differ; look at $out/$name-diff.png)"
    else
        echo "different picture: $name"
    fi
done
echo "$same of $(ls "$dir"/*.json | wc -l) reports identical"
exit $status
