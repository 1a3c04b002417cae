"""Reads the shapes of an ODS package with odfpy and prints, as JSON, each shape's element and
the fill and stroke of its graphic style: a fill image with its picture (its size read with PIL,
whether the manifest names it) and a stroke dash with its runs.

Usage: ods_shape_styles_probe.py FILE
"""
import io
import json
import sys
import zipfile

from odf.draw import CustomShape, Ellipse, Line, Rect
from odf.namespaces import DRAWNS, STYLENS, XLINKNS
from odf.opendocument import load
from PIL import Image


def named(holder, tag):
    return {e.attributes.get((DRAWNS, "name")): e for e in holder.childNodes if e.qname[1] == tag}


def main():
    path = sys.argv[1]
    doc = load(path)
    archive = zipfile.ZipFile(path)
    manifest = archive.read("META-INF/manifest.xml").decode()
    images, dashes = named(doc.styles, "fill-image"), named(doc.styles, "stroke-dash")
    graphic = {}
    for holder in (doc.automaticstyles, doc.styles):
        for style in holder.childNodes:
            if style.attributes.get((STYLENS, "family")) == "graphic":
                for child in style.childNodes:
                    graphic[style.attributes.get((STYLENS, "name"))] = {n: v for (ns, n), v in child.attributes.items()}
    shapes = []
    for tag, kind in (("rect", Rect), ("ellipse", Ellipse), ("line", Line), ("custom-shape", CustomShape)):
        for element in doc.spreadsheet.getElementsByType(kind):
            properties = graphic.get(element.attributes.get((DRAWNS, "style-name")), {})
            shape = {"tag": tag, "fill": properties.get("fill"), "stroke": properties.get("stroke")}
            image = images.get(properties.get("fill-image-name"))
            if properties.get("fill") == "bitmap" and image is not None:
                href = image.attributes.get((XLINKNS, "href"))
                picture = Image.open(io.BytesIO(archive.read(href)))
                shape["image"] = {"size": list(picture.size), "in_manifest": '"%s"' % href in manifest,
                                  "colours": len(picture.convert("RGB").getcolors(64) or [])}
            dash = dashes.get(properties.get("stroke-dash"))
            if properties.get("stroke") == "dash" and dash is not None:
                shape["dash"] = {n: v for (ns, n), v in dash.attributes.items() if n != "name" and n != "display-name"}
            shapes.append(shape)
    print(json.dumps(shapes, sort_keys=True))


if __name__ == "__main__":
    main()
