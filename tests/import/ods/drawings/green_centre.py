"""Prints whether page 1 (a PNG) holds the ellipse's fill colour (0, 192, 0) at the centre of the
pixels of that colour, and how many such pixels there are."""
import sys

from PIL import Image

image = Image.open(sys.argv[1]).convert("RGB")
width, height = image.size
pixels = image.load()


def green(c):
    return abs(c[0]) <= 40 and abs(c[1] - 192) <= 40 and abs(c[2]) <= 40


points = [(x, y) for y in range(height) for x in range(width) if green(pixels[x, y])]
if not points:
    print("no green")
    sys.exit(0)
cx = sum(p[0] for p in points) // len(points)
cy = sum(p[1] for p in points) // len(points)
print("centre green" if green(pixels[cx, cy]) else "centre not green", "pixels", len(points))
