"""Writes book.ods into the folder given, with drawings in the cells of its one table: a frame
with an image, a frame with a text box, a rectangle with text, a line, a group of two shapes (a
title beside them) and an annotation; content.xml is also written beside the book."""
import sys
import zipfile

from odf import draw, office, svg
from odf.dc import Date
from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import Table, TableCell, TableRow
from odf.text import LineBreak, List, ListItem, P, S, Span, Tab

folder = sys.argv[1]
doc = OpenDocumentSpreadsheet()
# A PNG of one red pixel.
PIXEL = bytes.fromhex(
    "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c4944415408d763f8cfc0"
    "00000301010018dd8db00000000049454e44ae426082")
picture = doc.addPicture("Pictures/pixel.png", "image/png", PIXEL)


def paragraph(*pieces):
    p = P()
    for piece in pieces:
        if isinstance(piece, str):
            p.addText(piece)
        else:
            p.addElement(piece)
    return p


def cell_with(*elements):
    cell = TableCell()
    for element in elements:
        cell.addElement(element)
    return cell


image_frame = draw.Frame(name="Picture 1", x="1cm", y="0.5cm", width="2cm", height="1.5cm", zindex="0")
image_frame.addElement(draw.Image(href=picture, type="simple", show="embed", actuate="onLoad"))

text_frame = draw.Frame(name="Text 1", x="10mm", y="20mm", width="40mm", height="15mm")
box = draw.TextBox()
box.addElement(paragraph("first ", Span(text="bold"), " line"))
items = List()
item = ListItem()
item.addElement(paragraph("listed"))
items.addElement(item)
box.addElement(items)
text_frame.addElement(box)

rect = draw.Rect(name="Box", x="0.5in", y="1in", width="1in", height="0.25in")
rect.addElement(paragraph("a", Tab(), "b", LineBreak(), "c", S(c="3"), "d"))

line = draw.Line(name="Arrow", x1="50mm", y1="30mm", x2="20mm", y2="10mm")

group = draw.G(name="Pair")
group.addElement(svg.Title(text="the pair"))
group.addElement(draw.Rect(name="Left", x="10mm", y="5mm", width="20mm", height="8mm"))
group.addElement(draw.Ellipse(name="Right", x="40mm", y="2mm", width="10mm", height="6mm"))

note = office.Annotation()
date = Date()
date.addText("2024-01-15T10:00:00")
note.addElement(date)
note.addElement(paragraph("A note"))
note.addElement(paragraph("second ", Span(text="part")))

table = Table(name="Sheet1")
row = TableRow()
row.addElement(cell_with(image_frame))
row.addElement(cell_with(text_frame, rect))
row.addElement(cell_with(line, group))
annotated = cell_with(note, P(text="noted"))
row.addElement(annotated)
table.addElement(row)
doc.spreadsheet.addElement(table)
doc.save(folder + "/book.ods")
with zipfile.ZipFile(folder + "/book.ods") as package, open(folder + "/content.xml", "wb") as out:
    out.write(package.read("content.xml"))
