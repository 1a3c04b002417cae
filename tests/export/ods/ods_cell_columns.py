# Reads the report of ods_probe.py on standard input and prints, of the first sheet, every cell
# that is not covered as its address, text and the number of columns it spans, and every
# column's width and visibility.
import json
import sys

sheet = json.load(sys.stdin)["sheets"][0]
for address, cell in sorted(sheet["cells"].items()):
    if not cell.get("covered"):
        print("%s\t%s\t%s" % (address, cell.get("text"), (cell.get("spans") or [None])[0] or 1))
for index, (width, visibility) in enumerate(sheet["columns"]):
    print("column\t%d\t%s\t%s" % (index, width, visibility))
