#!/usr/bin/env bash
# Makes the program's nine sounds with sox into resources/sounds/NAME.wav:
# PCM, one channel, 11025 Hz, 8 bits unsigned. Each sound is cut or padded to an exact number of
# samples so that its file size stays put from run to run.
#
# Usage: tools/make-sounds.sh [output-folder]      (needs the Debian package sox)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/../resources/sounds}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rate=44100
# sox without dither, so that the output is the same on every run.
sx() { sox -D -R "$@"; }

# note FILE FREQ LENGTH [VOLUME]: a soft bell: a plucked attack, a sine that rings on and fades
# over the whole length, and a faint sine an octave up that dies away sooner.
note() {
    local file=$1 freq=$2 len=$3 vol=${4:-1}
    local tail
    tail="$(echo "$len - 0.004" | bc -l)"
    sx -n -r $rate -c 1 "$work/p.wav" synth "$len" pluck "$freq" fade l 0.004 "$len" "$tail"
    sx -n -r $rate -c 1 "$work/s.wav" synth "$len" sine "$freq" fade q 0.004 "$len" "$tail" vol 0.3
    sx -n -r $rate -c 1 "$work/o.wav" synth "$len" sine "$(echo "$freq * 2" | bc -l)" \
        fade l 0.004 "$len" "$tail" vol 0.15
    sx -m "$work/p.wav" "$work/s.wav" "$work/o.wav" "$file" vol "$vol"
}

# at FILE SECONDS: delays a sound by padding silence in front of it.
at() { sx "$1" "$work/d.wav" pad "$2"; mv "$work/d.wav" "$1"; }

# finish NAME BYTES INPUT [EFFECTS...]: converts to the program's format, exactly BYTES long.
finish() {
    local name=$1 bytes=$2 input=$3
    shift 3
    local samples=$((bytes - 44))
    # The padding is cut short by the trim, which sox would mention on every call (-V1).
    sx -V1 "$input" -r 11025 -c 1 -b 8 -e unsigned-integer "$out/$name.wav" "$@" \
        rate 11025 pad 0 10 trim 0 "${samples}s"
}

# sndStart: a rising arpeggio, C major up to the next octave, ringing out.
for i in 0 1 2 3 4; do
    freqs=(523.25 659.25 783.99 1046.5 1318.5)
    note "$work/start$i.wav" "${freqs[$i]}" 5.4 0.9
    at "$work/start$i.wav" "$(echo "$i * 0.13" | bc -l)"
done
sx -m "$work"/start{0,1,2,3,4}.wav "$work/start.wav" reverb 50 50 80 fade q 0 6.13 1.5 norm -3
finish sndStart 67628 "$work/start.wav"

# sndEnd: the same bell falling, G - E - C.
for i in 0 1 2; do
    freqs=(783.99 659.25 523.25)
    note "$work/end$i.wav" "${freqs[$i]}" 0.45
    at "$work/end$i.wav" "$(echo "$i * 0.11" | bc -l)"
done
sx -m "$work"/end{0,1,2}.wav "$work/end.wav" fade q 0 0.74 0.3 norm -3
finish sndEnd 8164 "$work/end.wav"

# sndStatus: a gentle two-tone "here are your results", a fourth apart, with a high shimmer.
note "$work/st0.wav" 783.99 3.2
note "$work/st1.wav" 1046.5 3.0
at "$work/st1.wav" 0.22
sx -n -r $rate -c 1 "$work/st2.wav" synth 2.2 sine 2093 tremolo 7 60 fade q 0.3 2.2 1.6 vol 0.12
at "$work/st2.wav" 0.3
sx -m "$work"/st{0,1,2}.wav "$work/status.wav" reverb 35 50 60 fade q 0 3.42 0.8 norm -3
finish sndStatus 37712 "$work/status.wav"

# sndKey: a tiny click, a short high tick over a breath of noise.
sx -n -r $rate -c 1 "$work/k0.wav" synth 0.045 sine 2400 fade q 0.001 0.045 0.04
sx -n -r $rate -c 1 "$work/k1.wav" synth 0.008 whitenoise vol 0.5 fade q 0.0005 0.008 0.007 highpass 1500
sx -m "$work/k0.wav" "$work/k1.wav" "$work/key.wav" norm -4
finish sndKey 960 "$work/key.wav"

# sndWKey: a soft low buzz, rounded off so that it does not startle.
sx -n -r $rate -c 1 "$work/wkey.wav" synth 0.3 square 98 synth 0.3 sine amod 30 60 \
    vol 0.4 lowpass 700 lowpass 900 fade h 0.02 0.3 0.12 norm -7
finish sndWKey 4244 "$work/wkey.wav"

# sndGameAttack: a shot, a fast falling zap.
sx -n -r $rate -c 1 "$work/attack.wav" synth 0.19 square 1600:260 vol 0.5 lowpass 3000 \
    fade q 0.003 0.19 0.12 norm -5
finish sndGameAttack 2268 "$work/attack.wav"

# sndGameWiz: a whoosh, noise swelling and fading through a band.
sx -n -r $rate -c 1 "$work/wiz0.wav" synth 0.3 pinknoise band 1200 900 fade t 0.12 0.3 0.16
sx -n -r $rate -c 1 "$work/wiz1.wav" synth 0.3 sine 300:1400 fade t 0.12 0.3 0.16 vol 0.15
sx -m "$work/wiz0.wav" "$work/wiz1.wav" "$work/wiz.wav" norm -4
finish sndGameWiz 3352 "$work/wiz.wav"

# sndGameDie: an explosion, then a slow falling phrase of defeat.
sx -n -r $rate -c 1 "$work/boom0.wav" synth 1.6 brownnoise fade q 0.005 1.6 1.5 vol 0.4 lowpass 500
sx -n -r $rate -c 1 "$work/boom1.wav" synth 0.5 whitenoise fade q 0.002 0.5 0.48 lowpass 2500 vol 0.5
sx -n -r $rate -c 1 "$work/boom2.wav" synth 0.8 sine 90:40 fade q 0.005 0.8 0.7 vol 0.8
i=0
for f in 392 369.99 349.23 261.63; do
    len=0.7
    [ "$f" = 261.63 ] && len=2.2
    sx -n -r $rate -c 1 "$work/sad$i.wav" synth $len triangle $f synth $len sine amod 5 20 \
        lowpass 1500 fade q 0.02 $len "$(echo "$len * 0.6" | bc -l)" vol 0.45
    at "$work/sad$i.wav" "$(echo "1.2 + $i * 0.55" | bc -l)"
    i=$((i + 1))
done
sx -m "$work"/boom{0,1,2}.wav "$work"/sad{0,1,2,3}.wav "$work/die.wav" \
    reverb 30 50 50 fade q 0 4.8 0.8 norm -3
finish sndGameDie 53348 "$work/die.wav"

# sndVaild: a bright hit chime, two quick notes up.
note "$work/v0.wav" 1318.5 0.5
note "$work/v1.wav" 1975.5 0.45
at "$work/v1.wav" 0.07
sx -m "$work/v0.wav" "$work/v1.wav" "$work/valid.wav" fade q 0 0.55 0.3 norm -3
finish sndVaild 6188 "$work/valid.wav"

ls -l "$out"
