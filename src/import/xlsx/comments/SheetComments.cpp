#include "import/xlsx/comments/SheetComments.h"

#include <algorithm>
#include <cmath>

#include "core/Color.h"
#include "core/LocalWString.h"
#include "import/xlsx/CellReferences.h"
#include "import/xlsx/Relationships.h"
#include "import/xlsx/WorksheetReader.h"
#include "import/xlsx/XlsxImporter.h"
#include "import/xlsx/XlsxStyles.h"
#include "import/xlsx/comments/SheetPartLookup.h"
#include "model/content/NoteObject.h"
#include "model/excel/ExcelFonts.h"
#include "model/excel/WorkbookColors.h"
#include "model/excel/XmlPartReader.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/RecordDocument.h"

namespace tabra::xlsx {

namespace {

constexpr std::u16string_view kCommentsType = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments";
// The largest whole size in points that a font takes (its record holds sizes below 4096); a
// larger note font is held at it.
constexpr double kLargestNotePoints = 4095;

// The format of the note's drawing: the note colours, text at the top, and the font and colour
// of the first run.
CellFormat noteFormat(const WorkbookContext& workbook, const Comment& comment)
{
    ITabraDocument& document = *workbook.document;
    const std::optional<excel::DifferentialFont>& run = comment.runs.empty() ? std::nullopt : comment.runs.front().font;
    // Pool index 0 is a colour like any other; only no colour and the automatic one keep the note's.
    const int32_t runColor = run && workbook.styles ? workbook.styles->colors().resolve(document, run->color) : excel::kNoColor;
    CellFormat format;
    format.setProperty(kPropBackColor, static_cast<uint32_t>(document.addColor(core::Color(core::CompositeID(core::kStyleColorNoteBack)))));
    format.setProperty(kPropTextColor, static_cast<uint32_t>(document.addColor(core::Color(core::CompositeID(core::kStyleColorNoteText)))));
    format.setProperty(kPropVerticalAlignment, 0);
    // A text without runs of properties keeps the drawing's font and the note's text colour.
    if (!run) return format;
    format.setProperty(kPropFont, static_cast<uint32_t>(document.addFont(core::Font(noteLogFont(*run)))));
    if (runColor >= 0) format.setProperty(kPropTextColor, static_cast<uint32_t>(runColor));
    return format;
}

std::u16string joinedText(const Comment& comment)
{
    std::u16string text;
    for (const RichTextRun& run : comment.runs) text += run.text;
    return text;
}

// The note of the comment's cell, and the format of its drawing. A reference that names no cell
// of the sheet is dropped.
void importComment(const WorkbookContext& workbook, int32_t rowOffset, const Comment& comment, SheetOutcome& outcome)
{
    const CellPosition position = parseCellRef(comment.ref);
    if (position.column == 0 || position.row == 0) return;
    const int32_t sheetRow = static_cast<int32_t>(position.row - 1), column = static_cast<int32_t>(position.column - 1);
    const int32_t row = rowOffset + sheetRow;
    ITabraDocument& document = *workbook.document;
    const CellFormat format = noteFormat(workbook, comment);
    CellFormatRef cell(nullptr, nullptr);
    document.getOrAddCell(cell, row, column);
    core::LocalWString note;
    if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&document)) texts->setLocalText(note, joinedText(comment));
    cell.owner()->setNote(note);
    const core::ComPtr<INoteObject> object = core::query<INoteObject>(document.getCellObject(row, column).get());
    if (RecordDocument* records = dynamic_cast<RecordDocument*>(&document); records && object) records->applyNoteFormat(*object, format);
    outcome.empty = false;
    outcome.lastRow = std::max(outcome.lastRow, sheetRow);
    outcome.maxColumn = std::max(outcome.maxColumn, column);
}

void readCommentsPart(const WorkbookContext& workbook, excel::XmlPartReader& part, int32_t rowOffset, SheetOutcome& outcome)
{
    while (part.next()) {
        if (part.isStart(u"comment")) importComment(workbook, rowOffset, readComment(part), outcome);
    }
}

}  // namespace

Comment readComment(excel::XmlPartReader& part)
{
    Comment comment;
    comment.ref = part.attribute(u"ref");
    while (part.next() && !part.isEnd(u"comment")) {
        if (part.isStart(u"text"))
            comment.runs = readRichTextRuns(part, u"text");
        else if (part.isStart())
            part.skip();
    }
    return comment;
}

core::Y4LogFont noteLogFont(const excel::DifferentialFont& run)
{
    excel::DifferentialFont font = run;
    font.strike = false;
    if (font.size) font.size = std::min(std::trunc(*font.size), kLargestNotePoints);
    return excel::logFontOf(font);
}

void importSheetComments(const WorkbookContext& workbook, std::u16string_view sheetPart, int32_t rowOffset, SheetOutcome& outcome)
{
    if (!workbook.package || !workbook.document) return;
    const std::vector<ooxml::Relationship> relationships = relationshipsOf(*workbook.package, sheetPart);
    if (const std::optional<std::u16string> name = sheetPartOfType(*workbook.package, sheetPart, relationships, kCommentsType))
        if (std::optional<excel::XmlPartReader> part = openPart(*workbook.package, *name)) {
            readCommentsPart(workbook, *part, rowOffset, outcome);
            part->finish();
        }
}

}  // namespace tabra::xlsx
