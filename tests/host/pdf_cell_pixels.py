"""The colours around a word on the first page of a PDF, as poppler renders it.

Usage: pdf_cell_pixels.py PDF WORD

pdftotext -bbox gives the word's box; pdftoppm renders the page at 144 dots per inch; PIL reads
the pixels. Prints two lines, each "R G B": the pixel 3 pixels left of the word at its middle
height (the cell's fill where the word stands in a filled cell), and the darkest pixel met going
up from the word's top at its middle width until the first white pixel (the cell's top border).
"""
import re
import subprocess
import sys
import tempfile

from PIL import Image

RESOLUTION = 144
SCALE = RESOLUTION / 72


def word_box(pdf, word):
    html = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", pdf, "-"], check=True,
                          capture_output=True, text=True).stdout
    for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', html):
        if m.group(5) == word:
            return [float(v) * SCALE for v in m.groups()[:4]]
    sys.exit("no word " + word)


def main():
    pdf, word = sys.argv[1], sys.argv[2]
    x0, y0, x1, y1 = word_box(pdf, word)
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["pdftoppm", "-r", str(RESOLUTION), "-f", "1", "-l", "1", "-png", pdf, folder + "/page"], check=True)
        image = Image.open(subprocess.run(["sh", "-c", "ls " + folder + "/page*.png"], check=True, capture_output=True,
                                          text=True).stdout.split()[0]).convert("RGB")
        middle_y = int((y0 + y1) / 2)
        print(*image.getpixel((int(x0) - 3, middle_y)))
        x = int((x0 + x1) / 2)
        darkest = (255, 255, 255)
        for y in range(int(y0) - 1, 0, -1):
            pixel = image.getpixel((x, y))
            if sum(pixel) < sum(darkest):
                darkest = pixel
            if pixel == (255, 255, 255):
                break
        print(*darkest)


main()
