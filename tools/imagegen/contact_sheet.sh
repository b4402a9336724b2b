#!/bin/sh
# Review aid: a contact sheet of every generated picture, plus the play screen, menu and a window
# put together from the pieces the way the game draws them.
# Usage: contact_sheet.sh <content folder> <output folder>
set -eu
img=$1/images
out=$2
mkdir -p "$out"

# Cell c (from 1) of a sheet with the given cell size and column count, key made transparent.
cell() { # sheet w h cols c key
    x=$(( ($5 - 1) % $4 * $2 )); y=$(( ($5 - 1) / $4 * $3 ))
    echo "\\( $img/$1 -crop $2x$3+$x+$y +repage -transparent $6 \\)"
}
put() { echo "$1 -geometry +$2+$3 -composite"; }

# Play screen: buttons, arrows, knob, a few tiles, list words, headline and counters.
args="$img/forms/game.bmp"
for i in 0 1 2 3; do
    x=151; [ $i -ge 2 ] && x=504
    y=481; [ $((i % 2)) -eq 1 ] && y=525
    args="$args $(put "$(cell game/buttons.bmp 143 32 3 $((i * 3 + 1)) white)" $x $y)"
done
args="$args $(put "$(cell game/buttons1.bmp 16 16 4 1 white)" 693 158)"
args="$args $(put "$(cell game/buttons1.bmp 16 16 4 5 white)" 693 415)"
args="$args $(put "$(cell game/scrbull.bmp 16 32 2 1 white)" 693 174)"
word=0
for r in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14; do
    for c in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14; do
        t=31; [ $(( (r * 7 + c * 3) % 5 )) -eq 0 ] && t=30
        [ $r -eq 3 ] && [ $c -ge 2 ] && [ $c -le 6 ] && t=$(( c + 1 ))
        [ $r -eq 7 ] && [ $c -ge 4 ] && [ $c -le 8 ] && t=37
        [ $r -eq 9 ] && [ $c -ge 1 ] && [ $c -le 5 ] && t=$(( 38 + c + 10 ))
        args="$args $(put "$(cell game/chrboxes.bmp 23 23 37 $t white)" $((89 + 23 * c)) $((87 + 23 * r)))"
    done
done
for r in 0 1 2 3; do
    for l in 0 1 2 3 4 5; do
        t=$(( (r * 5 + l * 3) % 26 + 1 )); [ $r -eq 1 ] && t=$((t + 29))
        args="$args $(put "$(cell game/chrboxss.bmp 17 17 29 $t white)" $((480 + 17 * l)) $((165 + 22 * r)))"
    done
done
args="$args $(put "$(cell game/headers.bmp 114 32 1 1 magenta)" 535 81)"
args="$args $(put "$(cell fonts/font22.bmp 25 26 11 1 magenta)" 605 80)"
args="$args $(put "$(cell fonts/font22.bmp 25 26 11 8 magenta)" 623 80)"
args="$args $(put "$(cell fonts/font22.bmp 25 26 11 11 magenta)" 536 117)"
for i in 0 1 2 3 4; do
    args="$args $(put "$(cell fonts/font12.bmp 16 17 11 $(( (i * 3) % 10 + 1 )) magenta)" $((656 + 12 * i)) 125)"
done
eval convert $args "$out/mock_game.png"

# Menu with its buttons.
args="$img/forms/menu.bmp"
i=0
for p in "58 400" "58 465" "567 400" "567 465" "312 503"; do
    set -- $p
    args="$args $(put "$(cell menu/buttons.bmp 173 43 3 $((i * 3 + 1)) white)" $1 $2)"; i=$((i + 1))
done
for i in 0 1 2 3; do
    args="$args $(put "$(cell menu/buttons1.bmp 238 55 3 $((i * 3 + 1 + (i == 1))) white)" 279 $((218 + 66 * i)))"
done
eval convert $args "$out/mock_menu.png"

# A 440 x 500 window from its pieces: tiles, frame, title with ornaments, fields, check boxes, slider.
m=$img/misc/misc.bmp
args="-size 440x500 tile:$img/misc/wnd_bg.bmp"
args="$args \\( $m -crop 124x27+111+0 +repage \\) -geometry +27+0 -composite \\( $m -crop 124x27+111+0 +repage \\) -geometry +151+0 -composite \\( $m -crop 124x27+111+0 +repage \\) -geometry +275+0 -composite \\( $m -crop 124x27+111+0 +repage \\) -geometry +399+0 -composite"
args="$args \\( $m -crop 124x27+111+27 +repage \\) -geometry +27+473 -composite \\( $m -crop 124x27+111+27 +repage \\) -geometry +151+473 -composite \\( $m -crop 124x27+111+27 +repage \\) -geometry +275+473 -composite \\( $m -crop 124x27+111+27 +repage \\) -geometry +399+473 -composite"
for y in 27 151 275 399; do
    args="$args \\( $m -crop 27x124+57+0 +repage \\) -geometry +0+$y -composite \\( $m -crop 27x124+84+0 +repage \\) -geometry +413+$y -composite"
done
args="$args \\( $m -crop 27x27+0+23 +repage \\) -geometry +0+0 -composite \\( $m -crop 27x27+27+23 +repage \\) -geometry +413+0 -composite"
args="$args \\( $m -crop 27x27+0+50 +repage \\) -geometry +0+473 -composite \\( $m -crop 27x27+27+50 +repage \\) -geometry +413+473 -composite"
args="$args $(put "$(cell misc/headers.bmp 340 38 1 8 magenta)" 50 52)"
args="$args $(put "$(cell misc/headdeco.bmp 44 32 2 1 magenta)" 117 55)"
args="$args $(put "$(cell misc/headdeco.bmp 44 32 2 2 magenta)" 279 55)"
args="$args \\( $m -crop 280x22+0+124 +repage \\) -geometry +80+135 -composite $(put "$(cell misc/scrbull.bmp 22 22 2 1 white)" 180 135)"
args="$args \\( $m -crop 27x27+111+90 +repage \\) -geometry +100+250 -composite \\( $m -crop 27x27+138+90 +repage \\) -geometry +100+285 -composite"
args="$args \\( $m -crop 131x36+111+54 +repage \\) -geometry +205+330 -composite \\( $m -crop 52x36+0+77 +repage \\) -geometry +100+330 -composite"
args="$args $(put "$(cell misc/buttons.bmp 123 32 3 1 white)" 82 420) $(put "$(cell misc/buttons.bmp 123 32 3 5 white)" 235 420)"
args="$args $(put "$(cell misc/buttons2.bmp 143 32 3 1 white)" 148 365)"
eval convert $args "$out/mock_window.png"

# Every file on one sheet.
files=$(cd "$img" && find . -name '*.bmp' | sort)
(cd "$img" && montage -label '%f %wx%h' $files -geometry '+6+6' -tile 6x -background '#7f7f7f' "$out/contact_sheet.png")
echo "contact sheet written to $out"
