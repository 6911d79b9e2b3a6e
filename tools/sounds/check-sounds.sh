#!/usr/bin/env bash
# Measures every clip listed in sound-table.toml and fails on anything out of bounds:
# format (Ogg Vorbis, 44.1 kHz, mono effects), length, peak level, table volume, clicks at the ends of one-shots,
# and the seam of every loop (its end must run into its start like any other pair of samples).
# Prints one line per clip: id, name, seconds, channels, peak, RMS and loudness (dBFS), the table's
# volume, and the seam or edge figures.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
assets="$(cd "$here/../../assets" && pwd)"
table="$here/sound-table.toml"

# Values of one array of the table, one per line, without quotes.
array() {
    awk -v key="$1" '
        $0 ~ "^" key " = \\[" { inside = 1; next }
        inside && /^\]/ { inside = 0 }
        inside { sub(/#.*/, ""); gsub(/[ ",]/, ""); if ($0 != "") print }
    ' "$table"
}

mapfile -t clips < <(array clips)
mapfile -t loops < <(array loops)
mapfile -t volumes < <(array defaultVolumes)

failures=0  # problems found
failed=0    # clips with at least one of them
passed=0
fail() {
    echo "  FAIL: $*"
    failures=$((failures + 1))
}

(( ${#clips[@]} >= 41 )) || fail "table has ${#clips[@]} clips, needs at least 41"
(( ${#loops[@]} == ${#clips[@]} && ${#volumes[@]} == ${#clips[@]} )) || fail "table arrays differ in length"

# Reads floats (one per line, channels interleaved) of a tail followed by a head, and judges the
# step across the join against the steps on either side of it, per channel.
seam() {
    awk -v channels="$1" -v tail="$2" '
        { x[(NR - 1) % channels, int((NR - 1) / channels)] = $1; n = int((NR - 1) / channels) + 1 }
        END {
            worst = 0
            for (c = 0; c < channels; ++c) {
                local1 = 1e-4; local2 = 1e-4
                for (i = 2; i < n; ++i) {
                    d1 = x[c, i] - x[c, i - 1]; if (d1 < 0) d1 = -d1
                    d2 = x[c, i] - 2 * x[c, i - 1] + x[c, i - 2]; if (d2 < 0) d2 = -d2
                    if (i != tail && d1 > local1) local1 = d1
                    if (i != tail && i != tail + 1 && d2 > local2) local2 = d2
                }
                s1 = x[c, tail] - x[c, tail - 1]; if (s1 < 0) s1 = -s1
                s2 = x[c, tail] - 2 * x[c, tail - 1] + x[c, tail - 2]; if (s2 < 0) s2 = -s2
                s3 = x[c, tail + 1] - 2 * x[c, tail] + x[c, tail - 1]; if (s3 < 0) s3 = -s3
                if (s3 > s2) s2 = s3
                r = s1 / local1; if (s2 / local2 > r) r = s2 / local2
                if (r > worst) worst = r
            }
            printf "%.2f\n", worst
        }'
}

# Loudness as the mastering measures it: RMS of the loudest 100 ms window (10 ms steps), in dBFS,
# from the decoded clip mixed to mono.
loudness() {
    awk '
        { s[NR] = s[NR - 1] + $1 * $1 }
        END {
            win = 4410; best = 1e-20
            for (i = 0; i == 0 || i + win <= NR; i += 441) {
                e = i + win; if (e > NR) e = NR
                v = (s[e] - s[i]) / win; if (v > best) best = v
            }
            printf "%.1f\n", 10 * log(best) / log(10)
        }'
}

# Largest absolute sample among the first or last four samples (a click is a jump out of or into silence).
edge() { awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { printf "%.4f\n", m }'; }

floats() { od -An -v -f -w4 | awk '{ print $1 }'; }

for id in "${!clips[@]}"; do
    before=$failures
    name="${clips[$id]#sounds/}"
    file="$assets/sounds/$name.ogg"
    if [[ ! -f "$file" ]]; then
        fail "$id: $file is missing"
        failed=$((failed + 1))
        continue
    fi
    rate="$(soxi -r "$file")"
    channels="$(soxi -c "$file")"
    seconds="$(soxi -D "$file")"
    [[ "$(soxi -t "$file")" == vorbis ]] || fail "$name is not Ogg Vorbis"
    (( rate == 44100 )) || fail "$name runs at $rate Hz"
    read -r peak rms < <(sox "$file" -n stats 2>&1 | awk '/^Pk lev dB/ { p = $4 } /^RMS lev dB/ { r = $4 } END { print p, r }')
    loud="$(sox "$file" -t f32 - remix - | floats | loudness)"
    awk -v p="$peak" 'BEGIN { exit !(p >= -4.0 && p <= -2.0) }' || fail "$name peaks at $peak dBFS, not about -3"

    if [[ "${loops[$id]}" == true ]]; then
        window=0.05
        tailFrames="$(awk -v s="$window" 'BEGIN { printf "%d", s * 44100 + 0.5 }')"
        ratio="$({ sox "$file" -t f32 - trim "-$window" | floats; sox "$file" -t f32 - trim 0 "$window" | floats; } \
            | seam "$channels" "$tailFrames")"
        detail="seam $ratio"
        # Vorbis noise makes the decoded first samples wiggle about as much as any others, hence
        # the margin; a level or phase jump at the seam gives many times the nearby steps.
        awk -v r="$ratio" 'BEGIN { exit !(r <= 1.5) }' || fail "$name: the step across the loop seam is $ratio x the largest nearby step"
        if (( channels == 2 )); then
            awk -v s="$seconds" 'BEGIN { exit !(s >= 24 && s <= 60) }' || fail "music $name is $seconds s long"
            awk -v v="${volumes[$id]}" 'BEGIN { exit !(v >= 0.35 && v <= 0.5) }' || fail "music $name has volume ${volumes[$id]}, should sit under the effects"
        else
            awk -v s="$seconds" 'BEGIN { exit !(s >= 0.1 && s <= 2.0) }' || fail "$name is $seconds s long"
        fi
    else
        (( channels == 1 )) || fail "effect $name has $channels channels"
        start="$(sox "$file" -t f32 - trim 0 4s | floats | edge)"
        end="$(sox "$file" -t f32 - trim -4s | floats | edge)"
        detail="ends $start $end"
        awk -v a="$start" -v b="$end" 'BEGIN { exit !(a < 0.01 && b < 0.01) }' || fail "$name starts or ends with a jump ($start, $end)"
        case "$name" in
            takeoff_*) low=2.0 high=3.0 ;;
            *) low=0.1 high=2.0 ;;
        esac
        awk -v s="$seconds" -v lo="$low" -v hi="$high" 'BEGIN { exit !(s >= lo - 1e-6 && s <= hi + 1e-6) }' \
            || fail "$name is $seconds s long (expected $low-$high)"
    fi
    if (( channels == 1 )); then
        awk -v v="${volumes[$id]}" 'BEGIN { exit !(v >= 0.6 && v <= 1.0) }' || fail "effect $name has volume ${volumes[$id]}"
    fi
    printf '%2d %-22s %7.3fs %dch pk %6s rms %6s loud %6s vol %s %s\n' \
        "$id" "$name" "$seconds" "$channels" "$peak" "$rms" "$loud" "${volumes[$id]}" "$detail"
    if (( failures > before )); then failed=$((failed + 1)); else passed=$((passed + 1)); fi
done

size="$(du -sk "$assets/sounds" | cut -f1)"
echo "total size: ${size} KiB"
(( size < 5000 )) || fail "assets/sounds is ${size} KiB"

echo "check-sounds: $passed passed, $failed failed"
(( failures == 0 ))
