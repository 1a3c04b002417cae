// Row content measurement: a row without a fixed height is as high as its fonts, texts and
// pictures, and the merged areas of its band share their height out over the rows they cover.
#include <algorithm>
#include <vector>

#include "core/Narrow.h"
#include "layout/layouter/LayoutLimits.h"
#include "layout/layouter/MergedBlockFill.h"
#include "layout/layouter/RowFontHeights.h"
#include "layout/layouter/TabraLayouter.h"
#include "layout/layouter/WideMulDiv.h"
#include "model/content/ContentRecord.h"
#include "model/content/TextKeys.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellPictureCodes.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/IMeasureContext.h"
#include "model/settings/LanguageSettings.h"
#include "model/settings/TextLanguage.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// The text placement that, like kAlignJustify, measures a text as a wrapped block.
constexpr uint32_t kWrappedPlacement = 3;
// The maximum of a row that takes no share of a merged block's height.
constexpr int32_t kCannotGrow = -1;

// Index 0 means no picture, the same as a missing property.
bool showsPicture(const CellFormat& format)
{
    uint32_t index = 0;
    return format.getProperty(kPropPicIndex, index) && index != 0;
}

bool framesPicture(uint32_t mode) { return mode != kSizeModeStretch && mode != kSizeModeTile; }
// Text over the picture counts as beside it, because both share the same vertical space: the
// callers take the larger of the two heights instead of their sum.
bool textBesidePicture(uint32_t position) { return position == kTextLeft || position == kTextRight || position == kTextOverPicture; }

// The text in the document's current language, else in its settings' default language, else
// under the empty key.
template <class Text>
std::u16string textInLanguage(ITabraDocument& document, const Text& text)
{
    std::u16string_view shown = text.getString(document.getCurrentLanguage());
    if (shown.empty())
        if (const core::ComPtr<LanguageSettings> languages = document.getLanguageSettings())
            shown = text.getString(languages->getDefaultLanguage());
    if (shown.empty()) shown = text.getString(u"");
    return std::u16string(shown);
}

}  // namespace

// Fills out with the text to measure, or clears it when nothing would be shown in the current
// language. The caller's buffer is overwritten in each case, so it can be reused from cell to
// cell.
void TabraLayouter::measuredCellText(const ContentRecord& content, std::u16string& out)
{
    // An inline text is one text under one key, read in place; a text under the neutral key reads
    // as itself in every language.
    if (const std::optional<ContentRecord::InlineTextView> text = content.inlineText()) {
        // A one-letter text under the same key is sent through the language lookup to learn
        // whether that key is reachable at all. An empty answer means the real text is not shown,
        // and it need not be copied to find that out.
        if (text->text.empty() || (text->key != kNeutralTextKey &&
                                   textInLanguage(document(), SingleKeyText(textKeyName(text->key), u"x")).empty()))
            out.clear();
        else
            text->text.assignTo(out);
        return;
    }
    out = textInLanguage(document(), content.getLocalString());
}

int32_t TabraLayouter::rowContentHeight(int32_t row, bool& autoHeight, bool ignoreHidden)
{
    int32_t maximum = 0;
    return measureRow(row, autoHeight, maximum, ignoreHidden);
}

