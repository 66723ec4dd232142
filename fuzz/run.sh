#!/bin/sh
# Builds the map file fuzzer with clang (the reader, and the game libraries that build and play
# the tiles it reads) and runs it for N seconds (default 60), starting from the golden map files.
# Exits non-zero when the fuzzer finds a crash; the input is kept in the build folder's
# "findings".
#   fuzz/run.sh [seconds]      (BUILD_DIR and CXX may be set; CXX defaults to clang++-14)
set -eu
seconds="${1:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${BUILD_DIR:-$root/build-maps-fuzz}"
cxx="${CXX:-clang++-14}"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" >/dev/null
ninja -C "$build" map_reader_fuzz

# Seeds: the golden hex listings turned into bytes (comments dropped).
seeds="$build/seeds"
corpus="$build/corpus"
mkdir -p "$seeds" "$corpus" "$build/findings"
unhex() {
    if command -v xxd >/dev/null 2>&1; then
        sed 's/#.*//' "$1" | xxd -r -p
    else
        for byte in $(sed 's/#.*//' "$1"); do
            printf "\\$(printf '%03o' "0x$byte")"
        done
    fi
}
for hex in "$root"/tests/editor/maps/data/*.hex; do
    unhex "$hex" > "$seeds/$(basename "$hex" .hex).fun"
done

exec "$build/map_reader_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/findings/" "$corpus" "$seeds"
