// The document's tab-separated text made on worker threads: the same text on any number of
// threads, handed out in bounded pieces, with the length limit and a failing sink kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/LocalWString.h"
#include "core/Settings.h"
#include "model/ColumnSetTestDocument.h"
#include "model/common/TabraException.h"
#include "model/document/TextTestDocument.h"
#include "model/document/TabSeparatedRowWriter.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

// The thread setting for the life of the scope.
class TextThreads {
public:
    explicit TextThreads(int32_t threads) : saved_(core::settings().textExportThreads())
    {
        core::settings().setTextExportThreads(threads);
    }
    TextThreads(const TextThreads&) = delete;
    TextThreads& operator=(const TextThreads&) = delete;
    ~TextThreads() { core::settings().setTextExportThreads(saved_); }

private:
    int32_t saved_;
};

constexpr int32_t kThreadCounts[] = {1, 2, 5};

class TabSeparatedTextThreadsTest : public test::ColumnSetFixture {
protected:
    TabSeparatedTextThreadsTest() { document->getDefaultColumnSet()->setColumnCount(6); }

    void place(int32_t row, int32_t column, const std::u16string& text)
    {
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, column);
        cell.owner()->setText(core::LocalWString(core::kNeutralLanguageKey, text));
        placed[{row, column}] = text;
    }

    // A document of many ranges of rows: texts that need quotes, right-to-left and surrogate
    // pairs, numbers, cells without text, rows without cells and long runs of empty rows, rows of
    // other column sets, merged cells, hidden rows and columns, a text in two languages.
    void fillVariedDocument()
    {
        const std::u16string kinds[] = {u"plain",     u"tab\there", u"say \"hi\"", u"line\nfeed", u"cr\r\nlf",
                                        u"\"lead",    u"עברית",     u"عربى 12",    u"🙂 pair",    u"1,234.50",
                                        u"-0.000001", u"",          u"x"};
        const core::ComPtr<ColumnSet> narrow = setOfRows(3000, 3999);
        narrow->setColumnCount(3);
        const core::ComPtr<ColumnSet> wide = setOfRows(9000, 9499);
        wide->setColumnCount(11);
        // Merged cells among rows that will have cells; merging drops the texts the merge covers, so
        // the cells are filled after.
        document->mergeCells(AreaRef::makeRect(20, 1, 21, 3, core::query<IUnknown>(document->getDefaultColumnSet().get())));
        document->mergeCells(AreaRef::makeRect(3005, 0, 3007, 1, core::query<IUnknown>(narrow.get())));
        for (int32_t row = 0; row < 12000; ++row) {
            if (row % 9 == 4 || (row >= 5000 && row < 8000)) continue;  // rows that do not exist
            const int32_t columns = static_cast<int32_t>(document->getColumnCountOfRow(row));
            for (int32_t column = 0; column < columns; ++column) {
                if ((row + column) % 4 == 1) continue;
                if ((row * 7 + column) % 23 == 0) {
                    addCell(row, column);  // a cell without text
                    placed[{row, column}] = u"";
                    continue;
                }
                place(row, column, kinds[(row * 3 + column) % std::size(kinds)] + std::u16string(size_t(row % 5), u'z'));
            }
        }
        place(12500, 2, u"after the gap");
        core::LocalWString twoLanguages;
        twoLanguages.setString(core::kNeutralLanguageKey, u"neutral");
        twoLanguages.setString(u"en", u"english");
        twoLanguages.setString(u"ru", u"русский");
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, 10, 0);
        cell.owner()->setText(twoLanguages);
        // The text the document reads for the cell on its own.
        std::u16string read;
        placed[{10, 0}] = self->getText(read, *cell.owner());
        EXPECT_NE(read, u"");
        // Hidden rows and columns, all among rows that have cells.
        for (const int32_t row : {30, 32, 3002, 9001, 11998}) document->setRowFormat(row, test::formatWith(kPropHidden, 1));
        document->setColumnFormat(2, nullptr, test::formatWith(kPropHidden, 1));
        document->setColumnFormat(8, wide.get(), test::formatWith(kPropHidden, 1));
        document->setTextDirection(SheetDocument::kRightToLeftText);
    }

    // The text written out from what was placed, by the rules of the format: a field with TAB,
    // CR, LF or a double quote is quoted with its quotes doubled.
    std::u16string expectedText(std::u16string_view lineEnd)
    {
        int32_t lastRowWithCells = -1;
        for (const auto& [position, text] : placed) lastRowWithCells = std::max(lastRowWithCells, position.first);
        std::u16string out;
        auto cell = placed.begin();
        for (int32_t row = 0; row < document->getUsedRowCount(); ++row) {
            if (row > 0) out += lineEnd;
            if (cell == placed.end() || cell->first.first != row) continue;  // a row without cells
            const int32_t columns = static_cast<int32_t>(document->getColumnCountOfRow(row));
            for (int32_t column = 0; column < columns; ++column) {
                if (column > 0) out += u'\t';
                if (cell == placed.end() || cell->first != std::pair{row, column}) continue;
                const std::u16string& text = cell->second;
                ++cell;
                if (text.find_first_of(u"\t\r\n\"") == std::u16string::npos) {
                    out += text;
                    continue;
                }
                out += u'"';
                for (const char16_t c : text) out += c == u'"' ? std::u16string(u"\"\"") : std::u16string(1, c);
                out += u'"';
            }
        }
        EXPECT_EQ(lastRowWithCells + 1, document->getUsedRowCount());
        return out;
    }

    // The pieces handed out, joined; each must be non-empty and short.
    std::u16string written(bool crLf)
    {
        std::u16string text;
        size_t longest = 0;
        self->writeTabSeparatedText(
            [&](std::u16string_view piece) {
                EXPECT_FALSE(piece.empty());
                longest = std::max(longest, piece.size());
                text += piece;
            },
            crLf);
        // A piece ends with the field or line end that made it full.
        EXPECT_LE(longest, TabSeparatedRowWriter::kPieceUnits + 64);
        return text;
    }

    std::map<std::pair<int32_t, int32_t>, std::u16string> placed;
};