// Returns the height in document units. autoHeight becomes true only for a row whose height comes
// from its content; a fixed or hidden row leaves it false, and layoutRow then gives that row no
// share of a merged area. A maximum of 0 means there is no limit.
int32_t TabraLayouter::measureRow(int32_t row, bool& autoHeight, int32_t& maximum, bool ignoreHidden)
{
    metrics();
    ITabraDocument& doc = document();
    autoHeight = false;
    maximum = 0;
    core::ComPtr<ColumnSet> set = doc.getColumnSetOfRow(row);
    CellFormat format = doc.getDefaultFormatRecord();
    // The row's format is built up in layers: the document default, then the default of the row's
    // column set, then the row's own format if it has a record. The order decides which layer
    // prevails.
    CellFormat::copyTo(*doc.getFormat(set->getDefaultFormat()), format, 0, false);
    int64_t* rowFormatIndex = nullptr;
    const bool hasRecord = doc.findRow(row, rowFormatIndex);
    if (hasRecord) {
        const CellFormat& own = *doc.getFormat(static_cast<uint64_t>(*rowFormatIndex));
        CellFormat::copyTo(own, format, 0, false);
        if (!ignoreHidden && !showHiddenRows_ && own.isHidden()) return 0;
    } else if (const auto cached = emptyRowHeightBySet_.find(set.get()); cached != emptyRowHeightBySet_.end()) {
        autoHeight = true;
        maximum = cached->second.maximum;
        return cached->second.height;
    }
    uint32_t stored = 0;
    if (format.getProperty(kPropHeight, stored)) {
        // The field holds a signed 16-bit height, sign-extended; a negative one is a maximum.
        const auto height = static_cast<int32_t>(stored);
        // A stored 300 is final and ends the measurement. A stored -300 sets the maximum to 300
        // and the content is still measured; 0 measures without a limit.
        if (height > 0) return height;
        if (height < 0) maximum = -height;
    }
    autoHeight = true;
    RowFontHeights rowFonts(doc, *measureContext_);
    // A font cache set up for a whole range of rows is preferred; otherwise the local one lives
    // for this row alone.
    RowFontHeights& fonts = rangeFonts_ ? *rangeFonts_ : rowFonts;
    int32_t h = verticalDocument(fonts.of(format).lineHeight);
    // Fonts, pictures and texts are measured in device units while h is kept in document units, so
    // each candidate is converted before it is compared. The height can only grow here.
    const auto raise = [&h, this](int32_t device) { h = std::max(h, verticalDocument(device)); };

    // A picture in a column's format raises the row even where the row has no cell in that column.
    for (auto entry = set->begin(); entry != set->end(); ++entry) {
        const CellFormat& columnFormat = *doc.getFormat(entry->second);
        if (!showsPicture(columnFormat)) continue;
        const core::Size placed = placePicture(columnFormat, {columnWidthOfRow(row, entry->first), 0}, true);
        if (placed != core::Size{}) raise(placed.cy + 2 * getFrameWidth(getPictureSizeMode(columnFormat)));
    }
    if (showsPicture(format)) {
        const int32_t count = core::narrow<int32_t>(doc.getColumnCount(set));
        const core::Size placed = placePicture(format, {columnWidthOfRow(row, count + 1), 0}, true);
        if (placed != core::Size{}) raise(placed.cy + 2 * getFrameWidth(getPictureSizeMode(format)));
    }

    CellVector* cells = nullptr;
    if (!doc.getRowCells(row, cells)) cells = nullptr;
    // The columns with a cell or a format of their own, ascending, each once.
    std::vector<int32_t> columns;
    if (cells) {
        columns.reserve(cells->records().size());
        for (const CellRecord& record : cells->records()) columns.push_back(record.column);
    }
    for (auto entry = set->begin(); entry != set->end(); ++entry) columns.push_back(entry->first);
    // Cells and column formats can name the same column. Sorting brings the duplicates together
    // for unique, and it also fixes the order in which h grows, which matters because each cell is
    // measured against the height reached so far.
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    for (const int32_t column : columns) {
        // The row's own set holds its column formats.
        if (const auto entry = set->find(column); entry != set->end())
            if (const CellFormat* columnFormat = doc.getFormat(entry->second)) raise(fonts.of(*columnFormat).lineHeight);
        const CellRecord* cell = cells ? cells->find(column) : nullptr;
        if (!cell) continue;
        // The cell works in device units, so the current height is converted on the way in and
        // raise converts the result back.
        raise(cellContentHeight(row, column, set.get(), cell->properties, verticalDevice(h), fonts));
    }
    // The limit cuts the measured height but does not raise it: with a maximum of 300, 400 becomes
    // 300 and 200 stays 200.
    const int32_t height = maximum != 0 ? std::min(h, maximum) : h;
    if (!hasRecord) emptyRowHeightBySet_[set] = {height, maximum};
    return height;
}

