/*
 * Makes the tab-separated text of a range of rows and hands it out in pieces. write walks the
 * stored rows in order, ends the lines up to each row, and fills the gaps between its records with
 * tabs; appendText adds the text of one cell in the writer's language. All output gathers in one
 * piece, which is handed out as soon as it is full, while the length so far is checked against the
 * limit.
 */
#include "model/document/TabSeparatedRowWriter.h"

#include <algorithm>
#include <utility>

#include "core/String.h"
#include "model/common/TabraException.h"
#include "model/text/TabSeparatedText.h"

namespace tabra {

namespace {

// Room for a full piece and the field or line end that fills it.
constexpr size_t kPieceReserve = TabSeparatedRowWriter::kPieceUnits + 1024;

}  // namespace

void refuseTabSeparatedTextLength(uint64_t length, uint64_t limit)
{
    throw TabraException(TabraException::kFailure,
                         core::string_printf("the tab-separated text of the document would be of %llu characters or "
                                             "more, over the limit of %llu",
                                             static_cast<unsigned long long>(length), static_cast<unsigned long long>(limit)));
}

TabSeparatedRowWriter::TabSeparatedRowWriter(const TabSeparatedRowSource& source, TextLanguage language,
                                             std::u16string_view lineEnd, uint64_t maxLength)
    : source_(source), language_(std::move(language)), lineEnd_(lineEnd), maxLength_(maxLength)
{
}

void TabSeparatedRowWriter::appendText(std::u16string& piece, const ContentRecord& record)
{
    // Cells are read by the million: an inline text is read in place.
    if (const std::optional<ContentRecord::InlineTextView> text = record.inlineText()) {
        // An inline text whose key the language does not read gives an empty field, as an empty
        // text does; the slower path below is not tried for it.
        if (!text->text.empty() && language_.readsInlineKey(text->key)) appendTabSeparatedField(piece, text->text.units(scratch_));
        return;
    }
    const core::LocalWString texts = record.getLocalString();
    appendTabSeparatedField(piece, readInLanguage(language_, texts));
}

void TabSeparatedRowWriter::write(const TabSeparatedRowRange& range, uint64_t textBefore, const PieceOut& out)
{
    std::u16string piece;
    piece.reserve(kPieceReserve);
    // Starting from the text before the range makes the limit hold for the whole document and not
    // for each range.
    uint64_t handedOut = textBefore;
    const auto check = [&](uint64_t more) {
        // The limit itself is still allowed: with a limit of 100, 60 handed out and 30 in the
        // piece, 10 more pass and 11 raise the error.
        if (handedOut + piece.size() + more > maxLength_) refuseTabSeparatedTextLength(handedOut + piece.size() + more, maxLength_);
    };
    const auto handOutFull = [&] {
        if (piece.size() < kPieceUnits) return;
        handedOut += piece.size();
        out(std::move(piece));
        // A moved-from string has no certain content, so it is cleared and given its room again
        // before reuse.
        piece.clear();
        piece.reserve(kPieceReserve);
    };
    const auto appendTabs = [&](uint64_t count) {
        while (count > 0) {
            // Needs a piece shorter than kPieceUnits, or the subtraction would wrap around;
            // calling handOutFull after every addition keeps it so. With 32760 units in the piece
            // and 20 tabs to add, 8 fill it, it goes out, and 12 start the next.
            const size_t some = size_t(std::min<uint64_t>(count, kPieceUnits - piece.size()));
            piece.append(some, u'\t');
            count -= some;
            handOutFull();
        }
    };
    // Line ends run from the line before the range's first row.
    int32_t lineRow = range.from > 0 ? range.from - 1 : 0;
    const auto endLinesUpTo = [&](int32_t row) {
        for (; lineRow < row; ++lineRow) {
            piece += lineEnd_;
            handOutFull();
        }
    };
    const RowMap& rows = source_.rows;
    for (auto rowIt = rows.lower_bound(range.from); rowIt != rows.end() && rowIt->first < range.to; ++rowIt) {
        const int32_t row = rowIt->first;
        endLinesUpTo(row);
        const uint32_t columns = SheetColumnSets::columnCountOf(*source_.columnSets.ofRow(row));
        // Checked before the tabs are made, so a row too wide for the limit is refused before its
        // fields are written.
        check(columns);
        // Without columns there are no fields, and columns - 1 below would wrap around.
        if (columns == 0) continue;
        const CellVector* cells = source_.cellsInMemory ? rowIt->second.cells.get() : source_.cellsOfRow(row);
        // The records are sorted by column; the fields between them are empty.
        uint32_t column = 0;
        if (cells) {
            for (const CellRecord& record : cells->records()) {
                // A record before column 0 hides the records after it.
                if (record.column < 0 || uint32_t(record.column) >= columns) break;
                // Tabs lead up to the record's column. In a row of 5 columns with texts in 1 and
                // 3, one tab, a text, two tabs, a text and one closing tab are written: 4 tabs for
                // 5 fields. A record without text still moves the column on.
                appendTabs(uint32_t(record.column) - column);
                column = uint32_t(record.column);
                if (record.properties.hasProperty(ContentRecord::kText)) {
                    appendText(piece, record.properties);
                    // The length a text adds is known only once it is appended, so the check
                    // follows it, yet comes before the piece can go out.
                    check(0);
                    handOutFull();
                }
            }
        }
        appendTabs(columns - 1 - column);
    }
    endLinesUpTo(range.to - 1);
    if (!piece.empty()) out(std::move(piece));
}

}  // namespace tabra
