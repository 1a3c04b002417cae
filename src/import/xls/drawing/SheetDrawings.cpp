#include "import/xls/drawing/SheetDrawings.h"

#include <algorithm>

#include "core/Exception.h"
#include "core/LocalWString.h"
#include "import/xls/BiffReader.h"
#include "import/xls/XfFormats.h"
#include "model/content/ContentRecord.h"
#include "model/content/NoteObject.h"
#include "model/excel/OfficeArtShapeProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/RecordDocument.h"

namespace tabra::xls {

namespace {

// OBJ sub-records: the end, and the common data with the object's type and id.
constexpr uint16_t kSubrecordEnd = 0x0000;
constexpr uint16_t kSubrecordCommon = 0x0015;
constexpr size_t kSubrecordHeader = 4;
// TXO: the reserved bytes after the options and rotation; a formatting run.
constexpr size_t kTxoReserved = 6;
constexpr size_t kRunSize = 8;
constexpr uint8_t kWideCharacters = 0x01;
constexpr uint32_t kSheetColumns = 256;

struct TextRun {
    uint16_t firstCharacter = 0;
    uint16_t font = 0;
};

// The run that formats the longest stretch of the text: of each run but the last, the characters
// up to the next run; the earlier run on a tie, the first when no stretch is positive.
size_t mainRun(const std::vector<TextRun>& runs)
{
    size_t main = 0;
    int32_t longest = 0;
    for (size_t i = 1; i < runs.size(); ++i) {
        const int32_t stretch = int32_t(runs[i].firstCharacter) - int32_t(runs[i - 1].firstCharacter);
        if (stretch > longest) {
            longest = stretch;
            main = i - 1;
        }
    }
    return main;
}

std::vector<TextRun> readRuns(BiffReader& reader)
{
    std::vector<TextRun> runs(reader.left() / kRunSize);
    for (TextRun& run : runs) {
        run.firstCharacter = reader.u16();
        run.font = reader.u16();
        reader.skip(kRunSize - 4);
    }
    return runs;
}

}  // namespace

void SheetDrawings::readDrawing(BiffReader& reader)
{
    // The drawing's bytes go on in the CONTINUE records that follow.
    tree_.read(reader.bytes(reader.left()));
    while (reader.peekId() == kRecordContinue) {
        reader.next();
        tree_.read(reader.bytes(reader.left()));
    }
}

void SheetDrawings::readObject(BiffReader& reader)
{
    while (reader.left() >= kSubrecordHeader) {
        const uint16_t type = reader.u16();
        const size_t size = reader.u16();
        const size_t end = reader.left() - std::min(size, reader.left());
        if (type == kSubrecordEnd) return;
        if (type == kSubrecordCommon && reader.left() - end >= 4) {
            const uint16_t objectType = reader.u16();
            objectTypes_.emplace(reader.u16(), objectType);
        }
        reader.skip(reader.left() - end);
    }
}

void SheetDrawings::readText(BiffReader& reader, const XfFormats& formats)
{
    ShapeText text;
    text.options = reader.left() >= 2 ? reader.u16() : 0;
    text.rotation = reader.left() >= 2 ? reader.u16() : 0;
    reader.skip(kTxoReserved);
    const uint16_t characters = reader.left() >= 2 ? reader.u16() : 0;
    reader.skip(reader.left());
    if (characters > 0 && reader.peekId() == kRecordContinue) {
        reader.next();
        if (reader.left() > 0) {
            const bool wide = reader.u8() & kWideCharacters;
            text.text = reader.characters(characters, wide);
        }
    }
    if (reader.peekId() == kRecordContinue) {
        reader.next();
        const std::vector<TextRun> runs = readRuns(reader);
        if (!runs.empty()) {
            const uint16_t font = runs[mainRun(runs)].font;
            text.font = formats.documentFont(font);
            text.color = text.font ? formats.documentFontColor(font) : -1;
        }
    }
    // A text before any shape belongs to none.
    if (OfficeArtShape* shape = tree_.lastShape()) shape->text = std::move(text);
}

SheetDrawings::NoteCell SheetDrawings::readNote(BiffReader& reader, ITabraDocument& document, IDocumentText* texts,
                                                const SheetPlacement& placement)
{
    NoteCell at;
    at.row = reader.u16();
    at.column = reader.u16();
    reader.u16();
    const uint16_t objectId = reader.u16();
    if (at.column >= kSheetColumns) return at;
    // The note's shape is the note's, placed or not: it makes no drawing.
    OfficeArtShape* shape = tree_.findShapeOfObject(objectId);
    if (shape) shape->takenByNote = true;
    if (!placement.holds(at.row, at.column)) return at;
    const int32_t row = placement.row(at.row), column = placement.column(at.column);
    CellFormatRef cell(nullptr, nullptr);
    document.getOrAddCell(cell, row, column);
    if (!shape || !shape->text || !shape->hasProperty(shape::kTextId) || !texts) return at;
    ContentRecord& record = *cell.owner();
    core::LocalWString note;
    texts->setLocalText(note, shape->text->text);
    record.setNote(note);
    // The cell's note object, made through the component's drawing class; where the process
    // offers none the note keeps its text alone.
    auto* records = dynamic_cast<RecordDocument*>(&document);
    if (!records) return at;
    try {
        const core::ComPtr<INoteObject> object = ContentRecord::ensureObject(*records, record);
        updateCellKeepingState(object.get(), column, row);
    } catch (const core::Exception&) {
        // No note object: the note stays the cell's text.
    }
    return at;
}

}  // namespace tabra::xls
