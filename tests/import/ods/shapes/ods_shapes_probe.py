"""Prints the drawings of the cells of content.xml (given), one line each, in document order:
  KIND NAME x=.. y=.. w=.. h=.. text=|PARAGRAPH|PARAGRAPH|   (frame, rect, ellipse, custom-shape)
  line NAME x1=.. y1=.. x2=.. y2=..
  image HREF text=...  and  textbox text=...                 (inside a frame, after it)
  group NAME box=LEFT,TOP,RIGHT,BOTTOM shapes=N groups=N      (before its members)
  annotation text=...
Lengths are millimetres; texts join their paragraphs' character data, text:s as its count of
blanks, text:tab as TAB, text:line-break as LF (written \\t and \\n)."""
import sys

from lxml import etree

NS = {
    "draw": "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0",
    "svg": "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "xlink": "http://www.w3.org/1999/xlink",
    "dc": "http://purl.org/dc/elements/1.1/",
}
UNITS = {"mm": 1.0, "cm": 10.0, "in": 25.4, "pt": 25.4 / 72}


def q(prefix, name):
    return "{%s}%s" % (NS[prefix], name)


def mm(element, prefix, name):
    text = element.get(q(prefix, name))
    if not text:
        return 0.0
    return float(text[:-2]) * UNITS[text[-2:]]


def number(value):
    return ("%.4f" % value).rstrip("0").rstrip(".")


def paragraph_text(p):
    out = p.text or ""
    for child in p:
        local = etree.QName(child).localname
        if local == "s":
            out += " " * max(1, int(child.get(q("text", "c"), "1")))
        elif local == "tab":
            out += "\t"
        elif local == "line-break":
            out += "\n"
        else:
            out += paragraph_text(child)
        out += child.tail or ""
    return out


def texts(element):
    paragraphs = [p for p in element.iter(q("text", "p"), q("text", "h"))]
    joined = "|".join(paragraph_text(p) for p in paragraphs)
    return "|" + joined.replace("\t", "\\t").replace("\n", "\\n") + "|" if paragraphs else ""


def box_of(element):
    local = etree.QName(element).localname
    if local == "line":
        xs = [mm(element, "svg", "x1"), mm(element, "svg", "x2")]
        ys = [mm(element, "svg", "y1"), mm(element, "svg", "y2")]
        return min(xs), min(ys), max(xs), max(ys)
    if local == "g":
        return group_box(element)
    if not any(element.get(q("svg", a)) for a in ("x", "y", "width", "height")):
        return None
    x, y = mm(element, "svg", "x"), mm(element, "svg", "y")
    return x, y, x + mm(element, "svg", "width"), y + mm(element, "svg", "height")


def group_box(group):
    boxes = [b for b in (box_of(child) for child in group) if b]
    if not boxes:
        return None
    return min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes)


def shape(element, out):
    local = etree.QName(element).localname
    name = element.get(q("draw", "name"), "")
    if local == "line":
        out.append("line %s x1=%s y1=%s x2=%s y2=%s" % (name, *[number(mm(element, "svg", a)) for a in ("x1", "y1", "x2", "y2")]))
    elif local == "g":
        members = [c for c in element if etree.QName(c).localname in ("frame", "rect", "ellipse", "line", "custom-shape")]
        groups = [c for c in element if etree.QName(c).localname == "g"]
        box = group_box(element)
        out.append("group %s box=%s shapes=%d groups=%d" % (name, ",".join(number(v) for v in box) if box else "none", len(members), len(groups)))
        for child in element:
            if etree.QName(child).localname in ("frame", "rect", "ellipse", "line", "custom-shape", "g"):
                shape(child, out)
    else:
        own = [c for c in element if etree.QName(c).localname == "p"]
        text = "|" + "|".join(paragraph_text(p) for p in own).replace("\t", "\\t").replace("\n", "\\n") + "|" if own else ""
        out.append("%s %s x=%s y=%s w=%s h=%s text=%s" % (local, name, *[number(mm(element, "svg", a)) for a in ("x", "y", "width", "height")], text))
        for child in element:
            child_local = etree.QName(child).localname
            if child_local == "image":
                out.append("image %s text=%s" % (child.get(q("xlink", "href"), ""), texts(child)))
            elif child_local == "text-box":
                out.append("textbox text=%s" % texts(child))


root = etree.parse(sys.argv[1]).getroot()
lines = []
for cell in root.iter(q("table", "table-cell")):
    for child in cell:
        local = etree.QName(child).localname
        if local == "annotation":
            lines.append("annotation text=%s" % texts(child))
        elif local != "p":
            shape(child, lines)
print("\n".join(lines))
