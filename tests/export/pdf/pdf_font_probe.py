#!/usr/bin/python3
"""Prints what pypdf reads of a PDF file's fonts as JSON: the /BaseFont of each font the pages'
resources name, the number of distinct font file streams (FontFile2 and FontFile3) and the size
operand of every Tf operator of the pages' content."""
import json
import sys

from pypdf import PdfReader
from pypdf.generic import ContentStream

reader = PdfReader(sys.argv[1], strict=True)
fonts = {}
files = set()
sizes = []
for page in reader.pages:
    for name, ref in page["/Resources"].get("/Font", {}).items():
        font = ref.get_object()
        fonts[ref.idnum] = str(font["/BaseFont"])
        for descendant in font.get("/DescendantFonts", []):
            descriptor = descendant.get_object()["/FontDescriptor"].get_object()
            for key in ("/FontFile2", "/FontFile3"):
                if key in descriptor:
                    files.add(descriptor.raw_get(key).idnum)
    for operands, operator in ContentStream(page.get_contents(), reader).operations:
        if operator == b"Tf":
            sizes.append(float(operands[1]))
print(json.dumps({"fonts": sorted(fonts.values()), "fontFiles": len(files), "sizes": sorted(set(sizes))}))
