/*
 * Turns one parsed cell element into document cells, each with a typed value or a text, a format
 * and possibly a note. What is the same for the whole element (value, comparison text, joined
 * paragraphs) is worked out once; the rest is done column by column, because each repeated column
 * may bring its own default style, and each column is then written down the element's repeated
 * rows. Formats come from the cache in the import context where possible, and typed values get a
 * further format of their own. The table state's column position is the shared cursor: applyCell
 * moves it, and the writing code reads it to place cells. Texts or cell counts over the limits are
 * raised as a wrong format.
 */
#include "import/ods/OdsCellValues.h"

#include <algorithm>
#include <vector>

#include "core/Font.h"
#include "core/LocalWString.h"
#include "core/TypeIds.h"
#include "core/Value.h"
#include "import/ods/OdsCellFormatCache.h"
#include "import/ods/OdsCellFormatState.h"
#include "import/ods/OdsCells.h"
#include "import/ods/OdsErrors.h"
#include "import/ods/OdsLimits.h"
#include "import/ods/OdsRecords.h"
#include "import/ods/OdsRows.h"
#include "import/ods/OdsStyleHooks.h"
#include "import/ods/OdsSupport.h"
#include "import/ods/OdsTableState.h"
#include "import/ods/OdsValueParsers.h"
#include "import/ods/drawings/OdsCommentBoxes.h"
#include "model/content/ContentRecord.h"
#include "model/content/NoteObject.h"
#include "model/content/TextSlabs.h"
#include "model/excel/NumberCells.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/RecordDocument.h"

namespace tabra::ods {

namespace {

// Empty cells are written for their style only within these bounds: the filler that ends a
// table, repeated over many columns or rows, writes nothing.
constexpr int32_t kStyledEmptyColumns = 250;
// The two bounds are tested differently: an empty element may end exactly at 250 columns, but is
// passed over once its row position plus repeat reaches 30000.
constexpr int32_t kStyledEmptyRows = 30000;

constexpr std::u16string_view kDefaultStyleName = u"Default";

// Dates become day numbers counted from here, so 1899-12-31 is day 1 and 1900-01-01 is day 2.
const core::Date kDayZero{1899, 12, 30};

// Decides whether an empty cell is worth writing; the style "Default" counts there as no style at
// all.
bool namesStyle(std::u16string_view name) { return !name.empty() && name != kDefaultStyleName; }

core::TypedValue typed(const GUID& typeId, core::Value value)
{
    return core::TypedValue(core::TypeDomain(core::TypeDomainPattern(typeId)), std::move(value));
}

// Gives no value when neither reading accepts the text; callers then treat the cell as having no
// typed value.
std::optional<core::Numeric> numberOf(std::u16string_view text)
{
    NumberPair pair;
    splitNumberExponent(pair, text);
    if (std::optional<core::Numeric> scaled = scaleNumericByExponent(pair)) return scaled;
    // A small "e" is read as an exponent too.
    core::Numeric number;
    if (core::Numeric::parse(text, number)) return number;
    return std::nullopt;
}

// The value type picks the attribute that is read. A time comes back as a date as well, so callers
// handle both types on one path; any other type gives nothing.
std::optional<core::Date> dateOf(const OdsCellAttributes& attributes)
{
    if (attributes.valueType == u"date") return parseIsoDateTime(attributes.dateValue);
    if (attributes.valueType == u"time") return parseIsoDuration(attributes.timeValue);
    return std::nullopt;
}

// The paragraphs joined by line feeds; false when they hold more than a cell text may (the text
// is then cut there).
bool joinCellText(const std::vector<RefPtr<OdsParagraphRecord>>& paragraphs, std::u16string& text)
{
    text.clear();
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) text += u'\n';
        text += paragraphs[i]->text();
        // Tested after the append, so the text can exceed the limit by part of its last paragraph,
        // but no further paragraph is added. The line feeds count towards the length.
        if (text.size() > kMaxCellTextLength) return false;
    }
    return true;
}

