#!/usr/bin/python3
"""Prints the red, green and blue values of an image's pixels, one "r g b" line for each x y pair
given after the image's path."""
import sys

from PIL import Image

image = Image.open(sys.argv[1]).convert("RGB")
coordinates = [int(v) for v in sys.argv[2:]]
for i in range(0, len(coordinates), 2):
    print("%d %d %d" % image.getpixel((coordinates[i], coordinates[i + 1])))
