// Packages whose content.xml the tests write: each behaviour of the readers with the cells, rows,
// columns and settings that show it.
#include <gtest/gtest.h>

#include <string>

#include "core/LocalWString.h"
#include "import/ods/OdsImportFixture.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/sheet/RowStorage.h"
#include "support/HeldText.h"

namespace tabra::ods::test {
namespace {

using tabra::test::heldText;

// The attributes hold the typed value and shown holds the paragraph, independent of each other, so
// a test can tell which of the two the importer took.
std::string valueCell(const std::string& type, const std::string& attributes, const std::string& shown)
{
    return "<table:table-cell office:value-type=\"" + type + "\" " + attributes + "><text:p>" + shown + "</text:p></table:table-cell>";
}

// One cell for each value type the tests distinguish, in the column order that the expectations
// use. Except for the string, the typed value is written differently from the shown text; the
// string cell has no value attribute, so its paragraph is its value in both modes.
std::string typedRow()
{
    return "<table:table-row>" + valueCell("float", "office:value=\"1.5E3\"", "1500") +
           valueCell("percentage", "office:value=\"0.25\"", "25%") + valueCell("date", "office:date-value=\"2024-01-15\"", "15.01.24") +
           valueCell("time", "office:time-value=\"PT12H30M\"", "12:30") + valueCell("boolean", "office:boolean-value=\"true\"", "TRUE") +
           valueCell("boolean", "office:boolean-value=\"false\"", "FALSE") + valueCell("currency", "office:value=\"-3\"", "-3 EUR") +
           valueCell("string", "", "plain") + "</table:table-row>";
}

TEST_F(OdsImportTest, TypedValuesInTheValueModeAndShownTextsInTheTextMode)
{
    // In the value mode a percentage is scaled by 100 (0.25 gives 25), a time of day falls on
    // 1899-12-30, a boolean becomes 1 or 0, and a currency keeps its number without the unit. In
    // the text mode every one of these cells is a text exactly as shown.
    const struct {
        int32_t column;
        const char* value;
        const char* text;
    } cases[] = {
        {0, "n 1500", "t 1500"},
        {1, "n 25", "t 25%"},
        {2, "d 2024-01-15T00:00:00", "t 15.01.24"},
        {3, "d 1899-12-30T12:30:00", "t 12:30"},
        {4, "b 1", "t TRUE"},
        {5, "b 0", "t FALSE"},
        {6, "n -3", "t -3 EUR"},
        {7, "t plain", "t plain"},
    };
    for (const uint64_t mode : {0u, 1u}) {
        // A new document for each mode, so that no cell of the first import can satisfy the
        // second.
        SetUp();
        importParts(packageOf(contentOf(tableOf("Data", typedRow()))), mode);
        for (const auto& c : cases) EXPECT_EQ(cell(0, c.column), mode ? c.value : c.text) << c.column << " mode " << mode;
    }
}

TEST_F(OdsImportTest, ParagraphsKeepAllTheirText)
{
    // Mixes the inline elements that stand for characters with those that merely wrap text: nested
    // spans and a link must add their content in place, without separators.
    const std::string cellXml =
        "<table:table-cell office:value-type=\"string\"><text:p>a<text:line-break/>b<text:tab/>c<text:s text:c=\"3\"/>d"
        "<text:span text:style-name=\"T1\">e<text:span>f</text:span></text:span><text:a xlink:href=\"http://x\">g</text:a>"
        "<text:s/>h</text:p><text:p>second</text:p></table:table-cell>";
    importParts(packageOf(contentOf(tableOf("T", "<table:table-row>" + cellXml + "</table:table-row>"))));
    // The line break gives \n, the tab \t and the counted blanks three spaces; d, e, f and g then
    // join up from the text, both spans and the link. The element without a count gives one space
    // before h, and the second paragraph starts on a new line.
    EXPECT_EQ(cell(0, 0), "t a\nb\tc   defg h\nsecond");
}

TEST_F(OdsImportTest, ARunOfBlanksIsBounded)
{
    // The count comes from the document, so the length of the text must not follow it: two billion
    // blanks are cut to 1024, and the text after them is still read.
    const std::string row = "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>a<text:s text:c=\"2000000000\"/>b"
                            "</text:p></table:table-cell></table:table-row>";
    importParts(packageOf(contentOf(tableOf("T", row))));
    EXPECT_EQ(cell(0, 0), "t a" + std::string(1024, ' ') + "b");
}

TEST_F(OdsImportTest, TextNestedPastItsLimitIsTheWrongFormat)
{
    // Well-formed XML, so the failure comes from the depth of the spans alone. 200 levels are far
    // past the limit; the threads test already expects the same failure at 100.
    std::string nested;
    for (int i = 0; i < 200; ++i) nested += "<text:span>";
    nested += "deep";
    for (int i = 0; i < 200; ++i) nested += "</text:span>";
    const std::string row = "<table:table-row><table:table-cell><text:p>" + nested + "</text:p></table:table-cell></table:table-row>";
    EXPECT_EQ(failureOf(packageOf(contentOf(tableOf("T", row)))), core::FileException::kWrongFormat);
}

TEST_F(OdsImportTest, SpansMergeAndCoveredCellsMoveThePosition)
{
    // Four repeated empty rows and two empty cells put the spanning cell at row 4, column 2,
    // counted from zero. Its three columns and two rows reach row 5, column 4. The two covered
    // cells take columns 3 and 4, so the next cell lands in column 5; in the following row five
    // covered cells lead to column 5 again.
    const std::string rows =
        "<table:table-row table:number-rows-repeated=\"4\"><table:table-cell/></table:table-row>"
        "<table:table-row><table:table-cell/><table:table-cell/>"
        "<table:table-cell table:number-columns-spanned=\"3\" table:number-rows-spanned=\"2\" office:value-type=\"string\">"
        "<text:p>span</text:p></table:table-cell><table:covered-table-cell table:number-columns-repeated=\"2\"/>"
        "<table:table-cell office:value-type=\"string\"><text:p>after</text:p></table:table-cell></table:table-row>"
        "<table:table-row><table:covered-table-cell table:number-columns-repeated=\"5\"><text:p>hidden</text:p></table:covered-table-cell>"
        "<table:table-cell office:value-type=\"string\"><text:p>below</text:p></table:table-cell></table:table-row>";
    importParts(packageOf(contentOf(tableOf("T", rows))));
    // The fields are first row, first column, last row and last column.
    EXPECT_NE(layout().find("merge\t4\t2\t5\t4\n"), std::string::npos) << layout();
    EXPECT_EQ(cell(4, 2), "t span");
    EXPECT_EQ(cell(4, 5), "t after");
    EXPECT_EQ(cell(5, 5), "t below");
    // The text of a covered cell is dropped: the area shows the content of its first cell alone.
    EXPECT_EQ(cell(5, 2), "");
}

TEST_F(OdsImportTest, ARepeatedRowWritesEachOfItsRowsAndFillerRowsWriteNothing)
{
    // The second element is the kind of filler that closes a sheet: over a million rows of 16384
    // empty cells. It must neither create rows nor lengthen the table's area.
    const std::string rows =
        "<table:table-row table:number-rows-repeated=\"3\">" + valueCell("float", "office:value=\"7\"", "7") + "</table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048000\"><table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>";
    importParts(packageOf(contentOf(tableOf("T", rows))), 1);
    for (int32_t row = 0; row < 3; ++row) EXPECT_EQ(cell(row, 0), "n 7") << row;
    // Three entries and an area from 0 to 2 show that the filler left no trace.
    EXPECT_EQ(document->getRowMap().size(), 3u);
    EXPECT_NE(layout().find("area\tT\t0\t2\n"), std::string::npos) << layout();
    // The last field is 0 for a visible row; the header row test expects 1 there for a collapsed
    // one.
    for (int32_t row = 0; row < 3; ++row) EXPECT_NE(layout().find("row\t" + std::to_string(row) + "\t51\t0\n"), std::string::npos);
}

TEST_F(OdsImportTest, RepeatsOfAValueCellAreCutToTheTableAndTheCellsAnElementMayWrite)
{
    // Both repeats are 2147483648, one more than a signed 32-bit integer holds, so the count must
    // be limited without wrapping to a negative number.
    const std::string rows = "<table:table-row table:number-rows-repeated=\"2147483648\">"
                             "<table:table-cell table:number-columns-repeated=\"2147483648\" office:value-type=\"float\" office:value=\"1\"/>"
                             "</table:table-row><table:table-row>" + valueCell("float", "office:value=\"2\"", "2") + "</table:table-row>";
    // A repeat of zero or less counts as one, for rows and columns alike: the cell with 3 appears
    // once and the next row follows directly below it.
    for (const int32_t repeat : {0, -5}) {
        SetUp();
        const std::string small = "<table:table-row table:number-rows-repeated=\"" + std::to_string(repeat) + "\">" +
                                  valueCell("float", "office:value=\"3\" table:number-columns-repeated=\"" + std::to_string(repeat) + "\"", "3") +
                                  "</table:table-row>" + "<table:table-row>" + valueCell("float", "office:value=\"4\"", "4") + "</table:table-row>";
        importParts(packageOf(contentOf(tableOf("T", small))), 1);
        EXPECT_EQ(text(), "3\n4") << repeat;
    }
    SetUp();
    importParts(packageOf(contentOf(tableOf("T", rows))), 1);
    // The columns are cut to 16384, so the last one written is 16383. Rows of that width are
    // written until the element has produced 65536 cells, which is four rows, 0 to 3; row 4 stays
    // empty.
    EXPECT_EQ(cell(0, 16383), "n 1");
    EXPECT_EQ(cell(3, 0), "n 1");
    EXPECT_EQ(cell(4, 0), "");
    // The row with content stands for no more rows than a content row may.
    EXPECT_EQ(cell(65536, 0), "n 2");
}

TEST_F(OdsImportTest, TheLastAnnotationOfACellBecomesItsNoteWithItsCommentBox)
{
    // The row is repeated so that the note must reach both of its rows, and the paragraph stands
    // ahead of the annotations so that their text must stay out of the cell.
    const std::string rows = "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell office:value-type=\"string\">"
                             "<text:p>noted</text:p><office:annotation><text:p>first</text:p></office:annotation>"
                             "<office:annotation><text:p>a</text:p><text:p>b</text:p></office:annotation></table:table-cell>"
                             "</table:table-row>";
    importParts(packageOf(contentOf(tableOf("T", rows))));
    for (int32_t row = 0; row < 2; ++row) {
        EXPECT_EQ(cell(row, 0), "t noted");
        // The first annotation is replaced, not joined. In a note every paragraph ends with a line
        // break, the last one too, unlike in the text of a cell.
        EXPECT_EQ(note(row, 0), "a\nb\n");
        FormatPairView view;
        ASSERT_TRUE(document->findCell(row, 0, view) && view.first());
        // The note's object sits in the content record of the cell. It is created through the
        // class that the fixture registers, so without that registration there would be nothing to
        // find here.
        EXPECT_NE(ContentRecord::getObject(*view.first()), nullptr);
    }
}

TEST_F(OdsImportTest, HeaderRowsAndHeaderColumnsAreReadAsOrdinaryOnes)
{
    // Column 0 is collapsed inside the header element, column 1 is visible and column 2 collapsed,
    // which shows that the position runs on across the end of the header. The rows do the same:
    // row 0 is a header row and row 1 an ordinary collapsed one.
    const std::string rows =
        "<table:table-header-columns><table:table-column table:visibility=\"collapse\"/></table:table-header-columns>"
        "<table:table-column/><table:table-column table:visibility=\"collapse\"/>"
        "<table:table-header-rows><table:table-row>" + valueCell("string", "", "title") + "</table:table-row></table:table-header-rows>"
        "<table:table-row table:visibility=\"collapse\"><table:table-cell/><table:table-cell/>" + valueCell("string", "", "x") +
        "</table:table-row>";
    importParts(packageOf(contentOf(tableOf("T", rows))));
    EXPECT_EQ(cell(0, 0), "t title");
    EXPECT_EQ(cell(1, 2), "t x");
    const std::string dump = layout();
    EXPECT_NE(dump.find("row\t1\t51\t1\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("column\t0\t0\t"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\t0\t1\n"), std::string::npos) << dump;  // column 0 hidden
    EXPECT_NE(dump.find("\t2\t"), std::string::npos) << dump;
    // The fields between the column number and the hidden flag are left open. The check finds the
    // line by its start and reads the one character before its line break: 0 for visible column 1,
    // 1 for collapsed column 2.
    const size_t column1 = dump.find("column\t0\t1\t");
    ASSERT_NE(column1, std::string::npos) << dump;
    EXPECT_EQ(dump.substr(dump.find('\n', column1) - 1, 1), "0") << dump;
    const size_t column2 = dump.find("column\t0\t2\t");
    ASSERT_NE(column2, std::string::npos) << dump;
    EXPECT_EQ(dump.substr(dump.find('\n', column2) - 1, 1), "1") << dump;
}

TEST_F(OdsImportTest, ATableWhoseRowsAreAllHeaderRowsHasContent)
{
    // Nothing stands outside the header element, so a search for content that looked at direct
    // rows alone would take the table for empty and leave it out.
    const std::string rows = "<table:table-header-rows><table:table-row>" + valueCell("string", "", "only") +
                             "</table:table-row></table:table-header-rows>";
    importParts(packageOf(contentOf(tableOf("T", rows))));
    EXPECT_EQ(text(), "only");
}

TEST_F(OdsImportTest, RowAndColumnGroupsBecomeTheDocumentsGroups)
{
    const std::string x = valueCell("string", "", "x");
    // The outer column group holds one column and an inner group of two, so it covers columns 0 to
    // 2 and the inner one 1 to 2. Row 0 is outside any group; rows 1 and 2 form a group with row 2
    // nested in it, and rows 3 and 4 form another.
    const std::string rows =
        "<table:table-column-group table:display=\"false\"><table:table-column/>"
        "<table:table-column-group><table:table-column table:number-columns-repeated=\"2\"/></table:table-column-group>"
        "</table:table-column-group><table:table-column/>"
        "<table:table-row>" + x + "</table:table-row>"
        "<table:table-row-group><table:table-row>" + x + "</table:table-row>"
        "<table:table-row-group table:display=\"false\"><table:table-row>" + x + "</table:table-row></table:table-row-group>"
        "</table:table-row-group><table:table-row-group><table:table-row/><table:table-row/></table:table-row-group>";
    importParts(packageOf(contentOf(tableOf("T", rows))));
    const std::string dump = layout();
    // The fields are first and last index, nesting level from zero, and 1 for a group that isn't
    // displayed. An inner group doesn't take over the state of its parent: the outer column group
    // is collapsed, the inner one has 0.
    for (const char* group : {"group\trows\t1\t2\t0\t0\n", "group\trows\t2\t2\t1\t1\n", "group\trows\t3\t4\t0\t0\n",
                              "group\tcolumns\t0\t2\t0\t1\n", "group\tcolumns\t1\t2\t1\t0\n"})
        EXPECT_NE(dump.find(group), std::string::npos) << group << dump;
    // The empty rows of the last group belong to the table.
    EXPECT_NE(dump.find("area\tT\t0\t4\n"), std::string::npos) << dump;
}

TEST_F(OdsImportTest, GroupsNestedPastTheirLimitAreTheWrongFormat)
{
    // A row inside the innermost group makes the reader go down through all 100 levels.
    std::string rows;
    for (int i = 0; i < 100; ++i) rows += "<table:table-row-group>";
    rows += "<table:table-row/>";
    for (int i = 0; i < 100; ++i) rows += "</table:table-row-group>";
    EXPECT_EQ(failureOf(packageOf(contentOf(tableOf("T", rows)))), core::FileException::kWrongFormat);
}

TEST_F(OdsImportTest, TablesStackAsNamedAreasWithAPageBreakAfterEach)
{
    // Two filled tables with an empty one between them. The empty one adds no rows, so the third
    // table starts at row 2, directly below the two rows of the first.
    const std::string one = tableOf("First sheet", "<table:table-row>" + valueCell("string", "", "a") + "</table:table-row>"
                                                   "<table:table-row>" + valueCell("string", "", "b") + "</table:table-row>");
    const std::string empty = tableOf("Empty", "<table:table-row><table:table-cell/></table:table-row>");
    const std::string two = tableOf("", "<table:table-row>" + valueCell("string", "", "c") + "</table:table-row>");
    importParts(packageOf(contentOf(one + empty + two)));
    EXPECT_EQ(text(), "a\nb\nc");
    const std::string dump = layout();
    // A blank in a table's name becomes an underscore in the area's name, and the table with an
    // empty name still gets one, here _2. Breaks follow rows 1 and 2, the last rows of the two
    // filled tables.
    EXPECT_NE(dump.find("area\tFirst_sheet\t0\t1\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("area\t_2\t2\t2\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("break\t1\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("break\t2\n"), std::string::npos) << dump;

    SetUp();
    importParts(packageOf(contentOf(one)));
    // A single table gets no break, not even after its last row.
    EXPECT_EQ(layout().find("break\t"), std::string::npos) << layout();
}

TEST_F(OdsImportTest, OnlyFrozenSplitsOfSheet1FixRowsAndColumns)
{
    const std::string content = contentOf(tableOf("Sheet1", "<table:table-row>" + valueCell("string", "", "a") + "</table:table-row>"));
    // Mode 2 fixes rows and columns and mode 1 doesn't. The entry must also name the table
    // exactly: sheet1 and Other have the right mode but leave nothing fixed.
    const struct {
        const char* table;
        int mode;
        const char* fixed;
    } cases[] = {{"Sheet1", 2, "fixed\t3\t2\n"}, {"Sheet1", 1, "fixed\t0\t0\n"}, {"sheet1", 2, "fixed\t0\t0\n"}, {"Other", 2, "fixed\t0\t0\n"}};
    for (const auto& c : cases) {
        SetUp();
        // The positions differ, 2 for columns and 3 for rows, so that exchanging them would show
        // in the result.
        importParts(packageOf(content, settingsOf(c.table, c.mode, 2, c.mode, 3)));
        EXPECT_NE(layout().find(c.fixed), std::string::npos) << c.table << " " << c.mode << ": " << layout();
    }
}

TEST_F(OdsImportTest, PartNamesAreMatchedAsWritten)
{
    Parts parts = packageOf(contentOf(tableOf("T", "<table:table-row>" + valueCell("string", "", "a") + "</table:table-row>")));
    // Index 1 is content.xml in packageOf. With a capital letter the part counts as absent, and a
    // package without its content is the wrong format.
    parts[1].first = "Content.xml";
    EXPECT_EQ(failureOf(parts), core::FileException::kWrongFormat);
}

TEST_F(OdsImportTest, APackageWhoseTablesHoldNothingImportsAsAnEmptyDocumentWithoutItsStyles)
{
    // The cells name a style but hold no value, and a style alone doesn't count as content, even
    // in repeated rows.
    Parts parts = packageOf(contentOf(tableOf("T", "<table:table-row table:number-rows-repeated=\"5\"><table:table-cell "
                                                   "table:style-name=\"Default\"/></table:table-row>")));
    // Removing the part shows that an import without content succeeds although there is no
    // styles.xml to read.
    parts.erase(parts.begin() + 2);  // styles.xml
    importParts(parts);
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(document->getRowMap().empty());
}

TEST_F(OdsImportTest, APasteTakesTheCellsOfItsRangeToTheDocumentsFirstCellAndKeepsTheRest)
{
    // The second row has one cell while the first has four, so the paste both overwrites cells and
    // adds one.
    document->setFromTabSeparatedText(u"kept\tkept\tkept\tkept\nkept");
    std::string rows;
    for (int r = 0; r < 4; ++r) {
        rows += "<table:table-row>";
        // A text is the column letter in lower case and the row counted from zero, so C2 holds c1
        // and D3 holds d2.
        for (int c = 0; c < 5; ++c) rows += valueCell("string", "", std::string(1, char('a' + c)) + std::to_string(r));
        rows += "</table:table-row>";
    }
    core::ComPtr<core::IByteStream> stream = xlsx::test::zipOf(packageOf(contentOf(tableOf("T", rows))));
    // The range must be set before the import. The import runs directly on the importer because
    // importParts would build one for a whole document.
    OdsImporter importer(1, true);
    importer.setSourceRange(u"T.C2:D3");
    importer.import(*stream, *document);
    // C2:D3 lands in the first two rows and columns. The rest of row 0 stays, and row 1 is filled
    // up with tabs to the width of four columns.
    EXPECT_EQ(text(), "c1\td1\tkept\tkept\nc2\td2\t\t");
}

// Cells of one style share its format, but a style or data style whose map compares the content
// gives each cell the format of its own value, in any order of the cells.
TEST_F(OdsImportTest, AStyleMapGivesEachCellTheFormatOfItsOwnValue)
{
    // There are two ways to a mapped format. The style named mapped has a white background and
    // turns to neg for contents below zero; numbered gets its text color from the data style N0,
    // blue, whose own map turns to N0red.
    const std::string styles =
        "<office:automatic-styles>"
        "<number:number-style style:name=\"N0red\"><number:number/><style:text-properties "
        "fo:color=\"#FF0000\"/></number:number-style>"
        "<number:number-style style:name=\"N0\"><number:number/><style:text-properties fo:color=\"#0000FF\"/>"
        "<style:map style:condition=\"value()&lt;0\" style:apply-style-name=\"N0red\"/></number:number-style>"
        "<style:style style:name=\"neg\" style:family=\"table-cell\"><style:table-cell-properties "
        "fo:background-color=\"#FF0000\"/></style:style>"
        "<style:style style:name=\"mapped\" style:family=\"table-cell\"><style:table-cell-properties "
        "fo:background-color=\"#FFFFFF\"/>"
        "<style:map style:condition=\"cell-content()&lt;0\" style:apply-style-name=\"neg\"/></style:style>"
        "<style:style style:name=\"numbered\" style:family=\"table-cell\" style:data-style-name=\"N0\"/>"
        "</office:automatic-styles>";
    const auto styled = [](const char* style, int value) {
        return "<table:table-cell table:style-name=\"" + std::string(style) +
               "\" office:value-type=\"float\" office:value=\"" + std::to_string(value) + "\"><text:p>" +
               std::to_string(value) + "</text:p></table:table-cell>";
    };
    // The first two values are the references, one negative and one not. The rest change sign in
    // mixed order, so a format kept from the previous cell of the same style would show.
    const int values[] = {-1, 2, 3, -4, 5, -6};
    std::string rows;
    for (const int value : values)
        rows += "<table:table-row>" + styled("mapped", value) + styled("numbered", value) + "</table:table-row>";
    std::string content = contentOf(tableOf("T", rows));
    // Each insertion searches the string anew, so the first one doesn't disturb the position of
    // the second. The styles use prefixes that contentOf doesn't declare, hence the second
    // insertion.
    content.insert(content.find("<office:body>"), styles);
    content.insert(content.find("office:version="),
                   "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
                   "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\" ");
    for (const uint64_t mode : {0u, 1u}) {
        SetUp();
        importParts(packageOf(content), mode);
        const auto property = [&](int32_t row, int32_t column, int which) {
            FormatPairView view;
            EXPECT_TRUE(document->findCell(row, column, view)) << row << " " << column;
            EXPECT_NE(view.second(), nullptr);
            return view.second() ? view.second()->findProperty(which) : std::nullopt;
        };
        // Checked first because two absent properties compare equal, and the comparisons below
        // would then prove nothing.
        ASSERT_TRUE(property(0, 0, kPropBackColor).has_value());
        ASSERT_TRUE(property(0, 1, kPropTextColor).has_value());
        EXPECT_NE(property(0, 0, kPropBackColor), property(1, 0, kPropBackColor));
        EXPECT_NE(property(0, 1, kPropTextColor), property(1, 1, kPropTextColor));
        for (int32_t row = 1; row < int32_t(std::size(values)); ++row) {
            // Row 3 holds -4 and must look like row 0; row 2 holds 3 and must look like row 1.
            const int32_t like = values[row] < 0 ? 0 : 1;
            EXPECT_EQ(property(row, 0, kPropBackColor), property(like, 0, kPropBackColor)) << row << " mode " << mode;
            EXPECT_EQ(property(row, 1, kPropTextColor), property(like, 1, kPropTextColor)) << row << " mode " << mode;
        }
    }
}

TEST_F(OdsImportTest, CellsOfOneTextShareItAndRowsKeepNoSpareRecords)
{
    const auto stringCell = [](const std::string& text) { return valueCell("string", "", text); };
    std::string rows;
    std::string expected;
    // The first column has a different text in each row, the second just two texts in turn, so
    // sharing can be checked across rows that aren't neighbours.
    for (int r = 0; r < 300; ++r) {
        const std::string own = "own" + std::to_string(r);
        const std::string parity = r % 2 ? "odd" : "even";
        rows += "<table:table-row>" + stringCell(own) + stringCell(parity) + "</table:table-row>";
        expected += own + "\t" + parity + "\n";
    }
    rows += "<table:table-row table:number-rows-repeated=\"3\">" + stringCell("again") + "</table:table-row>";
    importParts(packageOf(contentOf(tableOf("T", rows))));
    // The repeated rows have one cell in a table of two columns, so each ends with a tab. The last
    // row has no line break.
    EXPECT_EQ(text(), expected + "again\t\nagain\t\nagain\t");

    ASSERT_NE(heldText(*document, 0, 1), nullptr);
    // Compares pointers, not characters: equal ones mean that rows 0 and 298, both even, hold the
    // same text object. Rows 300 to 302 come from one repeated element and share theirs too.
    EXPECT_EQ(heldText(*document, 298, 1), heldText(*document, 0, 1));
    EXPECT_NE(heldText(*document, 1, 1), heldText(*document, 0, 1));
    ASSERT_NE(heldText(*document, 300, 0), nullptr);
    EXPECT_EQ(heldText(*document, 302, 0), heldText(*document, 300, 0));
    for (const auto& [row, entry] : document->getRowMap()) {
        if (entry.cells) {
            // Once the import is done, the records of a row take no more room than they need.
            EXPECT_EQ(entry.cells->records().capacity(), entry.cells->records().size()) << row;
        }
    }

    // A change of one cell reaches no other.
    ContentRecord changed;
    changed.setText(core::LocalWString(core::kNeutralLanguageKey, u"changed"));
    // Both cells share their text with others, (2, 1) with the even rows and (301, 0) with the
    // repeated ones, so a change made in the shared object would appear in several rows.
    document->setCellContent(2, 1, changed);
    document->setCellContent(301, 0, changed);
    const size_t row2 = expected.find("own2\teven\n");
    ASSERT_NE(row2, std::string::npos);
    // Ten characters are replaced: own2, the tab, even and the line break. The tab after own2
    // keeps the search from stopping at own20 or a later row.
    expected.replace(row2, 10, "own2\tchanged\n");
    EXPECT_EQ(text(), expected + "again\t\nchanged\t\nagain\t");
}

}  // namespace
}  // namespace tabra::ods::test
