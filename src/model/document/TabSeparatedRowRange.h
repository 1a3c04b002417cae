#pragma once
// A range of the document's rows made into its share of the tab-separated text: the rows as the
// document holds them when the range is taken, and the text made from them on any thread (the
// document must not change meanwhile). The text of the ranges one after the other is the
// document's text.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/document/TextLanguage.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

struct TabSeparatedRowRange {
    struct Row {
        int32_t row = 0;
        uint32_t columns = 0;                     // the columns of the row's column set
        CellVectorRef cells;  // null: a row without cells in memory
    };
    // The rows end lines from firstLine on; after them, lines end up to lastLine (the empty rows
    // at the end of the text).
    int32_t firstLine = 0;
    int32_t lastLine = 0;
    std::vector<Row> rows;
    // The fields and line ends the rows give at least.
    uint64_t fields = 0;
};

class TabSeparatedRowWriter {
public:
    // A piece goes out once it is this long (so the text is held a piece at a time); the last
    // piece of a range may be shorter.
    static constexpr size_t kPieceUnits = 32768;
    using PieceOut = std::function<void(std::u16string&& piece)>;

    // maxLength: the longest text the document gives (TabraInt::kMaxTabSeparatedTextLength).
    TabSeparatedRowWriter(TextLanguage language, std::u16string_view lineEnd, uint64_t maxLength);

    // Hands out the range's text in pieces, none empty. textBefore: how much text is known to come
    // before the range. Raises the length error once the text would pass the limit, before the
    // piece in which it would.
    void write(const TabSeparatedRowRange& range, uint64_t textBefore, const PieceOut& out);

private:
    void appendText(std::u16string& piece, const DrawingItemProperties& record);

    TextLanguage language_;
    std::u16string lineEnd_;
    uint64_t maxLength_ = 0;
};

// The error of a text beyond the length limit.
[[noreturn]] void refuseTabSeparatedTextLength();

}  // namespace tabra
