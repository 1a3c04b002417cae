// The effective format after edits: merges are remembered per thread, so every edit of a level,
// a renumbering of the pool, another document and an index the pool reaches only later must each
// be seen by the next lookup.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "model/ColumnSetTestDocument.h"

namespace tabra {
namespace {

using test::formatWith;

// The helpers take the document as an argument so that one test can compare two documents; the
// shorter backColorAt uses the one of the base fixture.
class EffectiveFormatEditsTest : public test::ColumnSetFixture {
protected:
    // Gives the merged back colour, or -1 when no level supplies one. The result is 64 bits wide
    // so that no 32-bit colour can be mistaken for -1.
    int64_t backColorAt(ITabraDocument& doc, int32_t row, int32_t column)
    {
        CellFormat out;
        doc.getEffectiveCellFormat(row, column, out, false, false);
        uint32_t value = 0;
        return out.getProperty(kPropBackColor, value) ? int64_t{value} : -1;
    }
    int64_t backColorAt(int32_t row, int32_t column) { return backColorAt(*document, row, column); }
    static void setCellFormat(ITabraDocument& doc, int32_t row, int32_t column, const CellFormat& format)
    {
        // The reference starts unbound and getOrAddCell points it at the cell. The assignment
        // replaces the cell's format as a whole, so an empty CellFormat takes the cell level away
        // again.
        CellFormatRef cell(nullptr, nullptr);
        doc.getOrAddCell(cell, row, column);
        cell.format() = format;
        doc.applyRecordFormat(cell);
    }
};

TEST_F(EffectiveFormatEditsTest, EachEditOfALevelIsSeenByTheNextLookup)
{
    // Row 1 belongs to this set, which is how the format of column 2 reaches it. The two cells are
    // added up front because a row format does not count in a row without cells.
    core::ComPtr<ColumnSet> set = setOfRows(0, 3);
    addCell(1, 2);
    addCell(1, 3);
    // This lookup comes before the first edit, so even the "default" step has an earlier result
    // that could be stale.
    EXPECT_EQ(backColorAt(1, 2), -1);
    struct Step {
        const char* what;
        std::function<void()> edit;
        int64_t formatted;  // cell (1, 2), under the column format of column 2
        int64_t neighbour;  // cell (1, 3), whose column has no format
    };
    // The steps build on each other and their order matters. Removing the cell format uncovers the
    // row's 3; removing the row format then uncovers 2 in column 2 but the default 1 in column 3.
    const Step steps[] = {
        {"default", [&] { document->setDefaultFormat(formatWith(kPropBackColor, 1)); }, 1, 1},
        {"column", [&] { document->setColumnFormat(2, set.get(), formatWith(kPropBackColor, 2)); }, 2, 1},
        {"row", [&] { document->setRowFormat(1, formatWith(kPropBackColor, 3)); }, 3, 3},
        {"cell", [&] { setCellFormat(*document, 1, 2, formatWith(kPropBackColor, 4)); }, 4, 3},
        {"cell again", [&] { setCellFormat(*document, 1, 2, formatWith(kPropBackColor, 5)); }, 5, 3},
        {"cell format removed", [&] { setCellFormat(*document, 1, 2, CellFormat()); }, 3, 3},
        {"row format removed", [&] { document->setRowFormat(1, CellFormat()); }, 2, 1},
        {"row cleared", [&] { document->clearRow(1); }, 2, 1},
    };
    for (const Step& step : steps) {
        step.edit();
        EXPECT_EQ(backColorAt(1, 2), step.formatted) << step.what;
        // The neighbour shows that a column or cell edit stays where it was made: after "column"
        // it still reads 1.
        EXPECT_EQ(backColorAt(1, 3), step.neighbour) << step.what;
    }
}

TEST_F(EffectiveFormatEditsTest, RenumberedPoolAndOtherDocumentsAnswerTheirOwnRecords)
{
    // Two documents whose pools hold different records at the same indexes.
    core::ComPtr<ITabraDocument> other = test::newDocument();
    // Both pools grow in step, 7 beside 17 and then 8 beside 18, and the lookups alternate between
    // the documents, so a merge remembered by index alone would give the wrong colour.
    for (uint32_t color : {7u, 8u}) {
        setCellFormat(*document, 0, 0, formatWith(kPropBackColor, color));
        setCellFormat(*other, 0, 0, formatWith(kPropBackColor, color + 10));
        EXPECT_EQ(backColorAt(*document, 0, 0), color);
        EXPECT_EQ(backColorAt(*other, 0, 0), color + 10);
    }
    // Compaction renumbers: the record of 8 moves to the index that held 7's.
    document->compactFormatPool();
    EXPECT_EQ(backColorAt(*document, 0, 0), 8);
    // A format added after the compaction may get an index that was in use before it, so this must
    // read 9 and not an older record.
    setCellFormat(*document, 0, 1, formatWith(kPropBackColor, 9));
    EXPECT_EQ(backColorAt(*document, 0, 1), 9);
    EXPECT_EQ(backColorAt(*document, 0, 0), 8);
}

TEST_F(EffectiveFormatEditsTest, AnIndexBeyondThePoolReadsItsRecordOnceThePoolReachesIt)
{
    uint32_t color = 1;
    // Three past the index just handed out, so the pool has no record there yet.
    const int32_t beyond = document->addFormat(formatWith(kPropBackColor, color++)) + 3;
    ContentRecord content;
    content.setFormatIndex(static_cast<uint64_t>(beyond));
    document->setCellContent(0, 0, content);
    // An index without a record contributes nothing, and this lookup gives the thread a result
    // that must not outlive the growth of the pool.
    EXPECT_EQ(backColorAt(0, 0), -1);
    int32_t added = 0;
    while (added < beyond) added = document->addFormat(formatWith(kPropBackColor, color++));
    // The expected colour is read from the record itself; the check below makes sure that there is
    // a colour at all.
    EXPECT_EQ(backColorAt(0, 0), propertyOf(static_cast<uint64_t>(beyond), kPropBackColor));
    EXPECT_NE(backColorAt(0, 0), -1);
}

TEST_F(EffectiveFormatEditsTest, ThreadsReadingOneDocumentEachGetTheRightFormats)
{
    constexpr int32_t kRows = 200;
    // Row 10, for example, gets colour 3 in column 1. The edits are finished before the threads
    // start, so the threads do nothing but look up.
    for (int32_t row = 0; row < kRows; ++row) setCellFormat(*document, row, row % 3, formatWith(kPropBackColor, uint32_t(row % 7)));
    // Each thread writes its own element, and the main thread reads them after both joins.
    bool right[2] = {false, false};
    const auto readAll = [&](bool& ok) {
        ok = true;
        // Repeated passes let later lookups meet merges that the same thread has remembered. One
        // mismatch keeps ok false to the end.
        for (int pass = 0; pass < 20; ++pass)
            for (int32_t row = 0; row < kRows; ++row) ok = ok && backColorAt(row, row % 3) == row % 7;
    };
    std::thread first(readAll, std::ref(right[0]));
    std::thread second(readAll, std::ref(right[1]));
    first.join();
    second.join();
    EXPECT_TRUE(right[0]);
    EXPECT_TRUE(right[1]);
}

}  // namespace
}  // namespace tabra
