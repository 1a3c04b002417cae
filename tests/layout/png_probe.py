#!/usr/bin/python3
"""What an independent reader sees of our pictures and fonts (Pillow with FreeType).

png_probe.py pixels FILE            -> "width height", then one "r g b a" line per pixel, rows from the top
png_probe.py widths FONTFILE SIZE   -> for each UTF-8 line of standard input, its advance width in pixels
                                       at an em size of SIZE pixels
"""
import sys

from PIL import Image, ImageFont


def pixels(path):
    image = Image.open(path).convert("RGBA")
    width, height = image.size
    out = [f"{width} {height}"]
    out.extend(f"{r} {g} {b} {a}" for r, g, b, a in image.getdata())
    print("\n".join(out))


def widths(font_file, size):
    font = ImageFont.truetype(font_file, int(size), layout_engine=ImageFont.Layout.BASIC)
    for line in sys.stdin.read().split("\n"):
        if line:
            print(font.getlength(line))


if __name__ == "__main__":
    if sys.argv[1] == "pixels":
        pixels(sys.argv[2])
    elif sys.argv[1] == "widths":
        widths(sys.argv[2], sys.argv[3])
    else:
        sys.exit("unknown request " + sys.argv[1])
