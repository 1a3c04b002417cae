#include "import/xlsx/WorksheetReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Date.h"
#include "core/Exception.h"
#include "core/Numeric.h"
#include "core/LocalWString.h"
#include "core/TypeIds.h"
#include "core/TypedValue.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "core/ValueFormat.h"
#include "import/xlsx/IsoCellDates.h"
#include "import/xlsx/SharedStrings.h"
#include "import/xlsx/TableImport.h"
#include "import/xlsx/XlsxLimits.h"
#include "import/xlsx/XlsxStyles.h"
#include "import/xlsx/XmlPartReader.h"
#include "model/area/AreaRef.h"
#include "model/content/DrawingItemProperties.h"
#include "model/excel/ExcelSerialDate.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/RecordDocument.h"
#include "model/merge/MergeEntry.h"
#include "model/services/ResourceText.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra::xlsx {

namespace {

// Horizontal alignments of a cell format: 0 left, 2 right, 6 centre; vertical 8 bottom.
constexpr uint32_t kAlignLeft = 0;
constexpr uint32_t kAlignRight = 2;
constexpr uint32_t kAlignCentre = 6;
constexpr uint32_t kAlignBottom = 8;
constexpr uint32_t kPlacementAuto = 0;
constexpr uint32_t kPlacementCut = 1;
// A row height or column width the format can hold.
constexpr double kMaxRowHeightPoints = 4096;
constexpr double kMaxColumnWidthCharacters = 255;

std::optional<double> numberOf(std::u16string_view text)
{
    const std::string ascii = core::utf16_to_utf8(text);
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Decimal digits alone, at most UINT32_MAX.
std::optional<uint32_t> wholeOf(std::u16string_view text)
{
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - u'0');
        if (value > UINT32_MAX) return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

// What a cell's "t" makes of its value; another type (or none) reads a number.
enum class CellType { Number, SharedString, Text, Error, Boolean, Date };

CellType cellType(std::u16string_view type)
{
    if (type == u"s") return CellType::SharedString;
    if (type == u"str" || type == u"inlineStr") return CellType::Text;
    if (type == u"e") return CellType::Error;
    if (type == u"b") return CellType::Boolean;
    if (type == u"d") return CellType::Date;
    return CellType::Number;
}

// The exact decimal the file writes; a number the decimal type cannot read (".5") through the double.
std::optional<core::Numeric> numericOf(std::u16string_view text)
{
    core::Numeric decimal;
    if (core::Numeric::parse(text, decimal)) return decimal;
    if (const std::optional<double> number = numberOf(text)) return core::Numeric::fromDouble(*number);
    return std::nullopt;
}

RecordDocument* recordsOf(ITabraDocument& document) { return dynamic_cast<RecordDocument*>(&document); }

AreaOwner ownerOf(ColumnSet* set) { return AreaOwner(static_cast<IUnknown*>(static_cast<IColumnSet*>(set))); }

}  // namespace

int32_t columnWidthFromCharacters(double width, double zeroCharWidth)
{
    if (!(width > 0)) return 0;
    width = std::min(width, kMaxColumnWidthCharacters);
    // Pixels at 96 dpi, then eighths of the basic character width (21 units of 1/288 inch).
    const double pixels = std::trunc(std::round(width * 256) * zeroCharWidth / 256);
    return static_cast<int32_t>(std::lround(pixels * 3 * 8 / 21));
}

WorksheetReader::WorksheetReader(const WorkbookContext& workbook, int32_t rowOffset, std::u16string sheetPart)
    : workbook_(workbook), document_(*workbook.document), records_(recordsOf(document_)), texts_(core::query<IDocumentText>(&document_)),
      rowOffset_(rowOffset),
      sheetPart_(std::move(sheetPart)), conditionalFormats_(workbook, rowOffset)
{
}

SheetOutcome WorksheetReader::read(XmlPartReader& part)
{
    if (!part.next() || !part.isStart(u"worksheet")) return outcome_;
    while (part.next() && !part.isEnd(u"worksheet")) {
        if (!part.isStart()) continue;
        const std::u16string name(part.localName());
        if (name == u"sheetPr") {
            while (part.next() && !part.isEnd(u"sheetPr"))
                if (part.isStart(u"outlinePr")) {
                    if (part.attribute(u"summaryBelow") == u"0") summaryBelow_ = false;
                    if (part.attribute(u"summaryRight") == u"0") summaryRight_ = false;
                }
        } else if (name == u"sheetViews") {
            readSheetViews(part);
        } else if (name == u"sheetFormatPr") {
            defaultRowHeight_ = part.attribute(u"defaultRowHeight");
            defaultColWidth_ = part.attribute(u"defaultColWidth");
            part.skip();
        } else if (name == u"cols") {
            readColumns(part);
        } else if (name == u"sheetData") {
            rowGroups_ = std::make_unique<OutlineGroups>(*workbook_.rowGroups, rowOffset_, summaryBelow_ ? 2 : 1);
            while (part.next() && !part.isEnd(u"sheetData")) {
                if (part.isStart(u"row")) {
                    outcome_.empty = false;
                    readRow(part);
                } else if (part.isStart()) {
                    part.skip();
                }
            }
            rowGroups_->finish();
        } else if (name == u"mergeCells") {
            outcome_.empty = false;
            readMergeCells(part);
        } else if (name == u"tableParts") {
            outcome_.empty = false;
            importTables(part, workbook_, sheetPart_, rowOffset_, outcome_);
        } else if (name == u"rowBreaks") {
            readRowBreaks(part);
        } else if (name == u"conditionalFormatting") {
            conditionalFormats_.read(part, outcome_);
        } else {
            // Page setup, hyperlinks, validations and drawings are not read here.
            part.skip();
        }
    }
    if (!outcome_.empty) finishSheet();
    return outcome_;
}

void WorksheetReader::readSheetViews(XmlPartReader& part)
{
    int views = 0;
    while (part.next() && !part.isEnd(u"sheetViews")) {
        if (part.isStart(u"sheetView")) {
            ++views;
            outcome_.rightToLeft = parseBool(part.attribute(u"rightToLeft"));
        } else if (part.isStart(u"pane")) {
            // Only a frozen pane of the first view fixes rows and columns; a split pane scrolls.
            const std::u16string state = part.attribute(u"state");
            if (views == 1 && (state == u"frozen" || state == u"frozenSplit")) {
                outcome_.frozenColumns = static_cast<int32_t>(std::min(wholeOf(part.attribute(u"xSplit")).value_or(0), kMaxSheetColumns));
                outcome_.frozenRows = static_cast<int32_t>(std::min(wholeOf(part.attribute(u"ySplit")).value_or(0), kMaxSheetRows));
            }
            part.skip();
        } else if (part.isStart()) {
            part.skip();
        }
    }
}

void WorksheetReader::readColumns(XmlPartReader& part)
{
    while (part.next() && !part.isEnd(u"cols")) {
        if (!part.isStart()) continue;
        if (part.isStart(u"col")) {
            Column column;
            column.min = wholeOf(part.attribute(u"min")).value_or(0);
            column.max = std::min(wholeOf(part.attribute(u"max")).value_or(0), kMaxSheetColumns);
            column.width = numberOf(part.attribute(u"width")).value_or(-1);
            column.hidden = parseBool(part.attribute(u"hidden"));
            column.outlineLevel = wholeOf(part.attribute(u"outlineLevel")).value_or(0);
            column.style = wholeOf(part.attribute(u"style"));
            if (column.min >= 1 && column.min <= column.max && columns_.size() < kMaxSheetColumns) columns_.push_back(column);
        }
        part.skip();
    }
    std::sort(columns_.begin(), columns_.end(), [](const Column& a, const Column& b) { return a.min < b.min; });
}

void WorksheetReader::readRow(XmlPartReader& part)
{
    // A row without "r" follows the one before; one whose "r" is no row number is passed over.
    const std::u16string reference = part.attribute(u"r");
    const std::optional<uint32_t> written = wholeOf(reference);
    if (!reference.empty() && !written) return part.skip();
    const int64_t row = written ? int64_t(*written) - 1 : int64_t(previousRow_) + 1;
    if (row < 0 || row >= int64_t(kMaxSheetRows)) return part.skip();
    const int32_t sheetRow = static_cast<int32_t>(row);
    outcome_.lastRow = std::max(outcome_.lastRow, sheetRow);

    CellFormat rowFormat;
    const std::optional<double> height = numberOf(part.attribute(u"ht"));
    if (height && parseBool(part.attribute(u"customHeight")))
        rowFormat.setProperty(kPropHeight, static_cast<uint32_t>(std::lround(std::clamp(*height, 0.0, kMaxRowHeightPoints) * 4)));
    if (parseBool(part.attribute(u"hidden"))) rowFormat.setProperty(kPropHidden, 1);
    if (rowFormat.mask() != 0) document_.setRowFormat(rowOffset_ + sheetRow, rowFormat);
    if (sheetRow > previousRow_) rowGroups_->add(sheetRow, wholeOf(part.attribute(u"outlineLevel")).value_or(0));
    previousRow_ = std::max(previousRow_, sheetRow);

    uint32_t nextColumn = 1;
    while (part.next() && !part.isEnd(u"row")) {
        if (part.isStart(u"c"))
            readCell(part, sheetRow, nextColumn);
        else if (part.isStart())
            part.skip();
    }
    compactRow(rowOffset_ + sheetRow);
}

void WorksheetReader::compactRow(int32_t documentRow)
{
    // The row's cells are complete: its vector keeps none of the spare records of its growth.
    SharedCellVector* cells = nullptr;
    if (document_.getRowCells(documentRow, cells)) cells->records().shrink_to_fit();
}

CellFormat WorksheetReader::cellFormat(StyleKey style, uint32_t defaultAlignment)
{
    CellFormat format;
    format.setProperty(kPropHorizontalAlignment, defaultAlignment);
    format.setProperty(kPropVerticalAlignment, kAlignBottom);
    format.setProperty(kPropTextPlacement, kPlacementAuto);
    if (style == kNoStyle) return format;
    const CellFormat& styled = workbook_.styles->cellFormat(document_, style >= 0 ? static_cast<uint32_t>(style) : UINT32_MAX);
    CellFormat::copyTo(styled, format, styled.mask(), false);
    return format;
}

void WorksheetReader::readCell(XmlPartReader& part, int32_t sheetRow, uint32_t& nextColumn)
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
    const uint32_t column = reference.empty() ? nextColumn : parseCellRef(reference).column;
    const std::optional<uint32_t> styleIndex = wholeOf(styleText);
    const StyleKey style = styleText.empty() ? kNoStyle : styleIndex ? StyleKey(*styleIndex) : kUnreadableStyle;
    const CellType type = cellType(typeText);
    // The value is read into value_, whose storage the cells share.
    bool hasValue = false;
    while (part.next() && !part.isEnd(u"c")) {
        if (part.isStart(u"v")) {
            part.readText(value_);
            hasValue = true;
        } else if (part.isStart(u"is")) {
            value_ = readStringItem(part);
            hasValue = true;
        } else if (part.isStart()) {
            part.skip();
        }
    }
    const std::u16string* value = hasValue ? &value_ : nullptr;
    if (column == 0 || column > kMaxSheetColumns) return;
    nextColumn = column + 1;
    const int32_t documentColumn = static_cast<int32_t>(column) - 1;
    outcome_.maxColumn = std::max(outcome_.maxColumn, documentColumn);

