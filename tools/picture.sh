#!/usr/bin/env bash
# Rasterises one word picture from its Twemoji SVG, a drawn SVG, or several of them laid on each other.
# Usage: picture.sh RECIPE SVG_DIR DRAWN_DIR OUT.png STAMP, where RECIPE holds the picture's source:
#   1f34e                          one Twemoji
#   drawn:xylophone                DRAWN_DIR/xylophone.svg
#   1f469@0.8,4,7+1f451@0.5,9,0    parts drawn in order, each scaled and moved on the 36-unit canvas
set -euo pipefail
recipe=$1
svgdir=$2
drawndir=$3
out=$4
stamp=$5
read -r source < "$recipe"
mkdir -p "$(dirname "$out")" "$(dirname "$stamp")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "picture.sh: $1 for $(basename "$out" .png)" >&2
  rm -f "$out"
  touch "$stamp"
  exit 0
}

# The SVG file of one part's name; names are checked so that none reaches outside its folder.
part_file() {
  local name=$1
  if [[ $name =~ ^drawn:([a-z][a-z0-9_]*)$ ]]; then
    echo "$drawndir/${BASH_REMATCH[1]}.svg"
  elif [[ $name =~ ^[0-9a-f]+(-[0-9a-f]+)*$ ]]; then
    # Twemoji names most files without the emoji presentation selector.
    if [ -f "$svgdir/$name.svg" ]; then echo "$svgdir/$name.svg"; else echo "$svgdir/${name//-fe0f/}.svg"; fi
  else
    return 1
  fi
}

number='-?[0-9]+(\.[0-9]+)?'
IFS='+' read -r -a parts <<< "$source"
[ ${#parts[@]} -ge 1 ] && [ ${#parts[@]} -le 4 ] || fail "no picture source"
if [ ${#parts[@]} -eq 1 ] && [[ ${parts[0]} != *@* ]]; then
  svg=$(part_file "${parts[0]}") || fail "bad picture source $source"
  [ -f "$svg" ] || fail "no picture $source"
else
  svg=$tmp/picture.svg
  echo '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 36 36">' > "$svg"
  for part in "${parts[@]}"; do
    name=${part%%@*}
    scale=1 x=0 y=0
    if [[ $part == *@* ]]; then
      [[ ${part#*@} =~ ^($number),($number),($number)$ ]] || fail "bad placement in $part"
      scale=${BASH_REMATCH[1]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[5]}
    fi
    file=$(part_file "$name") || fail "bad picture source $part"
    [ -f "$file" ] || fail "no picture $name"
    # Each part keeps its own 36-unit canvas, nested and placed; its XML prologue is left out.
    echo "<g transform=\"translate($x $y) scale($scale)\">" >> "$svg"
    sed -e 's/<?xml[^>]*?>//' -e 's/<svg /<svg width="36" height="36" /' "$file" >> "$svg"
    echo '</g>' >> "$svg"
  done
  echo '</svg>' >> "$svg"
fi
rsvg-convert -w 256 -h 256 -a -f png -o "$tmp/out.png" "$svg"
mv "$tmp/out.png" "$out"
touch "$stamp"
