#pragma once
// The document's tab-separated text made a range of rows at a time, on any thread while the
// document does not change: the text of the rows from..to-1, each after the line end that ends the
// row before it. The texts of consecutive ranges one after the other are the document's text.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/interface/ITabraDocumentTypes.h"
#include "model/settings/TextLanguage.h"
#include "model/sheet/RowStorage.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

struct TabSeparatedRowRange {
    int32_t from = 0;
    int32_t to = 0;
};

// What the text is made of.
struct TabSeparatedRowSource {
    const RowMap& rows;
    const SheetColumnSets& columnSets;
    // The rows' cells are in memory, in their entries; when false each row's cells are asked of
    // cellsOfRow instead (which may fetch them, so the text is then made on the document's thread
    // alone).
    bool cellsInMemory = false;
    std::function<const CellVector*(int32_t row)> cellsOfRow;
};

class TabSeparatedRowWriter {
public:
    // A piece goes out once it is this long (so the text is held a piece at a time, a few per
    // worker: 32 KB of UTF-16 each); the last piece of a range may be shorter.
    static constexpr size_t kPieceUnits = 16384;
    using PieceOut = std::function<void(std::u16string&& piece)>;

    // maxLength: the longest text the document gives (SheetDocument::kMaxTabSeparatedTextLength).
    TabSeparatedRowWriter(const TabSeparatedRowSource& source, TextLanguage language, std::u16string_view lineEnd,
                          uint64_t maxLength);

    // Hands out the range's text in pieces, none empty. textBefore: how much text is known to come
    // before the range. Raises the length error once the text would pass the limit, before the
    // piece in which it would.
    void write(const TabSeparatedRowRange& range, uint64_t textBefore, const PieceOut& out);

private:
    void appendText(std::u16string& piece, const ContentRecord& record);

    const TabSeparatedRowSource& source_;
    TextLanguage language_;
    std::u16string scratch_;  // a one-byte inline text widened
    std::u16string lineEnd_;
    uint64_t maxLength_ = 0;
};

// The error of a text beyond the length limit.
[[noreturn]] void refuseTabSeparatedTextLength(uint64_t length, uint64_t limit);

}  // namespace tabra