// Returns, in device units, the height one cell asks of its row. Text that needs a layout is
// measured in the width the picture leaves free, other text counts as one line of its font, and
// the picture's height is then combined with it according to where the text stands.
int32_t TabraLayouter::cellContentHeight(int32_t row, int32_t column, ColumnSet* set, const ContentRecord& content,
                                         int32_t currentHeight, RowFontHeights& fonts)
{
    ITabraDocument& doc = document();
    // The effective font is the font of the effective format.
    CellFormat format;
    doc.getEffectiveCellFormat(row, column, format, false, false);
    core::Rect span;
    doc.getCellSpanArea(span, row, column, format);
    // Content that spans several rows does not raise a single one of them; layoutRow shares out
    // the height of merged areas.
    if (span.top != span.bottom) return 0;
    const RowFontHeights::Entry& shown = fonts.of(format);
    const core::Font& font = shown.font;
    const int32_t lineHeight = shown.lineHeight;
    core::Rect merged;
    // A cell covered by a merged area, but not its top left one, counts as one line of its font
    // whatever it contains.
    if (doc.findMergedAreaAtCell(row, column, merged) && (merged.left != column || merged.top != row)) return lineHeight;

    const auto orientation = static_cast<int32_t>(format.propertyOr(kPropTextOrientation, 0));
    const uint32_t alignment = format.propertyOr(kPropHorizontalAlignment, 0);
    // Rotated, justified or wrapped text is laid out as a block. Wrapping gives way when the
    // format has a fill type.
    const bool block = orientation != 0 || alignment == kAlignJustify ||
                       (format.propertyOr(kPropTextPlacement, 0) == kWrappedPlacement &&
                        format.propertyOr(kPropFillType, 0) == 0);
    const int32_t lastColumn = std::max(span.right, column);
    const bool pictured = showsPicture(format);
    const bool hasText = content.hasProperty(ContentRecord::kText);
    // This buffer is a member shared by successive cells, so it has to be cleared for a cell
    // without text or the previous cell's text would remain in it.
    std::u16string& text = cellText_;
    if (hasText)
        measuredCellText(content, text);
    else
        text.clear();
    // A single line that is not a block needs no layout, as its height is the font's line height.
    bool measure = hasText && (block || doc.countTextLines(text) >= 2);
    // Only a picture or a text laid out as a block needs the width of the cell's columns.
    int32_t width = 0;
    if (pictured || measure)
        width = columnSpanDevice(set, column, lastColumn);
    else
        checkColumnSpan(column, lastColumn);
    const uint32_t mode = getPictureSizeMode(format);
    core::Size picture = pictured ? placePicture(format, {width, 0}, true) : core::Size{};
    // From here on the height includes the frame above and below, while the width does not.
    if (picture != core::Size{}) picture.cy += 2 * getFrameWidth(mode);

    const uint32_t position = getTextPosition(format);
    const uint32_t pictureAlignment = getPictureHorizontalAlignment(format);
    const uint32_t verticalAlignment = getPictureVerticalAlignment(format);
    int32_t measuringWidth = width;
    // Text to the left or right of the picture gets only the width left over. In a cell 100 wide
    // with a picture 40 wide that is 60, or 30 when the picture is centred, since the text then
    // has just one of the two sides. Text on the edge the picture is aligned to has no room of its
    // own, so it is not laid out and counts as one line.
    if (measure && picture != core::Size{} && (position == kTextLeft || position == kTextRight)) {
        const bool underPicture = (pictureAlignment == kAlignLeft && position == kTextLeft) ||
                                  (pictureAlignment == kAlignRight && position == kTextRight);
        measure = !underPicture;
        measuringWidth = width - picture.cx;
        if (pictureAlignment == kAlignCenter) measuringWidth /= 2;
    }
    // No width is left to lay the text out in, so one line or the picture decides, whichever is
    // higher.
    if (measure && measuringWidth < 1) return std::max(lineHeight, picture.cy);

    // Stretched and tiled pictures follow the cell and a text-line picture follows the font, so
    // beside a text they do not set the row height themselves.
    const bool pictureOwnHeight = mode != kSizeModeStretch && mode != kSizeModeTile && mode != kSizeModeTextLine;
    if (measure) {
        const core::Rect laidOut = measureContext_->layoutText(
            text, {0, 0, measuringWidth, currentHeight}, font, static_cast<int32_t>(alignment), orientation, !block,
            core::narrow<int32_t>(doc.getEffectiveIndent(format, row)));
        const int32_t textHeight = laidOut.height();
        if (textBesidePicture(position)) return std::max(textHeight, pictureOwnHeight ? picture.cy : 0);
        if ((verticalAlignment == kAlignTop && position == kTextAbove) ||
            (verticalAlignment == kAlignBottom && position == kTextBelow))
            return textHeight;
        // A picture in the middle needs the text's height on both sides to stay centred. With a
        // picture of 50 and a text of 20 that gives 50 + 40 + 1 = 91, against 71 when the picture
        // is at an edge and the text on its other side.
        if (verticalAlignment == kAlignMiddle) return std::max(textHeight, picture.cy + 2 * textHeight + 1);
        return std::max(textHeight, picture.cy + 1 + textHeight);
    }
    if (textBesidePicture(position)) return std::max(lineHeight, pictureOwnHeight ? picture.cy + 1 : 0);
    // Without a text, or with it on the picture's own edge, the picture alone counts. A stretched
    // or tiled one asks for 0, so it does not hold the row open.
    if (!hasText || (verticalAlignment == kAlignTop && position == kTextAbove) ||
        (verticalAlignment == kAlignBottom && position == kTextBelow))
        return framesPicture(mode) ? picture.cy + 1 : 0;
    // A single-line text above or below a picture in the middle: the line and the picture.
    return picture.cy + 1 + lineHeight;
}