    if (!value) {
        if (style != kNoStyle) writeCell(sheetRow, documentColumn, nullptr, formatIndex({style, kAlignLeft}));
        return;
    }
    if (type == CellType::SharedString) {
        const std::optional<uint32_t> index = wholeOf(*value);
        const SharedStringTable& strings = *workbook_.sharedStrings;
        if (!index || *index >= strings.size()) return writeText(sheetRow, documentColumn, std::u16string(), style, kAlignLeft);
        if (sharedStringCells_.size() < strings.size()) sharedStringCells_.resize(strings.size());
        sharedString_.assign(strings[*index]);
        writeText(sheetRow, documentColumn, sharedString_, style, kAlignLeft, &sharedStringCells_[*index]);
    } else if (type == CellType::Text) {
        writeText(sheetRow, documentColumn, *value, style, kAlignLeft);
    } else if (type == CellType::Error) {
        writeCell(sheetRow, documentColumn, value, formatIndex({style, kAlignCentre}));
    } else if (type == CellType::Boolean) {
        const bool truth = parseBool(*value);
        if (!truth && *value != u"0" && *value != u"false") return;
        writeText(sheetRow, documentColumn, truthText(truth), style, kAlignCentre, &truthCells_[truth ? 1 : 0]);
    } else if (type == CellType::Date) {
        writeDate(sheetRow, documentColumn, *value, style);
    } else if (const std::optional<core::Numeric> number = numericOf(*value)) {
        conditionalFormats_.noteNumber(sheetRow, documentColumn, number->toDouble());
        writeNumber(sheetRow, documentColumn, *number, style);
    } else {
        writeCell(sheetRow, documentColumn, value, formatIndex({style, kAlignLeft}));
    }
}

