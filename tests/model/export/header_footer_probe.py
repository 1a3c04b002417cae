# Puts a header and a footer text (the files of argv[2] and argv[3], UTF-8) into an XLSX workbook
# through xlsxwriter, has LibreOffice convert it to ODS in the folder argv[1], and prints as JSON
# what LibreOffice read of each section: its text (paragraphs joined by "\n", the page number,
# page count, date and time fields as [P], [N], [D] and [T]) and the font of its first span.
import json
import subprocess
import sys
import xml.etree.ElementTree as ET
import zipfile

import xlsxwriter

folder = sys.argv[1]
header = open(sys.argv[2], encoding="utf-8").read()
footer = open(sys.argv[3], encoding="utf-8").read()

book = xlsxwriter.Workbook(folder + "/book.xlsx")
sheet = book.add_worksheet("Sheet")
sheet.write(0, 0, "x")
sheet.set_header(header)
sheet.set_footer(footer)
book.close()

subprocess.run(["soffice", "-env:UserInstallation=file://" + folder + "/lo", "--headless", "--convert-to", "ods",
                "--outdir", folder, folder + "/book.xlsx"], check=True, capture_output=True)

ns = {
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
}
STYLE, TEXT, FO = ("{" + ns[k] + "}" for k in ("style", "text", "fo"))
FIELDS = {"page-number": "[P]", "page-count": "[N]", "date": "[D]", "time": "[T]"}

root = ET.fromstring(zipfile.ZipFile(folder + "/book.ods").read("styles.xml"))
fonts = {}
for style in root.iter(STYLE + "style"):
    props = style.find("style:text-properties", ns)
    if props is not None:
        fonts[style.get(STYLE + "name")] = {
            "face": props.get(STYLE + "font-name"),
            "size": props.get(FO + "font-size"),
            "bold": props.get(FO + "font-weight") == "bold",
            "italic": props.get(FO + "font-style") == "italic",
            "underline": props.get(STYLE + "text-underline-style") not in (None, "none"),
        }


def text_of(element):
    out = element.text or ""
    for child in element:
        tag = child.tag.split("}")[1]
        if tag in FIELDS:
            out += FIELDS[tag]
        elif tag == "s":
            out += " " * int(child.get(TEXT + "c", "1"))
        else:
            out += text_of(child)
        out += child.tail or ""
    return out


def first_span_font(region):
    for span in region.iter(TEXT + "span"):
        return fonts.get(span.get(TEXT + "style-name"))
    return None


page = root.find(".//style:master-page", ns)
result = {}
for part in ("header", "footer"):
    element = page.find("style:" + part, ns)
    sections = {}
    for name in ("left", "center", "right"):
        region = element.find("style:region-" + name, ns) if element is not None else None
        if region is None:
            continue
        text = "\n".join(text_of(p) for p in region.findall("text:p", ns))
        sections[name] = {"text": text, "font": first_span_font(region)}
    result[part] = sections
print(json.dumps(result, ensure_ascii=False, sort_keys=True))
