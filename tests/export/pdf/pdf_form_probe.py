#!/usr/bin/python3
"""Prints what pypdf reads of a PDF file's form as JSON: the fields get_fields() gives (name, type,
value) and, for the first page's widgets, their names, rectangles, alignment and default
appearance."""
import json
import sys

from pypdf import PdfReader

reader = PdfReader(sys.argv[1], strict=True)
fields = reader.get_fields() or {}
result = {"fields": {name: {"type": field.get("/FT"), "value": field.get("/V"), "default": field.get("/DV")}
                     for name, field in fields.items()}}
widgets = []
for annotation in reader.pages[0].get("/Annots", []):
    widget = annotation.get_object()
    widgets.append({"name": widget["/T"], "alternate": widget["/TU"], "rect": [float(v) for v in widget["/Rect"]],
                    "q": widget.get("/Q"), "da": widget.get("/DA"), "flags": widget.get("/F")})
result["widgets"] = widgets
form = reader.trailer["/Root"]["/AcroForm"]
result["formFonts"] = sorted(form["/DR"]["/Font"].keys())
print(json.dumps(result, ensure_ascii=True))
