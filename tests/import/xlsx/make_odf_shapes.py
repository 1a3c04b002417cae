# An ODS workbook with a red ellipse, a line and a rounded rectangle, written by python3-odf; the
# drawing tests convert it to XLSX with LibreOffice. Usage: make_odf_shapes.py out.ods
import sys

from odf.draw import Ellipse, Line, Rect
from odf.opendocument import OpenDocumentSpreadsheet
from odf.style import GraphicProperties, Style
from odf.table import Shapes, Table, TableCell, TableRow
from odf.text import P

doc = OpenDocumentSpreadsheet()
red = Style(name="red", family="graphic")
red.addElement(GraphicProperties(fill="solid", fillcolor="#FF0000", stroke="solid", strokecolor="#000000"))
doc.automaticstyles.addElement(red)

table = Table(name="Shapes")
shapes = Shapes()
shapes.addElement(Ellipse(stylename=red, width="6cm", height="4cm", x="2cm", y="1cm", name="Oval"))
shapes.addElement(Line(stylename=red, x1="1cm", y1="7cm", x2="6cm", y2="8cm", name="Stroke"))
shapes.addElement(Rect(stylename=red, width="3cm", height="2cm", x="9cm", y="1cm", cornerradius="0.5cm", name="Rounded"))
table.addElement(shapes)
row = TableRow()
cell = TableCell(valuetype="string")
cell.addElement(P(text="shapes"))
row.addElement(cell)
table.addElement(row)
doc.spreadsheet.addElement(table)
doc.save(out := sys.argv[1])
