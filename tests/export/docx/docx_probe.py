# What other readers find in a Word package, one fact per line, for the DOCX tests:
#   parts            the archive's part names (python zipfile)
#   tables           every table's rows of cell texts (python-docx)
#   sections         every section's page size in twips, orientation, margins, header and footer
#                    distances and gutter (python-docx)
#   cells            every "w:tc" of document.xml with its gridSpan, vMerge, borders, shading,
#                    direction and text outside shapes (lxml XPath)
#   links            every r:id and r:embed of document.xml with the part it resolves to, every
#                    relationship and content type override with its part, every style a part
#                    refers to with whether styles.xml defines it, every wp:docPr id, and the
#                    media parts (lxml XPath)
#   header           the text of every header part
#   body             the children of w:body, in order (tbl, p, p-break, p-sectPr)
#   order            every pPr, rPr, sectPr, tblPr and tcPr of document.xml and the header parts
#                    whose children break the sequence ECMA-376 gives them; "in order" when none
#   shapes           every VML shape of document.xml with its members and whether every property
#                    name of its style is one word
#   styles           every style of styles.xml: type, id, name, what it is based on, whether it is
#                    the default, and the children of its pPr and rPr
#   docx-styles      every paragraph style as python-docx reads it, with the style it is based on
#   paragraph-styles every paragraph of a text box in document.xml and of the header and footer
#                    parts with the style it refers to and its text
#   place:WORD:RGB   of a PDF file (pdftotext -bbox, pdftoppm and PIL): the box in points of the
#                    first WORD of the first page, and of the pixels of the colour RGB (hexadecimal)
# usage: docx_probe.py WHAT FILE
import sys
import zipfile

WHAT, FILE = sys.argv[1], sys.argv[2]
W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
WP = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"
A = "http://schemas.openxmlformats.org/drawingml/2006/main"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
NS = {"w": W, "r": R, "wp": WP, "a": A, "p": PKG}


def xml(name):
    from lxml import etree
    with zipfile.ZipFile(FILE) as z:
        return etree.fromstring(z.read(name))


def twips(length):
    return round(length / 635) if length is not None else None


if WHAT == "parts":
    with zipfile.ZipFile(FILE) as z:
        for name in sorted(z.namelist()):
            print(name)
elif WHAT == "tables":
    import docx
    for number, table in enumerate(docx.Document(FILE).tables):
        for row in table.rows:
            print(number, "|".join(cell.text for cell in row.cells))
elif WHAT == "sections":
    import docx
    for section in docx.Document(FILE).sections:
        print(twips(section.page_width), twips(section.page_height), section.orientation,
              twips(section.top_margin), twips(section.right_margin), twips(section.bottom_margin),
              twips(section.left_margin), twips(section.header_distance), twips(section.footer_distance),
              twips(section.gutter))
elif WHAT == "cells":
    document = xml("word/document.xml")
    for table_number, table in enumerate(document.iter("{%s}tbl" % W)):
        for row_number, row in enumerate(table.xpath("w:tr", namespaces=NS)):
            for tc in row.xpath("w:tc", namespaces=NS):
                def value(path):
                    found = tc.xpath(path, namespaces=NS)
                    return found[0] if found else "-"
                borders = ",".join("%s=%s/%s" % (side.tag.split("}")[1], side.get("{%s}val" % W), side.get("{%s}color" % W))
                                   for side in tc.xpath("w:tcPr/w:tcBorders/*", namespaces=NS)) or "-"
                shading = "/".join(tc.xpath("w:tcPr/w:shd/@w:*", namespaces=NS)) or "-"
                text = "".join(tc.xpath(".//w:t[not(ancestor::w:pict)]/text()", namespaces=NS))
                rtl = "rtl" if tc.xpath(".//w:r/w:rPr/w:rtl", namespaces=NS) else "-"
                print(table_number, row_number, "span=" + value("w:tcPr/w:gridSpan/@w:val"),
                      "vmerge=" + value("w:tcPr/w:vMerge/@w:val"), "dir=" + value("w:tcPr/w:textDirection/@w:val"),
                      "borders=" + borders, "shd=" + shading, rtl, "text=" + text)
