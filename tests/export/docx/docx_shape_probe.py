# What other readers find of the VML shapes of a Word package, for the DOCX shape tests:
#   fills FILE        every rect and oval of document.xml: its style, fillcolor, each v:fill with
#                     its type, color2 and the picture it names (the media part and, as PIL reads
#                     the PNG, its size and distinct colours), its strokecolor, and any attribute
#                     in a namespace ("namespaced=..."); one shape a line
#   lines FILE        every v:line with its from and to
#   where PDF RRGGBB  the box (left top right bottom, in points from the top-left corner) of the
#                     pixels near the colour on the PDF's first page as pdftoppm renders it at
#                     72 dpi, and their count; "none" without any
#   words PDF         every word of the PDF's first page with its box in points (pdftotext -bbox)
# usage: docx_shape_probe.py WHAT ARGS...
import io
import subprocess
import sys
import tempfile
import zipfile

WHAT = sys.argv[1]
V = "urn:schemas-microsoft-com:vml"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"


def hexes(image):
    return " ".join(sorted("%02X%02X%02X" % pixel[:3] for pixel in set(image.convert("RGB").getdata())))


if WHAT in ("fills", "lines"):
    from lxml import etree
    from PIL import Image
    with zipfile.ZipFile(sys.argv[2]) as z:
        document = etree.fromstring(z.read("word/document.xml"))
        relationships = {r.get("Id"): r.get("Target") for r in etree.fromstring(z.read("word/_rels/document.xml.rels"))
                         .iterfind("{%s}Relationship" % PKG)}
        names = set(z.namelist())
        if WHAT == "lines":
            for line in document.iter("{%s}line" % V):
                print(line.get("from"), line.get("to"))
        for shape in (document.iter("{%s}rect" % V, "{%s}oval" % V) if WHAT == "fills" else ()):
            parts = [shape.tag.split("}")[1], shape.get("style"), "fillcolor=%s" % shape.get("fillcolor")]
            for fill in shape.iterfind("{%s}fill" % V):
                target = relationships.get(fill.get("{%s}id" % R))
                part = "word/" + target if target else None
                picture = "missing"
                if part in names:
                    image = Image.open(io.BytesIO(z.read(part)))
                    picture = "%s %dx%d %s" % (target, image.width, image.height, hexes(image))
                parts.append("fill type=%s color2=%s %s" % (fill.get("type"), fill.get("color2"), picture))
            parts.append("strokecolor=%s" % shape.get("strokecolor"))
            namespaced = sorted(name for name in shape.attrib if name.startswith("{"))
            if namespaced:
                parts.append("namespaced=" + ",".join(namespaced))
            print(" | ".join(parts))
elif WHAT == "where":
    from PIL import Image
    pdf, wanted = sys.argv[2], tuple(int(sys.argv[3][i:i + 2], 16) for i in (0, 2, 4))
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["pdftoppm", "-r", "72", "-png", "-singlefile", "-f", "1", "-l", "1", pdf, folder + "/page"], check=True)
        page = Image.open(folder + "/page.png").convert("RGB")
    width = page.width
    found = [(i % width, i // width) for i, pixel in enumerate(page.getdata())
             if all(abs(a - b) <= 40 for a, b in zip(pixel, wanted))]
    if not found:
        print("none")
    else:
        xs, ys = [x for x, _ in found], [y for _, y in found]
        print(min(xs), min(ys), max(xs) + 1, max(ys) + 1, len(found))
elif WHAT == "words":
    from lxml import etree
    out = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", sys.argv[2], "-"], check=True, capture_output=True).stdout
    for word in etree.fromstring(out).iter("{*}word"):
        print(word.text, *(round(float(word.get(k))) for k in ("xMin", "yMin", "xMax", "yMax")))
else:
    sys.exit("unknown probe " + WHAT)
