#!/usr/bin/python3
"""Writes with odfpy an ODS file (argv[1]) of two tables whose cells carry annotations with and
without a box, columns and rows of widths and heights of their own, and prints what it wrote:
  box ROW COLUMN X Y WIDTH HEIGHT RIGHT TOP   an annotation's svg:x, svg:y, svg:width, svg:height
                                              and its cell's right and top edges from the table's
                                              top-left corner, all in millimetres;
  plain ROW COLUMN                            an annotation without a box;
  look ROW COLUMN FILL FONTSIZE               the fill and font size its styles give ("-": none).
ROW and COLUMN count the document's rows and columns from 0, the tables one below the other."""
import sys

from odf.office import Annotation
from odf.opendocument import OpenDocumentSpreadsheet
from odf.style import GraphicProperties, Style, TableColumnProperties, TableRowProperties, TextProperties
from odf.table import Table, TableCell, TableColumn, TableRow
from odf.text import P

document = OpenDocumentSpreadsheet()
yellow = Style(name="grYellow", family="graphic")
yellow.addElement(GraphicProperties(fill="solid", fillcolor="#ffff00"))
document.automaticstyles.addElement(yellow)
small = Style(name="PSmall", family="paragraph")
small.addElement(TextProperties(fontsize="9pt"))
document.automaticstyles.addElement(small)

styles = {}


def sized(family, properties, key, value):
    name = "%s%s" % (family[6:9], value)
    if name not in styles:
        style = Style(name=name, family=family)
        style.addElement(properties(**{key: "%gmm" % value}))
        document.automaticstyles.addElement(style)
        styles[name] = style
    return styles[name]


def table(name, widths, heights, cells, first_row):
    """cells: {(row, column): (text, annotation attributes or None, box?, look)}"""
    element = Table(name=name)
    for width in widths:
        element.addElement(TableColumn(stylename=sized("table-column", TableColumnProperties, "columnwidth", width)))
    for r, height in enumerate(heights):
        row = TableRow(stylename=sized("table-row", TableRowProperties, "rowheight", height))
        for c in range(len(widths)):
            cell = TableCell()
            if (r, c) in cells:
                text, box, look = cells[(r, c)]
                cell = TableCell(valuetype="string")
                attributes = {}
                if box:
                    attributes = dict(x="%gmm" % box[0], y="%gmm" % box[1], width="%gmm" % box[2], height="%gmm" % box[3])
                if look:
                    attributes.update(stylename=yellow, textstylename=small)
                annotation = Annotation(**attributes)
                annotation.addElement(P(text="note of " + text))
                cell.addElement(annotation)
                cell.addElement(P(text=text))
                where = "%d %d" % (first_row + r, c)
                if box:
                    print("box", where, *("%g" % v for v in box), "%g" % sum(widths[:c + 1]), "%g" % sum(heights[:r]))
                else:
                    print("plain", where)
                print("look", where, "ffff00 9" if look else "- -")
            row.addElement(cell)
        element.addElement(row)
    document.spreadsheet.addElement(element)


table("First", [30, 25], [20, 8], {(0, 0): ("a1", (10, 5, 60, 30), True), (1, 1): ("b2", (40, 25, 20, 10), False),
                                   (1, 0): ("a2", None, False)}, 0)
table("Second", [15, 35], [6, 10], {(0, 0): ("x", None, False), (1, 1): ("second b2", (35, 9, 50, 20), False)}, 2)
document.save(sys.argv[1])
