# Writes a workbook with python3-xlwt: two sheets; "dd.mm.yyyy", "0.00%" and "#,##0.00" numbers; a
# 2x3 merged area; a row height; a hidden column; an outline group; TRUE, FALSE and a formula (which
# xlwt writes without its result).
# With "1904" as second argument the workbook counts dates from 1904.
import datetime
import sys
import xlwt

book = xlwt.Workbook()
if len(sys.argv) > 2 and sys.argv[2] == '1904':
    book.dates_1904 = True
sheet = book.add_sheet('First')
sheet.write(0, 0, 'Name')
sheet.write(0, 1, 'Value')
sheet.write(1, 0, 'alpha')
sheet.write(1, 1, 1234567.891, xlwt.easyxf(num_format_str='#,##0.00'))
sheet.write(2, 0, datetime.date(2024, 3, 5), xlwt.easyxf(num_format_str='dd.mm.yyyy'))
sheet.write(2, 1, 0.125, xlwt.easyxf(num_format_str='0.00%'))
sheet.write(3, 0, True)
sheet.write(3, 1, False)
sheet.write(3, 2, xlwt.Formula('1/0'))
sheet.write_merge(4, 5, 0, 2, 'merged', xlwt.easyxf('font: bold on; align: horiz center'))
sheet.row(1).height_mismatch = True
sheet.row(1).height = 600
sheet.col(3).hidden = True
sheet.write(1, 3, 'hidden column')
for r in range(7, 10):
    sheet.row(r).level = 1
    sheet.write(r, 0, 'grouped %d' % r)
second = book.add_sheet('Second sheet')
second.write(0, 0, 'second')
second.write(1, 0, 42)
book.save(sys.argv[1])
