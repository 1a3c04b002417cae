# An ODS workbook whose cell B2 holds the value 1 and an annotation "from LibreOffice".
import sys

from odf.office import Annotation
from odf.opendocument import OpenDocumentSpreadsheet
from odf.table import Table, TableCell, TableRow
from odf.text import P

document = OpenDocumentSpreadsheet()
table = Table(name='Sheet1')
table.addElement(TableRow())
row = TableRow()
row.addElement(TableCell())
cell = TableCell(valuetype='float', value='1')
annotation = Annotation()
annotation.addElement(P(text='from LibreOffice'))
cell.addElement(annotation)
cell.addElement(P(text='1'))
row.addElement(cell)
table.addElement(row)
document.spreadsheet.addElement(table)
document.save(sys.argv[1])