// The row is measured even when its height is already stored, because autoHeight and maximum come
// only from the measurement. The stored height then wins, as it may include a share of a merged
// area. Unmeasured slots are negative and are passed over.
int32_t TabraLayouter::rowHeightWithLimit(int32_t row, bool& autoHeight, int32_t& maximum)
{
    const int32_t measured = measureRow(row, autoHeight, maximum, false);
    const auto index = static_cast<size_t>(row);
    if (index < rowHeights_.size() && rowHeights_[index] >= 0) return rowHeights_[index];
    return measured;
}

// Returns the height in device units that the merged area's content needs over all its rows
// together. Text and format come from the top left cell, and the width from the column set of the
// top row.
int32_t TabraLayouter::mergedBlockHeight(const core::Rect& cells)
{
    ITabraDocument& doc = document();
    CellVector* rowCells = nullptr;
    const CellRecord* cell = doc.getRowCells(cells.top, rowCells) && rowCells ? rowCells->find(cells.left) : nullptr;
    CellFormat format;
    doc.getEffectiveCellFormat(cells.top, cells.left, format, false, false);
    core::ComPtr<ColumnSet> holder;
    ColumnSet* set = columnSetOfRow(cells.top, holder);
    const int32_t width = columnSpanDevice(set, cells.left, cells.right);
    int32_t textHeight = 0;
    if (cell && cell->properties.hasProperty(ContentRecord::kText)) {
        std::u16string text;
        measuredCellText(cell->properties, text);
        const auto orientation = static_cast<int32_t>(format.propertyOr(kPropTextOrientation, 0));
        const uint32_t alignment = format.propertyOr(kPropHorizontalAlignment, 0);
        const bool block = orientation != 0 || alignment == kAlignJustify ||
                           (format.propertyOr(kPropTextPlacement, 0) == kWrappedPlacement &&
                            format.propertyOr(kPropFillType, 0) == 0);
        // A plain single line adds nothing and leaves textHeight at 0; the rows have their own
        // font heights already.
        if (block || doc.countTextLines(text) >= 2) {
            core::Font font;
            doc.resolveCellFont(format, font);
            textHeight = measureContext_
                             ->layoutText(text, {0, 0, width, 0}, font, static_cast<int32_t>(alignment), orientation,
                                          !block, core::narrow<int32_t>(doc.getEffectiveIndent(format, cells.top)))
                             .height();
        }
    }
    if (!showsPicture(format)) return textHeight;
    core::Size picture = placePicture(format, {width, 0}, true);
    if (picture == core::Size{}) return textHeight;
    picture.cy += 2 * getFrameWidth(getPictureSizeMode(format));
    const uint32_t position = getTextPosition(format);
    if (textBesidePicture(position)) return std::max(textHeight, picture.cy);
    // Text above or below is added with one unit between: a picture of 50 and a text of 20 need
    // 71. Without a measured text the picture stands alone.
    return picture.cy + (textHeight != 0 ? 1 + textHeight : 0);
}

