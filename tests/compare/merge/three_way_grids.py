"""Writes three versions of a grid as XLSX workbooks with openpyxl and the grid the three-way rule
gives: base.xlsx, second.xlsx, third.xlsx and expected.tsv in the folder given.

Rows carry unique keys in column A; each version edits a few cells of some rows (at least six of
a row's ten cells stay as in the base, never the cell the other version edits) and deletes rows.
The rule: a row either version deleted is gone; a cell takes the third version's text where it
differs from the base's, else the second's."""
import random
import sys

from openpyxl import Workbook

COLUMNS = 10
ROWS = 60


def write(path, grid):
    book = Workbook()
    sheet = book.active
    for row in grid:
        sheet.append(row)
    book.save(path)


def main(folder, seed):
    rng = random.Random(seed)
    base = [["k%03d" % r] + ["r%dc%d" % (r, c) for c in range(1, COLUMNS)] for r in range(ROWS)]
    second = [list(row) for row in base]
    third = [list(row) for row in base]
    for r in range(ROWS):
        columns = rng.sample(range(1, COLUMNS), 4)
        for c in columns[:rng.randint(0, 2)]:
            second[r][c] = "second %d %d" % (r, c)
        for c in columns[2:2 + rng.randint(0, 2)]:
            third[r][c] = "third %d %d" % (r, c)
    deleted_second = set(rng.sample(range(ROWS), 5))
    deleted_third = set(rng.sample(range(ROWS), 5))
    expected = []
    for r in range(ROWS):
        if r in deleted_second or r in deleted_third:
            continue
        expected.append([t if t != b else s for b, s, t in zip(base[r], second[r], third[r])])
    write(folder + "/base.xlsx", base)
    write(folder + "/second.xlsx", [row for r, row in enumerate(second) if r not in deleted_second])
    write(folder + "/third.xlsx", [row for r, row in enumerate(third) if r not in deleted_third])
    with open(folder + "/expected.tsv", "w", encoding="utf-8") as out:
        for row in expected:
            out.write("\t".join(row) + "\n")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
