# What xlrd 1.2 reads of the first sheet of an XLS workbook (formatting_info=True), as lines of the
# document dump of tests/import/xlsx/DocumentDump.h: text cells, merged areas, rows with a height
# of their own or hidden. Deliberate deviations, left out here: numbers, dates, booleans and
# errors (xlrd gives values, the document the texts the formats show), and rows past the last
# used row.
import sys
import xlrd


def escaped(text):
    return text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n').replace('\r', '\\r')


book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sheet = book.sheet_by_index(0)
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_TEXT and cell.value:
            print('cell\t%d\t%d\tt\t%s' % (r, c, escaped(cell.value)))
for r1, r2, c1, c2 in sheet.merged_cells:
    print('merge\t%d\t%d\t%d\t%d' % (r1, c1, r2 - 1, c2 - 1))
for r, info in sorted(sheet.rowinfo_map.items()):
    if r < sheet.nrows and (info.height_mismatch or info.hidden):
        print('row\t%d\t%s\t%d' % (r, str(info.height // 5) if info.height_mismatch else '-', info.hidden))
# With "--view": the frozen panes and the row page breaks too (each break names the first row of
# the page after it).
if '--view' in sys.argv[2:]:
    frozen = sheet.panes_are_frozen
    print('fixed\t%d\t%d' % (sheet.horz_split_pos if frozen else 0, sheet.vert_split_pos if frozen else 0))
    for row, first, last in sheet.horizontal_page_breaks:
        if 0 < row <= sheet.nrows:
            print('break\t%d' % (row - 1))
