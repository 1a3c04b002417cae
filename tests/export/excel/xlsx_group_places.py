"""Reads the drawing of the first sheet of an XLSX workbook with lxml and prints, as JSON, every
anchored shape in order: its box (left, top, width, height) in units of the last anchored
shape's width and height, to two decimals; for a group also its members in order, each a group
in turn or [shape element, left, top, right, bottom] with the edges in whole percent of the
outermost group's box, its members' transforms applied, followed by "flipH" and "flipV" when
the shape is flipped so.

  xlsx_group_places.py FILE
"""
import json
import sys
import zipfile

from lxml import etree

XDR = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"
A = "http://schemas.openxmlformats.org/drawingml/2006/main"


def transform(element):
    xfrm = element.find("{%s}grpSpPr/{%s}xfrm" % (XDR, A))
    off, ext = xfrm.find("{%s}off" % A), xfrm.find("{%s}ext" % A)
    child_off, child_ext = xfrm.find("{%s}chOff" % A), xfrm.find("{%s}chExt" % A)
    return ([int(off.get("x")), int(off.get("y")), int(ext.get("cx")), int(ext.get("cy"))],
            [int(child_off.get("x")), int(child_off.get("y")), int(child_ext.get("cx")), int(child_ext.get("cy"))])


def xfrm_of(element):
    for tag in ("spPr", "grpSpPr"):
        xfrm = element.find("{%s}%s/{%s}xfrm" % (XDR, tag, A))
        if xfrm is not None:
            return xfrm
    return None


def box_of(element):
    for tag in ("spPr", "grpSpPr"):
        xfrm = element.find("{%s}%s/{%s}xfrm" % (XDR, tag, A))
        if xfrm is not None:
            off, ext = xfrm.find("{%s}off" % A), xfrm.find("{%s}ext" % A)
            return [int(off.get("x")), int(off.get("y")), int(ext.get("cx")), int(ext.get("cy"))]
    return None


def members(group, to_outer, outer):
    """The members of the group element; to_outer maps a box in the group's child space to the
    outermost group's space."""
    own, child = transform(group)
    found = []
    for element in group:
        name = etree.QName(element).localname
        if name not in ("sp", "grpSp", "pic", "cxnSp"):
            continue
        box = box_of(element)
        if box is None:
            continue

        def inner(b, own=own, child=child):
            sx = own[2] / child[2] if child[2] else 0
            sy = own[3] / child[3] if child[3] else 0
            return [own[0] + (b[0] - child[0]) * sx, own[1] + (b[1] - child[1]) * sy, b[2] * sx, b[3] * sy]

        if name == "grpSp":
            found.append(members(element, lambda b, inner=inner: to_outer(inner(b)), outer))
        else:
            x, y, w, h = to_outer(inner(box))
            flips = [flip for flip in ("flipH", "flipV") if xfrm_of(element).get(flip) in ("1", "true")]
            found.append([name] + [round(100 * v) for v in ((x - outer[0]) / outer[2], (y - outer[1]) / outer[3],
                                                            (x + w - outer[0]) / outer[2], (y + h - outer[1]) / outer[3])]
                         + flips)
    return found


def main(path):
    package = zipfile.ZipFile(path)
    names = sorted(n for n in package.namelist() if n.startswith("xl/drawings/drawing") and n.endswith(".xml"))
    root = etree.fromstring(package.read(names[0]))
    anchored = []
    for anchor in root:
        shape = next((child for child in anchor if etree.QName(child).localname in ("sp", "grpSp", "pic", "cxnSp")), None)
        if shape is not None:
            anchored.append(shape)
    unit = box_of(anchored[-1])
    result = []
    for shape in anchored:
        box = box_of(shape)
        entry = {"box": [round(box[0] / unit[2], 2), round(box[1] / unit[3], 2), round(box[2] / unit[2], 2),
                         round(box[3] / unit[3], 2)]}
        if etree.QName(shape).localname == "grpSp":
            entry["members"] = members(shape, lambda b: b, transform(shape)[0])
        result.append(entry)
    print(json.dumps(result))


if __name__ == "__main__":
    main(sys.argv[1])
