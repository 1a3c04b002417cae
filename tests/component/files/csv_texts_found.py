#!/usr/bin/python3
"""Which texts of LibreOffice's CSV files are not among the fields of our tab-separated text.
usage: csv_texts_found.py OURS.txt CSV...
Prints "missing<TAB>CSV name<TAB>text" for each non-empty CSV field that is no field of ours
(texts with backslash, tab, line feed and carriage return escaped), then "compared N"."""
import csv
import os
import sys

csv.field_size_limit(1 << 26)


def escaped(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


with open(sys.argv[1], encoding="utf-8", newline="") as ours_file:
    ours = {field for row in csv.reader(ours_file, delimiter="\t", quotechar='"') for field in row}
compared = 0
for name in sys.argv[2:]:
    with open(name, encoding="utf-8", newline="") as theirs:
        for row in csv.reader(theirs):
            for field in row:
                if not field:
                    continue
                compared += 1
                if field not in ours:
                    print("missing\t%s\t%s" % (os.path.basename(name), escaped(field)))
print("compared", compared)
