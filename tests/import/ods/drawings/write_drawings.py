"""Writes drawings.ods into the folder given: a frame with an image in cell A1 that ends in B3, a
rectangle in table:shapes at 100 mm, 50 mm of 20 x 10 mm, a group of two rectangles with a
title, a filled ellipse, and a frame whose image link leaves the package."""
import sys

from odf import draw, style, svg
from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import Table, TableCell, TableRow, Shapes
from odf.text import P

folder = sys.argv[1]
doc = OpenDocumentSpreadsheet()
# A PNG of one red pixel.
PIXEL = bytes.fromhex(
    "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c4944415408d763f8cfc0"
    "00000301010018dd8db00000000049454e44ae426082")
picture = doc.addPicture("Pictures/pixel.png", "image/png", PIXEL)

green = style.Style(name="green", family="graphic")
green.addElement(style.GraphicProperties(fill="solid", fillcolor="#00C000"))
doc.automaticstyles.addElement(green)

table = Table(name="Sheet1")
row = TableRow()
cell = TableCell()
frame = draw.Frame(x="2mm", y="1mm", width="30mm", height="12mm", endcelladdress="Sheet1.B3", endx="3mm", endy="2mm")
frame.addElement(draw.Image(href=picture))
cell.addElement(frame)
cell.addElement(P(text="pictured"))
row.addElement(cell)
table.addElement(row)

shapes = Shapes()
shapes.addElement(draw.Rect(x="100mm", y="50mm", width="20mm", height="10mm"))
group = draw.G()
group.addElement(svg.Title(text="two boxes"))
group.addElement(draw.Rect(x="10mm", y="5mm", width="20mm", height="8mm"))
group.addElement(draw.Rect(x="20mm", y="10mm", width="10mm", height="3mm"))
shapes.addElement(group)
shapes.addElement(draw.Ellipse(stylename=green, x="40mm", y="20mm", width="30mm", height="20mm"))
outside = draw.Frame(x="60mm", y="60mm", width="10mm", height="10mm")
outside.addElement(draw.Image(href="../../../../outside.png"))
shapes.addElement(outside)
table.insertBefore(shapes, row)

doc.spreadsheet.addElement(table)
doc.save(folder + "/drawings.ods")
