"""Reads an ODS package with odfpy and prints what the tests compare, as JSON.

Usage: ods_probe.py FILE
Prints: the zip entries (first name, its method), each sheet's cells (value type, value, text,
spans, covered), column widths, row heights, row groups, named ranges, print ranges, page layout,
header regions, and whether the manifest names exactly the entries.
"""
import json
import sys
import zipfile

from odf import teletype
from odf.namespaces import TABLENS, OFFICENS, STYLENS, FONS
from odf.opendocument import load
from odf.table import Table, TableRow, TableCell, CoveredTableCell, TableColumn, NamedRange


def attr(element, ns, name):
    return element.attributes.get((ns, name))


def column_name(index):
    name = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        name = chr(65 + rest) + name
    return name


def styles_by_name(doc):
    found = {}
    for holder in (doc.automaticstyles, doc.styles, doc.masterstyles):
        for style in holder.childNodes:
            name = style.attributes.get((STYLENS, "name"))
            if name:
                found[name] = style
    for style in doc.automaticstyles.childNodes:
        name = style.attributes.get((STYLENS, "name"))
        if name:
            found[name] = style
    return found


def properties(style):
    result = {}
    if style is None:
        return result
    for child in style.childNodes:
        for (ns, name), value in child.attributes.items():
            result[name] = value
    return result


def rows_of(element, groups, level):
    for child in element.childNodes:
        tag = child.qname[1]
        if tag == "table-row":
            yield child, level
        elif tag in ("table-row-group", "table-header-rows", "table-rows"):
            if tag == "table-row-group":
                groups.append((level + 1, attr(child, TABLENS, "display") or "true"))
                yield from rows_of(child, groups, level + 1)
            else:
                yield from rows_of(child, groups, level)


def main():
    path = sys.argv[1]
    report = {}
    with zipfile.ZipFile(path) as archive:
        infos = archive.infolist()
        report["first"] = [infos[0].filename, infos[0].compress_type]
        if "settings.xml" in [info.filename for info in infos]:
            import re
            settings = archive.read("settings.xml").decode()
            report["panes"] = re.findall(r'config:name="(HorizontalSplitPosition|VerticalSplitPosition)" config:type="int">(\d+)<', settings)
        names = [info.filename for info in infos]
        manifest = archive.read("META-INF/manifest.xml").decode()
    from xml.dom import minidom
    listed = [e.getAttribute("manifest:full-path") for e in minidom.parseString(manifest).getElementsByTagName("manifest:file-entry")]
    report["manifest_matches"] = sorted(p for p in listed if p != "/") == sorted(n for n in names if n not in ("mimetype", "META-INF/manifest.xml"))
    doc = load(path)
    styles = styles_by_name(doc)
    sheets = []
    for table in doc.spreadsheet.getElementsByType(Table):
        sheet = {"name": attr(table, TABLENS, "name"), "cells": {}, "columns": [], "rows": [], "groups": []}
        sheet["print"] = attr(table, TABLENS, "print-ranges")
        for column in table.getElementsByType(TableColumn):
            repeat = int(attr(column, TABLENS, "number-columns-repeated") or 1)
            width = properties(styles.get(attr(column, TABLENS, "style-name"))).get("column-width")
            for _ in range(repeat):
                sheet["columns"].append([width, attr(column, TABLENS, "visibility") or "visible"])
        groups = []
        sheet["breaks"] = []
        sheet["header_rows"] = sum(len([r for r in h.childNodes if r.qname[1] == "table-row"]) for h in table.childNodes if h.qname[1] == "table-header-rows")
        sheet["column_groups"] = [attr(g, TABLENS, "display") or "true" for g in table.childNodes if g.qname[1] == "table-column-group"]
        for r, (row, level) in enumerate(rows_of(table, groups, 0)):
            if properties(styles.get(attr(row, TABLENS, "style-name"))).get("break-before") == "page":
                sheet["breaks"].append(r)
            height = properties(styles.get(attr(row, TABLENS, "style-name"))).get("row-height")
            sheet["rows"].append([height, attr(row, TABLENS, "visibility") or "visible", level])
            c = 0
            for cell in row.childNodes:
                if cell.qname[1] not in ("table-cell", "covered-table-cell"):
                    continue
                repeat = int(attr(cell, TABLENS, "number-columns-repeated") or 1)
                covered = cell.qname[1] == "covered-table-cell"
                for _ in range(repeat):
                    address = column_name(c) + str(r + 1)
                    kind = attr(cell, OFFICENS, "value-type")
                    if kind or covered or attr(cell, TABLENS, "number-columns-spanned"):
                        entry = {"type": kind, "covered": covered}
                        if kind in ("float",):
                            entry["value"] = float(attr(cell, OFFICENS, "value"))
                        if kind == "boolean":
                            entry["value"] = attr(cell, OFFICENS, "boolean-value")
                        if kind == "date":
                            entry["value"] = attr(cell, OFFICENS, "date-value")
                        text = "\n".join(teletype.extractText(p) for p in cell.childNodes if p.qname[1] == "p")
                        if kind:
                            entry["text"] = text if len(text) <= 40 else text[:10] + "...(%d)" % len(text)
                        spans = [attr(cell, TABLENS, "number-columns-spanned"), attr(cell, TABLENS, "number-rows-spanned")]
                        if any(spans):
                            entry["spans"] = spans
                        style = styles.get(attr(cell, TABLENS, "style-name"))
                        if style is not None and not covered:
                            props = properties(style)
                            entry["font"] = [props.get("font-family"), props.get("font-size"), props.get("font-weight"), props.get("color")]
                            for key in ("background-color", "wrap-option", "border-left", "text-align", "rotation-angle"):
                                if key in props:
                                    entry[key] = props[key]
                            data = style.attributes.get((STYLENS, "data-style-name"))
                            if data:
                                entry["data"] = data
                        sheet["cells"][address] = entry
                    c += 1
        sheet["groups"] = groups
        sheets.append(sheet)
    report["sheets"] = sheets
    report["named"] = sorted([attr(n, TABLENS, "name"), attr(n, TABLENS, "cell-range-address")] for n in doc.spreadsheet.getElementsByType(NamedRange))
    layouts = []
    for style in doc.automaticstyles.childNodes:
        if style.qname[1] == "page-layout":
            layouts.append(properties(style))
    report["layouts"] = [{k: v for k, v in layout.items() if k in ("page-width", "page-height", "print-orientation", "margin-top", "margin-left", "scale-to", "scale-to-pages")} for layout in layouts]
    masters = []
    for master in doc.masterstyles.childNodes:
        header = [child for child in master.childNodes if child.qname[1] == "header"]
        regions = {}
        if header:
            for region in header[0].childNodes:
                regions[region.qname[1]] = "|".join(teletype.extractText(p) for p in region.childNodes) + "".join(
                    "<" + e.qname[1] + ">" for p in region.childNodes for e in p.childNodes if hasattr(e, "qname") and e.qname[0] != None and e.qname[1] in ("page-number", "page-count"))
        masters.append(regions)
    report["headers"] = masters
    print(json.dumps(report, sort_keys=True, ensure_ascii=True))


if __name__ == "__main__":
    main()