elif WHAT == "links":
    document = xml("word/document.xml")
    relationships = {r.get("Id"): r.get("Target")
                     for r in xml("word/_rels/document.xml.rels").xpath("p:Relationship", namespaces=NS)}
    with zipfile.ZipFile(FILE) as z:
        names = set(z.namelist())
    for id in document.xpath("//@r:id | //@r:embed", namespaces=NS):
        target = relationships.get(id)
        print("link", id, target, "present" if target and "word/" + target in names else "missing")
    for target in relationships.values():
        print("relationship", target, "present" if "word/" + target in names else "missing")
    CT = "http://schemas.openxmlformats.org/package/2006/content-types"
    for override in xml("[Content_Types].xml").xpath("c:Override/@PartName", namespaces={"c": CT}):
        print("override", override, "present" if override[1:] in names else "missing")
    defined = set(xml("word/styles.xml").xpath("w:style/@w:styleId", namespaces=NS))
    with zipfile.ZipFile(FILE) as z:
        referring = [n for n in z.namelist() if n.startswith("word/") and n.endswith(".xml")]
    used = set()
    for name in referring:
        used.update(xml(name).xpath("//w:pStyle/@w:val | //w:tblStyle/@w:val", namespaces=NS))
    for style in sorted(used):
        print("style", style, "defined" if style in defined else "missing")
    print("docPr", " ".join(document.xpath("//wp:docPr/@id", namespaces=NS)))
    for name in sorted(names):
        if name.startswith("word/media/"):
            print("media", name)
elif WHAT == "header":
    with zipfile.ZipFile(FILE) as z:
        for name in sorted(n for n in z.namelist() if n.startswith("word/header")):
            part = xml(name)
            print(name, repr("".join(part.xpath("//w:t/text() | //w:instrText/text()", namespaces=NS))))
elif WHAT == "body":
    document = xml("word/document.xml")
    for child in document.xpath("w:body/*", namespaces=NS):
        tag = child.tag.split("}")[1]
        if tag == "p" and child.xpath(".//w:br[@w:type='page']", namespaces=NS):
            tag = "p-break"
        elif tag == "p" and child.xpath("w:pPr/w:sectPr", namespaces=NS):
            tag = "p-sectPr"
        print(tag)
elif WHAT == "order":
    SEQUENCES = {
        "pPr": "pStyle keepNext keepLines pageBreakBefore framePr widowControl numPr suppressLineNumbers pBdr shd tabs "
               "suppressAutoHyphens kinsoku wordWrap overflowPunct topLinePunct autoSpaceDE autoSpaceDN bidi "
               "adjustRightInd snapToGrid spacing ind contextualSpacing mirrorIndents suppressOverlap jc textDirection "
               "textAlignment textboxTightWrap outlineLvl divId cnfStyle rPr sectPr pPrChange",
        "rPr": "rStyle rFonts b bCs i iCs caps smallCaps strike dstrike outline shadow emboss imprint noProof snapToGrid "
               "vanish webHidden color spacing w kern position sz szCs highlight u effect bdr shd fitText vertAlign rtl "
               "cs em lang eastAsianLayout specVanish oMath",
        "sectPr": "headerReference footerReference footnotePr endnotePr type pgSz pgMar paperSrc pgBorders lnNumType "
                  "pgNumType cols formProt vAlign noEndnote titlePg textDirection bidi rtlGutter docGrid printerSettings",
        "tblPr": "tblStyle tblpPr tblOverlap bidiVisual tblStyleRowBandSize tblStyleColBandSize tblW jc tblCellSpacing "
                 "tblInd tblBorders shd tblLayout tblCellMar tblLook",
        "tcPr": "cnfStyle tcW gridSpan hMerge vMerge tcBorders shd noWrap tcMar textDirection tcFitText vAlign hideMark",
    }
    with zipfile.ZipFile(FILE) as z:
        names = ["word/document.xml"] + sorted(n for n in z.namelist() if n.startswith("word/header") or n.startswith("word/footer"))
    broken = 0
    for name in names:
        part = xml(name)
        for element, sequence in SEQUENCES.items():
            rank = {child: i for i, child in enumerate(sequence.split())}
            # headerReference and footerReference share one place.
            if element == "sectPr":
                rank["footerReference"] = rank["headerReference"]
            for found in part.iter("{%s}%s" % (W, element)):
                ranks = [rank.get(child.tag.split("}")[1], -1) for child in found]
                if -1 in ranks or ranks != sorted(ranks):
                    broken += 1
                    print(name, element, [child.tag.split("}")[1] for child in found])
    if not broken:
        print("in order")