excel::ExcelDateSystem WorksheetReader::dateSystem() const
{
    return workbook_.date1904 ? excel::ExcelDateSystem::Since1904 : excel::ExcelDateSystem::Since1900;
}

const std::u16string& WorksheetReader::truthText(bool truth)
{
    std::optional<std::u16string>& text = truthTexts_[truth ? 1 : 0];
    if (!text) text = loadResourceString(truth ? "IDS_TABRA_TRUE_STATEMENT" : "IDS_TABRA_FALSE_STATEMENT");
    return *text;
}

RecordDocument& WorksheetReader::records() const
{
    if (!records_) throw core::IllegalArgumentException(u"document", u"tabra", u"WorksheetReader", u"the document keeps no records");
    return *records_;
}

const NumberFormatOfCell& WorksheetReader::numberFormat(StyleKey style)
{
    if (lastNumberFormat_ && lastNumberFormat_->first == style) return *lastNumberFormat_->second;
    auto found = numberFormats_.find(style);
    if (found == numberFormats_.end()) {
        // Styles of one number format share its compiled form.
        const uint32_t id = workbook_.styles->numberFormatId(style >= 0 ? static_cast<uint32_t>(style) : 0);
        auto format = formatsById_.find(id);
        if (format == formatsById_.end()) format = formatsById_.emplace(id, numberFormatOfCell(id, workbook_.styles->numberFormatCode(id))).first;
        found = numberFormats_.emplace(style, &format->second).first;
    }
    lastNumberFormat_ = &*found;
    return *found->second;
}

