#!/usr/bin/env bash
# Rasterises one word picture from its Twemoji SVG.
# Usage: picture.sh RECIPE SVG_DIR OUT.png STAMP, where RECIPE holds the Twemoji code ("1f34e").
set -euo pipefail
recipe=$1
svgdir=$2
out=$3
stamp=$4
read -r code < "$recipe"
svg="$svgdir/$code.svg"
# Twemoji names most files without the emoji presentation selector.
[ -f "$svg" ] || svg="$svgdir/${code//-fe0f/}.svg"
mkdir -p "$(dirname "$out")" "$(dirname "$stamp")"
if [ ! -f "$svg" ]; then
  echo "picture.sh: no Twemoji picture $code for $(basename "$out" .png)" >&2
  rm -f "$out"
else
  rsvg-convert -w 256 -h 256 -a -f png -o "$out.tmp" "$svg"
  mv "$out.tmp" "$out"
fi
touch "$stamp"
