#!/usr/bin/python3
"""Prints what pypdf reads of a PDF file as JSON: pages, catalog keys, the output intent, the XMP
part, the embedded files (names, subtypes, parameters and the hex of their bytes)."""
import json
import sys

from pypdf import PdfReader

reader = PdfReader(sys.argv[1], strict=True)
root = reader.trailer["/Root"]
result = {"pages": len(reader.pages), "catalog": sorted(root.keys())}
if "/OutputIntents" in root:
    intent = root["/OutputIntents"][0].get_object()
    profile = intent["/DestOutputProfile"].get_object()
    result["intent"] = intent["/S"]
    result["profile"] = profile.get_data().hex()
    result["profileComponents"] = profile["/N"]
if "/Metadata" in root:
    result["xmp"] = root["/Metadata"].get_object().get_data().decode("utf-8")
if "/Names" in root:
    result["names"] = sorted(root["/Names"].keys())
files = []
if "/Names" in root and "/EmbeddedFiles" in root["/Names"]:
    names = root["/Names"]["/EmbeddedFiles"]["/Names"]
    for i in range(0, len(names), 2):
        spec = names[i + 1].get_object()
        stream = spec["/EF"]["/F"].get_object()
        files.append({"name": names[i], "f": spec["/F"], "uf": spec["/UF"], "subtype": stream["/Subtype"],
                      "size": stream["/Params"]["/Size"], "relationship": spec["/AFRelationship"],
                      "created": stream["/Params"]["/CreationDate"], "data": stream.get_data().hex()})
result["files"] = files
if "/AF" in root:
    result["af"] = [ref.get_object()["/UF"] for ref in root["/AF"]]
if "/OpenAction" in root:
    result["openAction"] = root["/OpenAction"].get_object()["/JS"]
if "/AcroForm" in root:
    result["acroForm"] = list(root["/AcroForm"].keys())
print(json.dumps(result))
