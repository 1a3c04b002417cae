# Reads an HTML page with html5lib and prints what the legacy page tests check, as JSON: the cells
# (their spans and text), the tables with their first row's cells, scripts and event attributes.
import json
import sys

import html5lib


def text_of(element):
    parts = []
    if element.text:
        parts.append(element.text)
    for child in element:
        if child.tag == "br":
            parts.append("\n")
        else:
            parts.append(text_of(child))
        if child.tail:
            parts.append(child.tail)
    return "".join(parts)


def main():
    with open(sys.argv[1], "rb") as page:
        tree = html5lib.parse(page, treebuilder="etree", namespaceHTMLElements=False)
    cells = []
    for td in tree.iter("td"):
        cells.append({"colspan": td.get("colspan"), "rowspan": td.get("rowspan"), "text": text_of(td),
                      "images": [img.get("src") for img in td.iter("img")]})
    tables = []
    for table in tree.iter("table"):
        first = next(table.iter("tr"), None)
        tables.append([td.get("height") for td in first.iter("td")] if first is not None else [])
    events = sorted({name for element in tree.iter() for name in element.attrib if name.lower().startswith("on")})
    print(json.dumps({"cells": cells, "tables": tables, "scripts": len(list(tree.iter("script"))), "events": events,
                      "body": tree.find("body").attrib if tree.find("body") is not None else {}}))


main()