int32_t WorksheetReader::formatIndex(const CellLook& look)
{
    const auto found = formatIndexes_.find(look);
    if (found != formatIndexes_.end()) return found->second;
    CellFormat format = cellFormat(look.style, look.defaultAlignment);
    if (look.cut && (!format.hasProperty(kPropTextPlacement) || format.storedValue(kPropTextPlacement) == kPlacementAuto))
        format.setProperty(kPropTextPlacement, kPlacementCut);
    if (look.textColor >= 0) format.setProperty(kPropTextColor, static_cast<uint32_t>(look.textColor));
    const int32_t index = document_.addFormat(format);
    formatIndexes_.emplace(look, index);
    return index;
}

void WorksheetReader::writeText(int32_t sheetRow, int32_t column, const std::u16string& text, StyleKey style, uint32_t defaultAlignment,
                                DrawingItemProperties* shared)
{
    // The text stays as it is; the text section of the number format may colour it.
    const NumberFormatOfCell& format = numberFormat(style);
    const int32_t color = format.textSection ? textSectionColor(records(), text, format) : kNoColor;
    writeCell(sheetRow, column, &text, formatIndex({style, defaultAlignment, color}), shared);
}

void WorksheetReader::writeNumber(int32_t sheetRow, int32_t column, const core::Numeric& number, StyleKey style)
{
    if (workbook_.valueMode) {
        writeValue(sheetRow, column, typedNumber(records(), number, numberFormat(style), dateSystem()), cellFormat(style, kAlignRight));
        return;
    }
    const ShownNumber shown = shownNumber(records(), number, numberFormat(style), dateSystem());
    writeCell(sheetRow, column, &shown.text, formatIndex({style, kAlignRight, shown.colorIndex, true}));
}

