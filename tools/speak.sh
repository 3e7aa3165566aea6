#!/usr/bin/env bash
# Speaks one voice text into an OGG file, or levels a recording of it.
# Usage: speak.sh RECIPE OUT.ogg [RECORDING], where RECIPE's first line is "VOICE SPEED PITCH" and the
# rest the text (espeak-ng reads [[...]] as phonemes). A RECORDING (wav, ogg or flac) is used in place
# of the synthesised voice and goes through the same trimming and levelling.
set -euo pipefail
recipe=$1
out=$2
recording=${3:-}
# Every voice is brought to this loudness: the mean power of its spoken parts, in dB below full scale.
target=-18
read -r voice speed pitch < "$recipe"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if [ -n "$recording" ]; then
  sox "$recording" -b 16 -c 1 "$tmp/raw.wav"
  tone=()
else
  tail -n +2 "$recipe" > "$tmp/text.txt"
  espeak-ng -v "$voice" -s "$speed" -p "$pitch" -g 4 -w "$tmp/raw.wav" -f "$tmp/text.txt"
  # Warm the synthesised tone a little.
  tone=(bass 3 treble -2)
fi
# Trim the silence around the words.
sox "$tmp/raw.wav" -r 44100 "$tmp/trimmed.wav" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
# Leave a short breath after the words.
sox "$tmp/trimmed.wav" "$tmp/voice.wav" "${tone[@]}" norm -6 fade q 0.01 -0 0.02 pad 0.03 0.12
# Level by loudness, not by peak. A limiter keeps the loud peaks from clipping; as it takes a little
# loudness away, a second pass makes up for it.
for pass in 1 2; do
  loudness=$(bash "$(dirname "$0")/loudness.sh" "$tmp/voice.wav")
  gain=$(awk -v t="$target" -v l="$loudness" 'BEGIN { printf "%.2f", t - l }')
  sox "$tmp/voice.wav" "$tmp/levelled.wav" gain -l "$gain"
  mv "$tmp/levelled.wav" "$tmp/voice.wav"
done
mkdir -p "$(dirname "$out")"
# The file names what it says, so the tests can tell a voice made from an older text.
if [ -n "$recording" ]; then said="recorded"; else said=$(head -n 1 "$tmp/text.txt"); fi
oggenc -Q -q 3 -c "said=$said" -o "$tmp/out.ogg" "$tmp/voice.wav"
mv "$tmp/out.ogg" "$out"