// Without a document text interface the result is an empty local string.
core::LocalWString localText(IDocumentText* texts, const std::u16string& text)
{
    core::LocalWString local;
    if (texts) texts->setLocalText(local, text);
    return local;
}

// The rows one cell element is written to: its row's repeat, cut so that the element writes at
// most kMaxCellsPerElement cells.
int32_t rowsOfCell(const OdsTableState& state, int32_t repeat, int32_t columns)
{
    // A repeat of 0 counts as 1. If the cap were 1000 cells, an element 300 columns wide would get
    // at most 3 rows. The inner maximum leaves one row to an element wider than the cap, and the
    // final one does so when the row position has reached the table's end.
    const int64_t rows = std::min<int64_t>({std::max(repeat, 1), kMaxContentRowRepeat, kMaxTableRows - state.rowPosition,
                                            std::max<int64_t>(kMaxCellsPerElement / std::max(columns, 1), 1)});
    return int32_t(std::max<int64_t>(rows, 1));
}

// What all columns of one element share while it is written. It holds references to the records
// and the content, so it must not outlive the applyCell call that builds it.
struct CellWriting {
    const OdsCellRecord& cell;
    const OdsRowRecord& row;
    bool valueMode;
    int32_t rows;
    const OdsCellContent& values;
    core::LocalWString local;
};

// The working format of one column of the cell, its styles applied and its font added.
OdsCellFormatState formatOfColumn(OdsTableState& state, const CellWriting& writing, std::u16string_view columnStyle)
{
    const OdsStyleTables& styles = *state.context.styles;
    ITabraDocument& document = *state.context.document;
    const OdsCellAttributes& attributes = writing.cell.attributes;
    OdsCellFormatState format;
    format.content = writing.values.content;
    // Styles are applied from the most specific to the most general, since the first to set a
    // property wins: span, paragraph, then cell. Changing the order would let a general style
    // override a specific one.
    if (!writing.cell.paragraphs.empty()) {
        const OdsParagraphRecord& first = *writing.cell.paragraphs.front();
        if (!first.spans.empty()) applyTextStyle(format, styles, first.spans.front().styleName, document);
        applyTextStyle(format, styles, first.styleName, document);
    }
    // A cell with its own style takes nothing here from the row's or column's default styles or
    // from the table-cell default; those are laid on only when it names none.
    if (!attributes.styleName.empty()) {
        applyCellStyle(format, styles, attributes.styleName, attributes.valueType, document);
    } else {
        applyCellStyle(format, styles, writing.row.defaultCellStyleName, attributes.valueType, document);
        applyCellStyle(format, styles, columnStyle, attributes.valueType, document);
        applyDefaultStyle(format, styles, u"table-cell", attributes.valueType, document);
    }
    // The font enters the document only if some style set a font property; otherwise the format
    // carries no font property from here.
    if (format.fontSet) format.format.setProperty(kPropFont, uint32_t(document.addFont(core::Font(format.logFont))));
    return format;
}

// The format one column of the cell takes from its styles: kept for cells of the same styles,
// worked out for this cell alone when a map compared its content. The document's fonts and
// formats hold one entry per value, so a kept format gives what working it out again would.
// alone: where a format that is not kept is held.
OdsStyledFormat& styledFormatOf(OdsTableState& state, const CellWriting& writing, std::u16string_view columnStyle,
                                OdsStyledFormat& alone)
{
    OdsCellFormatCache& cache = state.context.cellFormats;
    const OdsCellRecord& cell = writing.cell;
    // The names must cover every style name formatOfColumn reads. If it came to depend on another
    // one, cells differing only in that would share a wrong format.
    OdsCellStyleNames names{cell.attributes.valueType, cell.attributes.styleName, writing.row.defaultCellStyleName,
                            columnStyle};
    if (!cell.paragraphs.empty()) {
        const OdsParagraphRecord& first = *cell.paragraphs.front();
        names.paragraphs = true;
        names.paragraphStyle = first.styleName;
        if (!first.spans.empty()) {
            names.spans = true;
            names.spanStyle = first.spans.front().styleName;
        }
    }
    // This call also sets the key under which keep stores the format below, so no other lookup in
    // this cache may come between the two.
    if (OdsStyledFormat* kept = cache.find(names)) return *kept;
    OdsCellFormatState format = formatOfColumn(state, writing, columnStyle);
    if (!format.contentCompared)
        if (OdsStyledFormat* kept = cache.keep(format.format)) return *kept;
    // Reached when the content was compared or the cache is full. The format index of alone stays
    // -1, so the caller adds the format to the document itself.
    alone.format = std::move(format.format);
    return alone;
}