void WorksheetReader::writeDate(int32_t sheetRow, int32_t column, const std::u16string& text, StyleKey style)
{
    // A time of day alone lies on the first day of the date system.
    const std::optional<IsoCellDate> iso = isoCellDate(text, excel::serialToDate(u"0", dateSystem()));
    if (!iso) return writeCell(sheetRow, column, &text, formatIndex({style, kAlignLeft}));
    if (workbook_.valueMode)
        return writeValue(sheetRow, column, typedDate(records(), iso->date, iso->timeOnly, numberFormat(style)), cellFormat(style, kAlignRight));
    // A date or time format shows the date; another keeps the ISO form the file gives.
    std::u16string shown = isoDateCellText(text);
    int32_t color = -1;
    if (const auto own = dateFormatString(records(), numberFormat(style))) {
        shown = core::format(core::Value(iso->date), own->first);
        color = own->second;
    }
    writeCell(sheetRow, column, &shown, formatIndex({style, kAlignRight, color}));
}

void WorksheetReader::writeCell(int32_t sheetRow, int32_t column, const std::u16string* text, int32_t formatIndex,
                                DrawingItemProperties* shared)
{
    CellFormatRef cell(nullptr, nullptr);
    document_.getOrAddCell(cell, rowOffset_ + sheetRow, column);
    DrawingItemProperties& record = *cell.owner();
    if (text && texts_) {
        // A new cell of a repeated text takes the record of the text's first cell, block and all.
        if (!shared) shared = &repeatedTexts_.slotFor(*text);
        if (shared && shared->hasProperty(DrawingItemProperties::kText) && record.getPropertyBits() == 0) {
            record = *shared;
        } else {
            core::LocalWString local;
            texts_->setLocalText(local, *text);
            record.setText(local);
            if (shared && record.getPropertyBits() == DrawingItemProperties::bit(DrawingItemProperties::kText)) *shared = record;
        }
    }
    record.setFormatIndex(static_cast<uint64_t>(formatIndex));
}

void WorksheetReader::writeValue(int32_t sheetRow, int32_t column, TypedNumber typed, CellFormat format)
{
    format.setProperty(kPropValueType, static_cast<uint32_t>(document_.addTypePattern(typed.value.domain().pattern())));
    format.setProperty(kPropContainsValue, 1);
    if (!typed.formatString.empty() && texts_) {
        core::LocalWString formatString;
        texts_->setLocalText(formatString, typed.formatString);
        format.setProperty(kPropFormat, static_cast<uint32_t>(document_.addFormatString(formatString)));
    }
    if (typed.colorIndex >= 0) format.setProperty(kPropTextColor, static_cast<uint32_t>(typed.colorIndex));
    CellFormatRef cell(nullptr, nullptr);
    document_.getOrAddCell(cell, rowOffset_ + sheetRow, column);
    DrawingItemProperties& record = *cell.owner();
    record.setFormatIndex(static_cast<uint64_t>(document_.addFormat(format)));
    record.expand();
    record.setTypedValue(&typed.value);
    const int32_t position[2] = {column, rowOffset_ + sheetRow};
    document_.refreshCellValueText(record, format, position);
}

void WorksheetReader::readMergeCells(XmlPartReader& part)
{
    while (part.next() && !part.isEnd(u"mergeCells")) {
        if (!part.isStart()) continue;
        if (part.isStart(u"mergeCell") && merges_.size() < kMaxStyleRecords) {
            CellRect rect = parseCellRange(part.attribute(u"ref"));
            if (rect.left >= 0 && rect.top >= 0 && rect.right >= 0 && rect.bottom >= 0) {
                // A merged area belongs to the sheet's rows, so that the next sheet begins below
                // it; one over the whole sheet is cut to the most rows and columns one may span.
                rect = {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
                        std::max(rect.top, rect.bottom)};
                rect.right = std::min(rect.right, rect.left + kMaxMergedColumns - 1);
                rect.bottom = std::min(rect.bottom, rect.top + kMaxMergedRows - 1);
                merges_.push_back(rect);
                outcome_.lastRow = std::max({outcome_.lastRow, rect.top, rect.bottom});
                outcome_.maxColumn = std::max({outcome_.maxColumn, rect.left, rect.right});
            }
        }
        part.skip();
    }
}

