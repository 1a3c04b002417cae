# An ODS workbook with a picture of known pixel size, a comment, a rectangle holding a text, a
# line and a group of two shapes, written by python3-odf; the drawing tests convert it to XLS with
# LibreOffice. Usage: make_odf_drawings.py out.ods picture-width picture-height
import io
import sys

from PIL import Image
from odf.draw import Frame, G, Image as DrawImage, Line, Rect
from odf.office import Annotation
from odf.opendocument import OpenDocumentSpreadsheet
from odf.style import GraphicProperties, Style
from odf.table import Shapes, Table, TableCell, TableRow
from odf.text import P

out, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
doc = OpenDocumentSpreadsheet()
shape_style = Style(name="shape", family="graphic")
shape_style.addElement(GraphicProperties(fill="solid", fillcolor="#FF0000", stroke="solid", strokecolor="#0000FF"))
doc.automaticstyles.addElement(shape_style)

png = io.BytesIO()
Image.new("RGB", (width, height), (0, 128, 255)).save(png, "PNG")
href = doc.addPictureFromString(png.getvalue(), "image/png")

table = Table(name="Drawings")
shapes = Shapes()
picture = Frame(width="3cm", height="2cm", x="6cm", y="1cm", name="Picture")
picture.addElement(DrawImage(href=href))
shapes.addElement(picture)
rectangle = Rect(stylename=shape_style, width="3cm", height="1.5cm", x="1cm", y="3cm", name="Box")
rectangle.addElement(P(text="Boxed text"))
shapes.addElement(rectangle)
shapes.addElement(Line(stylename=shape_style, x1="1cm", y1="6cm", x2="5cm", y2="7cm", name="Stroke"))
group = G(name="Pair")
group.addElement(Rect(stylename=shape_style, width="1cm", height="1cm", x="7cm", y="5cm"))
group.addElement(Rect(stylename=shape_style, width="1cm", height="1cm", x="9cm", y="6cm"))
shapes.addElement(group)
table.addElement(shapes)

row = TableRow()
cell = TableCell(valuetype="string")
cell.addElement(P(text="noted"))
note = Annotation()
note.addElement(P(text="A comment text"))
cell.addElement(note)
row.addElement(cell)
table.addElement(row)
doc.spreadsheet.addElement(table)
doc.save(out)