// Worked out anew for each column with a typed value, because the cell's content is passed along
// and can affect which format string is chosen.
std::u16string formatStringOf(OdsTableState& state, const CellWriting& writing, std::u16string_view columnStyle)
{
    const OdsStyleTables& styles = *state.context.styles;
    ITabraDocument& document = *state.context.document;
    const OdsCellAttributes& attributes = writing.cell.attributes;
    const std::u16string_view content = writing.values.content;
    std::u16string formatString;
    bool dataStyleFormatUsed = false;
    if (!attributes.styleName.empty())
        dataStyleFormatUsed =
            formatStringForCell(formatString, content, styles, attributes.valueType, attributes.styleName, document);
    else if (!columnStyle.empty())
        dataStyleFormatUsed =
            formatStringForCell(formatString, content, styles, attributes.valueType, columnStyle, document);
    // The row's default style is the last resort, also for a cell whose own style yielded no data
    // format.
    if (!dataStyleFormatUsed)
        formatStringForCell(formatString, content, styles, attributes.valueType, writing.row.defaultCellStyleName,
                            document);
    return formatString;
}

// The note of the cell at (row, column) of the document and its comment drawing.
void applyAnnotation(OdsTableState& state, const OdsAnnotationRecord& annotation, ContentRecord& record, int32_t row, int32_t column)
{
    if (!state.context.records) return;
    std::u16string note;
    // Every paragraph ends with a line feed, the last one too, unlike in joinCellText; these count
    // towards the length limit.
    for (const RefPtr<OdsParagraphRecord>& paragraph : annotation.paragraphs) note += paragraph->text() + u'\n';
    if (note.size() > kMaxCellTextLength) raiseWrongFormat(kLineTooManyCells, u"a note is too long");
    if (!annotation.paragraphs.empty()) record.setNote(localText(state.context.texts, note));
    // An annotation without paragraphs sets no note text but still gets its note object and look.
    const core::ComPtr<INoteObject> comment = ContentRecord::ensureObject(*state.context.records, record);
    applyAnnotationLook(state, annotation, *comment, row, column);
}

void countCell(OdsImportContext& context)
{
    // The count lives in the import context and so runs on across tables. It is raised before the
    // test: exactly kMaxCellsPerPackage cells pass, and the next one raises the error.
    if (++context.cellsWritten > kMaxCellsPerPackage) raiseWrongFormat(kLineTooManyCells, u"the tables hold too many cells");
}