void WorksheetReader::readRowBreaks(XmlPartReader& part)
{
    while (part.next() && !part.isEnd(u"rowBreaks")) {
        if (!part.isStart()) continue;
        if (part.isStart(u"brk") && rowBreaks_.size() < kMaxStyleRecords) {
            const std::optional<uint32_t> id = wholeOf(part.attribute(u"id"));
            if (id && *id >= 1 && *id <= kMaxSheetRows) rowBreaks_.push_back(static_cast<int32_t>(*id) - 1);
        }
        part.skip();
    }
}

void WorksheetReader::finishSheet()
{
    conditionalFormats_.apply();
    core::ComPtr<ColumnSet> set = document_.getDefaultColumnSet();
    if (workbook_.contentSheetCount > 1) {
        set = ColumnSet::create();
        document_.assignColumnSetToRows(set.get(), AreaRef(rowOffset_, rowOffset_ + outcome_.lastRow, ownerOf(set.get())));
    }
    set->ensureColumnCount(outcome_.maxColumn + 1);
    applyDefaultFormat(set.get());
    applyColumns(set.get());

    for (const CellRect& rect : merges_) {
        if (rect.top == rect.bottom && rect.left == rect.right) continue;
        document_.mergeArea(MergeEntry(core::Rect{rect.left, rowOffset_ + rect.top, rect.right, rowOffset_ + rect.bottom}, MergeEntry::kMerge,
                                       workbook_.contentSheetCount > 1 ? set : nullptr));
    }
    for (int32_t row : rowBreaks_)
        if (row <= outcome_.lastRow) document_.setPageBottom(AreaRef(rowOffset_ + row, rowOffset_ + row, ownerOf(set.get())), true);
}

void WorksheetReader::applyDefaultFormat(ColumnSet* set)
{
    CellFormat format;
    document_.getDefaultFormat(format);
    if (const std::optional<double> width = numberOf(defaultColWidth_); width && *width > 0)
        format.setProperty(kPropWidth, static_cast<uint32_t>(std::trunc(std::min(*width, kMaxColumnWidthCharacters)) * 8));
    if (const std::optional<double> height = numberOf(defaultRowHeight_); height && *height > 0)
        format.setProperty(kPropHeight, static_cast<uint32_t>(std::lround(std::min(*height, kMaxRowHeightPoints) * 4)));
    if (workbook_.contentSheetCount > 1)
        set->setDefaultFormat(static_cast<uint64_t>(document_.addFormat(format)));
    else
        document_.setDefaultFormat(format);
}

void WorksheetReader::applyColumns(ColumnSet* set)
{
    OutlineGroups groups(*workbook_.columnGroups, 0, summaryRight_ ? 2 : 1);
    // Columns past the last cell are left to the default format: a col element over the whole
    // sheet writes no more columns than the sheet uses.
    const uint32_t lastColumn = static_cast<uint32_t>(outcome_.maxColumn) + 1;
    for (const Column& column : columns_) {
        if (column.min > lastColumn) break;
        CellFormat format;
        if (column.width >= 0) format.setProperty(kPropWidth, static_cast<uint32_t>(columnWidthFromCharacters(column.width, workbook_.zeroCharWidth)));
        format.setProperty(kPropHidden, column.hidden ? 1 : 0);
        for (uint32_t c = column.min; c <= std::min(column.max, lastColumn); ++c) {
            document_.setColumnFormat(static_cast<int32_t>(c) - 1, set, format);
            groups.add(static_cast<int32_t>(c) - 1, column.outlineLevel);
        }
    }
    groups.finish();
    for (RefPtr<GroupNode>& node : *workbook_.columnGroups)
        if (!node->columnSet) node->columnSet = set;
}

}  // namespace tabra::xlsx