// Settles the heights of the rows joined to this one by merged areas. Without any merged area it
// just flags the row and stores no height, and rowHeight then measures the row by itself.
void TabraLayouter::layoutRow(int32_t row)
{
    if (static_cast<size_t>(row) < rowsLaidOut_.size() && rowsLaidOut_[static_cast<size_t>(row)]) return;
    RectSet merged;
    document().getMergedRectsInRowBand(merged, row);
    int32_t first = row;
    int32_t last = row;
    // The band grows to the outermost rows of the areas found. The last row is checked against the
    // limit before the flags are resized to it.
    for (const core::Rect& rect : merged) {
        first = std::min(first, std::max(rect.top, 0));
        last = std::max(last, std::max(rect.bottom, 0));
    }
    checkLaidOutLine(last, u"row");
    if (rowsLaidOut_.size() <= static_cast<size_t>(last)) rowsLaidOut_.resize(static_cast<size_t>(last) + 1, false);
    // The whole band is flagged at once, so a later call for another of its rows does not share
    // the heights out again.
    std::fill(rowsLaidOut_.begin() + first, rowsLaidOut_.begin() + last + 1, true);

    std::vector<MergedBlock> blocks;
    // The rectangle is a copy that can be clamped: negative edges move to 0, and the area keeps at
    // least one row and one column. The content height is converted to document units, in which
    // the row heights are kept.
    for (core::Rect rect : merged) {
        rect.top = std::max(rect.top, 0);
        rect.bottom = std::max(rect.bottom, rect.top);
        rect.left = std::max(rect.left, 0);
        rect.right = std::max(rect.right, rect.left);
        blocks.push_back({rect, rect.top, verticalDocument(mergedBlockHeight(rect))});
    }
    // Each round settles the topmost row still open, and the blocks reaching it then move on to
    // the next row. A block over rows 2 to 4 takes part in three rounds, at 2, 3 and 4. Going
    // downwards matters, since the share of a lower row depends on the final heights above it.
    while (!blocks.empty()) {
        const int32_t top = std::min_element(blocks.begin(), blocks.end(), [](const MergedBlock& a, const MergedBlock& b) {
                                return a.groupRow < b.groupRow;
                            })->groupRow;
        bool autoHeight = false;
        int32_t maximum = 0;
        int32_t height = rowHeightWithLimit(top, autoHeight, maximum);
        std::vector<MergedBlock> later;
        for (const MergedBlock& block : blocks) {
            if (block.groupRow != top) {
                later.push_back(block);
                continue;
            }
            // A row of fixed height is not raised by the blocks that cross it, though they still
            // move on to the rows below.
            if (autoHeight) {
                std::vector<int32_t> heights;
                std::vector<int32_t> maxima;
                for (int32_t r = block.cells.top; r <= block.cells.bottom; ++r) {
                    bool rowAuto = false;
                    int32_t rowMaximum = 0;
                    // For the current row the running height is used, so growth from an earlier
                    // block in this round is counted. Rows above it return their stored, final
                    // heights.
                    heights.push_back(r == top ? height : rowHeightWithLimit(r, rowAuto, rowMaximum));
                    // A row of a fixed height (or a hidden one) takes no share.
                    maxima.push_back(r == top ? maximum : rowAuto ? rowMaximum : kCannotGrow);
                }
                const std::vector<int32_t> filled = fillMergedBlock(heights, maxima, block.contentHeight);
                // Where several blocks cross a row, the largest demand wins. The index is relative
                // to the block: row 4 of a block starting at row 2 is entry 2.
                height = std::max(height, filled[static_cast<size_t>(top - block.cells.top)]);
            }
            if (block.cells.bottom > top) later.push_back({block.cells, top + 1, block.contentHeight});
        }
        // Stored before the next round starts, because rowHeightWithLimit must find the raised
        // height when the blocks look back at this row.
        storeRowHeight(top, height);
        blocks = std::move(later);
    }
}

}  // namespace tabra
