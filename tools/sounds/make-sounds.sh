#!/usr/bin/env bash
# Regenerates every sound of the game into assets/sounds/ and the sound table into
# tools/sounds/sound-table.toml. Needs g++/cmake, sox and oggenc (vorbis-tools).
# Deterministic: the same sources give the same audio on every run.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${SOUND_SYNTH_BUILD:-${TMPDIR:-/tmp}/atlas-sound-synth}"
out="$root/assets/sounds"

for tool in cmake sox oggenc; do
    command -v "$tool" >/dev/null || { echo "make-sounds: '$tool' is missing (apt-get install cmake g++ sox vorbis-tools)" >&2; exit 1; }
done

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
synth="$build/sound-synth"

mkdir -p "$out"
rm -f "$out"/*.ogg

# One encode per sound, all cores at once. Effects at Vorbis quality 4, music at 3; the stream
# serial is the sound id so a regeneration only changes files whose sound changed. Vorbis moves
# the peaks of noisy sounds by up to a decibel or so, so a clip whose decoded peak misses the
# ceiling by more than 0.3 dB is encoded once more with that much gain the other way.
encode() {
    set -euo pipefail
    local id="$1" name="$2" channels="$3" quality=4 gain=0 peak miss
    [[ "$channels" == 2 ]] && quality=3
    for _ in 1 2; do
        "$synth" render "$name" \
            | sox -V1 -t raw -e floating-point -b 32 -r 44100 -c "$channels" - -t wav -e floating-point -b 32 - gain "$gain" \
            | oggenc -Q -q "$quality" --serial "$((id + 1))" -c "TITLE=$name" -o "$out/$name.ogg" - \
                2> >(grep -v '^Skipping chunk of type "fact"' >&2)
        peak="$(sox "$out/$name.ogg" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')"
        miss="$(awk -v p="$peak" -v c="$ceiling" 'BEGIN { d = p - c; if (d > 0.3 || d < -0.3) printf "%.2f", d }')"
        [[ -z "$miss" ]] && break
        gain="$(awk -v g="$gain" -v m="$miss" 'BEGIN { printf "%.2f", g - m }')"
    done
    echo "  $id $name (peak $peak dBFS)"
}
export -f encode
ceiling=-3
export synth out ceiling

"$synth" list | xargs -P "$(nproc)" -L 1 bash -c 'encode "$@"' _
"$synth" table > "$here/sound-table.toml"
echo "make-sounds: $(ls "$out"/*.ogg | wc -l) clips in $out, table in $here/sound-table.toml"
