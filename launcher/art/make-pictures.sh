#!/bin/sh
# Draws the launcher's pictures with ImageMagick.  The pictures are
# committed; run this only to change them (from this folder):
#   ./make-pictures.sh
# Randomness comes from a fixed seed, so a run draws the same pictures.
set -eu
cd "$(dirname "$0")"

font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
seed=27
band_top='#1d4f8f'
band_bottom='#3a78c0'

# ---- background, 600 x 450 ---------------------------------------------
convert -size 600x450 -seed $seed plasma:'#e8f1fb-#cfe2f6' -blur 0x6 -modulate 100,25 \
	-fill '#f4f8fd' -colorize 35% \
	\( -size 600x45 gradient:"$band_top-$band_bottom" \) -geometry +0+0 -composite \
	-fill '#9cc3ea' -draw 'rectangle 0,45 599,47' \
	-font "$font" -fill white -pointsize 19 -annotate +16+31 'Arvenstart 等考系列软件' \
	-fill '#d6e6f7' -pointsize 11 -annotate +258+30 '安装与学习向导' \
	-stroke '#7fa9d6' -strokewidth 1 -fill '#ffffffb0' \
	-draw 'roundrectangle 12,84 294,226 8,8' \
	-draw 'roundrectangle 296,84 592,340 8,8' \
	-draw 'roundrectangle 296,350 592,440 8,8' \
	-stroke none -fill '#1d4f8f' -pointsize 13 \
	-annotate +24+106 '请选择要安装的软件' \
	-annotate +308+106 '软件主要功能' \
	-fill '#3a78c0' -draw 'rectangle 24,110 150,111' -draw 'rectangle 308,110 410,111' \
	-stroke '#3a78c0' -strokewidth 3 -fill none \
	-draw 'circle 150,335 150,255' -draw 'circle 150,335 150,300' \
	-stroke none -fill '#3a78c0' -draw 'circle 150,335 150,318' \
	-fill '#e8f1fb' -draw 'circle 150,335 150,327' \
	-fill '#1d4f8f' -pointsize 12 -annotate +64+436 '等级考试培训光盘' \
	-quality 92 Background.jpg

# ---- package button faces, 259 x 26 -------------------------------------
button() { # out, top colour, bottom colour, border
	convert -size 259x26 xc:none \
		\( -size 255x22 gradient:"$2-$3" \) -geometry +2+2 -composite \
		-fill none -stroke "$4" -strokewidth 2 -draw 'roundrectangle 1,1 257,24 6,6' \
		-background white -alpha remove +dither -colors 64 "$1"
}
button AN41.gif '#ffffff' '#b9d5f2' '#5b8fc9'
button AN42.gif '#fff6d8' '#f7c553' '#d48a10'
button AN43.gif '#8fb7e3' '#c9def4' '#1d4f8f'

# ---- minimise and quit glyphs, 21 x 21 ----------------------------------
glyph() { # out, background, foreground, shape
	convert -size 21x21 xc:"$2" -stroke "$3" -strokewidth 2 -fill none \
		-draw 'rectangle 1,1 19,19' -draw "$4" -quality 95 "$1"
}
minus='line 6,14 14,14'
cross='line 6,6 14,14 line 14,6 6,14'
glyph MainMin1.jpg "$band_top" '#e8f1fb' "$minus"
glyph MainMin2.jpg '#5d98dc' white "$minus"
glyph MainMin3.jpg '#0e2f5a' '#9cc3ea' "$minus"
glyph MainMax1.jpg "$band_top" '#e8f1fb' "$cross"
glyph MainMax2.jpg '#d9473c' white "$cross"
glyph MainMax3.jpg '#7a1d16' '#f0b0aa' "$cross"

# ---- feature icons, 32 x 32 ---------------------------------------------
icon() { # out, colour, drawing
	convert -size 32x32 xc:none -fill "$2" -draw 'roundrectangle 1,1 30,30 6,6' \
		-fill white -stroke white -strokewidth 2 -draw "$3" \
		-background '#ffffff' -alpha remove +dither -colors 32 "$1"
}
icon FeaturePractice.gif '#3f9b4f' 'line 9,10 23,10 line 9,16 23,16 line 9,22 18,22'
icon FeatureExam.gif '#3a78c0' 'fill none circle 16,16 16,7 line 16,16 16,10 line 16,16 21,19'
icon FeaturePapers.gif '#e08a1e' 'fill none rectangle 9,7 21,24 rectangle 12,10 24,27'
icon FeatureLessons.gif '#c8453b' 'polygon 12,8 12,24 25,16'

# ---- window icon: a disc on a blue tile ---------------------------------
convert -size 256x256 xc:none -fill "$band_top" -draw 'roundrectangle 8,8 247,247 40,40' \
	-fill '#e8f1fb' -draw 'circle 128,128 128,40' \
	-fill "$band_bottom" -draw 'circle 128,128 128,92' \
	-fill '#ffd36b' -draw 'circle 128,128 128,112' Setup.png
# 48, 32, 24 and 16 pixels at 4 and 8 bits a pixel, then 256 to 16 at 32.
frames=
for bits in 4 8; do
	colors=16; [ $bits = 8 ] && colors=256
	for size in 48 32 24 16; do
		convert Setup.png -resize ${size}x$size -background white -alpha remove \
			-colors $colors -type Palette BMP3:icon-$bits-$size.bmp
		frames="$frames icon-$bits-$size.bmp"
	done
done
for size in 256 48 32 24 16; do
	convert Setup.png -resize ${size}x$size PNG32:icon-32-$size.png
	frames="$frames icon-32-$size.png"
done
convert $frames Setup.ico
rm -f icon-*.bmp icon-*.png
