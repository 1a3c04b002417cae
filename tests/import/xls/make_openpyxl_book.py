# Writes a workbook with python3-openpyxl for other programs to save as XLS: strings longer than a
# BIFF8 record holds (8,224 bytes, Latin and Cyrillic), fills and a font colour outside the
# default palette, frozen panes, a row and a column page break, a merged area, a row height and a
# second sheet.
import sys
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill
from openpyxl.worksheet.pagebreak import Break

book = Workbook()
sheet = book.active
sheet.title = 'Long texts'
sheet['A1'] = 'Header'
sheet['B1'] = 'Colours'
sheet['A2'] = ''.join('latin %05d ' % i for i in range(900))
sheet['A3'] = ''.join('кириллица %04d ' % i for i in range(600))
sheet['B2'] = 'off palette'
sheet['B2'].fill = PatternFill('solid', fgColor='FF123456')
sheet['B3'] = 'coloured text'
sheet['B3'].font = Font(color='FF6A5ACD', bold=True)
sheet['C4'] = 'merged'
sheet.merge_cells('C4:D5')
sheet.row_dimensions[6].height = 30
for r in range(7, 13):
    sheet.cell(row=r, column=1, value='row %d' % r)
sheet.freeze_panes = 'B3'
sheet.row_breaks.append(Break(id=8))
sheet.col_breaks.append(Break(id=2))
second = book.create_sheet('Second')
second['A1'] = 'second sheet'
second['A2'] = 'its last row'
book.save(sys.argv[1])
