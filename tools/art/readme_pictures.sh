#!/usr/bin/env bash
# Makes the README's screenshot and animation from the autoplayer's play. Needs ImageMagick.
# Usage: tools/art/readme_pictures.sh [DRIVER]
set -euo pipefail

root=$(dirname "$(readlink -f "$0")")/../..
if ! convert -version 2>/dev/null | grep -q ImageMagick; then
    echo "This needs ImageMagick's convert (Debian package imagemagick)." >&2
    exit 1
fi
driver=${1:-$root/build/release/dunelark-driver}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$driver" --save-dir "$scratch/save" >"$scratch/answers" <<END
campaign 29 expert
await win/continue
tap win/continue
await prelevel/play
tap prelevel/play
wait 27
film 0 12 $scratch/film
play expert
END
if grep '"ok":false' "$scratch/answers" >&2; then exit 1; fi

convert "$scratch/film/0030.png" -strip -quality 88 "$root/docs/screenshot.jpg"
convert "$scratch"/film/00[0-9]0.png -resize 640x360 -append +dither -colors 255 "$scratch/palette.gif"
convert -delay 8 "$scratch"/film/*.png -resize 640x360 +dither -remap "$scratch/palette.gif" \
    -fuzz 3% -layers Optimize "$root/docs/play.gif"
