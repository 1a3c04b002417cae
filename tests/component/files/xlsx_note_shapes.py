# What another reader says of the comments of a workbook's first sheet: for each Note shape of its
# VML drawings (read with a regular expression: VML is often not well-formed XML) one line
#   row column|a1,a2,...,a8|fillcolor|comment text
# the anchor - when the shape has none.
# row and column zero-based as the shape names them, the text of the cell's comment as openpyxl
# reads it.
import re
import sys
import zipfile

import openpyxl

book = sys.argv[1]
sheet = openpyxl.load_workbook(book).worksheets[0]
with zipfile.ZipFile(book) as package:
    vml = ''.join(package.read(n).decode('utf-8', 'replace') for n in package.namelist() if n.endswith('.vml'))
# Element names under any prefix (openpyxl writes ns0:, ns2:).
for shape in re.findall(r'<(?:\w+:)?shape\b(.*?)</(?:\w+:)?shape>', vml, re.S):
    if not re.search(r'ObjectType\s*=\s*"Note"', shape):
        continue
    def field(name):
        found = re.search(r'<(?:\w+:)?%s>\s*(.*?)\s*</(?:\w+:)?%s>' % (name, name), shape, re.S)
        return found.group(1) if found else None
    fill = re.search(r'fillcolor\s*=\s*"([^"]*)"', shape)
    row, column = int(field('Row')), int(field('Column'))
    anchor = ','.join(a.strip() for a in field('Anchor').split(',')) if field('Anchor') else '-'
    comment = sheet.cell(row=row + 1, column=column + 1).comment
    text = comment.text if comment else ''
    print('%d %d|%s|%s|%s' % (row, column, anchor, fill.group(1) if fill else '', text.replace('\n', '\\n')))