// Writes one column of the cell to its rows.
void writeColumn(OdsTableState& state, CellWriting& writing, std::u16string_view columnStyle)
{
    OdsImportContext& context = state.context;
    ITabraDocument& document = *context.document;
    // Declared here because styled may refer to it until the column is written.
    OdsStyledFormat alone;
    OdsStyledFormat& styled = styledFormatOf(state, writing, columnStyle, alone);
    const bool typedValue = writing.valueMode && writing.values.value;
    CellFormat cellFormat;
    int32_t formatIndex = styled.formatIndex;
    // A typed value's format depends on the value and its format string, so its index is not
    // stored in the shared style format. For other cells the index is stored in styled, and later
    // cells with the same kept format skip addFormat.
    if (typedValue) {
        const std::u16string formatString = formatStringOf(state, writing, columnStyle);
        cellFormat =
            excel::typedNumberFormat(document, context.texts, {*writing.values.value, formatString, -1}, styled.format);
        formatIndex = document.addFormat(cellFormat);
    } else if (formatIndex < 0) {
        formatIndex = styled.formatIndex = document.addFormat(styled.format);
    }
    // With a source range, its first cell becomes the origin: if the range starts at column 2,
    // column position 5 goes to document column 3. The column cannot turn negative, as applyCell
    // passes over columns before the range.
    const CellPosition origin = context.hasSourceRange ? context.sourceRange.first : CellPosition{};
    const int32_t column = state.columnPosition - origin.column;
    for (int32_t r = 0; r < writing.rows; ++r) {
        const int32_t row = state.rowPosition + r;
        if (context.hasSourceRange && row > context.sourceRange.last.row) break;
        const int32_t documentRow = row + state.rowOffset - origin.row;
        // Rows above the range are skipped, not ended, as later repeats may reach it. With the
        // origin at row 10, no row offset and a cell at row 8 repeated 4 times, rows 8 and 9 are
        // skipped and rows 10 and 11 become 0 and 1.
        if (documentRow < 0) continue;
        countCell(context);
        // In value mode a cell that has only a style does not widen the used area. The count is
        // one past the column position, so position 4 gives 5.
        if (typedValue || !writing.cell.paragraphs.empty() || !writing.valueMode)
            state.usedColumnCount = std::max(state.usedColumnCount, state.columnPosition + 1);
        if (typedValue) {
            ContentRecord& record = excel::writeTypedValue(document, documentRow, column, *writing.values.value, cellFormat, formatIndex);
            if (writing.cell.annotation) applyAnnotation(state, *writing.cell.annotation, record, documentRow, column);
            // The paragraphs of a cell with a typed value are not written; the value and its
            // format stand in their place.
            continue;
        }
        CellFormatRef cell(nullptr, nullptr);
        document.getOrAddCell(cell, documentRow, column);
        ContentRecord& record = *cell.owner();
        if (!writing.cell.paragraphs.empty()) {
            const TextSlabScope carving(context.textSlabs);
            context.repeatedTexts.give(record, writing.values.text,
                                       [&]() -> const core::LocalWString& { return writing.local; });
        }
        record.setFormatIndex(uint64_t(formatIndex));
        if (writing.cell.annotation) applyAnnotation(state, *writing.cell.annotation, record, documentRow, column);
    }
}

}  // namespace

std::optional<core::TypedValue> typedValueOf(const OdsCellAttributes& attributes)
{
    const std::u16string& type = attributes.valueType;
    if (type == u"float" || type == u"currency" || type == u"percentage") {
        std::optional<core::Numeric> number = numberOf(attributes.value);
        if (!number) return std::nullopt;
        // Percentages are held as the number shown before the sign: "0.25" becomes 25.
        // contentTextOf leaves the attribute as written, so map conditions see 0.25.
        if (type == u"percentage") *number *= core::Numeric(100);
        return typed(core::kNumberTypeId, core::Value(*number));
    }
    if (type == u"boolean") {
        // As written ("true", "false") or as a number.
        const std::u16string& text = attributes.booleanValue;
        // "true" and "false" are taken directly; otherwise "0" is false, "2" is true, and a text
        // that is not a number gives no value.
        bool truth = text == u"true";
        if (!truth && text != u"false") {
            const std::optional<core::Numeric> number = numberOf(text);
            if (!number) return std::nullopt;
            truth = *number != core::Numeric(0);
        }
        return typed(core::kBooleanTypeId, core::Value(truth));
    }
    if (const std::optional<core::Date> date = dateOf(attributes)) return typed(core::kDateTypeId, core::Value(*date));
    return std::nullopt;
}

