#!/usr/bin/env bash
# Speaks one voice text into an OGG file.
# Usage: speak.sh RECIPE OUT.ogg, where RECIPE's first line is "VOICE SPEED PITCH" and the rest the text.
set -euo pipefail
recipe=$1
out=$2
read -r voice speed pitch < "$recipe"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tail -n +2 "$recipe" > "$tmp/text.txt"
espeak-ng -v "$voice" -s "$speed" -p "$pitch" -g 4 -w "$tmp/raw.wav" -f "$tmp/text.txt"
# Trim the silence espeak leaves around the words, warm the tone a little, leave a short breath
# after it, and bring every file to the same loudness so prompts, names and words match.
sox "$tmp/raw.wav" -r 44100 "$tmp/trimmed.wav" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
sox "$tmp/trimmed.wav" "$tmp/voice.wav" bass 3 treble -2 norm -2 fade q 0.01 -0 0.02 pad 0.03 0.12
mkdir -p "$(dirname "$out")"
oggenc -Q -q 3 -o "$tmp/out.ogg" "$tmp/voice.wav"
mv "$tmp/out.ogg" "$out"
