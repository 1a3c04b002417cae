// The document filled from tab-separated text and given back as such text.
#include <gtest/gtest.h>

#include <string>

#include "core/Exception.h"
#include "model/common/TabraException.h"
#include "model/document/TextTestDocument.h"
#include "model/format/FormatPairView.h"

namespace tabra {
namespace {

// Each test runs on its own fresh document. The counted reference in handle keeps it alive, and
// document is only a plain reference to the same object, so handle has to stay declared first.
class TabraIntTabSeparatedTextTest : public testing::Test {
protected:
    std::u16string textAt(int32_t row, int32_t column)
    {
        FormatPairView cell;
        // A missing cell gives a marker instead of an empty string, so a test can tell "no cell"
        // from "a cell without text".
        if (!document.findCell(row, column, cell)) return u"<none>";
        std::u16string text;
        return document.getText(text, *cell.first());
    }
    std::u16string tabSeparated(bool crLf)
    {
        // The string starts with old content, so a call that appended to it or left it untouched
        // would fail the comparison.
        std::u16string out = u"stale";
        document.getTabSeparatedText(out, crLf);
        return out;
    }

    test::TextDocumentHandle handle = test::newTextDocument();
    test::TextTestDocument& document = *handle.document;
};

TEST_F(TabraIntTabSeparatedTextTest, FillsCellsFromRowsAndFields)
{
    document.setFromTabSeparatedText(u"a\tb\r\nc");
    EXPECT_EQ(textAt(0, 0), u"a");
    EXPECT_EQ(textAt(0, 1), u"b");
    EXPECT_EQ(textAt(1, 0), u"c");
    EXPECT_EQ(document.getUsedRowCount(), 2);
}

TEST_F(TabraIntTabSeparatedTextTest, EmptyFieldsMakeNoCellsButCountAsColumns)
{
    // The empty middle field makes no cell at column 1 but still moves "c" on to column 2. In the
    // second row the outer quotes go and the doubled quote becomes one, giving x"y.
    document.setFromTabSeparatedText(u"a\t\tc\n\"x\"\"y\"");
    EXPECT_EQ(textAt(0, 1), u"<none>");
    EXPECT_EQ(textAt(0, 2), u"c");
    EXPECT_EQ(textAt(1, 0), u"x\"y");
}

TEST_F(TabraIntTabSeparatedTextTest, ReplacesTheContentAndAnEmptyTextLeavesItEmpty)
{
    document.setFromTabSeparatedText(u"old\told");
    // The second text is narrower than the first, so a fill that only overwrote cells would leave
    // "old" at column 1.
    document.setFromTabSeparatedText(u"new");
    EXPECT_EQ(textAt(0, 0), u"new");
    EXPECT_EQ(textAt(0, 1), u"<none>");
    document.setFromTabSeparatedText(u"");
    EXPECT_EQ(document.getUsedRowCount(), 0);
    EXPECT_EQ(tabSeparated(true), u"");
}

TEST_F(TabraIntTabSeparatedTextTest, ARefusedTextLeavesTheDocumentAsItWas)
{
    document.setFromTabSeparatedText(u"kept\there");
    // The refusal has to come before the old content is dropped, which the two cells read
    // afterwards show.
    EXPECT_THROW(document.setFromTabSeparatedText(nullptr), core::IllegalArgumentException);
    EXPECT_EQ(textAt(0, 0), u"kept");
    EXPECT_EQ(textAt(0, 1), u"here");
}

TEST_F(TabraIntTabSeparatedTextTest, WritesRowsWithTheChosenLineEnds)
{
    test::cellRecord(document, 0, 0).setText(core::LocalWString(core::kNeutralLanguageKey, u"a"));
    test::cellRecord(document, 0, 1).setText(core::LocalWString(core::kNeutralLanguageKey, u"line\nfeed"));
    test::cellRecord(document, 2, 1).setText(core::LocalWString(core::kNeutralLanguageKey, u"tab\there"));
    // Row 1 does not exist: an empty line. A cell without text gives an empty field.
    test::cellRecord(document, 3, 0);
    // The used columns are two for all rows, so row 2 opens with a tab for its missing first cell
    // and row 3 is a lone tab between two empty fields. The line feed inside quotes is text and
    // stays as it is with CR LF line ends, and no line end follows the last row.
    EXPECT_EQ(tabSeparated(true), u"a\t\"line\nfeed\"\r\n\r\n\t\"tab\there\"\r\n\t");
    EXPECT_EQ(tabSeparated(false), u"a\t\"line\nfeed\"\n\n\t\"tab\there\"\n\t");
}

TEST_F(TabraIntTabSeparatedTextTest, RefusesATextBeyondItsLimitBeforeMakingIt)
{
    // One far cell is enough in either direction: the row case needs a line end for each row above
    // it, the column case 1 << 29 = 536,870,912 tabs in a single row.
    for (const auto& [row, column] : {std::pair{TabraInt::kMaxRowIndex, 0}, std::pair{0, 1 << 29}}) {
        test::TextDocumentHandle far = test::newTextDocument();
        test::cellRecord(*far.document, row, column).setText(core::LocalWString(core::kNeutralLanguageKey, u"far"));
        std::u16string out = u"kept";
        EXPECT_THROW(far.document->getTabSeparatedText(out, true), TabraException) << row << "," << column;
        EXPECT_EQ(out, u"kept");
    }
    // Far apart rows within the limit are empty lines between.
    test::cellRecord(document, 0, 0).setText(core::LocalWString(core::kNeutralLanguageKey, u"first"));
    test::cellRecord(document, 1000, 0).setText(core::LocalWString(core::kNeutralLanguageKey, u"last"));
    // A line end stands before every row but the first, so rows 0 and 1000 have exactly 1000 of
    // them between their texts.
    EXPECT_EQ(tabSeparated(false), u"first" + std::u16string(1000, u'\n') + u"last");
}

TEST_F(TabraIntTabSeparatedTextTest, WritesTheTextsOfTheDocumentsLanguage)
{
    core::LocalWString texts;
    texts.setString(u"en", u"yes");
    texts.setString(u"ru", u"да");
    test::cellRecord(document, 0, 0).setText(texts);
    // The text has no neutral entry, so the document's language alone decides between the two.
    document.languageCode = u"ru";
    document.withLanguageCode = true;
    EXPECT_EQ(tabSeparated(false), u"да");
}

}  // namespace
}  // namespace tabra
