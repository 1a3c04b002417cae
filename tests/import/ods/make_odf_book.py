#!/usr/bin/python3
"""Writes with odfpy the ODS file of the import tests' table of cells (argv[1]):
row 0: float 1.5E3, percentage 0.25, date 2024-01-15, time PT12H30M, booleans true and false;
row 1: a string of two paragraphs, the first with a line break and a tab;
row 2: a string with an annotation of two paragraphs;
row 4: a string spanning 3 columns and 2 rows at C5, covered cells beside and below it;
rows 6 to 8: one row repeated three times with a float;
a second table below them with one text."""
import sys

from odf.office import Annotation
from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import CoveredTableCell, Table, TableCell, TableRow
from odf.text import LineBreak, P, Tab

document = OpenDocumentSpreadsheet()
table = Table(name="Values")


def row(*cells, repeated=None):
    element = TableRow(numberrowsrepeated=repeated) if repeated else TableRow()
    for cell in cells:
        element.addElement(cell)
    table.addElement(element)


def cell(kind=None, text=None, **attributes):
    element = TableCell(valuetype=kind, **attributes) if kind else TableCell(**attributes)
    if text is not None:
        element.addElement(P(text=text))
    return element


row(cell("float", "1500", value="1.5E3"), cell("percentage", "25%", value="0.25"), cell("date", "2024-01-15", datevalue="2024-01-15"),
    cell("time", "12:30", timevalue="PT12H30M"), cell("boolean", "TRUE", booleanvalue="true"), cell("boolean", "FALSE", booleanvalue="false"))
lines = TableCell(valuetype="string")
first = P(text="a")
first.addElement(LineBreak())
first.addText("b")
first.addElement(Tab())
first.addText("c")
lines.addElement(first)
lines.addElement(P(text="d"))
row(lines)
noted = cell("string", "noted")
annotation = Annotation()
annotation.addElement(P(text="note one"))
annotation.addElement(P(text="line two"))
noted.addElement(annotation)
row(noted)
row(cell())
row(cell(), cell(), cell("string", "span", numbercolumnsspanned=3, numberrowsspanned=2), CoveredTableCell(), CoveredTableCell())
row(cell(), cell(), CoveredTableCell(numbercolumnsrepeated=3))
row(cell("float", "7", value="7"), repeated=3)
document.spreadsheet.addElement(table)
second = Table(name="Second table")
element = TableRow()
element.addElement(cell("string", "below"))
second.addElement(element)
document.spreadsheet.addElement(second)
document.save(sys.argv[1])
