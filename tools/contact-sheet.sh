#!/bin/sh
# Draws art sources side by side in one picture: contact-sheet.sh OUT.png SOURCE.svg...
# ZOOM, BACKGROUND, ACROSS and BUILD (the build folder) may be set in the environment.
set -e
root=$(dirname "$0")/..
out=$1
shift
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT
for source; do
  name=$(basename "$source" .svg)
  picture=$scratch/$name.png
  "${BUILD:-$root/build}/bramblewicks-bake" "$root/art" --preview "$source" "$picture" "${ZOOM:-1.5}"
  convert -background none "$picture" label:"$name" -gravity center -append "$picture"
done
montage -label '' "$scratch"/*.png -background "${BACKGROUND:-#7fb2cc}" -geometry +8+8 \
  ${ACROSS:+-tile "$ACROSS"x} -depth 8 "$out"
