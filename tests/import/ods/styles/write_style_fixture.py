"""Writes styles.ods into the folder given, with content.xml and styles.xml beside it: one table
whose cells stand under cell styles with a parent chain (parents are common styles), borders, backgrounds, fonts, alignments,
wrapping and rotation, and whose columns and rows have styles with widths and heights. Prints,
as python3-odf reads the book back, one line per styled cell ("cell", its address, its style,
its value type), per column ("column", its index, its style, its width) and per row ("row", its
index, its style, its height), separated by tabs."""
import sys
import zipfile

from odf.opendocument import OpenDocumentSpreadsheet, load
from odf.style import (ParagraphProperties, Style, TableCellProperties, TableColumnProperties,
                       TableRowProperties, TextProperties)
from odf.table import Table, TableCell, TableColumn, TableRow
from odf.text import P

folder = sys.argv[1]
doc = OpenDocumentSpreadsheet()


def cell_style(name, parent=None, cell=None, paragraph=None, text=None, automatic=False):
    style = Style(name=name, family="table-cell")
    if parent:
        style.setAttribute("parentstylename", parent)
    if cell:
        style.addElement(TableCellProperties(**cell))
    if paragraph:
        style.addElement(ParagraphProperties(**paragraph))
    if text:
        style.addElement(TextProperties(**text))
    (doc.automaticstyles if automatic else doc.styles).addElement(style)


cell_style("Parent", cell={"backgroundcolor": "#3366ff"}, paragraph={"textalign": "center"},
           text={"fontweight": "bold", "fontfamily": "Liberation Sans"})
cell_style("Child", parent="Parent", cell={"border": "0.74pt solid #ff0000"},
           text={"fontsize": "14pt", "fontstyle": "italic"})
cell_style("GrandChild", parent="Child", cell={"backgroundcolor": "#ffcc00"}, automatic=True)
cell_style("Wrapped", cell={"wrapoption": "wrap", "verticalalign": "top", "borderbottom": "1.5pt dashed #000000",
                            "borderleft": "0.74pt dotted #00ff00"},
           paragraph={"textalign": "end"}, automatic=True)
cell_style("Turned", cell={"rotationangle": "90"}, text={"fontfamily": "Liberation Serif", "fontsize": "8pt"},
           automatic=True)
cell_style("Plain", text={"color": "#990000"}, automatic=True)

for name, width in (("co1", "3cm"), ("co2", "1.5cm"), ("co3", "4.2cm")):
    column = Style(name=name, family="table-column")
    column.addElement(TableColumnProperties(columnwidth=width))
    doc.automaticstyles.addElement(column)
for name, height in (("ro1", "1cm"), ("ro2", "0.6cm")):
    row = Style(name=name, family="table-row")
    row.addElement(TableRowProperties(rowheight=height, useoptimalrowheight="false"))
    doc.automaticstyles.addElement(row)

table = Table(name="Styles")
for name in ("co1", "co2", "co3"):
    table.addElement(TableColumn(stylename=name))
cells = [
    [("Child", "string", "child"), ("Parent", "string", "parent"), ("GrandChild", "float", "3")],
    [("Wrapped", "string", "a long text that wraps"), ("Turned", "string", "turned"), ("Plain", "float", "12.5")],
]
for index, row_cells in enumerate(cells):
    row = TableRow(stylename="ro1" if index == 0 else "ro2")
    for style, value_type, value in row_cells:
        if value_type == "float":
            cell = TableCell(stylename=style, valuetype="float", value=value)
        else:
            cell = TableCell(stylename=style, valuetype="string")
        cell.addElement(P(text=value))
        row.addElement(cell)
    table.addElement(row)
doc.spreadsheet.addElement(table)
doc.save(folder + "/styles.ods")

with zipfile.ZipFile(folder + "/styles.ods") as package:
    for part in ("content.xml", "styles.xml"):
        with open(folder + "/" + part, "wb") as out:
            out.write(package.read(part))

# What python3-odf reads back.
book = load(folder + "/styles.ods")
ns_style = "urn:oasis:names:tc:opendocument:xmlns:style:1.0"
ns_table = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
ns_office = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
lengths = {}
for style in book.automaticstyles.getElementsByType(Style):
    for child in style.childNodes:
        for attribute in ("column-width", "row-height"):
            value = child.attributes.get((ns_style, attribute))
            if value:
                lengths[style.getAttribute("name")] = value
sheet = book.spreadsheet.getElementsByType(Table)[0]
for index, column in enumerate(sheet.getElementsByType(TableColumn)):
    name = column.attributes[(ns_table, "style-name")]
    print("column\t%d\t%s\t%s" % (index, name, lengths[name]))
for row_index, row in enumerate(sheet.getElementsByType(TableRow)):
    name = row.attributes[(ns_table, "style-name")]
    print("row\t%d\t%s\t%s" % (row_index, name, lengths[name]))
    for column_index, cell in enumerate(row.getElementsByType(TableCell)):
        print("cell\t%s%d\t%s\t%s" % ("ABC"[column_index], row_index + 1, cell.attributes[(ns_table, "style-name")],
                                     cell.attributes[(ns_office, "value-type")]))
