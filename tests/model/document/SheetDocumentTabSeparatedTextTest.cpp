// The document filled from tab-separated text and given back as such text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/Exception.h"
#include "core/Utf.h"
#include "model/common/TabraException.h"
#include "model/content/FormatPairView.h"
#include "model/document/TextTestDocument.h"

namespace tabra {
namespace {

// Each test gets its own fixture object, so it starts with an empty document. Content enters
// through setFromTabSeparatedText or through single cell records, and is checked cell by cell with
// textAt or as one whole text with tabSeparated.
class SheetDocumentTabSeparatedTextTest : public testing::Test {
protected:
    // A missing cell gives the marker text instead of an empty string, so a test can tell "no
    // cell" from "a cell without text".
    std::u16string textAt(int32_t row, int32_t column)
    {
        FormatPairView cell;
        if (!document.findCell(row, column, cell)) return u"<none>";
        std::u16string text;
        return document.getText(text, *cell.first());
    }
    std::u16string tabSeparated(bool crLf)
    {
        // The old content shows that getTabSeparatedText replaces the string instead of appending
        // to it: an empty document has to turn it into an empty text.
        std::u16string out = u"stale";
        document.getTabSeparatedText(out, crLf);
        return out;
    }

    test::TextDocumentHandle handle = test::newTextDocument();
    // A reference into what the handle holds. Members are initialised in the order of declaration,
    // so the handle has to stay above this line.
    test::TextTestDocument& document = *handle.document;
};

TEST_F(SheetDocumentTabSeparatedTextTest, FillsCellsFromRowsAndFields)
{
    // CR LF is one line end. Taken as two, it would put "c" into row 2 and make the used row count
    // 3.
    document.setFromTabSeparatedText(u"a\tb\r\nc");
    EXPECT_EQ(textAt(0, 0), u"a");
    EXPECT_EQ(textAt(0, 1), u"b");
    EXPECT_EQ(textAt(1, 0), u"c");
    EXPECT_EQ(document.getUsedRowCount(), 2);
}

TEST_F(SheetDocumentTabSeparatedTextTest, EmptyFieldsMakeNoCellsButCountAsColumns)
{
    // The field between the two tabs is empty, so column 1 gets no cell while "c" still lands in
    // column 2. In the second row the outer quotes go and the doubled quote becomes a single one.
    document.setFromTabSeparatedText(u"a\t\tc\n\"x\"\"y\"");
    EXPECT_EQ(textAt(0, 1), u"<none>");
    EXPECT_EQ(textAt(0, 2), u"c");
    EXPECT_EQ(textAt(1, 0), u"x\"y");
}

TEST_F(SheetDocumentTabSeparatedTextTest, ReplacesTheContentAndAnEmptyTextLeavesItEmpty)
{
    // The first text fills columns 0 and 1, the second only column 0. The missing cell at column 1
    // then proves that old content is removed, not merely overwritten where new fields arrive.
    document.setFromTabSeparatedText(u"old\told");
    document.setFromTabSeparatedText(u"new");
    EXPECT_EQ(textAt(0, 0), u"new");
    EXPECT_EQ(textAt(0, 1), u"<none>");
    document.setFromTabSeparatedText(u"");
    EXPECT_EQ(document.getUsedRowCount(), 0);
    EXPECT_EQ(tabSeparated(true), u"");
}

TEST_F(SheetDocumentTabSeparatedTextTest, ARefusedTextLeavesTheDocumentAsItWas)
{
    document.setFromTabSeparatedText(u"kept\there");
    // The null check has to come before the old content is cleared, or the two cells below would
    // be lost.
    EXPECT_THROW(document.setFromTabSeparatedText(nullptr), core::IllegalArgumentException);
    EXPECT_EQ(textAt(0, 0), u"kept");
    EXPECT_EQ(textAt(0, 1), u"here");
}

TEST_F(SheetDocumentTabSeparatedTextTest, WritesRowsWithTheChosenLineEnds)
{
    test::cellRecord(document, 0, 0).setText(core::LocalWString(core::kNeutralLanguageKey, u"a"));
    // A line feed or a tab inside a cell would read as a separator, so such a text is written in
    // quotes.
    test::cellRecord(document, 0, 1).setText(core::LocalWString(core::kNeutralLanguageKey, u"line\nfeed"));
    test::cellRecord(document, 2, 1).setText(core::LocalWString(core::kNeutralLanguageKey, u"tab\there"));
    // Row 1 does not exist: an empty line. A cell without text gives an empty field.
    test::cellRecord(document, 3, 0);
    // Row 2 begins with a tab for its missing column 0. Row 3 has a cell only in column 0, yet is
    // filled up to the second column and gives one tab. The last row has no line end, and the line
    // feed inside the quotes stays as it is under either choice.
    EXPECT_EQ(tabSeparated(true), u"a\t\"line\nfeed\"\r\n\r\n\t\"tab\there\"\r\n\t");
    EXPECT_EQ(tabSeparated(false), u"a\t\"line\nfeed\"\n\n\t\"tab\there\"\n\t");
}

TEST_F(SheetDocumentTabSeparatedTextTest, RefusesATextBeyondItsLimitBeforeMakingIt)
{
    // Either position alone makes the text too long: one line end for each row before the last
    // possible one, or 536870912 tabs before the column.
    for (const auto& [row, column] : {std::pair{SheetDocument::kMaxRowIndex, 0}, std::pair{0, 1 << 29}}) {
        test::TextDocumentHandle far = test::newTextDocument();
        test::cellRecord(*far.document, row, column).setText(core::LocalWString(core::kNeutralLanguageKey, u"far"));
        std::u16string out = u"kept";
        EXPECT_THROW(far.document->getTabSeparatedText(out, true), TabraException) << row << "," << column;
        // The output string is still untouched when the limit is found to be exceeded.
        EXPECT_EQ(out, u"kept");
    }
    // Far apart rows within the limit are empty lines between.
    test::cellRecord(document, 0, 0).setText(core::LocalWString(core::kNeutralLanguageKey, u"first"));
    // Rows 0 and 1000 are joined by 1000 line feeds, which makes 999 empty lines between them.
    test::cellRecord(document, 1000, 0).setText(core::LocalWString(core::kNeutralLanguageKey, u"last"));
    EXPECT_EQ(tabSeparated(false), u"first" + std::u16string(1000, u'\n') + u"last");
}

TEST_F(SheetDocumentTabSeparatedTextTest, WritesTheTextsOfTheDocumentsLanguage)
{
    core::LocalWString texts;
    texts.setString(u"en", u"yes");
    texts.setString(u"ru", u"да");
    test::cellRecord(document, 0, 0).setText(texts);
    document.languageCode = u"ru";
    document.withLanguageCode = true;
    EXPECT_EQ(tabSeparated(false), u"да");
}

// A text under one key is read in place, as its multilingual string would be read.
TEST_F(SheetDocumentTabSeparatedTextTest, AnInlineTextReadsAsItsMultilingualString)
{
    struct Language {
        const char16_t* code;
        bool withCode;
    };
    // The five keys and four language settings give 20 combinations; the upper-case ones check
    // that both ways of reading treat letter case alike.
    for (const char16_t* key : {u"#", u"en", u"EN", u"ru", u""}) {
        for (const Language language : {Language{u"", false}, Language{u"ru", true}, Language{u"RU", true}, Language{u"de", true}}) {
            document.languageCode = language.code;
            document.withLanguageCode = language.withCode;
            ContentRecord& record = test::cellRecord(document, 0, 0);
            record.setText(core::LocalWString(key, u"text"));
            // Without the inline form getText would not take the path under test, and the
            // comparison would prove nothing.
            ASSERT_TRUE(record.isInlineForm());
            std::u16string inPlace = u"stale", throughString = u"stale";
            document.getText(inPlace, record);
            document.getLocalText(throughString, record.getLocalString());
            EXPECT_EQ(inPlace, throughString) << core::utf16_to_utf8(key) << " " << core::utf16_to_utf8(language.code);
        }
    }
    ContentRecord empty;
    std::u16string out = u"stale";
    EXPECT_EQ(document.getText(out, empty), u"");
}

// The text handed out piece by piece is the whole text, never held whole.
TEST_F(SheetDocumentTabSeparatedTextTest, PiecesMakeTheWholeText)
{
    std::u16string source;
    // Row 8, for example, has r80, r81, a quoted text with a tab in it, r83, an empty field and
    // r85. Every row whose remainder by 7 is 3 is empty.
    for (int row = 0; row < 4000; ++row) {
        if (row % 7 == 3) {
            source += u"\n";  // an empty row
            continue;
        }
        for (int column = 0; column < 6; ++column) {
            if (column > 0) source += u'\t';
            if (column == 2) source += u"\"quoted\ttab " + core::utf8_to_utf16(std::to_string(row)) + u"\"";
            else if (column != 4) source += u"r" + core::utf8_to_utf16(std::to_string(row * 10 + column));
        }
        source += u"\n";
    }
    document.setFromTabSeparatedText(source.c_str());
    for (const bool crLf : {false, true}) {
        std::vector<std::u16string> pieces;
        auto* textSource = static_cast<ITabSeparatedTextSource*>(&document);
        // Each piece is copied, because a string view does not own its characters and the writer
        // may reuse its buffer after the call.
        textSource->writeTabSeparatedText([&](std::u16string_view piece) { pieces.emplace_back(piece); }, crLf);
        std::u16string joined;
        size_t longest = 0;
        for (const std::u16string& piece : pieces) {
            EXPECT_FALSE(piece.empty());
            joined += piece;
            longest = std::max(longest, piece.size());
        }
        EXPECT_EQ(joined, tabSeparated(crLf));
        EXPECT_GT(pieces.size(), 3u);
        // A writer that built the whole text and handed it out at once would fail here, as no
        // piece may reach a third of the total.
        EXPECT_LT(longest, joined.size() / 3);
    }
}

TEST_F(SheetDocumentTabSeparatedTextTest, ARefusedTextHandsOutNoPiece)
{
    test::cellRecord(document, SheetDocument::kMaxRowIndex, 0).setText(core::LocalWString(core::kNeutralLanguageKey, u"far"));
    int pieces = 0;
    auto* source = static_cast<ITabSeparatedTextSource*>(&document);
    // The limit is checked before the first piece goes out; otherwise the receiver would be left
    // with the beginning of a text that never ends.
    EXPECT_THROW(source->writeTabSeparatedText([&](std::u16string_view) { ++pieces; }, false), TabraException);
    EXPECT_EQ(pieces, 0);
}

}  // namespace
}  // namespace tabra