TEST_F(TabSeparatedTextThreadsTest, EveryThreadCountWritesTheSameText)
{
    fillVariedDocument();
    for (const bool crLf : {false, true}) {
        const std::u16string expected = expectedText(crLf ? u"\r\n" : u"\n");
        ASSERT_GT(expected.size(), 8 * TabSeparatedRowWriter::kPieceUnits);
        for (const int32_t threads : kThreadCounts) {
            TextThreads setting(threads);
            const std::u16string text = written(crLf);
            EXPECT_EQ(text.size(), expected.size()) << threads << " threads";
            EXPECT_TRUE(text == expected) << threads << " threads, CR LF " << crLf;
            std::u16string whole;
            self->getTabSeparatedText(whole, crLf);
            EXPECT_TRUE(whole == expected) << threads << " threads, CR LF " << crLf;
        }
    }
}

TEST_F(TabSeparatedTextThreadsTest, ATextBeyondTheLimitIsRefusedOnEveryThreadCount)
{
    // A last row too far down, or a row of a column set too wide, after rows of a few pieces.
    const struct {
        int32_t row;
        int32_t column;
        bool piecesBefore;
    } farCells[] = {{SheetDocument::kMaxRowIndex, 0, false}, {0, 1 << 29, false}, {5000, 1 << 29, true}};
    const std::u16string nearText = u"near, and long enough to fill pieces";
    std::u16string nearRows;
    for (int32_t row = 0; row < 4000; ++row) nearRows += nearText + u"\n";
    // The text before the far row: the near rows and the empty rows up to it.
    const std::u16string textBefore = nearRows + std::u16string(1000, u'\n');
    for (const int32_t threads : kThreadCounts) {
        TextThreads setting(threads);
        for (const auto& far : farCells) {
            test::TextDocumentHandle handle = test::newTextDocument();
            test::TextTestDocument& farDocument = *handle.document;
            for (int32_t row = 0; row < 4000; ++row)
                test::cellRecord(farDocument, row, 0).setText(core::LocalWString(core::kNeutralLanguageKey, nearText));
            farDocument.setColumnSetOfRow(far.row, ColumnSet::create());
            test::cellRecord(farDocument, far.row, far.column).setText(core::LocalWString(core::kNeutralLanguageKey, u"far"));
            std::u16string handedOut;
            EXPECT_THROW(farDocument.writeTabSeparatedText([&](std::u16string_view piece) { handedOut += piece; }, false),
                         TabraException)
                << threads << " threads, row " << far.row;
            EXPECT_TRUE(textBefore.starts_with(handedOut)) << threads << " threads, row " << far.row;
            if (far.piecesBefore) EXPECT_GE(handedOut.size(), TabSeparatedRowWriter::kPieceUnits) << threads << " threads";
            else EXPECT_EQ(handedOut, u"") << threads << " threads, row " << far.row;
        }
    }
}

TEST_F(TabSeparatedTextThreadsTest, AFailingSinkStopsTheWorkers)
{
    fillVariedDocument();
    const std::u16string expected = expectedText(u"\n");
    for (const int32_t threads : kThreadCounts) {
        TextThreads setting(threads);
        std::u16string handedOut;
        int pieces = 0;
        const auto sink = [&](std::u16string_view piece) {
            if (++pieces == 5) throw std::runtime_error("disk full");
            handedOut += piece;
        };
        EXPECT_THROW(self->writeTabSeparatedText(sink, false), std::runtime_error) << threads;
        EXPECT_EQ(pieces, 5) << threads;
        EXPECT_TRUE(expected.starts_with(handedOut)) << threads;
        // The document writes again afterwards.
        EXPECT_TRUE(written(false) == expected) << threads;
    }
}

}  // namespace
}  // namespace tabra
