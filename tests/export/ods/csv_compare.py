"""Compares the cells of a CSV file (LibreOffice's) with those of a tab-separated text file
(tabra's text export): prints "equal", or the first cells that differ.

Usage: csv_compare.py CSV TXT
"""
import csv
import sys


def rows(path, delimiter):
    with open(path, newline="", encoding="utf-8-sig") as handle:
        table = [list(row) for row in csv.reader(handle, delimiter=delimiter)]
    cells = {}
    for r, row in enumerate(table):
        for c, value in enumerate(row):
            if value != "":
                # A line break of the text file is CR LF; booleans compare by their truth value.
                value = value.replace("\r\n", "\n")
                cells[(r, c)] = value.upper() if value.upper() in ("TRUE", "FALSE") else value
    return cells


def main():
    theirs = rows(sys.argv[1], ",")
    ours = rows(sys.argv[2], "\t")
    differences = []
    for key in sorted(set(theirs) | set(ours)):
        if theirs.get(key) != ours.get(key):
            differences.append("%s: csv %r, text %r" % (key, (theirs.get(key) or "")[:30], (ours.get(key) or "")[:30]))
    print("equal" if not differences else "\n".join(differences[:10]))


if __name__ == "__main__":
    main()
