#!/usr/bin/env bash
# Prints the loudness of a sound file in dB below full scale: the mean power of its 20 ms windows that
# are spoken, i.e. above -60 dB and no more than 10 dB below the mean of those (gated as in EBU R128,
# without its frequency weighting). The tests measure the baked voices the same way.
# Usage: loudness.sh FILE
set -euo pipefail
sox "$1" -t s16 -r 16000 -c 1 - | od -An -v -td2 -w2 | awk '
  { s = $1 / 32768; sum += s * s; if (++n == 320) { p[w++] = sum / n; sum = 0; n = 0 } }
  END {
    if (n > 0) p[w++] = sum / n
    for (i = 0; i < w; i++) if (p[i] > 1e-6) { a += p[i]; k++ }
    if (k == 0) { print -99; exit }
    gate = a / k * 10 ^ (-1)
    for (i = 0; i < w; i++) if (p[i] > 1e-6 && p[i] > gate) { b += p[i]; m++ }
    printf "%.2f\n", 10 * log(b / m) / log(10)
  }'
