/*
 * Turns the row and cell elements of a worksheet into ParsedRow data without touching the
 * document. readRows finds the rows, readRow takes a row's attributes, and readCell makes each
 * cell a prepared record, a deferred cell or nothing. The format index of a prepared record is
 * only a number into the looks of the same ParsedRows, handed out by lookNumber, so records and
 * looks have to stay together until the looks become document formats. The parser's text buffers
 * are overwritten from cell to cell, so whatever outlives a cell is copied out of them.
 */
#include "import/xlsx/SheetRows.h"

#include <algorithm>

#include "core/Narrow.h"
#include "import/xlsx/CellReferences.h"
#include "import/xlsx/SharedStrings.h"
#include "import/xlsx/XlsxLimits.h"
#include "model/excel/BooleanAttribute.h"
#include "model/excel/XmlPartReader.h"
#include "model/format/AlignmentCodes.h"

namespace tabra::xlsx {

// A negative key, kUnreadableStyle included, takes the format of a cell without style. With three
// styles, key 2 reads styleFormats[2], while 3 and anything above it take formatPastStyles. The
// pointers are followed unchecked, so the context has to be filled first.
const excel::NumberFormatOfCell& SheetCellContext::numberFormat(StyleKey style) const noexcept
{
    if (style < 0) return *formatWithoutStyle;
    return static_cast<uint64_t>(style) < styleFormats.size() ? *styleFormats[static_cast<size_t>(style)] : *formatPastStyles;
}

void SheetRowParser::readRows(excel::XmlPartReader& part, ParsedRows& into)
{
    // Both branches consume their element together with its end, so an end met here belongs to the
    // enclosing element.
    while (part.next() && !part.isEnd()) {
        if (part.isStart(u"row"))
            readRow(part, into);
        else if (part.isStart())
            part.skip();
    }
}

void SheetRowParser::readRow(excel::XmlPartReader& part, ParsedRows& into)
{
    // Look numbers are positions in into.looks, so a new target starts with an empty map. While
    // the target stays the same, its looks must not be cleared between rows, or the numbers
    // remembered here would point at nothing.
    if (rows_ != &into) {
        rows_ = &into;
        lookNumbers_.clear();
    }
    ParsedRow& row = into.rows.emplace_back();
    // A row without "r" follows the one before; one whose "r" is no row number is passed over.
    const std::u16string reference = part.attribute(u"r");
    row.written = wholeOf(reference);
    // The row stays in the result, marked, so that whoever applies the rows can count it; only its
    // content is skipped.
    if (!reference.empty() && !row.written) {
        row.unreadable = true;
        return part.skip();
    }
    // The row's style gives its format whether or not "customFormat" says so.
    if (const std::optional<uint32_t> style = wholeOf(part.attribute(u"s"))) row.style = StyleKey(*style);
    row.height = doubleOf(part.attribute(u"ht"));
    // A height is the row's own unless the file says that it is not.
    const std::u16string customHeight = part.attribute(u"customHeight");
    // An absent attribute reads as an empty text, which differs from both words, so "ht" alone is
    // enough to fix the height.
    row.customHeight = customHeight != u"0" && customHeight != u"false";
    row.hidden = excel::parseBool(part.attribute(u"hidden"));
    row.outlineLevel = wholeOf(part.attribute(u"outlineLevel")).value_or(0);

    // One-based, like the columns of references: after a cell at "C5" nextColumn is 4, and a cell
    // without "r" goes to D.
    uint32_t nextColumn = 1;
    while (part.next() && !part.isEnd(u"row")) {
        if (part.isStart(u"c"))
            readCell(part, row, nextColumn);
        else if (part.isStart())
            part.skip();
    }
    // The row's cells are complete: its vector keeps none of the spare records of its growth.
    row.cells.shrink_to_fit();
}

// Reads one cell and files it by type. Numbers that can be shown without the document are
// formatted here; those that need it go through defer with their raw value.
void SheetRowParser::readCell(excel::XmlPartReader& part, ParsedRow& row, uint32_t& nextColumn)
{
    // The attributes in one pass; their texts stay valid until the reader moves.
    std::u16string_view reference, styleText, typeText;
    xml2::IXmlReader& reader = part.reader();
    for (uint32_t i = 0, count = reader.attributeCount(); i < count; ++i) {
        const std::u16string_view name = reader.attributeName(i);
        if (name == u"r") reference = reader.attributeValue(i);
        else if (name == u"s") styleText = reader.attributeValue(i);
        else if (name == u"t") typeText = reader.attributeValue(i);
    }
    // Column, style and type are worked out before readCellValue moves the reader and ends the
    // life of the attribute texts.
    const uint32_t column = reference.empty() ? nextColumn : cellRefColumn(reference);
    const std::optional<uint32_t> styleIndex = wholeOf(styleText);
    // An absent "s" gives kNoStyle, "7" gives 7, and a text that is no whole number gives
    // kUnreadableStyle.
    const StyleKey style = styleText.empty() ? kNoStyle : styleIndex ? StyleKey(*styleIndex) : kUnreadableStyle;
    const CellType type = cellType(typeText);
    // The value is read into value_, whose storage the cells share.
    const bool hasValue = readCellValue(part, value_);
    // The value has been read by now, so the reader is past the cell even when it is dropped.
    // nextColumn is left alone: a dropped cell does not shift the ones after it.
    if (column == 0 || column > kMaxSheetColumns) {
        ++row.cellsOutsideGrid;
        return;
    }
    nextColumn = column + 1;
    const int32_t documentColumn = static_cast<int32_t>(column) - 1;
    row.maxColumn = std::max(row.maxColumn, documentColumn);

    // A text is made here unless the document is needed: the text section of a number format may
    // colour it. An empty text makes a cell without one, noted, as it removes the text of a cell
    // the row has already.
    const auto text = [&](std::u16string_view shown, uint32_t alignment, const ContentRecord* shared, bool section,
                          int32_t runFont = -1) {
        // The text is copied by defer, as shown may lie in value_ or widened_. Errors and
        // unreadable numbers pass section as false and are prepared here whatever their format.
        if (section && context_.numberFormat(style).textSection)
            return defer(row, documentColumn, DeferredCell::Kind::Text, style, alignment, shown, runFont);
        // An equal column clears the flag too, so both 5 then 2 and 3 then 3 do. Deferred cells
        // need no such check, since a row that has some is written cell by cell anyway.
        if (!row.cells.empty() && row.cells.back().column >= documentColumn) row.inColumnOrder = false;
        if (shown.empty()) row.emptyTexts.push_back(static_cast<uint32_t>(row.cells.size()));
        CellRecord& cell = row.cells.emplace_back();
        cell.column = documentColumn;
        if (!shown.empty()) setText(cell.properties, shown, shared);
        cell.properties.setFormatIndex(lookNumber({style, alignment, excel::kNoColor, false, false, runFont}));
    };
    if (!hasValue) {
        // Without value and style there is nothing to record; with a style the blank cell still
        // needs its format.
        if (style == kNoStyle) return;
        if (!row.cells.empty() && row.cells.back().column >= documentColumn) row.inColumnOrder = false;
        CellRecord& cell = row.cells.emplace_back();
        cell.column = documentColumn;
        cell.properties.setFormatIndex(lookNumber({style, kAlignLeft}));
        return;
    }
    switch (type) {
    case CellType::SharedString: {
        const std::optional<uint32_t> index = wholeOf(value_);
        const SharedStringCells& strings = *context_.sharedStrings;
        // An index that is no number or lies past the table gives an empty text, so the cell keeps
        // its style.
        if (!index || *index >= strings.size()) return text(std::u16string_view(), kAlignLeft, nullptr, true);
        const ContentRecord& shared = strings[*index];
        const std::optional<ContentRecord::InlineTextView> entry = shared.inlineText();
        const std::optional<uint32_t> runFont = strings.runFontOf(*index);
        return text(entry ? entry->text.units(widened_) : std::u16string_view(), kAlignLeft, &shared, true,
                    runFont ? core::narrow<int32_t>(*runFont) : -1);
    }
    case CellType::Text: return text(value_, kAlignLeft, nullptr, true);
    case CellType::Error: return text(value_, kAlignCenter, nullptr, false);
    case CellType::Boolean: {
        const bool truth = excel::parseBool(value_);
        // Only "0" and "false" count as false; another text that parseBool does not take for true
        // makes no cell at all.
        if (!truth && value_ != u"0" && value_ != u"false") return;
        const ContentRecord& shared = context_.truthCells[truth ? 1 : 0];
        const std::optional<ContentRecord::InlineTextView> truthText = shared.inlineText();
        return text(truthText ? truthText->text.units(widened_) : std::u16string_view(), kAlignCenter, &shared, true);
    }
    case CellType::Date: return defer(row, documentColumn, DeferredCell::Kind::Date, style, kAlignRight, value_);
    case CellType::Number: break;
    }
    const std::optional<core::Numeric> number = numericOf(value_);
    if (!number) return text(value_, kAlignLeft, nullptr, false);
    const excel::NumberFormatOfCell& format = context_.numberFormat(style);
    // Colours and typed values need the document, which shownNumber below is called without.
    if (context_.valueMode || format.compiled->hasColorTags()) return defer(row, documentColumn, DeferredCell::Kind::Number, style, kAlignRight, value_);
    const excel::ShownNumber shown = excel::shownNumber(nullptr, *number, format, context_.dateSystem);
    if (!row.cells.empty() && row.cells.back().column >= documentColumn) row.inColumnOrder = false;
    if (shown.text.empty()) row.emptyTexts.push_back(static_cast<uint32_t>(row.cells.size()));
    CellRecord& cell = row.cells.emplace_back();
    cell.column = documentColumn;
    if (!shown.text.empty()) setText(cell.properties, shown.text, nullptr);
    cell.properties.setFormatIndex(lookNumber({style, kAlignRight, excel::kNoColor, true}));
}

void SheetRowParser::setText(ContentRecord& record, std::u16string_view text, const ContentRecord* shared)
{
    if (!context_.textKey) return;
    // A new cell of a repeated text takes the record of the text's first cell, block and all.
    ContentRecord* slot = nullptr;
    if (!shared) shared = slot = &repeatedTexts_.slotFor(text);
    // The whole record is copied, which is why callers set the format index only after this
    // method.
    if (shared->hasProperty(ContentRecord::kText)) {
        record = *shared;
        return;
    }
    local_.setString(*context_.textKey, text);
    record.setText(local_);
    // Only a record holding nothing but its text is kept for reuse, so no other property spreads
    // to later cells.
    if (slot && record.getPropertyBits() == ContentRecord::bit(ContentRecord::kText)) *slot = record;
}

uint32_t SheetRowParser::lookNumber(const CellLook& look)
{
    // The first look gets 0, the next different one 1, and a repeat of the first gets 0 again.
    std::vector<CellLook>& looks = rows_->looks;
    const auto [found, added] = lookNumbers_.try_emplace(look, static_cast<uint32_t>(looks.size()));
    if (added) looks.push_back(look);
    return found->second;
}

void SheetRowParser::defer(ParsedRow& row, int32_t column, DeferredCell::Kind kind, StyleKey style, uint32_t defaultAlignment,
                           std::u16string_view value, int32_t runFont)
{
    // With A and C prepared and B deferred, B gets at = 1 and is written between the two.
    row.deferred.push_back({static_cast<uint32_t>(row.cells.size()), column, kind, style, defaultAlignment, runFont, std::u16string(value)});
}

}  // namespace tabra::xlsx
