/*
 * Turns a row of the document into Word table cells, with the registered spans deciding which
 * columns share a cell. writeRow walks the columns, cellRect gives the rectangle a column belongs
 * to, and writeCell emits properties and paragraph in the order the WordprocessingML schema fixes.
 * Format and text come from the owner cell, which need not be the top left one.
 */
#include "export/docx/DocxCells.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Narrow.h"
#include "export/docx/DocxCellPictures.h"
#include "export/docx/DocxCellProperties.h"
#include "export/docx/DocxRunProperties.h"
#include "export/docx/DocxSection.h"
#include "export/docx/DocxShapes.h"
#include "export/docx/DocxTextRuns.h"
#include "export/docx/DocxUnits.h"
#include "model/area/CellSpanMap.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"

namespace tabra {

DocxCellWriter::CellRect DocxCellWriter::cellRect(int32_t row, int32_t column, int32_t columns) const
{
    const int32_t number = spans_.lookup(row, column);
    if (number == CellSpanMap::kNoSpan) return {column, row, column, row, column, row};
    const CellSpan& span = spans_.spans()[static_cast<size_t>(number)];
    // A span over columns 1 to 5 in a row of 4 columns is cut to right 3, which writeRow then
    // takes as the end of the row.
    return {span.left, span.top, std::min(span.right, columns - 1), span.bottom, span.ownerColumn, span.ownerRow};
}

void DocxCellWriter::writeRow(int32_t row, bool rightToLeft)
{
    const int32_t columns = std::max<int32_t>(1, core::narrow<int32_t>(section_.document.getColumnCountOfRow(row)));
    if (!rightToLeft) {
        for (int32_t column = 0; column < columns;) {
            const CellRect rect = cellRect(row, column, columns);
            // A column inside a span that began further left was written with the span.
            if (rect.left == column) writeCell(row, rect, rect.right == columns - 1);
            column = std::max(column, rect.right) + 1;
        }
        return;
    }
    // From this side a span is met at its right end, so it is written there and the walk resumes
    // before its left end.
    for (int32_t column = columns - 1; column >= 0;) {
        const CellRect rect = cellRect(row, column, columns);
        writeCell(row, rect, rect.right == columns - 1);
        column = rect.left - 1;
    }
}

void DocxCellWriter::writeCell(int32_t row, const CellRect& rect, bool endsRow)
{
    ITabraDocument& document = section_.document;
    int64_t width = 0;
    int32_t gridColumns = 0;
    // Widths come from the span's top row, so that the continued cells of a vertical merge are as
    // wide as the first.
    for (int32_t column = rect.left; column <= rect.right; ++column) {
        const auto scaled = static_cast<int64_t>(std::trunc(
            static_cast<float>(document.getColumnWidthOfRow(rect.top, column)) * section_.record.tableScale));
        const int64_t twips = columnWidthToTwips(scaled, section_.metrics);
        // A span of three columns with the middle one hidden counts 2 here; with one visible
        // column it gets no w:gridSpan.
        if (twips > 0) ++gridColumns;
        width += twips;
    }
    // A hidden column has no grid column and no cell.
    if (width <= 0) return;
    CellFormat format;
    document.getEffectiveCellFormat(rect.ownerRow, rect.ownerColumn, format, true, true);

    DocxXmlPart& body = section_.body;
    body.start(u"w:tc");
    body.start(u"w:tcPr");
    body.start(u"w:tcW");
    body.attribute(u"w:w", width);
    body.attribute(u"w:type", u"dxa");
    body.end();
    if (gridColumns > 1) body.empty(u"w:gridSpan", u"w:val", int64_t{gridColumns});
    // For a span over rows 3 to 5, row 3 writes restart and rows 4 and 5 write continue.
    if (rect.bottom > rect.top) body.empty(u"w:vMerge", u"w:val", row == rect.top ? u"restart" : u"continue");
    writeCellBorders(body, document, format);
    writeCellShading(body, document, format);
    writeCellMargins(body, format, section_.metrics);
    writeCellDirectionAndAlignment(body, format);
    body.end();
    // Word requires a paragraph in each cell, so a continued cell gets one too, without content.
    body.start(u"w:p");
    writeParagraphProperties(body, document, format);
    if (row == rect.top) {
        shapes_.writeCellShapes(section_, {rect.left, rect.top, rect.right, rect.bottom}, pictures_, endsRow);
        const std::u16string text = contentText(rect);
        // A cell whose picture is shown has its text beside or over the picture.
        if (!pictures_.writeCellPicture(section_, {rect.left, rect.top, rect.right, rect.bottom}, rect.ownerRow, rect.ownerColumn,
                                        format, text))
            writeTextRuns(body, document, text, format);
    }
    body.end();
    body.end();
}

std::u16string DocxCellWriter::contentText(const CellRect& rect) const
{
    ITabraDocument& document = section_.document;
    std::u16string text;
    FormatPairView view;
    if (!document.findCell(rect.ownerRow, rect.ownerColumn, view) || !view.first() || !view.first()->hasProperty(ContentRecord::kText))
        return text;
    // Without this interface the text stays empty, as it does without a text record.
    if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&document)) texts->getText(text, *view.first());
    return text;
}

}  // namespace tabra
