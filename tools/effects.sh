#!/usr/bin/env bash
# Synthesises one of the game's sound effects into an OGG file: short, soft and cheerful.
# Usage: effects.sh NAME OUT.ogg
set -euo pipefail
name=$1
out=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
r=(-r 44100 -c 1 -b 16)

# A bell-like note: a plucked string with a sine an octave up, fading out.
note() {  # FILE SECONDS PITCH
  sox -n "${r[@]}" "$tmp/a.wav" synth "$2" pluck "$3"
  sox -n "${r[@]}" "$tmp/b.wav" synth "$2" sine "$3" fade q 0.005 "$2" "$2" gain -12
  sox -m "$tmp/a.wav" "$tmp/b.wav" "$1" fade q 0.003 "$2" 0.05
}
# A brass-like note for fanfares: a softened sawtooth with a little vibrato.
horn() {  # FILE SECONDS PITCH
  sox -n "${r[@]}" "$1" synth "$2" sawtooth "$3" lowpass 1800 tremolo 6 15 fade q 0.02 "$2" 0.06 gain -6
}
silence() {  # FILE SECONDS
  sox -n "${r[@]}" "$1" trim 0 "$2"
}

case "$name" in
  snd_button_click)  # a soft, round pop
    sox -n "${r[@]}" "$tmp/fx.wav" synth 0.06 sine 1300-500 fade q 0.002 0.06 0.045 gain -9 ;;
  snd_magic)  # a rising sparkle of bells
    i=0
    for p in C6 E6 G6 C7 E7; do note "$tmp/n$i.wav" 0.35 "$p"; sox "$tmp/n$i.wav" "$tmp/d$i.wav" pad "$(awk "BEGIN{print $i * 0.07}")"; i=$((i + 1)); done
    sox -m "$tmp"/d*.wav "$tmp/fx.wav" reverb 40 norm -3 ;;
  snd_yra)  # a happy little "ta-da"
    note "$tmp/n1.wav" 0.12 G5; note "$tmp/n2.wav" 0.12 C6; note "$tmp/n3.wav" 0.5 E6
    sox "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/n3.wav" "$tmp/fx.wav" reverb 30 norm -3 ;;
  snd_boop)  # a soft, low "boop" that asks to look again, never a buzz
    sox -n "${r[@]}" "$tmp/fx.wav" synth 0.2 sine 392-262 fade q 0.02 0.2 0.12 lowpass 1200 norm -14 ;;
  snd_fail)  # a gentle "uh-oh", two soft falling notes
    sox -n "${r[@]}" "$tmp/n1.wav" synth 0.18 triangle 440-415 fade q 0.01 0.18 0.06
    sox -n "${r[@]}" "$tmp/n2.wav" synth 0.32 triangle 349-311 fade q 0.01 0.32 0.2
    sox "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/fx.wav" lowpass 2000 norm -6 ;;
  snd_lock_rattle)  # a small padlock jiggled: three soft metallic ticks
    i=0
    for p in 2400 2150 2300; do
      sox -n "${r[@]}" "$tmp/t$i.wav" synth 0.05 square "$p" fade q 0.001 0.05 0.04 lowpass 3500 gain -14
      sox "$tmp/t$i.wav" "$tmp/d$i.wav" pad "$(awk "BEGIN{print $i * 0.08}")"; i=$((i + 1))
    done
    sox -m "$tmp"/d*.wav "$tmp/fx.wav" norm -8 ;;
  snd_learn_and_trace_applause)  # a few people clapping at their own pace; loops without a seam
    k=0
    for claps in 9 10 11 12 13 14; do  # claps in the 2-second loop, one clapper each
      period=$(awk "BEGIN{print 2.0 / $claps}")
      sox -n "${r[@]}" "$tmp/one$k.wav" synth 0.03 whitenoise band "$((1100 + k * 150))" 900 fade q 0.001 0.03 0.028 \
        pad "$(awk "BEGIN{print $k * 0.013}")" "$(awk "BEGIN{print $period - 0.03 - $k * 0.013}")"
      sox "$tmp/one$k.wav" "$tmp/c$k.wav" repeat "$((claps - 1))"
      k=$((k + 1))
    done
    sox -m "$tmp"/c*.wav "$tmp/fx.wav" reverb 20 norm -4 ;;
  snd_learn_and_trace_bubble_mass)  # many small bubbles, loops without a seam
    parts=()
    for tone in 300-900:0.05 420-1100:0.09 350-800:0.03 500-1300:0.12 280-760:0.06 460-1000:0.02 \
                380-950:0.1 520-1200:0.04 330-880:0.08 440-1050:0.05; do
      sweep=${tone%%:*}; gap=${tone##*:}
      sox -n "${r[@]}" "$tmp/b${#parts[@]}.wav" synth 0.045 sine "$sweep" fade q 0.005 0.045 0.02 pad 0 "$gap"
      parts+=("$tmp/b${#parts[@]}.wav")
    done
    sox "${parts[@]}" "$tmp/fx.wav" norm -6 ;;
  snd_learn_and_trace_candy_arrive)  # a sweet "ding"
    note "$tmp/n.wav" 0.6 A6
    sox "$tmp/n.wav" "$tmp/fx.wav" reverb 30 norm -3 ;;
  snd_learn_and_trace_candy_fly)  # a light whoosh
    sox -n "${r[@]}" "$tmp/w.wav" synth 0.45 pinknoise
    sox -n "${r[@]}" "$tmp/s.wav" synth 0.45 sine 400-1400 gain -18
    sox -m "$tmp/w.wav" "$tmp/s.wav" "$tmp/fx.wav" band 1200 900 fade q 0.15 0.45 0.2 norm -6 ;;
  snd_learn_and_trace_duck)  # two cheerful quacks
    for k in 1 2; do
      sox -n "${r[@]}" "$tmp/q$k.wav" synth 0.16 sawtooth 330-250 band 1000 600 tremolo 28 40 fade q 0.01 0.16 0.06 pad 0 0.06
    done
    sox "$tmp/q1.wav" "$tmp/q2.wav" "$tmp/fx.wav" overdrive 4 norm -3 ;;
  snd_learn_and_trace_shuffle)  # cards riffled together
    parts=()
    for k in $(seq 1 12); do
      sox -n "${r[@]}" "$tmp/s$k.wav" synth 0.025 brownnoise highpass 900 fade q 0.002 0.025 0.015 pad 0 0.02
      parts+=("$tmp/s$k.wav")
    done
    sox "${parts[@]}" "$tmp/fx.wav" norm -4 ;;
  snd_victory_*)  # a short fanfare
    horn "$tmp/h1.wav" 0.14 G4; horn "$tmp/h2.wav" 0.14 C5; horn "$tmp/h3.wav" 0.14 E5; horn "$tmp/h4.wav" 0.7 G5
    silence "$tmp/gap.wav" 0.03
    sox "$tmp/h1.wav" "$tmp/gap.wav" "$tmp/h2.wav" "$tmp/gap.wav" "$tmp/h3.wav" "$tmp/gap.wav" "$tmp/h4.wav" \
      "$tmp/fx.wav" reverb 35 norm -3 ;;
  *)
    echo "effects.sh: no effect named $name" >&2
    exit 1 ;;
esac
mkdir -p "$(dirname "$out")"
sox "$tmp/fx.wav" -b 16 "$tmp/fx16.wav"
oggenc -Q -q 4 -o "$tmp/out.ogg" "$tmp/fx16.wav"
mv "$tmp/out.ogg" "$out"
