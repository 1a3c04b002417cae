# Adds a sheet for every line of the UTF-8 file argv[1] to an openpyxl workbook, with warnings as
# errors: openpyxl refuses titles with forbidden characters, renames a title already in the
# workbook (letter case aside) and warns of one over 31 characters. Prints the number of sheets,
# or the first title that did not go in as it is.
import sys
import warnings

from openpyxl import Workbook

warnings.simplefilter("error")
book = Workbook()
book.remove(book.active)
names = open(sys.argv[1], encoding="utf-8").read().split("\n")[:-1]
for name in names:
    sheet = book.create_sheet(title=name)
    if sheet.title != name:
        print("renamed", name, "to", sheet.title)
        sys.exit(1)
print(len(book.sheetnames))