std::u16string contentTextOf(const OdsCellAttributes& attributes)
{
    const std::u16string& type = attributes.valueType;
    if (type == u"boolean") return attributes.booleanValue;
    if (type == u"float" || type == u"currency" || type == u"percentage") return attributes.value;
    // Dates and times are compared as day numbers with the time as a fraction: noon on 1900-01-01
    // is 2.5. A string cell ends with an empty content.
    if (const std::optional<core::Date> date = dateOf(attributes))
        return (core::Numeric((*date - kDayZero).ticks()) / core::Numeric(core::Date::kTicksPerDay)).toString();
    return {};
}

OdsCellContent cellContentOf(const OdsCellRecord& cell, bool valueMode)
{
    OdsCellContent values;
    // If the attribute cannot be read, the value stays empty and writeColumn falls back to the
    // cell's paragraphs.
    if (valueMode && cell.attributes.valueType != u"string") values.value = typedValueOf(cell.attributes);
    values.content = contentTextOf(cell.attributes);
    // An overlong text is only marked here; applyCell raises the error when it comes to write the
    // cell.
    values.textTooLong = !joinCellText(cell.paragraphs, values.text);
    return values;
}

// Returns whether any column passed the style and range tests. On either return the column
// position has moved past the element's repeats, ready for the next cell. Content given as
// prepared must have been made from this cell in the same value mode.
bool applyCell(OdsTableState& state, const OdsCellRecord& cell, const OdsRowRecord& row, const OdsCellContent* prepared)
{
    OdsImportContext& context = state.context;
    const OdsCellAttributes& attributes = cell.attributes;
    // Done while the column position still stands on the element's first column, and before the
    // early return, so that an empty element's spans are handled too.
    mergeCellSpans(state, cell);
    const int32_t startColumn = state.columnPosition;
    const int32_t columns = std::min(repeatCount(attributes.columnsRepeated, kMaxTableColumns), kMaxTableColumns - startColumn);
    // Empty cells are written only for a style, and only a few of them.
    const bool empty = attributes.valueType.empty();
    // The element is passed over as a whole, not cut at the bound: an empty one starting at column
    // 200 goes on with 50 repeats (250) but not with 51. Emptiness goes by the value type alone.
    if (columns <= 0 || (empty && (columns + startColumn > kStyledEmptyColumns || row.repeat + state.rowPosition >= kStyledEmptyRows))) {
        // Moves on by at least one column but never past the table's width, where later elements
        // find no columns left.
        state.columnPosition = std::min(startColumn + std::max(columns, 1), kMaxTableColumns);
        return false;
    }
    // Owns the content when the caller prepared none; it must live as long as values and writing
    // refer to it.
    std::optional<OdsCellContent> made;
    const OdsCellContent& values = prepared ? *prepared : made.emplace(cellContentOf(cell, context.valueMode));
    if (values.textTooLong) raiseWrongFormat(kLineTooManyCells, u"a cell text is too long");
    // Value mode is switched off for string cells, which sends them down the text path and makes
    // them count towards the used columns.
    CellWriting writing{cell, row, context.valueMode && attributes.valueType != u"string", rowsOfCell(state, row.repeat, columns), values, {}};
    // Made once per element and shared by all its repeated cells.
    if (!cell.paragraphs.empty()) writing.local = localText(context.texts, values.text);
    bool written = false;
    // The position advances in the loop header, so columns skipped by continue still count.
    // Columns beyond the source range are skipped rather than ending the loop for that reason.
    for (int32_t i = 0; i < columns; ++i, ++state.columnPosition) {
        const int32_t record = findColumnRecord(state, state.columnPosition);
        const std::u16string_view columnStyle = record < 0 ? std::u16string_view() : state.columnRecords[size_t(record)].defaultCellStyleName;
        if (empty && !namesStyle(attributes.styleName) && !namesStyle(row.defaultCellStyleName) && !namesStyle(columnStyle)) continue;
        if (context.hasSourceRange &&
            (state.columnPosition < context.sourceRange.first.column || state.columnPosition > context.sourceRange.last.column))
            continue;
        state.isEmpty = false;
        written = true;
        writeColumn(state, writing, columnStyle);
    }
    return written;
}

}  // namespace tabra::ods