elif WHAT == "shapes":
    import re
    document = xml("word/document.xml")
    V = "urn:schemas-microsoft-com:vml"

    def describe(shape):
        name = shape.tag.split("}")[1]
        style = shape.get("style") or ""
        names = [item.split(":")[0] for item in style.split(";") if item]
        words = all(re.fullmatch(r"[a-z][a-z-]*", n) for n in names)
        members = [describe(child) for child in shape if child.tag.startswith("{%s}" % V) and child.tag.split("}")[1] in
                   ("rect", "oval", "line", "group")]
        text = "".join(shape.xpath(".//w:t/text()", namespaces=NS))
        return name + ("(" + " ".join(members) + ")" if members else "") + ("" if words else "!style") + \
            ("[" + text + "]" if text else "")
    for pict in document.xpath("//w:pict", namespaces=NS):
        print(" ".join(describe(child) for child in pict))
elif WHAT == "group-places":
    # Each group member's edges as shares of its group's coordinate space.
    document = xml("word/document.xml")
    V = "urn:schemas-microsoft-com:vml"

    def number(style, name):
        for item in style.split(";"):
            key, _, value = item.partition(":")
            if key.strip() == name:
                return float(value.strip().rstrip("ptm"))
        return 0.0
    for group in document.xpath("//v:group", namespaces={"v": V}):
        ox, oy = (float(v) for v in group.get("coordorigin").split(","))
        w, h = (float(v) for v in group.get("coordsize").split(","))
        for member in group:
            style = member.get("style") or ""
            left, top = number(style, "margin-left"), number(style, "margin-top")
            right, bottom = left + number(style, "width"), top + number(style, "height")
            print(member.tag.split("}")[1], " ".join("%.1f" % v for v in
                                                    ((left - ox) / w, (top - oy) / h, (right - ox) / w, (bottom - oy) / h)))
elif WHAT == "styles":
    for style in xml("word/styles.xml").xpath("w:style", namespaces=NS):
        def first(path):
            found = style.xpath(path, namespaces=NS)
            return found[0] if found else "-"
        children = lambda path: ",".join(c.tag.split("}")[1] for c in style.xpath(path + "/*", namespaces=NS)) or "-"
        print(style.get("{%s}type" % W), style.get("{%s}styleId" % W), "name=" + first("w:name/@w:val"),
              "basedOn=" + first("w:basedOn/@w:val"), "default" if style.get("{%s}default" % W) == "1" else "-",
              "pPr=" + children("w:pPr"), "rPr=" + children("w:rPr"))
elif WHAT == "docx-styles":
    import docx
    from docx.enum.style import WD_STYLE_TYPE
    for style in docx.Document(FILE).styles:
        if style.type == WD_STYLE_TYPE.PARAGRAPH:
            print(style.style_id, style.name, "base=" + (style.base_style.name if style.base_style is not None else "-"))
elif WHAT == "paragraph-styles":
    with zipfile.ZipFile(FILE) as z:
        parts = sorted(n for n in z.namelist() if n.startswith("word/header") or n.startswith("word/footer"))
    for p in xml("word/document.xml").xpath("//w:txbxContent/w:p", namespaces=NS):
        print("word/document.xml", (p.xpath("w:pPr/w:pStyle/@w:val", namespaces=NS) or ["-"])[0],
              repr("".join(p.xpath(".//w:t/text()", namespaces=NS))))
    for name in parts:
        for p in xml(name).xpath("//w:p", namespaces=NS):
            print(name, (p.xpath("w:pPr/w:pStyle/@w:val", namespaces=NS) or ["-"])[0])
elif WHAT.startswith("place:"):
    import os
    import re
    import subprocess
    import tempfile
    from PIL import Image
    _, word, rgb = WHAT.split(":")
    bbox = subprocess.run(["pdftotext", "-f", "1", "-l", "1", "-bbox", FILE, "-"], capture_output=True, text=True).stdout
    found = re.search(r'<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">' + re.escape(word) + "</word>", bbox)
    print("word", " ".join("%.0f" % float(v) for v in found.groups()) if found else "none")
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", "72", "-png", FILE, os.path.join(folder, "page")], check=True)
        page = Image.open(os.path.join(folder, sorted(os.listdir(folder))[0])).convert("RGB")
    colour = tuple(int(rgb[i:i + 2], 16) for i in (0, 2, 4))
    xs, ys = [], []
    pixels = page.load()
    for y in range(page.height):
        for x in range(page.width):
            if all(abs(a - b) < 40 for a, b in zip(pixels[x, y], colour)):
                xs.append(x)
                ys.append(y)
    print("colour", "%d %d %d %d" % (min(xs), min(ys), max(xs) + 1, max(ys) + 1) if xs else "none")
else:
    sys.exit("unknown probe " + WHAT)
